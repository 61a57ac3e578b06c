/*
 * Lays out the detail spread, where two facing pages each show one entry for editing.
 * AddPageFields places what the pages have in common, taking the ids from a PageIds table and the
 * position from a horizontal shift; AddLeftPage and AddRightPage call it and then add the controls
 * whose places differ. DetailDialogTemplate joins both pages, the tool bar and the frames in one
 * list, whose order is that of the calls. The page labels, the page frames, the spine and some
 * commands use the same ids as the book window.
 */
#include "fendal/detail_dialog.h"

#include "book/detail_spread.h"
#include "fendal/template_sizes.h"

namespace fendal {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
namespace style = platform::style;

constexpr int kFieldHeight = 12;
// The right page repeats the left one this many units further right.
constexpr int kRightPageOffset = 178;
// For the description and place fields, the two edit fields taller than kFieldHeight.
constexpr unsigned kMultiLine = style::MultiLine | style::WantReturn;

// The ids of one page's controls.
struct PageIds {
  int calendar;
  const char* calendarText;
  // The tables below fill these by position, and since they are all int, two swapped ids would
  // still compile and put a field's control under another field's id.
  int date, header, description, category, cost, total, odometer, place, phone;
  // First of eight consecutive ids, one for each label++ in AddPageFields.
  int firstLabel;
};

// Labels take 940 to 947.
constexpr PageIds kLeftIds{core::spread::CalendarLeft, "&Calendar",
                           detail::LeftDate,           detail::LeftHeader,
                           detail::LeftDescription,    aids::kLeftCategoryField,
                           detail::LeftCost,           detail::LeftTotal,
                           detail::LeftOdometer,       detail::LeftPlace,
                           detail::LeftPhone,          detail::FirstLabel};
// The calendar caption has its own access letter, N, because C belongs to the left page. The eight
// labels of the left page end at 947, so these start at 948; a ninth label per page would need a
// larger step here and new ids for the separators.
constexpr PageIds kRightIds{core::spread::CalendarRight, "Cale&ndar",
                            detail::RightDate,           detail::RightHeader,
                            detail::RightDescription,    aids::kRightCategoryField,
                            detail::RightCost,           detail::RightTotal,
                            detail::RightOdometer,       detail::RightPlace,
                            detail::RightPhone,          detail::FirstLabel + 8};

// The fields and labels of a page whose left edge is `dx` units right of the left page's; the
// phone field, placed a little differently on each page, is added apart.
void AddPageFields(std::vector<ControlTemplate>& c, const PageIds& p, int dx) {
  // Counts up as labels are added, so a label inserted in the middle shifts the ids of those after
  // it on that page.
  int label = p.firstLabel;
  c.push_back(
      {p.calendar, ControlKind::PushButton, p.calendarText, 6 + dx, 6, 28, kButtonHeight, 0});
  c.push_back({label++, ControlKind::Static, "Note Header:", 49 + dx, 13, 45, kLabelHeight, 0});
  c.push_back({p.date, ControlKind::Edit, "", 5 + dx, 21, 46, kFieldHeight, 0});
  c.push_back({p.header, ControlKind::Edit, "", 52 + dx, 21, 107, kFieldHeight, 0});
  c.push_back({label++, ControlKind::Static, "Service/Purchase Description:", 7 + dx, 38, 105,
               kLabelHeight, 0});
  c.push_back({p.description, ControlKind::Edit, "", 6 + dx, 46, 152, 45, kMultiLine});
  c.push_back({label++, ControlKind::Static, "Category:", 7 + dx, 95, 40, kLabelHeight, 0});
  c.push_back({label++, ControlKind::Static, "Cost:", 77 + dx, 95, 30, kLabelHeight, 0});
  c.push_back({label++, ControlKind::Static, "Total:", 116 + dx, 95, 30, kLabelHeight, 0});
  // The height of 87 reaches from 103 to 190, across the rows below: as usual for a combo box in a
  // dialog template, it takes in the dropped list and not just the closed field.
  c.push_back({p.category, ControlKind::ComboEditable, "", 6 + dx, 103, 70, 87, 0});
  c.push_back({p.cost, ControlKind::Edit, "", 77 + dx, 103, 37, kFieldHeight, 0});
  // Read-only because the total is not typed in: ComputeRunningTotals derives it from the amounts
  // of this entry and those before it.
  c.push_back({p.total, ControlKind::Edit, "", 115 + dx, 103, 42, kFieldHeight, style::ReadOnly});
  c.push_back({label++, ControlKind::Static, "Odometer State:", 7 + dx, 123, 55, kLabelHeight, 0});
  c.push_back({p.odometer, ControlKind::Edit, "", 63 + dx, 121, 41, kFieldHeight, 0});
  c.push_back(
      {label++, ControlKind::Static, "Place Name and Address:", 6 + dx, 143, 90, kLabelHeight, 0});
  c.push_back({p.place, ControlKind::Edit, "", 6 + dx, 151, 152, 43, kMultiLine});
  c.push_back({label++, ControlKind::Static, "Phone:", 7 + dx, 198, 32, kLabelHeight, 0});
}

// The buttons at the foot mirror the right page's: turning pages at the outer edge, deleting and
// printing next to the spine.
void AddLeftPage(std::vector<ControlTemplate>& c) {
  AddPageFields(c, kLeftIds, 0);
  c.push_back({detail::LeftPhone, ControlKind::Edit, "", 39, 196, 62, kFieldHeight, 0});
  c.push_back({detail::CallLeft, ControlKind::PushButton, "Call", 101, 195, 28, kButtonHeight, 0});
  c.push_back(
      {core::command::First, ControlKind::PushButton, "F&irst", 5, 222, 28, kButtonHeight, 0});
  c.push_back(
      {core::spread::PageUp, ControlKind::PushButton, "Pg&Up", 30, 222, 28, kButtonHeight, 0});
  // Starts hidden. Its span from 58 to 94 takes in that of the page number, 76 to 92.
  c.push_back({core::spread::FindNext, ControlKind::PushButton, "Find Ne&xt", 58, 220, 36,
               kButtonHeight, style::Hidden});
  c.push_back({core::spread::DeleteLeft, ControlKind::PushButton, "D&elete", 106, 223, 28,
               kButtonHeight, 0});
  c.push_back(
      {core::spread::PrintLeft, ControlKind::PushButton, "&Print", 133, 223, 28, kButtonHeight, 0});
  c.push_back(
      {core::spread::TodayLeft, ControlKind::PushButton, "&1", 146, 4, 10, 11, style::Hidden});
  c.push_back({core::kLeftPageLabel, ControlKind::Static, "", 76, 227, 16, kLabelHeight,
               style::Right | style::FitText});
}

void AddRightPage(std::vector<ControlTemplate>& c) {
  AddPageFields(c, kRightIds, kRightPageOffset);
  // One unit right of and one below the shifted left field: 39 + 178 would give 217, and the left
  // one stands at 196. The Call button beside it is off by two and one, so neither fits
  // AddPageFields.
  c.push_back({detail::RightPhone, ControlKind::Edit, "", 218, 197, 62, kFieldHeight, 0});
  c.push_back({detail::CallRight, ControlKind::PushButton, "Call", 281, 196, 28, kButtonHeight, 0});
  c.push_back({core::spread::DeleteRight, ControlKind::PushButton, "De&lete", 183, 223, 28,
               kButtonHeight, 0});
  c.push_back({core::spread::PrintRight, ControlKind::PushButton, "P&rint", 210, 223, 28,
               kButtonHeight, 0});
  c.push_back(
      {core::spread::PageDown, ControlKind::PushButton, "Pg&Dn", 286, 223, 28, kButtonHeight, 0});
  c.push_back(
      {core::command::Last, ControlKind::PushButton, "L&ast", 313, 223, 24, kButtonHeight, 0});
  // Exactly the left button's place plus the page offset, 146 + 178 = 324, and hidden at first
  // like it.
  c.push_back(
      {core::spread::TodayRight, ControlKind::PushButton, "&2", 324, 4, 10, 11, style::Hidden});
  c.push_back({core::kRightPageLabel, ControlKind::Static, "", 253, 227, 16, kLabelHeight,
               style::Right | style::FitText});
}

// Gaps of 14 units separate the buttons: the first ends at 8 + 40 = 48 and the next starts at 62.
// A changed width moves all that follow.
void AddToolBar(std::vector<ControlTemplate>& c) {
  constexpr int y = 245;
  c.push_back(
      {core::command::Search, ControlKind::PushButton, "&Search", 8, y, 40, kButtonHeight, 0});
  c.push_back(
      {detail::Calculator, ControlKind::PushButton, "Calcula&tor", 62, y, 46, kButtonHeight, 0});
  c.push_back(
      {detail::Categories, ControlKind::PushButton, "Cate&gories", 122, y, 46, kButtonHeight, 0});
  c.push_back({detail::Record, ControlKind::PushButton, "Rec&ord", 182, y, 40, kButtonHeight, 0});
  c.push_back({core::command::New, ControlKind::PushButton, "Ne&w", 236, y, 40, kButtonHeight, 0});
  c.push_back({core::spread::TableOfContents, ControlKind::PushButton, "Tableo&f", 290, y, 44,
               kButtonHeight, 0});
}

}  // namespace

// Access letters are shared by both pages and the tool bar, which is why twin buttons mark
// different ones, such as "D&elete" and "De&lete". A new caption must avoid them all.
platform::DialogTemplate DetailDialogTemplate() {
  platform::DialogTemplate t;
  t.name = "DETAIL_DLG";
  t.cx = 343;
  t.cy = 268;
  auto& c = t.controls;
  // The left date field comes first: Tab starts there.
  AddLeftPage(c);
  AddRightPage(c);
  AddToolBar(c);
  // The spine, the separators and the frames behind the fields.
  c.push_back({core::kSpine, ControlKind::Custom, "", 161, 3, 20, 234, style::NoTabStop});
  // Thin lines between the odometer and place rows. Their ids, 956 and 957, follow the sixteen
  // labels and stay within LastLabel, 959.
  c.push_back({detail::FirstLabel + 16, ControlKind::Frame, "", 4, 138, 156, 1, 0});
  c.push_back(
      {detail::FirstLabel + 17, ControlKind::Frame, "", 4 + kRightPageOffset, 138, 156, 1, 0});
  c.push_back({core::kLeftPage, ControlKind::Frame, "", 3, 3, 158, 235, style::Raised});
  c.push_back({core::kRightPage, ControlKind::Frame, "", 181, 3, 158, 235, style::Raised});
  c.push_back({detail::ToolBarFrame, ControlKind::Frame, "", 3, 241, 337, 22, style::Raised});
  return t;
}

}  // namespace fendal
