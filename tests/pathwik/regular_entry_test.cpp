// The Regular Entries: their order, regtrips.std byte for byte and damaged, and the three dialogs.
#include "pathwik/regular_entry.h"

#include <gtest/gtest.h>

#include "pathwik/regular_entry_dialogs.h"
#include "platform/os/file.h"
#include "platform/testing/file_faults.h"
#include "platform/testing/testing.h"
#include "platform/ui/dialog.h"
#include "tests/pathwik/trip_app.h"
#include "tests/support/hex.h"

namespace pathwik {
namespace {

using platform::Answer;
using platform::Dialog;
using testsupport::Hex;
using testsupport::ToHex;

// Builds a list from headers alone, each entry with an empty description and the distance "1".
// insert() sorts and refuses equal headers, so the order of the arguments does not matter and a
// repeated header would leave the list shorter.
RegularEntryList ListOf(std::initializer_list<const char*> headers) {
  RegularEntryList list;
  for (const char* header : headers) list.insert(std::make_unique<RegularEntry>(header, "", "1"));
  return list;
}

std::vector<std::string> Headers(const RegularEntryList& list) {
  std::vector<std::string> headers;
  for (const RegularEntryPtr& entry : list) headers.push_back(entry->header);
  return headers;
}

// insert() gives -1 for a header already there: "COMMUTE" meets "commute" and the count stays 3.
// find() folds case in the same way and gives the row, here 1 for "BEACH".
TEST(RegularEntryList, OrderedByHeaderFoldingOnlyLettersAndRefusingEqualHeaders) {
  RegularEntryList list = ListOf({"commute", "Beach", "Airport"});
  EXPECT_EQ(Headers(list), (std::vector<std::string>{"Airport", "Beach", "commute"}));
  EXPECT_EQ(list.insert(std::make_unique<RegularEntry>("COMMUTE", "", "")), -1);
  EXPECT_EQ(list.count(), 3);
  EXPECT_EQ(list.find("BEACH"), 1);
}

TEST(RegularEntriesFile, WrittenByteForByte) {
  testsupport::TempFolder folder;
  RegularEntryList list;
  EXPECT_TRUE(WriteRegularEntries(kRegularEntriesFile, list));
  // Words are stored low byte first: count 0, then limit 31 (1F 00). A zero byte closes the file
  // even when it holds no entry.
  EXPECT_EQ(ToHex(folder.read(kRegularEntriesFile)), "00 00 1F 00 01 00 00");

  list.insert(std::make_unique<RegularEntry>("Work", "Out\r\nBack", "12.50"));
  list.insert(std::make_unique<RegularEntry>("Air", "", ""));
  EXPECT_TRUE(WriteRegularEntries(kRegularEntriesFile, list));
  // Each entry is its type word C7 07, then header, description and distance, each as a length
  // word and that many bytes. An empty text is just 00 00, and the description of Work has length
  // 9 because its line break counts as two bytes. Air comes first although Work was inserted
  // first.
  EXPECT_EQ(ToHex(folder.read(kRegularEntriesFile)),
            "02 00 1F 00 01 00 "
            "C7 07 03 00 41 69 72 00 00 00 00 "
            "C7 07 04 00 57 6F 72 6B 09 00 4F 75 74 0D 0A 42 61 63 6B 05 00 31 32 2E 35 30 "
            "00");

  RegularEntryList loaded;
  LoadRegularEntries(kRegularEntriesFile, loaded);
  EXPECT_EQ(Headers(loaded), (std::vector<std::string>{"Air", "Work"}));
  EXPECT_EQ(loaded.at(1)->description, "Out\r\nBack");
}

TEST(RegularEntriesFile, LimitFollowsTheListsGrowth) {
  testsupport::TempFolder folder;
  RegularEntryList list;
  // The 32nd entry passes the starting limit of 31, so the limit grows by one to 32 (20 00).
  for (int i = 0; i < 32; ++i) {
    list.insert(std::make_unique<RegularEntry>("Trip " + std::to_string(100 + i), "", ""));
  }
  ASSERT_TRUE(WriteRegularEntries(kRegularEntriesFile, list));
  EXPECT_EQ(ToHex(folder.read(kRegularEntriesFile).substr(0, 6)), "20 00 20 00 01 00");

  folder.write(kRegularEntriesFile,
               Hex("02 00 1F 00 01 00 C7 07 01 00 41 00 00 00 00 C7 07 01 00 42 00 00 00 00 00"));
  // Loading into the list of 32 replaces its entries and its limit: the two from the file plus C
  // make 3, and the limit is back at 31.
  LoadRegularEntries(kRegularEntriesFile, list);
  list.insert(std::make_unique<RegularEntry>("C", "", ""));
  ASSERT_TRUE(WriteRegularEntries(kRegularEntriesFile, list));
  EXPECT_EQ(ToHex(folder.read(kRegularEntriesFile).substr(0, 6)), "03 00 1F 00 01 00");
}

TEST(RegularEntriesFile, DamagedFilesKeepTheWholeEntriesBeforeTheDamageAndAreKeptAside) {
  testsupport::TempFolder folder;
  // The list starts with an entry to show that loading a file that does not exist empties it, with
  // the limit at 31.
  RegularEntryList list = ListOf({"Old"});
  LoadRegularEntries(kRegularEntriesFile, list);
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.limit(), 31);
  const struct {
    const char* bytes;
    int kept;
  } cases[] = {
      // The second entry is cut short.
      {"02 00 1F 00 01 00 C7 07 01 00 41 00 00 00 00 C7 07 05 00 42 00 00 00 00", 1},
      // An unknown type number, then nothing more is read.
      {"02 00 1F 00 01 00 C7 07 01 00 41 00 00 00 00 17 27 00 00 00 00 00 00", 1},
      // An absent entry ends the list too.
      {"02 00 1F 00 01 00 C7 07 01 00 41 00 00 00 00 00 00 00", 1},
      // Counts that no list or file can hold.
      {"FF 3F 1F 00 01 00 C7 07 01 00 41 00 00 00 00", 1},
      {"FF FF FF FF FF FF C7 07 01 00 41 00 00 00 00 00", 1},
      {"FC 3F 00 00 00 00 C7 07 01 00 41 00 00 00 00 C7 07 01 00 42 00 00 00 00 00", 2},
      // Counters cut short.
      {"02 00 1F", 0},
  };
  // One list serves every case, so each load must drop what the case before left. The folder is
  // new each time, so a .bad file can only come from the case at hand.
  for (const auto& c : cases) {
    testsupport::TempFolder damaged;
    damaged.write(kRegularEntriesFile, Hex(c.bytes));
    LoadRegularEntries(kRegularEntriesFile, list);
    EXPECT_EQ(list.count(), c.kept) << c.bytes;
    for (const RegularEntryPtr& entry : list) EXPECT_NE(entry, nullptr);
    // Written again as a new list of these entries, the damaged file kept beside it.
    ASSERT_TRUE(WriteRegularEntries(kRegularEntriesFile, list));
    // `kept` is a single digit, so a leading 0 makes it the count byte. The limit is 31 again even
    // where the damaged file gave another, such as FF FF or 00 00.
    EXPECT_EQ(ToHex(damaged.read(kRegularEntriesFile).substr(0, 6)),
              "0" + std::to_string(c.kept) + " 00 1F 00 01 00")
        << c.bytes;
    EXPECT_EQ(ToHex(damaged.read(std::string(kRegularEntriesFile) + ".bad")), c.bytes);
  }
}

TEST(RegularEntriesFile, AFailedSaveReportsAndKeepsThePreviousFile) {
  testsupport::TempFolder folder;
  folder.write(kRegularEntriesFile, Hex("00 00 1F 00 01 00 00"));
  platform::testing::Script script;
  // Set after the old file is in place, so that the write that fails is the save's own. The save
  // must show its error box and leave the old bytes, which still begin with count 0.
  platform::testing::FailNthWrite(1);
  script.answer(kRegularEntriesSaveError, "ERROR", Answer::Ok);
  SaveRegularEntries(nullptr, kRegularEntriesFile, ListOf({"New"}));
  platform::testing::ClearFileFaults();
  EXPECT_EQ(script.boxes().size(), 1u);
  EXPECT_EQ(ToHex(folder.read(kRegularEntriesFile)), "00 00 1F 00 01 00 00");
}

// At exit the list is the last of the settings files that reach the disk together; the folder of
// another one that cannot be flushed is that file's failure, as silent as its others.
TEST(RegularEntriesFile, TheSaveAtExitReportsTheFlushOfItsOwnFolderOnly) {
  testsupport::TempFolder folder;
  platform::testing::Script script;  // a box would fail the test
  platform::DurableTogether together;
  together.add(folder.file("gone/color1.lst"));  // a folder that is not there cannot be flushed
  // The folder of the list's own file exists, so this save has nothing to report, although
  // `together` also holds a path whose folder cannot be flushed.
  SaveRegularEntries(nullptr, kRegularEntriesFile, ListOf({"New"}), &together);
  EXPECT_TRUE(script.boxes().empty());
  EXPECT_EQ(ToHex(folder.read(kRegularEntriesFile).substr(0, 6)), "01 00 1F 00 01 00");
}

// Types an entry into NEW_MODIFY and ends it with OK.
void TypeEntry(platform::testing::Script& script, const std::string& header,
               const std::string& distance = "5") {
  // The handler runs only when NEW_MODIFY opens, after this function has returned, so it holds
  // copies of both texts. Call this before the click on New or Modify.
  script.onDialog("NEW_MODIFY", [header, distance](Dialog& d) {
    d.setText(regular::Header, header);
    d.setText(regular::Description, "Line 1\r\nLine 2");
    d.setText(regular::Distance, distance);
    d.click(platform::kOk);
  });
}

// Starts each test with Beach in row 0 and commute in row 1, both with distance "1". The handler
// in run() holds `work` by reference, which works because EditRegularEntries returns only after
// the window has ended.
class RegularEntriesWindow : public ::testing::Test {
 protected:
  RegularEntriesWindow() { testing::TripApp(); }
  // Runs the window; `work` clicks its buttons.
  void run(const std::function<void(Dialog&)>& work) {
    script.onDialog("REGULAR_ENTRIES", [&work](Dialog& d) {
      work(d);
      d.click(platform::kOk);
    });
    EditRegularEntries(nullptr, list);
  }
  platform::testing::Script script;
  RegularEntryList list = ListOf({"Beach", "commute"});
};

TEST_F(RegularEntriesWindow, OpensOnTheFirstEntryAndNewEntriesTakeTheirSortedRow) {
  run([this](Dialog& d) {
    EXPECT_EQ(d.text(regular::Header), "Beach");
    TypeEntry(script, "Airport", "12.5");
    d.click(regular::New);
    EXPECT_EQ(d.lineText(regular::List, 0), "Airport");
    EXPECT_EQ(d.selectedIndex(regular::List), 0);
    EXPECT_EQ(d.text(regular::Description), "Line 1\r\nLine 2");
    // The distance is kept as the page's Distance field keeps it.
    EXPECT_EQ(d.text(regular::Distance), "12.50");
    // An equal header adds nothing and selects the entry that has it.
    TypeEntry(script, "COMMUTE");
    d.click(regular::New);
    EXPECT_EQ(d.count(regular::List), 3);
    EXPECT_EQ(d.text(regular::Header), "commute");
    // Still the "1" of the first commute, not the typed 5: the refused entry has changed nothing.
    EXPECT_EQ(d.text(regular::Distance), "1");
  });
  EXPECT_EQ(Headers(list), (std::vector<std::string>{"Airport", "Beach", "commute"}));
}

TEST_F(RegularEntriesWindow, ModifyKeepsTheSortedPlaceAndNeverLosesAnEntry) {
  run([this](Dialog& d) {
    // Beach renamed to Zoo moves behind commute, from row 0 to row 1, and the selection follows
    // it.
    d.chooseIndex(regular::List, 0);
    TypeEntry(script, "Zoo");
    d.click(regular::Modify);
    EXPECT_EQ(d.lineText(regular::List, 1), "Zoo");
    EXPECT_EQ(d.selectedIndex(regular::List), 1);
    // An empty header, or the header of another entry, changes nothing.
    TypeEntry(script, "");
    d.click(regular::Modify);
    TypeEntry(script, "Commute");
    d.click(regular::Modify);
    // Cancel changes nothing either.
    script.onDialog("NEW_MODIFY", [](Dialog& m) {
      m.setText(regular::Header, "Other");
      m.click(platform::kCancel);
    });
    d.click(regular::Modify);
  });
  EXPECT_EQ(Headers(list), (std::vector<std::string>{"commute", "Zoo"}));
  EXPECT_EQ(list.at(1)->distance, "5.00");
}

TEST_F(RegularEntriesWindow, DeleteSelectsTheEntryBeforeAndEmptiesTheEditsAtTheEnd) {
  const char* question = "Are you sure that you want to delete the item?";
  script.answer(question, "CONFIRM", Answer::Yes)
      .answer(question, "CONFIRM", Answer::No)
      .answer(question, "CONFIRM", Answer::Yes);
  run([this](Dialog& d) {
    // Beach is in row 0 with no entry before it, so commute, which moves up into that row, is
    // selected.
    d.click(regular::Delete);
    EXPECT_EQ(d.text(regular::Header), "commute");
    d.click(regular::Delete);
    EXPECT_EQ(d.count(regular::List), 1);
    d.click(regular::Delete);
    EXPECT_EQ(d.text(regular::Header), "");
    // An empty list: Delete does nothing, Select and Modify say so.
    d.click(regular::Delete);
    script.answer(kEmptyRegularListMessage, "INFO", Answer::Ok);
    d.click(regular::Select);
    d.click(regular::Modify);
  });
  EXPECT_TRUE(list.empty());
  // Three questions and the two messages of Select and Modify; Delete on the empty list adds no
  // box.
  EXPECT_EQ(script.boxes().size(), 5u);
}

TEST_F(RegularEntriesWindow, ADistanceOutOfRangeIsRefusedBeforeTheEntryIsKept) {
  run([this](Dialog& d) {
    script.onDialog("NEW_MODIFY", [this](Dialog& m) {
      m.setText(regular::Header, "Far");
      // The field drops the typed x but takes all seven digits, as the range is checked only at
      // OK. After the message the dialog stays open, which lets the second OK end it with 999999.
      m.type(regular::Distance, "1000000x");
      EXPECT_EQ(m.text(regular::Distance), "1000000");
      script.answer("Value is not in the range 0 to 999999.", "Validator", Answer::Ok);
      m.click(platform::kOk);
      m.setText(regular::Distance, "999999");
      m.click(platform::kOk);
    });
    d.click(regular::New);
  });
  // Far sorts behind Beach and commute. The largest distance allowed is kept with a thousands
  // separator and two decimals.
  ASSERT_EQ(list.find("Far"), 2);
  EXPECT_EQ(list.at(2)->distance, "999,999.00");
}

TEST_F(RegularEntriesWindow, ChoosingGivesTheSelectedRowOrNothing) {
  script.onDialog("REGULAR_LIST", [](Dialog& d) {
    EXPECT_EQ(d.selectedIndex(regular::List), 0);
    d.chooseIndex(regular::List, 1);
    d.click(platform::kOk);
  });
  // The result is a row, and 0 is a valid one, so std::nullopt stands for no choice: after Cancel,
  // and after OK on an empty list.
  EXPECT_EQ(ChooseRegularEntry(nullptr, list), 1);
  script.onDialog("REGULAR_LIST", [](Dialog& d) { d.click(platform::kCancel); });
  EXPECT_EQ(ChooseRegularEntry(nullptr, list), std::nullopt);
  script.onDialog("REGULAR_LIST", [](Dialog& d) { d.click(platform::kOk); });
  EXPECT_EQ(ChooseRegularEntry(nullptr, RegularEntryList()), std::nullopt);
}

}  // namespace
}  // namespace pathwik
