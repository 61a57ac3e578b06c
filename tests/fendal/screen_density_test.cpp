// The expense book at twice the scale: its table of contents, detail spread, calendar, print
// options, options, filters and summary keep their layout and fit their texts.
#include "tests/support/screen_density.h"

#include <gtest/gtest.h>

#include "aids/calendar_dialog.h"
#include "core/detail_spread.h"
#include "fendal/fendal_book_window.h"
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
    window.click(kSummaryCommand);
    ASSERT_NE(window.summaryWindow(), nullptr);
    shots.keep("fendal-summary", *window.summaryWindow());
  }
  testsupport::ExpectTheSameLayoutAtTwiceTheScale(shots);
}

}  // namespace
}  // namespace fendal::testing
