#include "pathwik/pathwik_book_window.h"

#include "aids/about_dialog.h"
#include "aids/color_scheme.h"
#include "aids/color_template_list.h"
#include "aids/display_filter.h"
#include "aids/options_dialog.h"
#include "core/trip_record.h"
#include "pathwik/trip_book_dialog.h"
#include "pathwik/trip_options_dialog.h"
#include "pathwik/trip_record_popup.h"
#include "pathwik/trip_report_layout.h"
#include "pathwik/trip_summary.h"
#include "platform/os/file.h"
#include "reports/book_report/book_report.h"
#include "reports/engine/report_settings.h"

namespace pathwik {
namespace {

// The trip book's guide, opened at its contents by "&Help".
constexpr const char* kHelpFile = "pathwik.html";

}  // namespace

PathwikBookWindow::PathwikBookWindow(std::string title)
    : core::BookWindow(TripBookDialogTemplate(), std::move(title), kHelpFile,
                       aids::FilterBook::Trip),
      summary_(*this, TripSummary()) {}

PathwikBookWindow::~PathwikBookWindow() = default;

std::unique_ptr<core::TocPage> PathwikBookWindow::createTableOfContents() {
  return createTocPage(TripTocLayout());
}

// The table of contents must exist before this runs, because the data file is created with its
// number of fields per button. The sort key, the colour template file name and the report layout
// are set outside the returned object.
std::unique_ptr<core::DataFile> PathwikBookWindow::setUpBook() {
  auto dataFile = std::make_unique<core::DataFile>(kBookKind, tableOfContents().fieldsPerButton());
  dataFile->attachHiddenList(aids::ProgramHiddenList());
  // The key is the trip date; ties keep the order of entry.
  core::BookSortKey() = {0, 0};
  aids::SetColorTemplateFileName(kColorTemplateFile);
  reports::StartReports(TripReportLayout());
  return dataFile;
}

void PathwikBookWindow::remainingSetUp() {
  LoadRegularEntries(kRegularEntriesFile, aids_.regularEntries);
  LoadTripOptions(kOptionsFile, options_);
  aids_.distanceCalc = LoadDistanceCalc(kDistanceCalcFile);
}

void PathwikBookWindow::closingSteps() {
  // The settings files reach the disk together (their folder is flushed once).
  platform::DurableTogether settings;
  SaveDistanceCalc(kDistanceCalcFile, aids_.distanceCalc);
  SaveTripOptions(kOptionsFile, options_);
  aids::SaveColorScheme(kColorFile);
  // Every entry goes back into the book before anything is written.
  aids::RestoreHiddenEntries(dataFile().records());
  // The list stays as it is: when the book cannot be saved and the user stays, the next exit
  // writes it again, whole.
  SaveRegularEntries(this, kRegularEntriesFile, aids_.regularEntries, &settings);
}

platform::DialogTemplate PathwikBookWindow::aboutTemplate() const {
  return aids::AboutDialogTemplate("Pathwik", "The book of your car's trips.");
}

std::unique_ptr<core::DetailSpread> PathwikBookWindow::createDetailSpread(int index) {
  // The page receives the window's own aids_, not a set of its own.
  return std::make_unique<TripRecordPage>(dataFile(), index, aids_);
}

platform::PopupMenu PathwikBookWindow::recordPopup(const core::BookRecord& record) const {
  return TripRecordPopup(record, dateFormat());
}

void PathwikBookWindow::recomputeTotals() {
  RecomputeTripTotals(dataFile().records());
}

void PathwikBookWindow::printEntries(const core::BookRecord* only) {
  // The trip book has no grouping, so no group headings.
  reports::PrintBook(this, {dataFile().records(), dateFormat(), {}, only});
}

void PathwikBookWindow::command(int id, int notifyCode) {
  switch (id) {
    case core::command::Summary:
      return summary_.open(dataFile().records());
    case core::command::Options:
      return followOptions(RunTripOptionsDialog(this, options_));
    case core::command::Filters:
      return filters();
    default:
      core::BookWindow::command(id, notifyCode);
  }
}

}  // namespace pathwik
