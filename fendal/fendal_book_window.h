#pragma once
// The expense book's book window: its table of contents, book set-up, commands, the popup menu of
// the summary buttons and its closing steps.
#include <memory>

#include "book/book_window.h"
#include "fendal/expense_options.h"
#include "reports/summary/summary_window.h"

namespace fendal {

inline constexpr const char* kBookKind = "Fendal Registry";
inline constexpr const char* kColorFile = "color.lst";
inline constexpr const char* kOptionsFile = "CAR.opt";

// The expense book's names of the commands that its book window has on the table of contents.
constexpr int kPrintCommand = core::command::Print;
constexpr int kFiltersCommand = core::command::Filters;
constexpr int kSummaryCommand = core::command::Summary;
constexpr int kOptionsCommand = core::command::Options;

class FendalBookWindow : public core::BookWindow {
 public:
  explicit FendalBookWindow(std::string title);
  ~FendalBookWindow() override;

  void command(int id, int notifyCode) override;
  const ExpenseBookOptions& options() const { return options_; }
  reports::SummaryWindow* summaryWindow() const { return summary_.window(); }
  void closeOwnedWindows() override { summary_.close(); }

 protected:
  std::unique_ptr<core::TocPage> createTableOfContents() override;
  std::unique_ptr<core::DataFile> setUpBook() override;
  void remainingSetUp() override;
  void closingSteps() override;
  platform::DialogTemplate aboutTemplate() const override;
  std::unique_ptr<core::DetailSpread> createDetailSpread(int index) override;
  platform::PopupMenu recordPopup(const core::BookRecord& record) const override;
  void recomputeTotals() override;
  void printEntries(const core::BookRecord* only) override;

 private:
  // The summary window last opened; the book window is disabled while it is open.
  reports::BookSummary summary_;
  ExpenseBookOptions options_;
};

}  // namespace fendal
