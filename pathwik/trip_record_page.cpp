/*
 * Supplies the trip-specific parts of a two-page detail spread: the fields and their looks, the
 * check of a record, the help buttons and the commands of the trip aids. The base class runs the
 * spread and calls back into these overrides; clicks that are not handled here go on to it.
 * Regular entries and the distance calculator write into the page's fields, while the totals are
 * recomputed over the whole record collection.
 */
#include "pathwik/trip_record_page.h"

#include "aids/filters_dialog.h"
#include "aids/help_button.h"
#include "core/amount_field.h"
#include "core/trip_record.h"
#include "pathwik/distance_dialog.h"
#include "pathwik/regular_entry_dialogs.h"
#include "pathwik/trip_detail_dialog.h"
#include "pathwik/trip_help_texts.h"

namespace pathwik {
namespace {

using core::FieldKind;
using core::kLeft;
using core::kRight;
namespace spread = core::spread;

// The five fields of a trip, in field order.
std::vector<core::DetailField> TripFields() {
  return {{detail::LeftDate, detail::RightDate, FieldKind::Date},
          {detail::LeftName, detail::RightName, FieldKind::Text},
          {detail::LeftNotes, detail::RightNotes, FieldKind::Text},
          {detail::LeftDistance, detail::RightDistance, FieldKind::Amount},
          {detail::LeftTotal, detail::RightTotal, FieldKind::Text}};
}

// Date and name share the colours of the top line, notes and distance those of the other fields,
// and the total has its own pair.
constexpr core::FieldLook kFieldLooks[] = {
    {core::kTripDate, 0, aids::kDetailTopLineText, aids::kDetailTopLineBackground},
    {core::kTripName, core::kHeaderLimit, aids::kDetailTopLineText, aids::kDetailTopLineBackground},
    {core::kTripNotes, core::kLongTextLimit, aids::kDetailOtherFieldsText,
     aids::kDetailOtherFieldsBackground},
    {core::kTripDistance, 0, aids::kDetailOtherFieldsText, aids::kDetailOtherFieldsBackground},
    {core::kTripTotal, 11, aids::kDetailBalanceText, aids::kDetailBalanceBackground},
};

// The fields as their labels on the page name them; the date field, which has none, as the
// table of contents' column does.
constexpr const char* kFieldNames[] = {"Date", "Trip Name", "Notes", "Distance", "Total"};

// The buttons with right-click help; the fields carry it too.
constexpr int kHelpButtons[] = {
    core::command::Search, spread::TableOfContents, spread::DeleteLeft,       spread::DeleteRight,
    core::command::First,  core::command::Last,     spread::PageUp,           spread::PageDown,
    spread::PrintLeft,     spread::PrintRight,      core::command::New,       spread::CalendarLeft,
    spread::CalendarRight, spread::FindNext,        core::spread::Calculator, detail::RegularTrips,
    core::spread::Record,  detail::RegularLeft,     detail::RegularRight,     detail::DistanceLeft,
    detail::DistanceRight};

}  // namespace

// The aids are kept by reference, so they must outlive the page, and edits made to them here are
// seen by their other users.
TripRecordPage::TripRecordPage(core::DataFile& dataFile, int index, TripAids& aids)
    : core::DetailSpread(TripDetailDialogTemplate(), TripFields(), dataFile, index,
                         core::kTripDistance, kIncompleteTripQuestion),
      aids_(aids) {}

bool TripRecordPage::recordCheck(const core::BookRecord& record) const {
  return core::IsAcceptableTrip(record);
}

void TripRecordPage::recomputeTotals() {
  RecomputeTripTotals(dataFile().records());
}

core::PageLook TripRecordPage::look() const {
  return {kFieldLooks, detail::ToolBarFrame, detail::FirstLabel, detail::LastLabel, kFieldNames};
}

// The trip book's own buttons are added first, then the base class adds its controls to the same
// collection.
void TripRecordPage::addHelpControls(aids::HelpControls& help) {
  for (int id : kHelpButtons) help.add(std::make_unique<aids::HelpButton>(id, HelpNumberOf(id)));
  core::DetailSpread::addHelpControls(help);
}

int TripRecordPage::helpNumberOf(int id) const {
  return HelpNumberOf(id);
}

// Cancelling the choice leaves the page as it was. Otherwise four fields are overwritten, whatever
// they held; the total is not among them.
void TripRecordPage::applyRegularEntry(int page) {
  const std::optional<int> chosen = ChooseRegularEntry(this, aids_.regularEntries);
  if (!chosen) return;
  const RegularEntry& entry = *aids_.regularEntries.at(*chosen);
  std::string today = core::TodayText();
  // Today's text comes in storage form and is rewritten in place, because the field shows dates in
  // the page's current format.
  core::StorageToDisplay(today, dateFormat());
  setFieldText(fieldId(page, core::kTripDate), today);
  setFieldText(fieldId(page, core::kTripName), entry.header);
  setFieldText(fieldId(page, core::kTripNotes), entry.description);
  // The distance is set by code, so it is put through AmountFieldOnLeave here before it reaches
  // the field.
  setFieldText(fieldId(page, core::kTripDistance), core::AmountFieldOnLeave(entry.distance));
}

void TripRecordPage::command(int id, int notifyCode) {
  // Notifications other than a click go straight to the base class, so the switch below deals with
  // clicks alone.
  if (notifyCode != platform::notify::Clicked) return core::DetailSpread::command(id, notifyCode);
  switch (id) {
    case detail::RegularTrips:
      return EditRegularEntries(this, aids_.regularEntries);
    case detail::RegularLeft:
    case detail::RegularRight:
      return applyRegularEntry(id == detail::RegularLeft ? kLeft : kRight);
    case detail::DistanceLeft:
    case detail::DistanceRight: {
      const int page = id == detail::DistanceLeft ? kLeft : kRight;
      const std::optional<std::string> distance =
          CalculateDistance(*this, aids_.distanceCalc, fieldId(page, core::kTripNotes));
      // No result means no distance to take over, and the field keeps its text.
      if (distance) setFieldText(fieldId(page, core::kTripDistance), *distance);
      return;
    }
    // The order matters: the base class handles the delete, the running totals are then recomputed
    // from the records that are left, and the page is shown last so that it has the new totals.
    // With distances 10, 20 and 5 the totals are 10, 30 and 35; without the second trip they
    // become 10 and 15.
    case spread::DeleteLeft:
    case spread::DeleteRight:
      core::DetailSpread::command(id, notifyCode);
      recomputeTotals();
      return showPage();
    default:
      core::DetailSpread::command(id, notifyCode);
  }
}

void RecomputeTripTotals(core::RecordCollection& book) {
  core::RecomputeTotals(book, core::kTripDistance, core::kTripTotal, aids::ApplyTripFilter);
}

}  // namespace pathwik
