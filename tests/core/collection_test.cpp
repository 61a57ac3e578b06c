/*
 * Checks the growable lists in memory and as stored bytes: how the limit follows the count, how
 * sorted lists place or refuse items, and what loading accepts. The stored form begins with count,
 * limit and delta, two bytes each with the low byte first, followed by the items; a text is its
 * two-byte length and its characters. A sorted list adds one last byte that tells whether it takes
 * duplicates. The tests feed such bytes through an in-memory stream and read the outcome from its
 * status and the list's counters.
 */
#include "core/collection.h"

#include <gtest/gtest.h>

#include "core/collection_stream.h"
#include "core/sorted_text_collection.h"
#include "tests/support/hex.h"

namespace core {
namespace {

using testsupport::Hex;
using testsupport::ToHex;

TEST(Collection, LimitGrowsByDeltaAndNeverShrinks) {
  struct Case {
    // The limit rises in steps of delta when the list is full: from 10 by 5, seventeen items need
    // 10, 15, 20. A delta of 0 must still make room, so three items then end at a limit of 3.
    int limit, delta, inserts, expectedLimit;
  } cases[] = {{1, 1, 3, 3}, {10, 5, 17, 20}, {10, 5, 10, 10}, {1, 0, 3, 3}, {16380, 5, 1, 16380}};
  for (const Case& c : cases) {
    Collection<int> list(c.limit, c.delta);
    for (int i = 0; i < c.inserts; ++i) list.append(i);
    EXPECT_EQ(list.limit(), c.expectedLimit) << c.limit << "/" << c.delta << " x" << c.inserts;
    list.destroyAt(0);
    EXPECT_EQ(list.limit(), c.expectedLimit);
  }
}

TEST(Collection, StoredFormAndLoadedCounters) {
  struct Case {
    // In the second case the count is 2 but the stored limit 1, so the limit becomes 2; the items
    // are "A" and an empty text.
    const char* stored;
    int count, limit, delta;
  } cases[] = {
      {"00 00 01 00 01 00", 0, 1, 1},
      {"02 00 01 00 07 00 01 00 41 00 00", 2, 2, 7},  // Limit raised to Count
      {"00 00 FF FF 03 00", 0, 16380, 3},             // Limit capped
  };
  for (const Case& c : cases) {
    ObjectStream in;
    in.openBytes(Hex(c.stored));
    // Starting from 0 and 0 makes sure that the counters checked below come from the stream.
    Collection<std::string> list(0, 0);
    LoadCollection(in, list, kMinTextBytes, ReadTextItem);
    EXPECT_EQ(in.status(), stOk) << c.stored;
    EXPECT_EQ(list.count(), c.count);
    EXPECT_EQ(list.limit(), c.limit);
    EXPECT_EQ(list.delta(), c.delta);
  }
  Collection<std::string> empty(1, 1);
  ObjectStream out;
  out.openBytes({});
  StoreCollection(out, empty, WriteTextItem);
  EXPECT_EQ(ToHex(out.bytes()), "00 00 01 00 01 00");
}

TEST(Collection, HostileCountsAreReadErrorsWithoutAllocation) {
  // 3FFD is 16381, one above the highest limit. In the last case three texts would need at least
  // two bytes each for their lengths, but only two bytes follow the counters, so the count is
  // refused before any item is read.
  for (const char* stored : {"FD 3F 01 00 01 00",           // 16381 items
                             "FF FF FF FF FF FF",           // 65535
                             "03 00 03 00 01 00 00 00"}) {  // three items, room for one
    ObjectStream in;
    in.openBytes(Hex(stored));
    Collection<std::string> list(1, 1);
    LoadCollection(in, list, kMinTextBytes, ReadTextItem);
    EXPECT_EQ(in.status(), stReadError) << stored;
    EXPECT_EQ(list.count(), 0);
  }
}

TEST(SortedCollection, EqualItemsGoBeforeTheirEqualsOrAreRefused) {
  SortedTextCollection withDuplicates(1, 1, true);
  // The list becomes a, b, b, c. A search that finds nothing still sets the index to where the
  // item would go: "bb" belongs at 3, after both "b" and before "c".
  for (const char* t : {"b", "a", "c", "b"}) withDuplicates.insert(t);
  int index;
  EXPECT_TRUE(withDuplicates.search("b", index));
  EXPECT_EQ(index, 1);  // before both "b"
  EXPECT_FALSE(withDuplicates.search("bb", index));
  EXPECT_EQ(index, 3);

  SortedTextCollection unique(1, 1, false);
  // The second "Oil" is refused. Capitals sort before small letters, so the order is Fuel, Oil,
  // fuel.
  for (const char* t : {"Oil", "Fuel", "Oil", "fuel"}) unique.insert(t);
  ASSERT_EQ(unique.count(), 3);  // case-sensitive: "fuel" is not "Fuel"
  EXPECT_EQ(unique.at(0), "Fuel");
  EXPECT_EQ(unique.at(2), "fuel");
  EXPECT_EQ(unique.indexOf("Oil"), 1);
}

TEST(SortedCollection, AFullCollectionRefusesAnInsertAndKeepsItsItems) {
  SortedTextCollection full(1, 100, true);
  for (int i = 0; i < kMaxCollectionSize; ++i) ASSERT_GE(full.insert("x"), 0);
  EXPECT_TRUE(full.full());
  // "a" would sort before every "x", so the check of the first item below would reveal it if it
  // had been put in after all.
  EXPECT_EQ(full.insert("a"), -1);
  EXPECT_EQ(full.count(), kMaxCollectionSize);
  EXPECT_EQ(full.limit(), kMaxCollectionSize);
  EXPECT_EQ(full.at(0), "x");
}

TEST(SortedTextCollection, StoresAndLoadsInTheFilesOrder) {
  SortedTextCollection list(5, 5, false);
  list.insert("Tyres");
  list.insert("Fuel");
  ObjectStream out;
  out.openBytes({});
  list.store(out);
  // Fuel comes first although it was inserted last, and the closing 00 says that duplicates are
  // refused.
  EXPECT_EQ(ToHex(out.bytes()), "02 00 05 00 05 00 04 00 46 75 65 6C 05 00 54 79 72 65 73 00");

  // Items are not sorted again on load.
  ObjectStream in;
  // The items are stored as Z, then A, which is out of order on purpose. The closing 01 must
  // switch duplicates on in the loaded list.
  in.openBytes(Hex("02 00 02 00 01 00 01 00 5A 01 00 41 01"));
  SortedTextCollection loaded(1, 1);
  loaded.load(in);
  ASSERT_EQ(loaded.count(), 2);
  EXPECT_EQ(loaded.at(0), "Z");
  EXPECT_TRUE(loaded.duplicates());
}

}  // namespace
}  // namespace core
