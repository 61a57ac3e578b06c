#include "reports/book_report/print_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace reports {
namespace {

// The second field of each entry, in print order.
std::vector<std::string> HeadersInOrder(const PrintList& list) {
  std::vector<std::string> headers;
  for (const core::BookRecord* entry : list) headers.emplace_back(entry->text(1));
  return headers;
}

TEST(PrintList, AnEntryLackingTheOrderFieldSortsAfterAnEmptyOneAndAfterText) {
  core::RecordCollection records;
  for (const std::vector<std::string>& fields : std::vector<std::vector<std::string>>{
           {"1998/01/01", "has b", "b"}, {"1998/01/02", "lacks it"}, {"1998/01/03", "empty", ""}}) {
    auto entry = std::make_unique<core::BookRecord>();
    for (const std::string& text : fields) entry->appendField(text);
    ASSERT_GE(records.addRecord(std::move(entry), 1), 0);
  }
  EXPECT_EQ(HeadersInOrder(MakePrintList(records, -1, 2)),
            (std::vector<std::string>{"empty", "has b", "lacks it"}));
  // Grouped by the field instead, the same order.
  EXPECT_EQ(HeadersInOrder(MakePrintList(records, 2, 0)),
            (std::vector<std::string>{"empty", "has b", "lacks it"}));
}

// Headers that agree in their first sixteen characters (letter case aside) are ordered by what
// follows; one that ends there comes before a longer one.
TEST(PrintList, LongTextsAreOrderedByTheirWholeText) {
  const std::string common = "Sixteen letters!";
  core::RecordCollection records;
  for (const std::string& header :
       {common + "b", common + "A", common, "sixteen letters!a" + common,
        common + "a" + common + "c", std::string("S")}) {
    auto entry = std::make_unique<core::BookRecord>();
    for (const std::string& text : {std::string("1998/01/01"), header}) entry->appendField(text);
    ASSERT_GE(records.addRecord(std::move(entry), 2), 0);
  }
  EXPECT_EQ(HeadersInOrder(MakePrintList(records, -1, 1)),
            (std::vector<std::string>{"S", common, common + "A", "sixteen letters!a" + common,
                                      common + "a" + common + "c", common + "b"}));
}

// A book kept in order of its date and header has entries of one date out of their print order
// (by date, then creation): the list is sorted again, not taken as the book holds it.
TEST(PrintList, EntriesOfOneDateKeepTheirCreationOrderWhateverTheBookOrder) {
  core::BookSortKey() = {0, 1};
  core::RecordCollection records;
  for (const char* header : {"b", "a", "c"}) {
    auto entry = std::make_unique<core::BookRecord>();
    for (const char* text : {"1998/01/01", header}) entry->appendField(text);
    ASSERT_GE(records.addRecord(std::move(entry), 2), 0);
  }
  ASSERT_EQ(records.at(0)->text(1), "a");
  EXPECT_EQ(HeadersInOrder(MakePrintList(records, -1, 0)),
            (std::vector<std::string>{"b", "a", "c"}));
  core::BookSortKey() = {0, 0};
  EXPECT_EQ(HeadersInOrder(MakePrintList(records, -1, 1)),
            (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace reports
