/*
 * Builds the template of the book window and the column layout for its summary buttons.
 * TripBookDialogTemplate appends every control to one vector: the summary buttons of both pages,
 * the page and tool bar buttons, then the labels, page numbers, spine and frames. The two helpers
 * hand out consecutive ids from a first id, so each call takes a range that must not run into the
 * next one. The right page is placed by x values of its own, not by a shared offset.
 */
#include "pathwik/trip_book_dialog.h"

#include "book/book_window.h"
#include "core/trip_record.h"

namespace pathwik {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
namespace style = platform::style;
namespace command = core::command;
namespace toc = core::command;

constexpr int kLabelHeight = 8;
constexpr int kButtonHeight = 14;

// Stacks one page's buttons from y 28 downwards, 13 units apart and 12 high, which leaves a gap of
// 1 unit. Button k gets id firstId + k, so ids follow the rows.
void AddSummaryButtons(std::vector<ControlTemplate>& controls, int firstId, int x) {
  for (int k = 0; k < core::kSummaryButtonsPerPage; ++k) {
    controls.push_back({firstId + k, ControlKind::Custom, "", x, 28 + 13 * k, 153, 12, 0});
  }
}

// "TABLE OF CONTENTS" and the column headings of one page, from label id `id` on.
void AddPageLabels(std::vector<ControlTemplate>& controls, int id, int titleX, int headingX) {
  // The three arrays are read with the same index, so a heading, its offset and its width must
  // keep the same position in each.
  static constexpr const char* kHeadings[] = {"Date", "Trip Name", "Total"};
  static constexpr int kOffsets[] = {0, 45, 114};
  static constexpr int kWidths[] = {28, 50, 34};
  // The title takes `id` and the headings the next three, so one call uses four ids; this is why
  // the right page starts at kFirstTocLabel + 4.
  controls.push_back(
      {id++, ControlKind::Static, "TABLE OF CONTENTS", titleX, 6, 78, kLabelHeight, style::Center});
  for (int n = 0; n < 3; ++n) {
    controls.push_back({id++, ControlKind::Static, kHeadings[n], headingX + kOffsets[n], 19,
                        kWidths[n], kLabelHeight, style::Center});
  }
}

}  // namespace

platform::DialogTemplate TripBookDialogTemplate() {
  platform::DialogTemplate t;
  t.name = "BOOK_DLG";
  t.cx = 350;
  t.cy = 270;
  auto& c = t.controls;
  // The summary buttons come first: the focus starts on the first one.
  AddSummaryButtons(c, core::kFirstSummaryButton, 9);
  // The right page's ids continue directly after the left page's last one.
  AddSummaryButtons(c, core::kFirstSummaryButton + core::kSummaryButtonsPerPage, 188);
  c.push_back({command::First, ControlKind::PushButton, "F&irst", 8, 224, 28, kButtonHeight, 0});
  c.push_back({command::PageUp, ControlKind::PushButton, "Pg&Up", 33, 224, 28, kButtonHeight, 0});
  c.push_back({command::Help, ControlKind::PushButton, "&Help", 135, 224, 29, kButtonHeight, 0});
  c.push_back({command::About, ControlKind::PushButton, "A&bout", 187, 224, 28, kButtonHeight, 0});
  c.push_back(
      {command::PageDown, ControlKind::PushButton, "Pg&Dn", 291, 224, 28, kButtonHeight, 0});
  c.push_back({command::Last, ControlKind::PushButton, "L&ast", 318, 224, 25, kButtonHeight, 0});
  // Tool bar.
  constexpr int y = 245;
  c.push_back({command::Search, ControlKind::PushButton, "&Search", 10, y, 38, kButtonHeight, 0});
  // `toc` and `command` are aliases of the same namespace, so the ids of this row must differ from
  // the page buttons' ids above.
  c.push_back({toc::Filters, ControlKind::PushButton, "&Filters", 52, y, 36, kButtonHeight, 0});
  c.push_back({toc::Summary, ControlKind::PushButton, "Su&mmary", 92, y, 38, kButtonHeight, 0});
  c.push_back({toc::Options, ControlKind::PushButton, "Op&tions", 138, y, 38, kButtonHeight, 0});
  c.push_back({toc::Print, ControlKind::PushButton, "&Print", 180, y, 36, kButtonHeight, 0});
  c.push_back({command::New, ControlKind::PushButton, "Ne&w", 221, y, 36, kButtonHeight, 0});
  c.push_back({command::Load, ControlKind::PushButton, "L&oad", 263, y, 36, kButtonHeight, 0});
  c.push_back({command::Exit, ControlKind::PushButton, "E&xit", 304, y, 36, kButtonHeight, 0});
  // Labels, page numbers, spine and the frames behind them.
  AddPageLabels(c, core::kFirstTocLabel, 46, 12);
  AddPageLabels(c, core::kFirstTocLabel + 4, 223, 190);
  c.push_back({core::kLeftPageLabel, ControlKind::Static, "", 81, 227, 16, kLabelHeight,
               style::Center | style::FitText});
  c.push_back({core::kRightPageLabel, ControlKind::Static, "", 252, 227, 16, kLabelHeight,
               style::Center | style::FitText});
  // Starts at 165, where the left frame ends (7 + 158), and ends at 183, 2 units before the right
  // frame.
  c.push_back({core::kSpine, ControlKind::Custom, "", 165, 4, 18, 232, style::NoTabStop});
  c.push_back({core::kLeftPage, ControlKind::Frame, "", 7, 4, 158, 235, style::Raised});
  c.push_back({core::kRightPage, ControlKind::Frame, "", 185, 4, 158, 235, style::Raised});
  c.push_back({core::kToolBarFrame, ControlKind::Frame, "", 5, 242, 340, 23, style::Raised});
  return t;
}

std::vector<core::TocColumn> TripTocLayout() {
  return {{core::kTripDate, 65, true}, {core::kTripName, 140, true}, {core::kTripTotal, 65, false}};
}

}  // namespace pathwik
