/*
 * Keeps a chart's labelled values and carries them to and from an object stream. Adding goes
 * through one placement step that appends or keeps descending order, while loading takes the items
 * in the order the stream gives them. An item's fields must be read in the order they are written.
 */
#include "reports/charts/chart_item.h"

#include "core/collection_stream.h"
#include "core/object_stream.h"

namespace reports {

namespace {
// An item's smallest encoding: its type number, an empty label and a Real48.
constexpr int kMinItemBytes = 2 + 2 + 6;
}  // namespace

void ChartItem::store(core::ObjectStream& stream) const {
  stream.writeStr16(label);
  stream.writeReal48(value);
}

void ChartItem::load(core::ObjectStream& stream) {
  label = stream.readStr16();
  value = stream.readReal48();
}

void ChartItemList::addItem(const std::string& label, double value) {
  for (int i = 0; i < count(); ++i) {
    if (at(i)->label != label) continue;
    if (!byValue_) {
      at(i)->value = value;
      return;
    }
    // The item is taken out before its value changes, so place() compares it only with the others:
    // in 9, 7, 5, raising the 5 to 9 puts it second, after the equal 9.
    std::unique_ptr<ChartItem> item = removeAt(i);
    item->value = value;
    place(std::move(item));
    return;
  }
  place(std::make_unique<ChartItem>(label, value));
}

void ChartItemList::place(std::unique_ptr<ChartItem> item) {
  int index = count();
  if (byValue_) {
    index = 0;
    while (index < count() && !(at(index)->value < item->value)) ++index;
  }
  insertAt(index, std::move(item));
}

void ChartItemList::store(core::ObjectStream& stream) const {
  core::StoreCollection(stream, *this,
                        [](core::ObjectStream& s, const auto& item) { s.put(item.get()); });
}

void ChartItemList::load(core::ObjectStream& stream) {
  core::LoadCollection(stream, *this, kMinItemBytes, [](core::ObjectStream& s) {
    std::unique_ptr<core::Streamable> object = s.get();
    if (s.status() != core::stOk) return std::unique_ptr<ChartItem>();
    // A null object fails this cast as well and is reported as type 0.
    if (dynamic_cast<ChartItem*>(object.get()) == nullptr) {
      s.fail(core::stGetError, object ? object->typeNumber() : 0);
      return std::unique_ptr<ChartItem>();
    }
    return std::unique_ptr<ChartItem>(static_cast<ChartItem*>(object.release()));
  });
}

}  // namespace reports
