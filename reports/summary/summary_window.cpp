/*
 * Runs the modeless summary dialog over a book window. open creates the dialog and disables the
 * book; setUp builds the table, whose presence is what counts as open, and fills the columns from
 * it. command turns clicks into charts, printing or close, and keeps the other columns level with
 * the percent column. The charts are owned here, and chartClosed frees one so that it can be
 * opened anew.
 */
#include "reports/summary/summary_window.h"

#include "reports/summary/face_button.h"
#include "reports/summary/print_summary.h"
#include "reports/summary/summary_dialog.h"

namespace reports {

namespace {
constexpr int kChartLabelLength = 12;
// A sum of exactly 0 still gets a slot of its own.
constexpr double kZeroSum = 0.001;
// One of the texts of every line, each ended by CR LF, as a column shows them.
std::string ColumnText(const SummaryTable& table, std::string SummaryLine::*text) {
  // The first pass adds up the lengths, with 2 more per line for CR LF, so the appends need no
  // further allocation: "12" and "345" take 9 bytes.
  std::size_t size = 0;
  for (const auto& line : table) size += ((*line).*text).size() + 2;
  std::string column;
  column.reserve(size);
  for (const auto& line : table) column.append((*line).*text).append("\r\n");
  return column;
}

}  // namespace

// The Dialog base is initialised before kind_, so the template is made from kind while it still
// holds its texts; the move comes after.
SummaryWindow::SummaryWindow(platform::Window& book, const core::RecordCollection& records,
                             SummaryKind kind)
    : Dialog(SummaryDialogTemplate(kind)), book_(book), records_(records), kind_(std::move(kind)) {
  FaceButton::Attach(*this, summary::CountChart, Face::Bars);
  FaceButton::Attach(*this, summary::SumChart, Face::Pie);
  if (kind_.prints) FaceButton::Attach(*this, summary::PrintSummary, Face::Printer);
}

// The charts were given this window as their client, so they go first, while its members still
// exist.
SummaryWindow::~SummaryWindow() {
  countChart_.reset();
  sumChart_.reset();
}

// Refused while table_ exists. The book is disabled only once the dialog has been created, so a
// failed creation leaves it usable.
bool SummaryWindow::open() {
  if (isOpen() || !createModeless(&book_)) return false;
  book_.enable(false);
  return true;
}

void SummaryWindow::setUp() {
  table_ = Summarize(records_, kind_);
  setCheck(summary::SortByValue, platform::kChecked);
  // The columns scroll together: the wheel over any of them scrolls the percent column, which
  // the others follow.
  for (int id : {summary::Keys, summary::Counts, summary::Sums}) scrollWith(id, summary::Percents);
  fillColumns();
}

// Every column shows its first line, side by side with the others.
void SummaryWindow::fillColumns() {
  setText(summary::TotalCount, table_->totalCountText());
  setText(summary::TotalSum, table_->totalSumText());
  setText(summary::Keys, ColumnText(*table_, &SummaryLine::key));
  setText(summary::Counts, ColumnText(*table_, &SummaryLine::countText));
  setText(summary::Sums, ColumnText(*table_, &SummaryLine::sumText));
  setText(summary::Percents, ColumnText(*table_, &SummaryLine::percentText));
}

void SummaryWindow::command(int id, int notifyCode) {
  // A Scroll from one of the other columns fails this test and the next, so moving them cannot
  // start a loop.
  if (id == summary::Percents && notifyCode == platform::notify::Scroll) {
    followPercentColumn();
    return;
  }
  if (notifyCode != platform::notify::Clicked) return;
  switch (id) {
    case summary::CountChart:
      openCountChart();
      break;
    case summary::SumChart:
      openSumChart();
      break;
    case summary::PrintSummary:
      if (kind_.prints && table_ != nullptr) PrintSummary(*table_, kind_.printKeyTitle, this);
      break;
    case platform::kOk:
    case platform::kCancel:
      close();
      break;
    default:
      break;
  }
}

void SummaryWindow::followPercentColumn() {
  const int line = firstVisibleLine(summary::Percents);
  for (int id : {summary::Keys, summary::Counts, summary::Sums}) scrollToLine(id, line);
}

void SummaryWindow::openCountChart() {
  openChart(countChart_, kind_.countChartTitle, sumChart_.get(),
            [](const SummaryLine& line) { return static_cast<double>(line.count); });
}

void SummaryWindow::openSumChart() {
  openChart(sumChart_, kind_.sumChartTitle, countChart_.get(), [](const SummaryLine& line) {
    // Hundredths become units: 1250 gives 12.5, and 0 gives 0.001, less than the 0.01 of the
    // smallest positive sum.
    return line.sum == 0 ? kZeroSum : static_cast<double>(line.sum) / 100;
  });
}

template <typename ValueOf>
void SummaryWindow::openChart(std::unique_ptr<ChartWindow>& chart, const std::string& title,
                              const ChartWindow* other, ValueOf valueOf) {
  if (chart != nullptr || table_ == nullptr || table_->empty()) return;
  const bool byValue = check(summary::SortByValue) == platform::kChecked;
  chart = std::make_unique<ChartWindow>(&book_, title, byValue, this);
  for (const auto& line : *table_)
    chart->addItem(line->key.substr(0, kChartLabelLength), valueOf(*line));
  chart->show();
  if (other != nullptr) StackCharts(const_cast<ChartWindow&>(*other), *chart);
  chart->switchToBars();
}

void SummaryWindow::chartClosed(ChartWindow& chart) {
  // The chart is released here, after its window has gone.
  if (countChart_.get() == &chart) countChart_.reset();
  if (sumChart_.get() == &chart) sumChart_.reset();
  if (exists()) activate();
}

// Dropping the table makes isOpen false, so table() must not be called afterwards. The book window
// is enabled before it is activated, since a disabled window cannot take the focus.
void SummaryWindow::close() {
  countChart_.reset();
  sumChart_.reset();
  table_.reset();
  book_.enable(true);
  book_.activate();
  book_.setFocus();
  end(platform::kOk);
}

void BookSummary::open(const core::RecordCollection& records) {
  window_.reset();
  window_ = std::make_unique<SummaryWindow>(book_, records, kind_);
  window_->open();
}

// window_ stays set after its window closes, so isOpen, not the pointer alone, tells whether there
// is anything to close.
void BookSummary::close() {
  if (window_ != nullptr && window_->isOpen()) window_->close();
}

void StackCharts(ChartWindow& first, ChartWindow& second) {
  const platform::Rect before = first.screenRect();
  first.moveTo({before.left, 0});
  second.moveTo({before.left, before.bottom - 1});
}

}  // namespace reports
