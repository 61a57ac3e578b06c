// The expense book at twice the scale: its table of contents and detail spread, and the dialogs
// that open from them, keep their layout and fit their texts.
#include "tests/support/screen_density.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "aids/calendar_dialog.h"
#include "aids/options_dialog.h"
#include "book/detail_spread.h"
#include "fendal/detail_dialog.h"
#include "fendal/fendal_book_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/custom_control.h"
#include "platform/ui/drawing_context.h"
#include "reports/engine/print_options.h"
#include "reports/summary/summary_dialog.h"
#include "tests/fendal/book_fixture.h"

namespace fendal::testing {
namespace {

using platform::Dialog;

// Every dialog is opened through the window's own commands; its scripted handler keeps a shot and
// closes it, and the shots are compared at the end.
TEST(ScreenDensity, TheExpenseBooksDialogsKeepTheirLayoutAtTwiceTheScale) {
  // Declared outside the block because the handlers hold it by reference and the comparison needs
  // it after the book is gone.
  testsupport::DialogShots shots;
  {
    // One entry more than the thirty that a spread of the table of contents shows.
    BookFixture book(31);
    FendalBookWindow& window = book.window();
    shots.keep("fendal-table-of-contents", window);
    const auto keepAndCancel = [&shots](const char* name) {
      // The name is captured by value, since the handler runs after this call has returned; only
      // shots is shared.
      return [&shots, name](Dialog& d) {
        shots.keep(name, d);
        d.click(platform::kCancel);
      };
    };
    book.script().onDialog("CALENDAR", [&shots](Dialog& d) {
      shots.keep("fendal-calendar", d);
      d.click(aids::kCalendarCancel);
    });
    book.script().onDialog("CATEGORIES_DLG", keepAndCancel("fendal-categories"));
    // The spread is kept before its buttons open the calendar and the categories, whose handlers
    // are already in place. The last click leaves the spread, so openDetailSpread can return.
    book.script().onDialog("DETAIL_DLG", [&shots](Dialog& d) {
      shots.keep("fendal-detail-spread", d);
      d.click(core::spread::CalendarLeft);
      d.click(detail::Categories);
      d.click(core::spread::TableOfContents);
    });
    window.openDetailSpread(0);
    book.script().onDialog("RPT_SAVE", keepAndCancel("fendal-save-template"));
    book.script().onDialog("RPT_LOAD", keepAndCancel("fendal-load-template"));
    book.script().onDialog("PRT_TARGET", keepAndCancel("fendal-print-target"));
    // Save and Load open the two template dialogs from within this one. OK then leads to the print
    // target, where the handler cancels, so no report is printed.
    book.script().onDialog("PRINT_OPT", [&shots](Dialog& d) {
      shots.keep("fendal-print-options", d);
      d.click(reports::printopt::Save);
      d.click(reports::printopt::Load);
      d.click(platform::kOk);
    });
    window.click(kPrintCommand);
    book.script().onDialog("COLORS_DLG", keepAndCancel("fendal-colors"));
    // The colours dialog opens from inside the options, so its handler is registered first.
    book.script().onDialog("OPTIONS_DLG", [&shots](Dialog& d) {
      shots.keep("fendal-options", d);
      d.click(aids::kSetColors);
      d.click(platform::kCancel);
    });
    window.click(kOptionsCommand);
    book.script().onDialog("SEARCH_DLG", keepAndCancel("fendal-search"));
    window.click(core::command::Search);
    book.script().onDialog("ABOUT_DLG", [&shots](Dialog& d) {
      shots.keep("fendal-about", d);
      d.click(platform::kOk);
    });
    window.click(core::command::About);
    book.script().onDialog("DIALOG_1", keepAndCancel("fendal-filters"));
    window.click(kFiltersCommand);
    // A help dialog goes by its number; this one opens on the right click on Search below.
    book.script().onDialog("113", [&shots](Dialog& d) {
      shots.keep("fendal-help-search", d);
      d.click(platform::kOk);
    });
    book.rightClick(core::command::Search);
    window.click(kSummaryCommand);
    // The summary and its chart are reached through pointers and not through scripted handlers, so
    // their shots are taken directly while the windows are open.
    reports::SummaryWindow* summary = window.summaryWindow();
    ASSERT_NE(summary, nullptr);
    shots.keep("fendal-summary", *summary);
    summary->click(reports::summary::CountChart);
    ASSERT_NE(summary->countChart(), nullptr);
    shots.keep("fendal-count-chart", *summary->countChart());
  }
  testsupport::ExpectTheSameLayoutAtTwiceTheScale(shots);
}

// The spine paints its picture drawn for the surface's ratio: at ratio 2 a row across the leather
// has a shade for each device pixel, more shades than an enlarged copy of its layout pixels has.
TEST(ScreenDensity, TheSpineIsDrawnForThePixelRatioOfItsSurface) {
  BookFixture book(1);
  platform::CustomControl* spine = book.window().customControl(core::kSpine);
  ASSERT_NE(spine, nullptr);
  const platform::Size size = spine->size();
  // The bitmap has the spine's layout size at ratio 2: a spine 20 wide gets 40 device pixels
  // across.
  platform::Bitmap fine(size, 2);
  {
    platform::DrawingContext dc(fine);
    spine->paint(dc);
  }
  ASSERT_EQ(fine.pixelSize(), (platform::Size{2 * size.width, 2 * size.height}));
  std::set<std::tuple<int, int, int>> shades;
  for (int x = 0; x < fine.pixelSize().width; ++x) {
    // In device pixels, y = size.height is the middle row, as the bitmap is twice that high.
    const platform::Color c = fine.pixel(x, size.height);
    shades.insert({c.red, c.green, c.blue});
  }
  // An enlarged copy repeats each layout pixel, so a row has at most size.width shades. For a
  // width of 20 that is 20 at most, while the test asks for at least 22 of the 40 possible.
  EXPECT_GT(shades.size(), static_cast<std::size_t>(size.width) + 1) << "the picture was enlarged";
}
}  // namespace
}  // namespace fendal::testing
