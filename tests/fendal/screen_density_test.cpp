// The expense book at twice the scale: its table of contents, detail spread, calendar, print
// options, options, filters, a help dialog, the summary and its chart keep their layout and fit
// their texts.
#include "tests/support/screen_density.h"

#include <gtest/gtest.h>

#include "aids/calendar_dialog.h"
#include "core/detail_spread.h"
#include "fendal/fendal_book_window.h"
#include "reports/summary_dialog.h"
#include "tests/fendal/book_fixture.h"

namespace fendal::testing {
namespace {

using platform::Dialog;

TEST(ScreenDensity, TheExpenseBooksDialogsKeepTheirLayoutAtTwiceTheScale) {
  testsupport::DialogShots shots;
  {
    BookFixture book(31);
    FendalBookWindow& window = book.window();
    shots.keep("fendal-table-of-contents", window);
    const auto keepAndCancel = [&shots](const char* name) {
      return [&shots, name](Dialog& d) {
        shots.keep(name, d);
        d.click(platform::kCancel);
      };
    };
    book.script().onDialog("CALENDAR", [&shots](Dialog& d) {
      shots.keep("fendal-calendar", d);
      d.click(aids::kCalendarCancel);
    });
    book.script().onDialog("DETAIL_DLG", [&shots](Dialog& d) {
      shots.keep("fendal-detail-spread", d);
      d.click(core::spread::CalendarLeft);
      d.click(core::spread::TableOfContents);
    });
    window.openDetailSpread(0);
    book.script().onDialog("PRINT_OPT", keepAndCancel("fendal-print-options"));
    window.click(kPrintCommand);
    book.script().onDialog("OPTIONS_DLG", keepAndCancel("fendal-options"));
    window.click(kOptionsCommand);
    book.script().onDialog("DIALOG_1", keepAndCancel("fendal-filters"));
    window.click(kFiltersCommand);
    book.script().onDialog("113", [&shots](Dialog& d) {
      shots.keep("fendal-help-search", d);
      d.click(platform::kOk);
    });
    book.rightClick(core::command::Search);
    window.click(kSummaryCommand);
    reports::SummaryWindow* summary = window.summaryWindow();
    ASSERT_NE(summary, nullptr);
    shots.keep("fendal-summary", *summary);
    summary->click(reports::summary::CountChart);
    ASSERT_NE(summary->countChart(), nullptr);
    shots.keep("fendal-count-chart", summary->countChart()->snapshot());
  }
  testsupport::ExpectTheSameLayoutAtTwiceTheScale(shots);
}

}  // namespace
}  // namespace fendal::testing
