// CSV rows written as RFC 4180 wants them, and read back from our own export and from the forms
// spreadsheets save them in.
#include <gtest/gtest.h>

#include "books_cli/csv_export.h"
#include "books_cli/csv_reader.h"
#include "books_cli/csv_writer.h"
#include "platform/os/number_locale.h"
#include "tests/books_cli/book_of_rows.h"
#include "tests/support/environment_variable.h"

namespace books_cli {
namespace {

TEST(CsvWriter, QuotesOnlyFieldsThatNeedIt) {
  std::string out;
  AppendCsvRow(out, {"plain", "a,b", "say \"hi\"", "two\r\nlines", "", " spaced "});
  EXPECT_EQ(out, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",, spaced \r\n");
}

// gnumeric keeps the CR of a CR LF inside a field and writes it back as a line break of its own;
// a field that is to come back byte for byte keeps its own, and the reader keeps them all.
TEST(CsvWriter, WritesEveryLineBreakInsideAFieldAsLineFeedOrAsItIs) {
  const std::vector<std::string> fields{"a\r\n\r\nb", "c\rd", "e\nf", "\r\n", "q\"\r"};
  std::string out;
  AppendCsvRow(out, fields);
  EXPECT_EQ(out, "\"a\n\nb\",\"c\nd\",\"e\nf\",\"\n\",\"q\"\"\n\"\r\n");
  std::string asTheyAre;
  for (const std::string& field : fields)
    AppendCsvField(asTheyAre, field, {}, FieldLineBreaks::AsTheyAre);
  EXPECT_EQ(asTheyAre, "\"a\r\n\r\nb\"\"c\rd\"\"e\nf\"\"\r\n\"\"q\"\"\r\"");
  const CsvTable table = ReadCsv("x,y,z\n\"a\r\n\rb\nc\",\"\r\",\"\n\"\n");
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[1].fields, (std::vector<std::string>{"a\r\n\rb\nc", "\r", "\n"}));
  EXPECT_EQ(table.rows[1].line, 2);
}

// Long fields are searched eight bytes at a time: a character that needs quotes, or that ends a
// field, is found at every place of such a run.
TEST(CsvWriter, LongFieldsGoThereAndBackWithTheirMarksAnywhere) {
  const std::string plain(19, 'x');
  for (const char* mark : {",", "\"", "\r\n", "\r", ";"}) {
    for (std::size_t at = 0; at <= plain.size(); ++at) {
      const std::string field = plain.substr(0, at) + mark + plain.substr(at);
      std::string out;
      for (const std::string& f : {std::string("first"), field, plain}) {
        if (!out.empty()) out += kCsvSeparator;
        AppendCsvField(out, f, {}, FieldLineBreaks::AsTheyAre);
      }
      const CsvTable table = ReadCsv(out);
      ASSERT_EQ(table.rows.size(), 1u) << out;
      EXPECT_EQ(table.rows[0].fields, (std::vector<std::string>{"first", field, plain})) << out;
    }
  }
}

// For the spreadsheet of the user's locale (fr_FR and de_DE are made by make test-deps; C stands
// for en_US and every locale with a decimal point): its decimal mark, under a decimal comma
// semicolons between fields, a byte-order mark first, and every field holding a comma, a
// semicolon or a tab in quotes, which a spreadsheet's import dialog separates at by default.
TEST(CsvExport, WritesForTheSpreadsheetOfTheUsersLocale) {
  const core::RecordCollection book = Book(
      "Trip Date,Trip Name,Notes,Distance\r\n"
      "2001-03-01,Coast; north,\"a, b\",1234.5\r\n"
      "2001-03-02,Back,mid\ttab,-0.70\r\n",
      TripColumns(), {"1,234.50", "1,233.80"});
  const std::string semicolons =
      "\xEF\xBB\xBFTrip Date;Trip Name;Notes;Distance;Total\r\n"
      "2001-03-01;\"Coast; north\";\"a, b\";\"1234,50\";\"1234,50\"\r\n"
      "2001-03-02;Back;\"mid\ttab\";\"-0,70\";\"1233,80\"\r\n";
  struct Case {
    const char* locale;  // none: without --locale
    std::string csv;
  } cases[] = {
      {"fr_FR.UTF-8", semicolons},
      {"de_DE.UTF-8", semicolons},
      {"C.UTF-8",
       "\xEF\xBB\xBFTrip Date,Trip Name,Notes,Distance,Total\r\n"
       "2001-03-01,\"Coast; north\",\"a, b\",1234.50,1234.50\r\n"
       "2001-03-02,Back,\"mid\ttab\",-0.70,1233.80\r\n"},
      {nullptr,
       "Trip Date,Trip Name,Notes,Distance,Total\r\n"
       "2001-03-01,Coast; north,\"a, b\",1234.50,1234.50\r\n"
       "2001-03-02,Back,mid\ttab,-0.70,1233.80\r\n"},
  };
  const testsupport::EnvironmentVariable all("LC_ALL", std::nullopt);
  for (const Case& c : cases) {
    ExportForm form;
    if (c.locale != nullptr) {
      all.set(c.locale);
      form = SpreadsheetExportForm(platform::UserNumberLocale().decimalMark);
    }
    EXPECT_EQ(ExportCsv(book, TripColumns(), form), c.csv) << (c.locale ? c.locale : "plain");
  }
}

using Rows = std::vector<std::vector<std::string>>;

// Leaves out the line numbers, so tables can be compared by their cells alone.
Rows FieldsOf(const CsvTable& table) {
  Rows rows;
  for (const CsvRow& row : table.rows) rows.push_back(row.fields);
  return rows;
}

TEST(CsvReader, ReadsTheFormsOfExportAndSpreadsheets) {
  struct Case {
    const char* text;
    Rows rows;
  } cases[] = {
      {"a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
      {"\xEF\xBB\xBF"
       "a;b\n1,5;\"x;y\"\n",
       {{"a", "b"}, {"1,5", "x;y"}}},
      {"a,b\n\"two\nlines\",\"q \"\"x\"\"\"", {{"a", "b"}, {"two\nlines", "q \"x\""}}},
      {"a,b\r\n\r\n1,\r\n\n", {{"a", "b"}, {"1", ""}}},
      {"a,b\r1,2", {{"a", "b"}, {"1", "2"}}},
      {"a,b\n12\" tyre,2\n", {{"a", "b"}, {"12\" tyre", "2"}}},
  };
  for (const Case& c : cases) {
    const CsvTable table = ReadCsv(c.text);
    EXPECT_EQ(table.error, "") << c.text;
    EXPECT_EQ(FieldsOf(table), c.rows) << c.text;
  }
}

TEST(CsvReader, RowsKnowTheLineTheyStartOn) {
  const CsvTable table = ReadCsv("a,b\n\"1\r\n2\r\n3\",x\n\nlast,y\n");
  ASSERT_EQ(table.rows.size(), 3u);
  EXPECT_EQ(table.rows[1].line, 2);
  EXPECT_EQ(table.rows[2].line, 6);
}

TEST(CsvReader, FaultsNameTheirLine) {
  const CsvTable open = ReadCsv("a,b\n1,2\n3,\"not\nclosed\n");
  EXPECT_EQ(open.error, "a quoted field is not closed");
  EXPECT_EQ(open.errorLine, 3);
  const CsvTable after = ReadCsv("a,b\n\"x\"y,2\n");
  EXPECT_EQ(after.error, "a quoted field goes on after its closing quote");
  EXPECT_EQ(after.errorLine, 2);
  // Windows-1252 where UTF-8 belongs.
  const CsvTable ansi = ReadCsv("a,b\nCaf\xC3\xA9,1\nCaf\xE9,2\n");
  EXPECT_EQ(ansi.error, "the file is not UTF-8 text (save it as UTF-8)");
  EXPECT_EQ(ansi.errorLine, 3);
  // A NUL byte, inside quotes too, after lines ended by CR alone.
  const CsvTable nul = ReadCsv(std::string("a,b\r1,2\r\"x\ry\0\",3\r", 17));
  EXPECT_EQ(nul.error, "the file holds a NUL byte, which no text of the book can keep");
  EXPECT_EQ(nul.errorLine, 4);
  // After long plain lines, each way of ending them counted.
  const std::string line(30, 'a');
  const CsvTable late = ReadCsv(line + "\r\n" + line + "\r" + line + "\n" + line + "\xFF\n");
  EXPECT_EQ(late.error, "the file is not UTF-8 text (save it as UTF-8)");
  EXPECT_EQ(late.errorLine, 4);
}

}  // namespace
}  // namespace books_cli
