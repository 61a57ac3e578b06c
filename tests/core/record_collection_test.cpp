/*
 * Checks how a record collection orders and pads its entries, and the passes that run over a whole
 * book: the expense check, running totals, hiding and the change to four-digit years. Record()
 * builds an entry from its field texts and Column() reads one field back from every entry, so most
 * tests compare plain lists of text. The sort key behind BookSortKey() is shared by the whole
 * program, so a test that changes it affects the ones after it.
 */
#include "core/record_collection.h"

#include <gtest/gtest.h>

#include "core/expense_record.h"
#include "core/hidden_list.h"
#include "core/running_total.h"
#include "core/year2000_conversion.h"
#include "tests/support/hex.h"

namespace core {
namespace {

RecordPtr Record(std::initializer_list<const char*> fields) {
  auto record = std::make_unique<BookRecord>(static_cast<int>(fields.size()));
  for (const char* f : fields) record->appendField(f);
  return record;
}

std::vector<std::string> Column(const RecordCollection& book, int field) {
  std::vector<std::string> texts;
  for (const RecordPtr& r : book) texts.push_back(r->field(field));
  return texts;
}

TEST(CompareFieldTexts, OnlyPlainLettersFoldCase) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      {"fuel", "FUEL", 0}, {"", "", 0},    {"", "a", -1},
      {"Oil", "Oi", 1},    {"a", "B", -1}, {"\xE9", "\xC9", 1},  // é and É are different bytes
      {"[", "a", 1},                                             // "a" folds to "A", below "["
  };
  // The results are compared exactly, so the function must return -1, 0 or 1 and not just a number
  // of the right sign. A text sorts after its own prefix, as "Oil" does after "Oi".
  for (const Case& c : cases)
    EXPECT_EQ(CompareFieldTexts(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(RecordCollection, EqualDatesKeepTheirOrderOfEntry) {
  RecordCollection book;
  book.addRecord(Record({"1998/02/01", "second"}), 1);
  book.addRecord(Record({"1997/01/01", "first"}), 1);
  book.addRecord(Record({"1998/02/01", "third"}), 1);
  // addRecord refuses an entry whose date is empty; appendLoaded, used further down, takes one.
  book.addRecord(Record({"", "no date: dropped"}), 1);
  EXPECT_EQ(Column(book, 1), (std::vector<std::string>{"first", "second", "third"}));
}

// The second argument is a minimum: the one-field record is filled up to 3, while the four-field
// record keeps its fields although only 1 is asked for.
TEST(RecordCollection, AddPadsToTheFieldCountAndNeverShortens) {
  RecordCollection book;
  book.addRecord(Record({"1998/02/01"}), 3);
  book.addRecord(Record({"1999/02/01", "a", "b", "c"}), 1);
  EXPECT_EQ(book.record(0).fieldCount(), 3);
  EXPECT_EQ(book.record(1).fieldCount(), 4);
}

TEST(RecordCollection, CompareOnAShortRecord) {
  // A record that runs out of fields before the key ends sorts after one that has them.
  BookSortKey() = {0, 1};
  auto shorter = Record({"1998/02/01"});
  auto longer = Record({"1998/02/01", "x"});
  EXPECT_EQ(CompareRecords(*shorter, *longer, BookSortKey()), 1);
  // The other way round the result stays 0 at field 1, so the sequence numbers decide.
  EXPECT_EQ(CompareRecords(*longer, *shorter, BookSortKey()), 1);
  // With the date as both keys the short record has all the fields it needs. The dates are equal,
  // so the sequence numbers decide and the record made first goes first. This also leaves the key
  // at {0, 0} for the tests that follow.
  BookSortKey() = {0, 0};
  EXPECT_EQ(CompareRecords(*shorter, *longer, BookSortKey()), -1);
}

// A category without a cost and a cost without a category are both refused. Nine blank fields
// pass, but an entry with only a heading does not.
TEST(ExpenseRecord, RecordCheck) {
  struct Case {
    std::initializer_list<const char*> fields;
    bool acceptable;
  } cases[] = {
      {{"1998/02/01", "", "", "Fuel", "12.00"}, true},
      {{"1998/02/01", "", "", "Fuel", ""}, false},
      {{"1998/02/01", "", "", "", "12.00"}, false},
      {{"", "", "", "", "", "", "", "", ""}, true},
      {{"", "header only"}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsAcceptableExpense(*Record(c.fields)), c.acceptable);
}

// The entries are added out of date order and summed in date order. "abc" counts as nothing, so
// the total stays at 1,234.50. The 2,000,000 counts as 999,999.99, which gives 1,001,234.49.
TEST(RunningTotal, SumsInBookOrderWithTheAmountRules) {
  RecordCollection book;
  book.addRecord(Record({"1998/03/01", "", "", "Fuel", "2,000,000", ""}), 1);
  book.addRecord(Record({"1998/01/01", "", "", "Fuel", "1,234.50", ""}), 1);
  book.addRecord(Record({"1998/02/01", "", "", "Fuel", "abc", ""}), 1);
  book.addRecord(Record({"1998/02/15"}), 1);  // no total field: left as it is
  ComputeRunningTotals(book, kExpenseCost, kExpenseTotal);
  EXPECT_EQ(Column(book, kExpenseTotal),
            (std::vector<std::string>{"1,234.50", "1,234.50", "", "1,001,234.49"}));
  // The short record was not padded to make room for a total; the empty text in the column above
  // is what field() returns for a field that is not there.
  EXPECT_EQ(book.record(2).fieldCount(), 1);
}

// The sum is 2,999,999,970 hundredths, above the signed 32-bit limit of 2,147,483,647.
TEST(RunningTotal, ABookBeyondThirtyTwoBitsDoesNotWrap) {
  RecordCollection book(1, 1);
  for (int i = 0; i < 30; ++i)
    book.addRecord(Record({"1998/01/01", "", "", "Car", "999,999.99", ""}), 1);
  ComputeRunningTotals(book, kExpenseCost, kExpenseTotal);
  EXPECT_EQ(book.record(29).field(kExpenseTotal), "29,999,999.70");
}

TEST(HiddenList, HiddenRecordsReturnInSortOrder) {
  RecordCollection book;
  for (const char* d : {"1998/01/01", "1998/01/02", "1998/01/03", "1998/01/04"})
    book.addRecord(Record({d}), 1);
  HiddenList hidden;
  // The predicate names the entries that stay in the book; the other three move to the hidden
  // list.
  hidden.hide(book, [](const BookRecord& r) { return r.field(0) == "1998/01/02"; });
  EXPECT_EQ(Column(book, 0), (std::vector<std::string>{"1998/01/02"}));
  EXPECT_EQ(hidden.count(), 3);
  book.addRecord(Record({"1998/01/03"}), 1);  // entered while the others were hidden
  hidden.returnAll(book);
  EXPECT_EQ(Column(book, 0), (std::vector<std::string>{"1998/01/01", "1998/01/02", "1998/01/03",
                                                       "1998/01/03", "1998/01/04"}));
  // Two entries share 1998/01/03. The one that was hidden is older and has the lower sequence
  // number, so it comes back in front of the one entered meanwhile.
  EXPECT_LT(book.record(2).sequence(), book.record(3).sequence());
  EXPECT_EQ(book.limit(), 5);
}

TEST(YearTwoThousand, DatesGetTheCenturyAndRecordsTheirFields) {
  RecordCollection book;
  book.appendLoaded(Record({"94/02/01", "a", "", "Fuel", "1.00", "1.00", "", "", "555", "extra"}));
  book.appendLoaded(Record({"93/12/31"}));
  book.appendLoaded(Record({"", "dateless"}));
  // The kind of book selects the conversion. Besides adding the century it puts the entries in
  // date order, so 1993 now comes first, and gives each exactly nine fields, padding the short one
  // and cutting the tenth field of the other.
  ConvertToFourDigitYears(book, "Fendal Registry", 1);
  ASSERT_EQ(book.count(), 2);  // the dateless record is dropped
  EXPECT_EQ(book.record(0).field(0), "1993/12/31");
  EXPECT_EQ(book.record(0).fieldCount(), 9);
  EXPECT_EQ(book.record(1).field(0), "1994/02/01");
  EXPECT_EQ(book.record(1).fieldCount(), 9);  // fields 0..8: "extra" is gone
  EXPECT_EQ(book.record(1).field(8), "555");

  RecordCollection other;
  other.appendLoaded(Record({"94/02/01"}));
  ConvertToFourDigitYears(other, "Unknown kind", 1);
  // For a kind it does not know, the conversion leaves the dates as they were.
  EXPECT_EQ(other.record(0).field(0), "94/02/01");
}

}  // namespace
}  // namespace core
