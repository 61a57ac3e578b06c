/*
 * Shows one month as a grid of day cells and sends the active date to the owner window. The month
 * object in CalendarDialog holds the state: cells read their colours, text and date from it when
 * they are drawn or described. A press goes from the cell to cellPressed(), and once the month
 * accepts it, a kCalendarDayClicked message to the dialog itself makes that cell the active one.
 * The month buttons change the month and redraw everything through showMonth().
 */
#include "aids/calendar_dialog.h"

#include <memory>

#include "platform/ui/custom_control.h"
#include "platform/ui/drawing_context.h"

namespace aids {
namespace {

using platform::ControlKind;

constexpr platform::Color kYellow{255, 255, 0};
constexpr platform::Color kRed{255, 0, 0};
constexpr int kOutlineWidth = 3;
constexpr int kTextInset = 2;

// One day of the grid; it paints itself in the colours the month gives it.
class DayCell : public platform::CustomControl {
 public:
  DayCell(CalendarDialog& owner, int index) : owner_(owner), index_(index) {}

  void paint(platform::DrawingContext& dc) override {
    const CellColors& c = owner_.month().colors(index_);
    const platform::Size s = size();
    dc.setPen(c.outline, kOutlineWidth);
    dc.setBrush(c.fill);
    dc.rectangle({0, 0, s.width, s.height});
    dc.setTextColor(c.text);
    // The day's text is drawn opaque on grey, whatever fill the cell has.
    dc.setBackColor(platform::kGrey);
    dc.setOpaque(true);
    dc.text({kTextInset, kTextInset}, owner_.month().dayText(index_));
  }

  void leftDown(platform::Point) override { owner_.cellPressed(index_); }

  platform::AccessibleText accessibleText() const override {
    platform::AccessibleText t(platform::AccessibleRole::Cell, owner_.month().cellDate(index_));
    t.selected = index_ == owner_.month().activeCell();
    // Cells are numbered row by row from 0: cell 9 is in row 1, column 2, under "TUE".
    t.row = index_ / kDaysPerWeek;
    t.column = index_ % kDaysPerWeek;
    t.columnName = WeekdayName(t.column);
    return t;
  }

 private:
  CalendarDialog& owner_;
  int index_;
};

// The cells sit 34 by 22 pixels apart from (23, 48), 20 pixels square, at the dialog font that
// makes a dialog unit half a pixel; other fonts scale the grid with the dialog.
void AddDayCells(platform::DialogTemplate& t) {
  for (int index = 0; index < kCalendarCells; ++index) {
    // Cell 9, in row 1 and column 2, lies at x = 12 + 34 = 46 and y = 24 + 11 = 35, in dialog
    // units.
    t.controls.push_back({kFirstDayCell + index, ControlKind::Custom, "", 12 + 17 * (index % 7),
                          24 + 11 * (index / 7), 10, 10, platform::style::NoTabStop});
  }
}

void AddWeekdayHeadings(platform::DialogTemplate& t) {
  constexpr const char* kNames[7] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
  for (int column = 0; column < 7; ++column) {
    // A heading is as wide as the step between columns, so the seven adjoin. Each starts 4 units
    // left of its cells, which puts the cells, 10 wide, about in its middle.
    t.controls.push_back({kFirstWeekdayHeading + column, ControlKind::BitmapButton, kNames[column],
                          8 + 17 * column, 14, 17, 9, platform::style::NoTabStop});
  }
}

}  // namespace

platform::DialogTemplate CalendarTemplate() {
  platform::DialogTemplate t;
  t.name = "CALENDAR";
  t.caption = "Calendar";
  t.cx = 137;
  t.cy = 103;
  const unsigned centre = platform::style::Center;
  t.controls = {
      {kCalendarMonthLabel, ControlKind::Static, "", 3, 2, 42, 9, centre},
      {kCalendarDayLabel, ControlKind::Static, "", 46, 2, 52, 9, centre},
      {kCalendarYearLabel, ControlKind::Static, "", 99, 2, 35, 9, centre},
      {-1, ControlKind::Static, "", 1, 13, 135, 78, platform::style::Border},
  };
  AddWeekdayHeadings(t);
  AddDayCells(t);
  const struct {
    int id;
    const char* text;
  } buttons[] = {{kCalendarPrevious, "<--"}, {kCalendarNext, "-->"},
                 {kCalendarToday, "&Today"}, {kCalendarHelp, "&Help"},
                 {kCalendarSend, "&Send"},   {kCalendarCancel, "&Cancel"}};
  // Six buttons across the bottom, with room between them.
  int x = 3;
  for (const auto& b : buttons) {
    t.controls.push_back({b.id, ControlKind::PushButton, b.text, x, 92, 20, 10, 0});
    // Buttons 20 wide with gaps of 2: the sixth starts at 3 + 5 * 22 = 113 and ends at 133, inside
    // the width of 137.
    x += 22;
  }
  return t;
}

platform::DialogTemplate CalendarHelpTemplate() {
  platform::DialogTemplate t;
  t.name = "HELP";
  t.caption = "CALENDAR HELP";
  t.cx = 260;
  t.cy = 96;
  constexpr const char* kLines[] = {
      "SEND button: closes the calendar and sends the active date to the date edit box.",
      "CANCEL button: closes Calendar.",
      "'->' button: moves one month forward.",
      "'<-' button: moves one month backward.",
      "TODAY button: makes today the active day in the calendar.",
      "Click on any date with left mouse button to make it the active date.",
  };
  int y = 6;
  for (const char* line : kLines) {
    t.controls.push_back({-1, ControlKind::Static, line, 6, y, 248, 9, 0});
    y += 11;
  }
  t.controls.push_back({platform::kOk, ControlKind::DefaultButton, "&Ok", 110, 76, 40, 14, 0});
  return t;
}

// The cells keep a reference to this dialog and ask it for the month at each paint. The owner is
// kept by reference too, so it must outlive the dialog.
CalendarDialog::CalendarDialog(platform::Window& owner, CalendarTarget target)
    : Dialog(CalendarTemplate()), owner_(owner), target_(target), month_(platform::Today()) {
  for (int index = 0; index < kCalendarCells; ++index) {
    attach(kFirstDayCell + index, std::make_unique<DayCell>(*this, index));
  }
}

void CalendarDialog::setUp() {
  setBackground(platform::kLightGrey);
  for (int id : {kCalendarMonthLabel, kCalendarDayLabel, kCalendarYearLabel}) {
    setControlColors(id, platform::kBlack, kYellow);
  }
  for (int column = 0; column < 7; ++column) {
    setControlColors(kFirstWeekdayHeading + column, column == 0 ? kRed : platform::kBlack,
                     platform::kLightGrey);
  }
  // The arrows on the faces are read as what they do.
  setAccessibleName(kCalendarPrevious, "Previous month");
  setAccessibleName(kCalendarNext, "Next month");
  // The three labels are empty in the template and get their first texts here.
  showHeader();
}

// A press the month refuses ends here, with no repaint and no message. For an accepted one the
// cell is repainted, and the change of active day is left to message().
void CalendarDialog::cellPressed(int index) {
  if (!month_.pressCell(index)) return;
  if (platform::CustomControl* cell = customControl(kFirstDayCell + index)) cell->repaint();
  sendMessage(kCalendarDayClicked, index, 0);
}

std::intptr_t CalendarDialog::message(int number, std::intptr_t wParam, std::intptr_t lParam) {
  if (number != kCalendarDayClicked) return Dialog::message(number, wParam, lParam);
  const int index = static_cast<int>(wParam);
  // Pressing the active cell again changes neither the date nor the labels.
  if (index == month_.activeCell()) return 0;
  // Read before activateCell() replaces it, since the cell that stops being active must be
  // repainted too.
  const int old = month_.activeCell();
  month_.activateCell(index);
  if (platform::CustomControl* cell = customControl(kFirstDayCell + old)) cell->repaint();
  showHeader();
  return 0;
}

void CalendarDialog::command(int id, int notifyCode) {
  if (notifyCode != platform::notify::Clicked) return Dialog::command(id, notifyCode);
  switch (id) {
    case kCalendarPrevious:
      month_.previousMonth();
      showMonth();
      break;
    case kCalendarNext:
      month_.nextMonth();
      showMonth();
      break;
    case kCalendarToday:
      month_.showToday();
      showMonth();
      break;
    case kCalendarHelp: {
      // The help needs no handlers of its own, so a plain Dialog runs it. It is modal over the
      // calendar, which keeps its month and active day meanwhile.
      platform::Dialog help(CalendarHelpTemplate());
      help.runModal(this);
      break;
    }
    case kCalendarSend:
      send();
      break;
    case kCalendarCancel:
      end(platform::kCancel);
      break;
    default:
      Dialog::command(id, notifyCode);
  }
}

// The target chosen at opening decides which of the two messages carries the date. The owner is
// sent it before the dialog ends; Cancel ends without sending one.
void CalendarDialog::send() {
  const std::string text = month_.dateText();
  const auto& date =
      target_ == CalendarTarget::First ? core::kCalendarFirstDate : core::kCalendarSecondDate;
  date.send(owner_, text);
  end(platform::kOk);
}

// Another month can change what any cell shows, so the whole grid is repainted, where message()
// repaints just the cell that was active.
void CalendarDialog::showMonth() {
  for (int index = 0; index < kCalendarCells; ++index) {
    if (platform::CustomControl* cell = customControl(kFirstDayCell + index)) cell->repaint();
  }
  showHeader();
}

// Unlike the cells, the labels hold their own text, so this must follow each change of the month
// or the active day.
void CalendarDialog::showHeader() {
  setText(kCalendarMonthLabel, month_.monthLabel());
  setText(kCalendarDayLabel, month_.dayLabel());
  setText(kCalendarYearLabel, month_.yearLabel());
}

// The owner is both the window the dialog is modal to and the receiver of the date. The way the
// dialog ended is not returned; a chosen date reaches the owner by message alone.
void OpenCalendar(platform::Window& owner, CalendarTarget target) {
  CalendarDialog dialog(owner, target);
  dialog.runModal(&owner);
}

}  // namespace aids
