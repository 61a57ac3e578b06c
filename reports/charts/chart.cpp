/*
 * Holds what the chart kinds share: the items, the page shown, the value scale, the order of
 * drawing and the stream form. layout records the size, settles the scale and has the subclass
 * turn it into pixel units through setScale; draw then paints the title, the subclass's chart and
 * the legend. first_ is the index of the page's first item, and slot numbers count from it.
 */
#include "reports/charts/chart.h"

#include <algorithm>

#include "core/object_stream.h"
#include "platform/ui/drawing_context.h"
#include "reports/charts/fixed_number.h"

namespace reports {

namespace {
constexpr platform::Color kSlotColors[kSlotsPerPage] = {
    {255, 0, 0}, {0, 0, 255}, {0, 255, 0}, {255, 255, 0}, {255, 0, 255}, {0, 255, 255},
    {128, 0, 0}, {0, 128, 0}, {0, 0, 128}, {128, 128, 0}, {128, 0, 128}, {255, 255, 255}};
constexpr platform::Color kTitleColor{0, 0, 255};
}  // namespace

platform::Color SlotColor(int slot) {
  return kSlotColors[slot % kSlotsPerPage];
}

Chart::Chart(bool byValue, int marginLeft, int marginTop, int spacing)
    : items_(std::make_unique<ChartItemList>(byValue)),
      marginLeft_(marginLeft),
      marginTop_(marginTop),
      spacing_(spacing) {}

Chart::Chart(Chart&& other, int marginLeft, int marginTop, int spacing)
    : title_(std::move(other.title_)),
      items_(std::move(other.items_)),
      marginLeft_(marginLeft),
      marginTop_(marginTop),
      spacing_(spacing),
      first_(other.first_),
      percentMode_(other.percentMode_),
      valueScale_(other.valueScale_) {
  // The source chart gets an empty list of the same kind, since its methods use items_ unchecked.
  // Size and units are not taken over, so the new chart needs its own layout.
  other.items_ = std::make_unique<ChartItemList>(items_->byValue());
}

Chart::~Chart() = default;

int Chart::slotCount() const {
  const int n = itemCount();
  if (first_ >= n) return 0;
  return std::min(first_ + kPageStep, n - 1) - first_ + 1;
}

ChartSlot Chart::slot(int k) const {
  const int n = itemCount();
  const int i = first_ + k;
  const int last = first_ + slotCount() - 1;
  // With 30 items, slot 11 of the first page is sum(11), items 11 to 29. With 23 items the second
  // page ends at item 22, the very last, which keeps its own label.
  if (i == last && n > kSlotsPerPage && i != n - 1) return {"Other", sum(i)};
  const ChartItem& item = items_->item(i);
  return {item.label, item.value};
}

std::vector<ChartSlot> Chart::pageSlots() const {
  std::vector<ChartSlot> slots;
  const int m = slotCount();
  for (int k = 0; k < m - 1; ++k) {
    const ChartItem& item = items_->item(first_ + k);
    slots.push_back({item.label, item.value});
  }
  if (m > 0) slots.push_back(slot(m - 1));
  return slots;
}

double Chart::sum(int from) const {
  double total = 0;
  for (int i = std::max(from, 0); i < itemCount(); ++i) total += items_->item(i).value;
  return total;
}

double Chart::pageMax(int first) const {
  const int n = itemCount();
  double max = 0;
  for (int i = first; i <= std::min(first + kPageStep, n - 1); ++i) {
    max = std::max(max, items_->item(i).value);
  }
  if (first + kSlotsPerPage < n) max = std::max(max, sum(first + kPageStep));
  return max;
}

void Chart::nextPage() {
  first_ += kPageStep;
  // With 30 items the pages start at 0, 11 and 22. With 23 they start at 0 and 11, because a page
  // from 22 would hold just the item that ended the page before.
  if (first_ >= itemCount() - 1) first_ = 0;
}

bool Chart::onLastLaterPage() const {
  return first_ > 0 && first_ + kSlotsPerPage >= itemCount();
}

void Chart::layout(platform::Size size) {
  width_ = size.width;
  height_ = size.height;
  // A scale of 0 counts as not settled, so a page without positive values is measured again at the
  // next layout.
  if (valueScale_ == 0) valueScale_ = pageMax(first_);
  if (valueScale_ > 0) setScale(valueScale_);
}

void Chart::draw(platform::DrawingContext& dc) const {
  dc.setOpaque(true);
  dc.setBackColor(kChartTextBack);
  if (title_) drawTitle(dc);
  if (itemCount() > 0) {
    drawChart(dc);
    drawLegend(dc);
  } else {
    dc.text({1, 2}, kEmptyChartText);
  }
}

void Chart::drawTitle(platform::DrawingContext& dc) const {
  const int w = dc.textExtent(*title_).width;
  const int x = std::max(static_cast<int>(Round(unitX_ - w) / 2) + marginLeft_, marginLeft_);
  dc.setTextColor(kTitleColor);
  dc.text({x, 1}, *title_);
  dc.setTextColor(platform::kBlack);
}

void Chart::store(core::ObjectStream& stream) const {
  stream.writeStr16(title_.value_or(""));
  stream.put(items_.get());
}

void Chart::load(core::ObjectStream& stream) {
  std::string title = stream.readStr16();
  // An absent title is stored as an empty text, so an empty one read back leaves title_ as it was.
  if (!title.empty()) title_ = std::move(title);
  std::unique_ptr<core::Streamable> object = stream.get();
  if (stream.status() != core::stOk) return;
  if (auto* list = dynamic_cast<ChartItemList*>(object.get())) {
    // The list changes owner only once its type is confirmed; with any other object the present
    // items stay and the stream is failed.
    object.release();
    items_.reset(list);
  } else {
    stream.fail(core::stGetError, object ? object->typeNumber() : 0);
  }
}

}  // namespace reports
