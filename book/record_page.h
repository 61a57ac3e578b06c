#pragma once
// What the record pages of both book programs share on top of the generic detail spread: the
// store page that recomputes the running totals when a page's amount changed, the leave-page
// question, the Record command, right-click help on the buttons and fields, the calendar, and the
// page's colours from the colour scheme.
#include <span>
#include <string>
#include <vector>

#include "aids/color_scheme.h"
#include "aids/help_controls.h"
#include "book/detail_spread.h"

namespace aids {

// The detail spread's commands that both record pages add to the engine's.
namespace page {
constexpr int Calculator = 261;
constexpr int Record = 263;
}  // namespace page

// How the fields of a page look: field index, edit limit (0 for the engine's or the control's
// own) and the colour elements of its text and background.
struct FieldLook {
  int field;
  int limit;
  ColorElement text;
  ColorElement back;
};

// The colours and limits of a page, and the ids of its decorations.
struct RecordPageLook {
  std::span<const FieldLook> fields;
  int toolBarFrame;
  int firstLabel;  // labels and separators, firstLabel..lastLabel
  int lastLabel;
  // What a screen reader calls each field, in field order: the words of its label on the page.
  std::span<const char* const> fieldNames;
};

class RecordPage : public core::DetailSpread {
 public:
  // `amountField` is the field whose change recomputes the running totals; `incompleteQuestion`
  // the leave-page question for a page that fails the record check.
  RecordPage(platform::DialogTemplate dialogTemplate, std::vector<core::DetailField> fields,
             core::DataFile& dataFile, int index, int amountField, std::string incompleteQuestion);

  void setUp() override;
  void rightClick(int id, platform::Point screen) override;
  // Record, Calculator and the print buttons under the pages; the engine's commands otherwise.
  void command(int id, int notifyCode) override;

 protected:
  bool storePage() override;
  bool leavePageCheck() override;
  void recordDeleted() override { recomputeTotals(); }
  void recordReturned() override { recomputeTotals(); }
  void openCalendar(int page) override;
  void showHelp(int number) override;

  // The running totals of the whole book, hidden entries included, the filter applied again.
  virtual void recomputeTotals() = 0;
  // Run before the generic store page.
  virtual void beforeStore() {}
  // Run at the end of the set-up, before the pages are first shown.
  virtual void beforeFirstShow() {}
  virtual RecordPageLook look() const = 0;
  // The controls with right-click help; the default gives every field a help edit.
  virtual void addHelpControls(HelpControls& help);
  // The help number of control `id`.
  virtual int helpNumberOf(int id) const = 0;

  // Whether a page shows an amount other than the one its record holds (absent and empty equal).
  bool amountChanged() const;

 private:
  // Record: stores the page (asking the leave-page question when an entry fails its check, so
  // that an entry of the book is never dropped without the user being told; No keeps the page as
  // typed), recomputes the totals, beeps twice and shows the page.
  void record();
  // The print button under page `page`: what that page shows now, typed text included.
  void printPage(int page);
  void setUpColours();
  void nameFields();

  int amountField_;
  std::string incompleteQuestion_;
  HelpControls help_;
};

// The running totals of the whole book: the hidden entries return first, every entry's total
// field gets the sum of the amounts up to it, and `applyFilter` hides again what the display
// filter does not let through.
void RecomputeTotals(core::RecordCollection& book, int amountField, int totalField,
                     void (*applyFilter)(core::RecordCollection& book));

}  // namespace aids
