/*
 * Runs the filter dialog for the expense or the trip book and then applies the chosen filter to
 * the book. The "all dates" and "defined period" buttons change the program's filter settings at
 * once, while typed dates and the category selection stay in the controls until they are stored.
 * Cancel therefore puts back a saved copy of the settings, and OK checks the dates, stores what is
 * still in the controls and lets EditFilters filter the book. Dates are shown in the current
 * display format and converted to the stored form whenever they reach the settings.
 */
#include "aids/filters_dialog.h"

#include <algorithm>
#include <map>
#include <string>

#include "aids/book_messages.h"
#include "aids/calendar_dialog.h"
#include "aids/category_list.h"
#include "aids/date_format.h"
#include "aids/display_filter.h"
#include "aids/filters_help.h"
#include "core/date_field.h"
#include "core/expense_record.h"
#include "core/trip_record.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"

namespace aids {
namespace {

using platform::ControlKind;

// Windows-1252 letters folded to upper case, as a list box compares when it looks for a prefix.
char FoldCase(char c) {
  // The range tests need an unsigned value, since a plain char may be negative above 127.
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 0x20);
  // Lower case lies 0x20 above upper case here too, so 0xE9 becomes 0xC9. 0xF7 is the division
  // sign, not a letter, and is left alone.
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 0x20);
  switch (u) {
    case 0x9A:
      return static_cast<char>(0x8A);  // s caron
    case 0x9C:
      return static_cast<char>(0x8C);  // oe
    case 0x9E:
      return static_cast<char>(0x8E);  // z caron
    case 0xFF:
      return static_cast<char>(0x9F);  // y diaeresis
    default:
      return c;
  }
}

bool BeginsWith(const std::string& text, const std::string& prefix) {
  // This test must come first: std::equal runs over the whole prefix and would read past the end
  // of a shorter text.
  if (prefix.size() > text.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return FoldCase(a) == FoldCase(b); });
}

// The bounds of "all dates" as the disabled date fields show them.
std::string OpenBound(const char* stored, core::DateFormat format) {
  std::string text = stored;
  core::StorageToDisplay(text, format);
  return text;
}

class FiltersDialog : public platform::Dialog {
 public:
  explicit FiltersDialog(FilterBook kind)
      : Dialog(FiltersDialogTemplate(kind)),
        kind_(kind),
        format_(CurrentDateFormat()),
        picture_(core::DatePicture(format_)),
        saved_(ProgramFilterSettings()) {}

 private:
  void setUp() override;
  void command(int id, int code) override;
  std::intptr_t message(int number, std::intptr_t wParam, std::intptr_t lParam) override;

  void fillList(int id, const CategoryList& categories);
  void showPeriod(bool storeTypedPeriod);
  void storePeriod();
  void showDate(int id, std::string stored);
  std::string storedDate(int id) const;
  // Keeps a date field to its picture as the user types.
  void followPicture(int id);
  // A defined period's date fields are empty or complete; the first that is not is reported.
  bool periodComplete();
  void addCategory();
  void deleteCategory();
  void accept();

  FilterBook kind_;
  core::DateFormat format_;
  // Built from format_, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  std::string picture_;
  // The settings as they were when the dialog was created, for Cancel.
  FilterSettings saved_;
  std::map<int, std::string> accepted_;  // the last text each date field kept
  // Set while followPicture replaces the text itself, so that a change notice caused by that
  // replacement is ignored.
  bool correcting_ = false;
};

void FiltersDialog::setUp() {
  setTextLimit(kFromDate, core::kDateFieldLimit);
  setTextLimit(kToDate, core::kDateFieldLimit);
  fillList(kSelectedCategories, FilterCategories());
  fillList(kAllCategories, Categories());
  // False because the date fields are still empty here; storing them would overwrite the period
  // kept in the settings.
  showPeriod(false);
}

void FiltersDialog::command(int id, int code) {
  if (code == platform::notify::Change && (id == kFromDate || id == kToDate))
    return followPicture(id);
  if (code != platform::notify::Clicked) return Dialog::command(id, code);
  FilterSettings& settings = ProgramFilterSettings();
  switch (id) {
    case kAllDates: {
      // The period typed so far is kept for a later "defined period"; the bounds that the
      // fields show while all dates are chosen are not a period.
      const bool leavingPeriod = !settings.allDates;
      // The old choice is read before the flag changes. A second click on "all dates" thus finds
      // it already set and does not store the displayed bounds over the kept period.
      settings.allDates = true;
      return showPeriod(leavingPeriod);
    }
    case kDefinedPeriod:
      // The fields are filled again from the period in the settings, which "all dates" stored when
      // the user last left a defined period.
      settings.allDates = false;
      return showPeriod(false);
    case kFromCalendar:
      return OpenCalendar(*this, CalendarTarget::First);
    case kToCalendar:
      return OpenCalendar(*this, CalendarTarget::Second);
    case kAddFilterCategory:
      return addCategory();
    case kDeleteFilterCategory:
      return deleteCategory();
    case kSelectAllCategories:
      // Only the list on screen changes; the set of passing categories is rebuilt in accept.
      return fillList(kSelectedCategories, Categories());
    case kUnselectAllCategories:
      return clearList(kSelectedCategories);
    case kFiltersHelp:
      return ShowFiltersHelp(this, kind_);
    case platform::kOk:
      // Returning here keeps OK from the base class, so the dialog stays open for the date to be
      // corrected.
      if (!periodComplete()) return;
      accept();
      break;
    case platform::kCancel:
      // Undoes what the two period buttons have already written. The category set needs no such
      // step, since it has not been touched before OK.
      settings = saved_;
      break;
    default:
      break;
  }
  Dialog::command(id, code);
}

// The calendar answers with a message for the first or the second date. valueOf gives null for a
// message that is not its own, and what neither recognises goes to the base class. The chosen date
// only reaches the field here, and the settings get it when the period is stored.
std::intptr_t FiltersDialog::message(int number, std::intptr_t wParam, std::intptr_t lParam) {
  if (const std::string* date = core::kCalendarFirstDate.valueOf(number, lParam)) {
    showDate(kFromDate, *date);
    return 0;
  }
  if (const std::string* date = core::kCalendarSecondDate.valueOf(number, lParam)) {
    showDate(kToDate, *date);
    return 0;
  }
  return Dialog::message(number, wParam, lParam);
}

void FiltersDialog::fillList(int id, const CategoryList& categories) {
  clearList(id);
  for (const std::string& category : categories) addString(id, category);
  selectIndex(id, 0);
}

void FiltersDialog::showPeriod(bool storeTypedPeriod) {
  const FilterSettings& settings = ProgramFilterSettings();
  // Must come before the fields are rewritten below, or the bounds of "all dates" would replace
  // the typed period before it is read.
  if (settings.allDates && storeTypedPeriod) storePeriod();
  setCheck(kAllDates, settings.allDates ? platform::kChecked : platform::kUnchecked);
  setCheck(kDefinedPeriod, settings.allDates ? platform::kUnchecked : platform::kChecked);
  if (settings.allDates) {
    setText(kFromDate, OpenBound("0000/00/00", format_));
    setText(kToDate, OpenBound("9999/99/99", format_));
  } else {
    showDate(kFromDate, settings.fromDate);
    showDate(kToDate, settings.toDate);
  }
  // Each id from kFromDate to kToCalendar is switched, so a control given a number within that
  // range would follow the period choice as well.
  for (int id = kFromDate; id <= kToCalendar; ++id) enableControl(id, !settings.allDates);
}

void FiltersDialog::storePeriod() {
  FilterSettings& settings = ProgramFilterSettings();
  settings.fromDate = storedDate(kFromDate);
  settings.toDate = storedDate(kToDate);
}

void FiltersDialog::showDate(int id, std::string stored) {
  core::StorageToDisplay(stored, format_);
  setText(id, stored);
}

// The reverse of showDate: the text on screen goes back to the stored year/month/day form, in
// which the filter compares dates as plain texts.
std::string FiltersDialog::storedDate(int id) const {
  std::string date = text(id);
  core::DisplayToStorage(date, format_);
  return date;
}

void FiltersDialog::followPicture(int id) {
  if (correcting_) return;
  const std::string typed = text(id);
  std::string& last = accepted_[id];
  // The last argument tells typing from deleting: going from "20" to "202" counts as growth, going
  // back to "20" does not. No result means that the input does not fit the picture, and the last
  // kept text returns.
  const std::optional<std::string> kept =
      core::PictureInput(picture_, typed, typed.size() > last.size());
  const std::string result = kept ? *kept : last;
  if (result != typed) {
    correcting_ = true;
    setText(id, result);
    const int end = static_cast<int>(result.size());
    // Replacing the text does not keep the place of typing, so the caret is set behind the last
    // character.
    setSelection(id, {end, end});
    correcting_ = false;
  }
  // Recorded even when nothing was corrected, because the next change is measured against this
  // length.
  last = result;
}

bool FiltersDialog::periodComplete() {
  // With all dates chosen the fields show only the open bounds, which are not checked.
  if (ProgramFilterSettings().allDates) return true;
  for (int id : {kFromDate, kToDate}) {
    if (core::DateFieldValid(text(id), picture_)) continue;
    platform::MessageBox(this, core::PictureErrorText(picture_), core::kValidatorCaption,
                         platform::Icon::Exclamation, platform::Buttons::Ok);
    focus(id);
    return false;
  }
  return true;
}

void FiltersDialog::addCategory() {
  const int chosen = selectedIndex(kAllCategories);
  if (chosen < 0) return;
  const std::string category = lineText(kAllCategories, chosen);
  if (category.empty()) return;
  for (int line = 0; line < count(kSelectedCategories); ++line) {
    if (BeginsWith(lineText(kSelectedCategories, line), category)) return;
  }
  addString(kSelectedCategories, category);
}

void FiltersDialog::deleteCategory() {
  const int chosen = selectedIndex(kSelectedCategories);
  if (chosen < 0) return;
  deleteString(kSelectedCategories, chosen);
  const int left = count(kSelectedCategories);
  if (left > 0) selectIndex(kSelectedCategories, std::min(chosen, left - 1));
}

void FiltersDialog::accept() {
  // With all dates the fields hold the open bounds, so the period kept earlier is left as it is.
  if (!ProgramFilterSettings().allDates) storePeriod();
  // The trip dialog has no category lists. Going on would clear the shared category set and find
  // no lines to refill it from.
  if (kind_ == FilterBook::Trip) return;
  FilterCategorySet& passing = FilterCategories();
  passing.clear();
  for (int line = 0; line < count(kSelectedCategories); ++line) {
    passing.insert(lineText(kSelectedCategories, line));
  }
}

// The period group, whose frame starts at `top`, and the buttons below it.
std::vector<platform::ControlTemplate> PeriodAndButtons(int top) {
  using platform::style::Group;
  // With the frame at 124 the radio buttons start at 136 and 150 and the push buttons at 172.
  // These are 16 high and end at 188, within the dialog height of 194.
  const int y = top + 12;
  const int buttons = top + 48;
  // The Group style on the first radio button opens their group, and the one on the first date
  // field closes it, so the arrow keys move between the two radio buttons only.
  return {
      {-1, ControlKind::GroupBox, "Period:", 8, top, 288, 40, 0},
      {kAllDates, ControlKind::RadioButton, "all dates", 14, y, 70, 10, Group},
      {kDefinedPeriod, ControlKind::RadioButton, "defined period", 14, y + 14, 70, 10, 0},
      {-1, ControlKind::Static, "From date:", 92, y + 1, 40, 9, 0},
      {kFromDate, ControlKind::Edit, "", 136, y - 1, 48, 12, Group},
      {kFromCalendar, ControlKind::PushButton, "Calendar", 188, y - 1, 40, 12, 0},
      {-1, ControlKind::Static, "To date:", 92, y + 15, 40, 9, 0},
      {kToDate, ControlKind::Edit, "", 136, y + 13, 48, 12, 0},
      {kToCalendar, ControlKind::PushButton, "Calendar", 188, y + 13, 40, 12, 0},
      {kFiltersHelp, ControlKind::PushButton, "&Help", 8, buttons, 50, 16, 0},
      {platform::kCancel, ControlKind::PushButton, "&Cancel", 186, buttons, 50, 16, 0},
      {platform::kOk, ControlKind::DefaultButton, "&OK", 246, buttons, 50, 16, 0},
  };
}

}  // namespace

platform::DialogTemplate FiltersDialogTemplate(FilterBook book) {
  using platform::style::Sort;
  // The trip book's dialog holds the period group alone.
  const int periodTop = book == FilterBook::Trip ? 6 : 124;
  // The height follows the period frame: 6 + 70 = 76 for the trip book and 124 + 70 = 194 for the
  // expense book.
  platform::DialogTemplate t{
      "DIALOG_1", "SET FILTERS FOR DISPLAYED ENTRIES", 304, periodTop + 70, "MS Sans Serif", 8, {}};
  if (book == FilterBook::Expense) {
    t.controls = {
        {-1, ControlKind::GroupBox, "All Categories:", 8, 6, 110, 112, 0},
        {kAllCategories, ControlKind::ListBox, "", 14, 18, 98, 94, Sort},
        {kSelectAllCategories, ControlKind::PushButton, "&Select All", 124, 20, 56, 16, 0},
        {kAddFilterCategory, ControlKind::PushButton, "&Add", 124, 42, 56, 16, 0},
        {kUnselectAllCategories, ControlKind::PushButton, "&Unselect All", 124, 64, 56, 16, 0},
        {kDeleteFilterCategory, ControlKind::PushButton, "&Delete", 124, 86, 56, 16, 0},
        {-1, ControlKind::GroupBox, "Selected Categories:", 186, 6, 110, 112, 0},
        {kSelectedCategories, ControlKind::ListBox, "", 192, 18, 98, 94, Sort},
    };
  }
  // The loop variable is a reference into a temporary vector that lives until the loop ends, so
  // its elements can be moved out.
  for (platform::ControlTemplate& control : PeriodAndButtons(periodTop)) {
    t.controls.push_back(std::move(control));
  }
  return t;
}

// A category passes when it is found in the chosen set, so with an empty set no entry stays in
// view. The set is captured by reference, which is sound because the test is used only during this
// call.
void ApplyExpenseFilter(core::RecordCollection& book) {
  const FilterCategorySet& passing = FilterCategories();
  ApplyFilter(book, ProgramFilterSettings(), core::kExpenseDate, core::kExpenseCategory,
              [&passing](const std::string& category) { return passing.indexOf(category) >= 0; });
}

void ApplyTripFilter(core::RecordCollection& book) {
  // The null test makes PassesFilter skip the category, so the second kTripDate merely fills the
  // parameter and is not read.
  ApplyFilter(book, ProgramFilterSettings(), core::kTripDate, core::kTripDate, nullptr);
}

bool EditFilters(platform::Window* owner, core::RecordCollection& book, FilterBook kind) {
  FiltersDialog dialog(kind);
  // On any other end the book is left as it is. After OK the filters read the program's settings,
  // which accept has filled by then, and not the dialog.
  if (dialog.runModal(owner) != platform::kOk) return false;
  if (kind == FilterBook::Trip) {
    ApplyTripFilter(book);
  } else {
    ApplyExpenseFilter(book);
  }
  return true;
}

}  // namespace aids
