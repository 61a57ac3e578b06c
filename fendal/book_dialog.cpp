/*
 * Lays out the expense book's main window, a two-page table of contents, and gives the columns its
 * rows show. BookDialogTemplate only fills a list of controls with ids, texts and positions. The
 * helpers for summary buttons and labels run once per page and append to that same list, so the
 * order of the calls is the order of the controls. ExpenseTocLayout stands apart from the
 * template, yet its columns have to agree with the header labels placed there.
 */
#include "fendal/book_dialog.h"

#include "book/book_window.h"
#include "core/expense_record.h"
#include "fendal/fendal_book_window.h"
#include "fendal/template_sizes.h"

namespace fendal {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
namespace style = platform::style;

namespace command = core::command;

// Rows of 12 units stand 13 apart, leaving one unit between them. The last one, k = 14, starts at
// 24 + 13 * 14 = 206 and ends at 218, just above the command buttons at 224; a sixteenth row would
// run into them.
void AddSummaryButtons(std::vector<ControlTemplate>& controls, int firstId, int x) {
  for (int k = 0; k < core::kSummaryButtonsPerPage; ++k) {
    controls.push_back({firstId + k, ControlKind::Custom, "", x, 24 + 13 * k, 150, 12, 0});
  }
}

// "TABLE OF CONTENTS" and the column headers of one page, from label id `id` on.
void AddPageLabels(std::vector<ControlTemplate>& controls, int id, int titleX,
                   const int (&headerX)[4]) {
  // In the order of ExpenseTocLayout's columns: a column moved there must move here and in both
  // headerX lists.
  static constexpr const char* kHeaders[] = {"Date", "Category", "Amount", "Balance"};
  static constexpr int kHeaderWidths[] = {32, 46, 34, 32};
  controls.push_back(
      {id++, ControlKind::Static, "TABLE OF CONTENTS", titleX, 6, 78, kLabelHeight, style::Center});
  for (int n = 0; n < 4; ++n) {
    controls.push_back({id++, ControlKind::Static, kHeaders[n], headerX[n], 16, kHeaderWidths[n],
                        kLabelHeight, 0});
  }
}

}  // namespace

platform::DialogTemplate BookDialogTemplate() {
  platform::DialogTemplate t;
  t.name = "BOOK_DLG";
  t.cx = 342;
  t.cy = 268;
  auto& c = t.controls;
  // The summary buttons come first: the focus starts on the first one.
  AddSummaryButtons(c, core::kFirstSummaryButton, 6);
  // Ids run on from the left page, 160 to 174 there and 175 to 189 here, so an id less 160 is the
  // button's place on the spread.
  AddSummaryButtons(c, core::kFirstSummaryButton + core::kSummaryButtonsPerPage, 185);
  // The letters after & differ across all the buttons of this window; a new caption needs a letter
  // that is still free.
  c.push_back({command::First, ControlKind::PushButton, "F&irst", 4, 224, 28, kButtonHeight, 0});
  c.push_back({command::PageUp, ControlKind::PushButton, "Pg&Up", 29, 224, 28, kButtonHeight, 0});
  c.push_back({command::Help, ControlKind::PushButton, "&Help", 131, 224, 29, kButtonHeight, 0});
  c.push_back({command::About, ControlKind::PushButton, "A&bout", 183, 224, 28, kButtonHeight, 0});
  c.push_back(
      {command::PageDown, ControlKind::PushButton, "Pg&Dn", 287, 224, 28, kButtonHeight, 0});
  c.push_back({command::Last, ControlKind::PushButton, "L&ast", 314, 224, 25, kButtonHeight, 0});
  // Tool bar; the commands whose dialogs are not part of the program yet stay disabled.
  c.push_back({command::Search, ControlKind::PushButton, "&Search", 6, 244, 38, kButtonHeight});
  c.push_back(
      {kOptionsCommand, ControlKind::PushButton, "Op&tions", 46, 244, 38, kButtonHeight, 0});
  c.push_back({kFiltersCommand, ControlKind::PushButton, "&Filters", 86, 244, 36, kButtonHeight});
  c.push_back({kSummaryCommand, ControlKind::PushButton, "Su&mmary", 124, 244, 38, kButtonHeight});
  c.push_back({kPrintCommand, ControlKind::PushButton, "&Print", 168, 244, 36, kButtonHeight, 0});
  c.push_back({command::New, ControlKind::PushButton, "Ne&w", 206, 244, 36, kButtonHeight});
  c.push_back({command::Load, ControlKind::PushButton, "L&oad", 244, 244, 36, kButtonHeight, 0});
  c.push_back({command::Exit, ControlKind::PushButton, "E&xit", 299, 244, 38, kButtonHeight, 0});
  // Labels, page numbers, spine and the frames behind them.
  AddPageLabels(c, core::kFirstTocLabel, 42, {7, 41, 89, 124});
  // The title and four headers of the left page took five ids, hence + 5. Positions are listed per
  // page because the shift varies: "Date" moves 179 units, the title 172.
  AddPageLabels(c, core::kFirstTocLabel + 5, 214, {186, 220, 267, 302});
  c.push_back({core::kLeftPageLabel, ControlKind::Static, "", 81, 227, 16, kLabelHeight,
               style::Center | style::FitText});
  c.push_back({core::kRightPageLabel, ControlKind::Static, "", 252, 227, 16, kLabelHeight,
               style::Center | style::FitText});
  c.push_back({core::kSpine, ControlKind::Custom, "", 161, 4, 18, 232, style::NoTabStop});
  c.push_back({core::kLeftPage, ControlKind::Frame, "", 3, 4, 158, 235, style::Raised});
  c.push_back({core::kRightPage, ControlKind::Frame, "", 181, 4, 158, 235, style::Raised});
  c.push_back({core::kToolBarFrame, ControlKind::Frame, "", 3, 242, 336, 22, style::Raised});
  return t;
}

// Widths here are pixels, unlike the template's units, so they do not follow when a header label
// is moved. The two money columns are right-aligned to line up their digits.
std::vector<core::TocColumn> ExpenseTocLayout() {
  return {{core::kExpenseDate, 65, true},
          {core::kExpenseCategory, 76, true},
          {core::kExpenseCost, 55, false},
          {core::kExpenseTotal, 66, false}};
}

}  // namespace fendal
