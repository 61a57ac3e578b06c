#pragma once
// The summary window: the entries in view condensed into one line per key, with a count chart and
// a sum chart. It is modeless, but the book window stays disabled while it is open, so nothing of
// the book changes under it.
#include <memory>
#include <utility>

#include "core/record_collection.h"
#include "platform/ui/dialog.h"
#include "reports/charts/chart_window.h"
#include "reports/summary/summary_kind.h"
#include "reports/summary/summary_table.h"

namespace reports {

class SummaryWindow : public platform::Dialog, public ChartWindowClient {
 public:
  // A summary of `records` over `book`, the book window it disables while it is open.
  SummaryWindow(platform::Window& book, const core::RecordCollection& records, SummaryKind kind);
  ~SummaryWindow() override;

  // Builds the table, shows the window and disables the book window.
  bool open();
  bool isOpen() const { return table_ != nullptr; }
  const SummaryTable& table() const { return *table_; }
  ChartWindow* countChart() const { return countChart_.get(); }
  ChartWindow* sumChart() const { return sumChart_.get(); }

  // Closes the window as its OK does: its charts first, then the book window is enabled again.
  void close();

  void setUp() override;
  void command(int id, int notifyCode) override;
  void chartClosed(ChartWindow& chart) override;

 private:
  void fillColumns();
  void followPercentColumn();
  void openCountChart();
  void openSumChart();
  // Opens a chart of every line's value into `chart` unless it is open or there is no line.
  template <typename ValueOf>
  void openChart(std::unique_ptr<ChartWindow>& chart, const std::string& title,
                 const ChartWindow* other, ValueOf valueOf);

  platform::Window& book_;
  const core::RecordCollection& records_;
  SummaryKind kind_;
  std::unique_ptr<SummaryTable> table_;
  std::unique_ptr<ChartWindow> countChart_;
  std::unique_ptr<ChartWindow> sumChart_;
};

// The summary that a book window opens on its Summary command: a new window over the entries in
// view each time, the one opened before released.
class BookSummary {
 public:
  BookSummary(platform::Window& book, SummaryKind kind) : book_(book), kind_(std::move(kind)) {}

  void open(const core::RecordCollection& records);
  // Closes the window that is open, with its charts; the book window is enabled again.
  void close();
  SummaryWindow* window() const { return window_.get(); }

 private:
  platform::Window& book_;
  SummaryKind kind_;
  std::unique_ptr<SummaryWindow> window_;
};

// Moves the chart opened first to the top of the screen and the new one just below it.
void StackCharts(ChartWindow& first, ChartWindow& second);

}  // namespace reports
