// The trip book's printouts written to text files through the report target: the book report,
// Print Record, a page of the spread as shown, and the report templates it keeps.
#include <gtest/gtest.h>

#include "aids/date_format.h"
#include "book/record_popup_commands.h"
#include "core/trip_record.h"
#include "pathwik/trip_detail_dialog.h"
#include "pathwik/trip_report_layout.h"
#include "platform/testing/print_testing.h"
#include "platform/ui/dialog.h"
#include "reports/engine/print_options.h"
#include "reports/engine/report_target.h"
#include "reports/print_options/print_options_templates.h"
#include "tests/pathwik/trip_book_fixture.h"
#include "tests/support/printed_book.h"

namespace pathwik::testing {
namespace {

using platform::Dialog;
namespace po = reports::printopt;

// A trip book printed to report.txt.
class PrintedTrips : public testsupport::PrintedBook<TripBookFixture> {
 public:
  explicit PrintedTrips(const std::vector<Trip>& trips) : PrintedBook(trips) {}
};

// The text form of a trip as the default options print it.
std::string Rows(const Trip& t) {
  return "Date\r\n   " + t.date + "\r\nTrip Name\r\n   " + t.name + "\r\nNotes\r\n   Notes\r\n" +
         "Trip Distance\r\n   " + t.distance + "\r\nTotal\r\n   " + t.total + "\r\n \r\n";
}

const Trip kHome{"1998/03/01", "Home", "10.00", "10.00"};
const Trip kAirport{"1998/03/02", "Airport", "2.50", "12.50"};
const Trip kBeach{"1998/03/05", "Beach", "100.00", "112.50"};

struct BookCase {
  const char* name;
  std::function<void(Dialog&)> options;
  std::string expected;
};

TEST(TripBookReport, TextFileOfASmallBook) {
  const BookCase cases[] = {
      {"default options: every field in rows, by date",
       {},
       Rows(kHome) + Rows(kAirport) + Rows(kBeach)},
      {"ordered by trip name", [](Dialog& d) { d.chooseIndex(po::OrderBy, 1); },
       Rows(kAirport) + Rows(kBeach) + Rows(kHome)},
      // The notes cannot be a column. The date title's style code counts in its padding.
      {"in columns", [](Dialog& d) { d.click(po::Columns); },
       "Date         Trip Name                     Trip Distance   Total           \r\n"
       "1998/03/01    Home                          10.00           10.00           \r\n"
       "1998/03/02    Airport                       2.50            12.50           \r\n"
       "1998/03/05    Beach                         100.00          112.50          \r\n"},
  };
  for (const BookCase& c : cases) {
    SCOPED_TRACE(c.name);
    PrintedTrips printed({kHome, kAirport, kBeach});
    printed.options(c.options);
    printed.book.window().command(core::command::Print, 0);
    EXPECT_EQ(printed.report(), c.expected);
  }
}

TEST(TripBookReport, PrintRecordPrintsThatTripAndTheNextPrintAllInView) {
  PrintedTrips printed({kHome, kAirport, kBeach});
  // By trip name the list order differs from the book's: the right-clicked trip still prints.
  printed.options([](Dialog& d) { d.chooseIndex(po::OrderBy, 1); });
  printed.book.script().onPopupMenu([](const platform::PopupMenu&) { return aids::kPrintRecord; });
  printed.book.rightClick(core::kFirstSummaryButton + 2);
  EXPECT_EQ(printed.report(), Rows(kBeach));
  printed.options();
  printed.book.window().command(core::command::Print, 0);
  // The order chosen last stays.
  EXPECT_EQ(printed.report(), Rows(kAirport) + Rows(kBeach) + Rows(kHome));
}

TEST(TripPagePrint, PrintsWhatThePageShowsTypedTextIncluded) {
  PrintedTrips printed({kHome, kAirport});
  aids::SetCurrentDateFormat(core::DateFormat::DayMonthYear);
  printed.options([](Dialog& d) {
    // Page mode: no grouping, order or page breaks to choose.
    EXPECT_FALSE(d.isControlEnabled(po::PageBreak));
    EXPECT_FALSE(d.isControlEnabled(po::OrderBy));
    d.click(po::FirstField + core::kTripNotes);
  });
  printed.book.runSpread(0, [](Dialog& d) {
    d.setText(detail::RightName, "Typed, not stored");
    d.setText(detail::RightDistance, "7.25");
    d.click(core::spread::PrintRight);
    d.click(core::spread::TableOfContents);
  });
  EXPECT_EQ(printed.report(),
            "Date\r\n   02/03/1998\r\nTrip Name\r\n   Typed, not stored\r\n"
            "Trip Distance\r\n   7.25\r\nTotal\r\n   12.50\r\n");
}

TEST(TripPrintOptions, TemplatesKeepTheFiveFieldsInData_rpt) {
  TripBookFixture book({kHome});
  book.script().onDialog("RPT_SAVE", [](Dialog& d) {
    d.setText(reports::rpt::Name, "Trips");
    d.click(platform::kOk);
  });
  book.script().onDialog("PRINT_OPT", [](Dialog& d) {
    d.click(po::Save);
    d.click(platform::kCancel);
  });
  book.window().command(core::command::Print, 0);
  // Count, limit, delta; type 8990, the name; eleven option words; group -1, order 0; the font;
  // the duplicates flag.
  const std::string data = book.folder().read("data.rpt");
  ASSERT_EQ(data.size(), 6u + 2 + 2 + 5 + 22 + 4 + 50 + 1);
  EXPECT_EQ(testsupport::ToHex(data.substr(0, 41)),
            "01 00 01 00 01 00 1E 23 05 00 54 72 69 70 73 "
            "01 00 01 00 01 00 01 00 01 00 00 00 01 00 01 00 00 00 00 00 01 00 "
            "FF FF 00 00");
}

TEST(TripPrintOptions, FiveFieldBoxesAndButtonsThatDoNotOverlap) {
  const platform::DialogTemplate t = reports::PrintOptionsTemplate(TripReportLayout());
  EXPECT_EQ(t.cx, 241);
  EXPECT_EQ(t.cy, 199);
  std::vector<const platform::ControlTemplate*> bottom;
  for (const platform::ControlTemplate& c : t.controls) {
    EXPECT_LE(c.x + c.cx, t.cx) << c.text;
    // A drop-down list's height is that of its open list.
    if (c.kind != platform::ControlKind::ComboDropDownList) {
      EXPECT_LE(c.y + c.cy, t.cy) << c.text;
    }
    if (c.id == po::FirstField + 5) ADD_FAILURE() << "a sixth field box";
    if (c.y == t.controls.back().y) bottom.push_back(&c);
  }
  ASSERT_EQ(bottom.size(), 6u);
  for (std::size_t i = 1; i < bottom.size(); ++i) {
    EXPECT_LT(bottom[i - 1]->x + bottom[i - 1]->cx, bottom[i]->x) << bottom[i]->text;
  }
}

}  // namespace
}  // namespace pathwik::testing
