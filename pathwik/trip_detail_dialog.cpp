/*
 * Builds the template of the detail spread, in which two pages with the same fields lie side by
 * side above a tool bar. AddPage lays out what the pages have in common, taking ids and button
 * texts from a PageIds table and shifting every x by an offset. AddLeftPage and AddRightPage call
 * it first and then add the buttons and the page number that differ in place or kind.
 * TripDetailDialogTemplate joins the pages, the tool bar, the spine and the frames in one vector,
 * whose order matters for the Tab key.
 */
#include "pathwik/trip_detail_dialog.h"

#include "book/detail_spread.h"

namespace pathwik {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
namespace style = platform::style;
namespace spread = core::spread;

constexpr int kLabelHeight = 8;
constexpr int kFieldHeight = 12;
constexpr int kButtonHeight = 14;
// The right page repeats the left one this many units further right.
constexpr int kRightPageOffset = 178;

// The ids of one page's controls.
struct PageIds {
  int calendar;
  // Button texts are part of the table because the letter after & is the button's keyboard
  // shortcut, and the two pages share one dialog: "&Calendar" takes C, "Cale&ndar" takes N.
  const char* calendarText;
  int date, name, regular, notes, distance, calculate, total, today;
  const char* todayText;
  // First of four consecutive ids, used up by AddPage in the order trip name, notes, distance,
  // total.
  int firstLabel;
};

// The values are matched to PageIds by position, and most are plain ints, so a swapped pair still
// compiles. Take care with the similar names: LeftDistance (212) is the edit field, while
// DistanceLeft (277) is the small button beside it.
constexpr PageIds kLeftIds{spread::CalendarLeft,
                           "&Calendar",
                           detail::LeftDate,
                           detail::LeftName,
                           detail::RegularLeft,
                           detail::LeftNotes,
                           detail::LeftDistance,
                           detail::DistanceLeft,
                           detail::LeftTotal,
                           spread::TodayLeft,
                           "&1",
                           detail::FirstLabel};
// Must list its values in the same order as kLeftIds. The left labels use 940 to 943, so
// FirstLabel + 4 = 944 starts the right ones, which end at 947, equal to LastLabel. A fifth label
// per page would need a larger step and a higher LastLabel.
constexpr PageIds kRightIds{spread::CalendarRight,
                            "Cale&ndar",
                            detail::RightDate,
                            detail::RightName,
                            detail::RegularRight,
                            detail::RightNotes,
                            detail::RightDistance,
                            detail::DistanceRight,
                            detail::RightTotal,
                            spread::TodayRight,
                            "&2",
                            detail::FirstLabel + 4};

// The fields, labels and page buttons of a page whose left edge is `dx` units right of the left
// page's.
void AddPage(std::vector<ControlTemplate>& c, const PageIds& p, int dx) {
  // Counts up with each label pushed, so reordering the labels below changes which id each one
  // gets.
  int label = p.firstLabel;
  c.push_back(
      {p.calendar, ControlKind::PushButton, p.calendarText, 9 + dx, 4, 28, kButtonHeight, 0});
  c.push_back({label++, ControlKind::Static, "Trip Name:", 54 + dx, 11, 46, kLabelHeight, 0});
  c.push_back({p.date, ControlKind::Edit, "", 9 + dx, 19, 46, kFieldHeight, 0});
  c.push_back({p.name, ControlKind::Edit, "", 56 + dx, 19, 96, kFieldHeight, 0});
  // Starts at 152, exactly where the name field ends (56 + 96), so the two look like one unit.
  c.push_back({p.regular, ControlKind::PushButton, "<-", 152 + dx, 19, 12, 12, 0});
  c.push_back({label++, ControlKind::Static, "Notes:", 11 + dx, 35, 25, 9, 0});
  // WantReturn lets the Enter key start a new line in the notes instead of pressing a dialog
  // button.
  c.push_back({p.notes, ControlKind::Edit, "", 11 + dx, 44, 148, 125,
               style::MultiLine | style::WantReturn});
  c.push_back({label++, ControlKind::Static, "Distance:", 39 + dx, 176, 33, kLabelHeight, 0});
  c.push_back({p.distance, ControlKind::Edit, "", 73 + dx, 174, 41, kFieldHeight, style::Right});
  c.push_back({p.calculate, ControlKind::PushButton, "<-", 115 + dx, 174, 9, 12, 0});
  c.push_back({label++, ControlKind::Static, "Total:", 51 + dx, 191, 21, kLabelHeight, 0});
  // ReadOnly because the total is shown here and not typed in; it shares x and width with the
  // distance field so that the right-aligned figures line up.
  c.push_back({p.total, ControlKind::Edit, "", 73 + dx, 189, 41, kFieldHeight,
               style::Right | style::ReadOnly});
  // Hidden in the template, so it stays out of sight until code outside this function shows it.
  c.push_back({p.today, ControlKind::PushButton, p.todayText, 152 + dx, 4, 10, 11, style::Hidden});
}

void AddLeftPage(std::vector<ControlTemplate>& c) {
  AddPage(c, kLeftIds, 0);
  c.push_back(
      {core::command::First, ControlKind::PushButton, "F&irst", 8, 222, 28, kButtonHeight, 0});
  c.push_back({spread::PageUp, ControlKind::PushButton, "Pg&Up", 33, 222, 28, kButtonHeight, 0});
  c.push_back({spread::FindNext, ControlKind::PushButton, "Find Ne&xt", 99, 206, 36, kButtonHeight,
               style::Hidden});
  c.push_back(
      {spread::DeleteLeft, ControlKind::PushButton, "D&elete", 110, 223, 28, kButtonHeight, 0});
  c.push_back(
      {spread::PrintLeft, ControlKind::PushButton, "&Print", 137, 223, 28, kButtonHeight, 0});
  c.push_back({core::kLeftPageLabel, ControlKind::Static, "", 76, 227, 16, kLabelHeight,
               style::Right | style::FitText});
}

void AddRightPage(std::vector<ControlTemplate>& c) {
  // The offset matches the frames: the left one starts at 7 and the right one at 7 + 178 = 185.
  // The controls pushed after this call carry absolute x values, so a change of the offset does
  // not move them.
  AddPage(c, kRightIds, kRightPageOffset);
  c.push_back(
      {spread::DeleteRight, ControlKind::PushButton, "De&lete", 186, 223, 28, kButtonHeight, 0});
  c.push_back(
      {spread::PrintRight, ControlKind::PushButton, "P&rint", 213, 223, 28, kButtonHeight, 0});
  c.push_back({spread::PageDown, ControlKind::PushButton, "Pg&Dn", 291, 223, 28, kButtonHeight, 0});
  c.push_back(
      {core::command::Last, ControlKind::PushButton, "L&ast", 318, 223, 24, kButtonHeight, 0});
  c.push_back({core::kRightPageLabel, ControlKind::Static, "", 257, 227, 16, kLabelHeight,
               style::Right | style::FitText});
}

void AddToolBar(std::vector<ControlTemplate>& c) {
  // The buttons reach from 246 to 260, inside the tool bar frame, which covers 243 to 266.
  constexpr int y = 246;
  c.push_back(
      {core::command::Search, ControlKind::PushButton, "&Search", 5, y, 40, kButtonHeight, 0});
  c.push_back({core::spread::Calculator, ControlKind::PushButton, "Calcula&tor", 49, y, 52,
               kButtonHeight, 0});
  c.push_back({detail::RegularTrips, ControlKind::PushButton, "Re&gular Trips", 105, y, 60,
               kButtonHeight, 0});
  c.push_back(
      {core::spread::Record, ControlKind::PushButton, "Rec&ord", 169, y, 44, kButtonHeight, 0});
  c.push_back({core::command::New, ControlKind::PushButton, "Ne&w", 217, y, 40, kButtonHeight, 0});
  c.push_back({spread::TableOfContents, ControlKind::PushButton, "Table o&f", 260, y, 50,
               kButtonHeight, 0});
}

}  // namespace

platform::DialogTemplate TripDetailDialogTemplate() {
  platform::DialogTemplate t;
  t.name = "DETAIL_DLG";
  t.cx = 350;
  t.cy = 270;
  auto& c = t.controls;
  // The left date field comes early: Tab starts near it.
  AddLeftPage(c);
  AddRightPage(c);
  AddToolBar(c);
  // The spine and the frames behind the fields.
  c.push_back({core::kSpine, ControlKind::Custom, "", 165, 3, 20, 234, style::NoTabStop});
  // Ends at 7 + 158 = 165, where the spine begins; the spine is 20 wide and ends at 185, where the
  // right frame begins. Changing one of these widths opens a gap or an overlap.
  c.push_back({core::kLeftPage, ControlKind::Frame, "", 7, 3, 158, 235, style::Raised});
  c.push_back({core::kRightPage, ControlKind::Frame, "", 185, 3, 159, 235, style::Raised});
  c.push_back({detail::ToolBarFrame, ControlKind::Frame, "", 3, 243, 345, 23, style::Raised});
  return t;
}

}  // namespace pathwik
