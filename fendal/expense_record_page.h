#pragma once
// The expense book's record page: the detail spread with the nine fields of an expense entry
// on each page, its record check and leave-page question, the balances recomputed when a cost
// changed, and the expense book's own commands on the spread.
#include "book/detail_spread.h"
#include "fendal/expense_options.h"

namespace fendal {

inline constexpr const char* kIncompleteEntryQuestion =
    "Date, Category, and Cost fields cannot be empty!\rDo you want to continue anyway?";

class ExpenseRecordPage : public core::DetailSpread {
 public:
  // `options` is the book window's options block, whose modem port the call buttons dial on.
  ExpenseRecordPage(core::DataFile& dataFile, int index, const ExpenseBookOptions& options);

  void command(int id, int notifyCode) override;

 protected:
  bool recordCheck(const core::BookRecord& record) const override;
  void recomputeTotals() override;
  // New categories typed into the pages join the category list.
  void beforeStore() override;
  void beforeFirstShow() override;
  core::PageLook look() const override;
  void addHelpControls(aids::HelpControls& help) override;
  int helpNumberOf(int id) const override;

 private:
  void call(int page);

  const ExpenseBookOptions& options_;
};

// The running totals of the whole book, hidden entries included; the filter is applied again.
void RecomputeRunningTotals(core::RecordCollection& book);

}  // namespace fendal
