#include "reports/summary/summary_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace reports {
namespace {

std::string Keys(const SummaryTable& table) {
  std::string keys;
  for (const auto& line : table) keys += "[" + line->key + "]";
  return keys;
}

TEST(SummaryTable, AnEmptyTableShowsItsTwoZeroTotals) {
  SummaryTable table;
  table.finish();
  EXPECT_EQ(table.totalCountText(), "00");
  EXPECT_EQ(table.totalSumText(), "0.00");
  EXPECT_EQ(table.count(), 0);
}

TEST(SummaryTable, KeysInByteOrderOneLineEach) {
  SummaryTable table;
  for (const char* key : {"fuel", "Fuel", "", "Oil", "\xe9t\xe9", "Fue", "Fuel"}) {
    table.add(key, "1.00");
  }
  table.finish();
  EXPECT_EQ(Keys(table), "[][Fue][Fuel][Oil][fuel][\xe9t\xe9]");
  const SummaryLine& fuel = table.line(2);
  EXPECT_EQ(fuel.countText, "2");
  EXPECT_EQ(fuel.sumText, "2.00");
  EXPECT_EQ(table.totalCountText(), "7");
  EXPECT_EQ(table.totalSumText(), "7.00");
}

// Keys of every length, many alike but for their last characters, each find their own line as
// the table grows.
TEST(SummaryTable, ManyKeysEachFindTheirOwnLine) {
  SummaryTable table;
  // Keys alike in their first sixteen bytes, and a key that ends in a zero byte, are ordered by
  // their whole bytes.
  std::vector<std::string> keys = {"",
                                   "a",
                                   "ab",
                                   "abc",
                                   "abcd",
                                   "A key longer than sixteen",
                                   "A key longer than",
                                   "A key longer thaN sixteen",
                                   "A key longer than sixteen\xe9",
                                   std::string("abcd\0", 5),
                                   "\xe9t\xe9"};
  for (int i = 0; i < 3000; ++i) keys.push_back("Category " + std::to_string(i));
  for (int round = 0; round < 2; ++round) {
    for (const std::string& key : keys) table.add(key, "1.00");
  }
  table.finish();
  ASSERT_EQ(table.count(), static_cast<int>(keys.size()));
  for (int i = 0; i < table.count(); ++i) {
    EXPECT_EQ(table.line(i).countText, "2") << table.line(i).key;
    if (i > 0) {
      EXPECT_LT(table.line(i - 1).key, table.line(i).key);
    }
  }
}

// A single entry shows its own cost text; a group shows the sum of the capped cents.
TEST(SummaryTable, LinesSumCentsAndTotalsGoBeyondThirtyTwoBits) {
  SummaryTable table;
  table.add("Car", "1,234,567.00");
  EXPECT_EQ(table.line(0).sumText, "1,234,567.00");
  EXPECT_EQ(table.line(0).sum, 99999999);
  for (int i = 0; i < 29; ++i) table.add("Car", "1,234,567.00");
  table.finish();
  EXPECT_EQ(table.line(0).sumText, "29,999,999.70");
  EXPECT_EQ(table.totalSum(), 2999999970LL);
  EXPECT_EQ(table.totalSumText(), "29,999,999.70");
}

TEST(SummaryTable, PercentsOneDecimalInFourCharacters) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> entries;
    std::vector<std::string> percents;
  };
  const Case cases[] = {
      {{{"A", "5.00"}, {"B", "95.00"}}, {" 5.0", "95.0"}},
      {{{"A", "1.00"}}, {"100.0"}},
      {{{"A", "1.00"}, {"B", "1.00"}, {"C", "1.00"}}, {"33.3", "33.3", "33.3"}},
      {{{"A", "0.00"}, {"B", ""}}, {" 0.0", " 0.0"}},         // no division by zero
      {{{"A", "10.00"}, {"B", "-10.00"}}, {" 0.0", " 0.0"}},  // a total of zero
      {{{"A", "30.00"}, {"B", "-10.00"}}, {"150.0", "-50.0"}},
  };
  for (const Case& c : cases) {
    SummaryTable table;
    for (const auto& [key, cost] : c.entries) table.add(key, cost);
    table.finish();
    std::vector<std::string> percents;
    for (const auto& line : table) percents.push_back(line->percentText);
    EXPECT_EQ(percents, c.percents);
  }
}

}  // namespace
}  // namespace reports
