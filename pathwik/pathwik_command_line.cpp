/*
 * Describes the trip book to the shared command line code as a table of texts, columns and
 * functions. The same book kind, options file, totals and report layout serve the book window, so
 * both ways of working treat a book alike.
 */
#include "pathwik/pathwik_command_line.h"

#include "aids/date_format.h"
#include "core/trip_record.h"
#include "pathwik/pathwik_book_window.h"
#include "pathwik/trip_book_options.h"
#include "pathwik/trip_record_page.h"
#include "pathwik/trip_report_layout.h"

namespace pathwik {

books_cli::CommandLineBook PathwikCommandLine() {
  return {
      .program = "pathwik",
      .description = "The book of your car's trips.",
      .bookKind = kBookKind,
      .bookFolder = "TripBook",
      .columns = books_cli::TripColumns(),
      .commonNames = books_cli::TripCommonNames(),
      .acceptable = core::IsAcceptableTrip,
      .bookDateFormat =
          [](const std::string& folder) { return StartingTripDateFormat(folder + kOptionsFile); },
      .loadSettings =
          [] {
            // The options object ends with the lambda, so only what LoadTripOptions sets outside
            // it can last.
            TripBookOptions options;
            LoadTripOptions(kOptionsFile, options);
          },
      .adoptEntry = [](const core::BookRecord&) {},  // the trip book keeps no lists of its own
      .recomputeTotals = RecomputeTripTotals,
      .saveSettings = [] {},
      .reportLayout = TripReportLayout(),
      .dateFormat = aids::CurrentDateFormat,
  };
}

}  // namespace pathwik
