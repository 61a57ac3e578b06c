#pragma once
// The expense book's record page: the generic detail spread with the nine fields of an expense
// entry on each page, its store page (which recomputes the balances when a cost changed), its
// leave-page question and record check, and the expense book's own commands on the spread.
#include "aids/help_controls.h"
#include "core/detail_spread.h"

namespace fendal {

inline constexpr const char* kIncompleteEntryQuestion =
    "Date, Category, and Cost fields cannot be empty!\rDo you want to continue anyway?";

class ExpenseRecordPage : public core::DetailSpread {
 public:
  ExpenseRecordPage(core::DataFile& dataFile, int index);

  void setUp() override;
  void command(int id, int notifyCode) override;
  void rightClick(int id, platform::Point screen) override;

 protected:
  bool storePage() override;
  bool leavePageCheck() override;
  bool recordCheck(const core::BookRecord& record) const override;
  void recordDeleted() override;
  void openCalendar(int page) override;
  void showHelp(int number) override;

 private:
  void setUpHelp();
  void setUpColours();
  // Whether a page shows a cost other than the one its record holds.
  bool costChanged() const;
  void record();
  void call(int page);

  aids::HelpControls help_;
};

// The running totals of the whole book, hidden entries included; the filter is applied again.
void RecomputeRunningTotals(core::RecordCollection& book);

}  // namespace fendal
