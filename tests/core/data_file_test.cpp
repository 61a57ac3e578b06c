#include "core/data_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/amount_text.h"
#include "core/data_file_messages.h"
#include "core/expense_record.h"
#include "core/running_total.h"
#include "core/trip_record.h"
#include "platform/testing/testing.h"
#include "tests/core/data_file_fixture.h"

namespace core {
namespace {

namespace text = data_file_messages;
using platform::Answer;
using platform::Icon;
using platform::testing::Script;
using testsupport::Hex;
using testsupport::ToHex;

// The same empty book has two layouts. A book with no file behind it is written with the reserved
// block at the end; once that file has been loaded, the next save puts the block in front.
TEST_F(DataFileTest, ANewBookIsWrittenInTheShortLayoutThenTheFullOne) {
  {
    Script script;
    script.answer(text::kCannotOpen, "WARNING", Answer::Ok);
    auto book = Loaded();
    ASSERT_EQ(script.boxes().size(), 1u);
    // The icon does not follow the caption: a box captioned WARNING shows the information icon
    // here, and it has no owner window.
    EXPECT_EQ(script.boxes()[0].icon, Icon::Information);
    EXPECT_FALSE(script.boxes()[0].hadOwner);
    EXPECT_EQ(loaded_, LoadOutcome::Missing);
    EXPECT_EQ(book->count(), 0);
    EXPECT_EQ(book->state(), DataFile::kIdle);
    EXPECT_EQ(book->fileName(), folder.file("DATA.dat"));
    EXPECT_EQ(book->save(), SaveOutcome::Saved);
  }
  std::string first = folder.read("DATA.dat");
  // Format word 2, identity 18, empty collection 7 and reserved block 12 bytes make 39.
  EXPECT_EQ(first.size(), 39u);
  EXPECT_EQ(ToHex(first), ToHex(Bytes({"20 FE", kIdentity, kEmptyBook, kReserved})));
  {
    Script script;
    auto book = Loaded();
    EXPECT_TRUE(book->reservedBlockFirst());
    EXPECT_EQ(book->save(), SaveOutcome::Saved);
    EXPECT_TRUE(script.boxes().empty());
  }
  EXPECT_EQ(ToHex(folder.read("DATA.dat")),
            ToHex(Bytes({kReserved, "20 FE", kIdentity, kEmptyBook})));
  // The backup is the replaced file byte for byte, still in its short layout.
  EXPECT_EQ(folder.read("DATA.$$$"), first);
}

// Four ways to store the same record all load silently and are written back in one layout:
// reserved block, format word, identity, records.
TEST_F(DataFileTest, LayoutsReadAndWrittenBack) {
  struct Case {
    const char* what;
    std::string file;
  } cases[] = {
      {"reserved block first",
       Bytes({"12 94 01 02 03 04 05 06 07 08 09 0A 20 FE", kIdentity, kOneRecordBook})},
      {"no header marker", Bytes({"20 FE", kIdentity, kOneRecordBook})},
      {"reserved block last (ignored)",
       Bytes({"20 FE", kIdentity, kOneRecordBook, "12 94 FF FF FF FF FF FF FF FF FF FF"})},
      {"no format word", Bytes({kOneRecordBook})},
  };
  for (const Case& c : cases) {
    // Forgets the reserved block of the file before; otherwise the bytes 01 to 0A of the first
    // case would turn up in the saves of the others.
    SetUp();
    folder.write("DATA.dat", c.file);
    Script script;
    auto book = Loaded();
    EXPECT_EQ(loaded_, LoadOutcome::Loaded) << c.what;
    ASSERT_EQ(book->count(), 1) << c.what;
    EXPECT_EQ(book->recordAt(0).field(1), "Oil");
    EXPECT_EQ(book->save(), SaveOutcome::Saved);
    // Only a block at the front is taken over. The FF bytes at the end of the third file are not,
    // so that save writes zeros like those of the files without a block.
    std::string reserved =
        c.file.starts_with(Hex("12 94")) ? "12 94 01 02 03 04 05 06 07 08 09 0A" : kReserved;
    EXPECT_EQ(ToHex(folder.read("DATA.dat")),
              ToHex(Bytes({reserved.c_str(), "20 FE", kIdentity, kOneRecordBook})))
        << c.what;
    // The backup keeps the file as it was, with the parts that the load ignored.
    EXPECT_EQ(folder.read("DATA.$$$"), c.file) << c.what;
    EXPECT_TRUE(script.boxes().empty()) << c.what;
  }
}

TEST_F(DataFileTest, RecordsKeepTheFilesOrderAndNewOnesAreSearchedIn) {
  // Stored out of order: 1999, then 1998.
  folder.write("DATA.dat",
               Bytes({"20 FE", kIdentity,
                      "02 00 02 00 01 00 "
                      "07 27 01 00 01 00 01 00 0A 00 31 39 39 39 2F 30 31 2F 30 31 "
                      "07 27 01 00 01 00 01 00 0A 00 31 39 39 38 2F 30 31 2F 30 31 01"}));
  Script script;
  auto book = Loaded();
  ASSERT_EQ(book->count(), 2);
  EXPECT_EQ(book->recordAt(0).field(0), "1999/01/01");
  // Sequence numbers follow the order in the file, not the dates.
  EXPECT_LT(book->recordAt(0).sequence(), book->recordAt(1).sequence());
  auto added = std::make_unique<BookRecord>(1);
  added->appendField("2000/01/01");
  // 2000 is later than both stored dates, so the new entry goes to the end, index 2, although the
  // two before it are out of order.
  EXPECT_EQ(book->addRecord(std::move(added)), 2);
}

TEST_F(DataFileTest, TwoDigitYearsAreConvertedAndNoKeepsTheFile) {
  std::string old =
      Bytes({kReserved, "EF FE", kIdentity,
             "01 00 01 00 01 00 07 27 01 00 01 00 01 00 08 00 39 34 2F 30 32 2F 30 31 01"});
  folder.write("DATA.dat", old);
  // No has to come first: the file is written once, before the loop, and the refused save leaves
  // it in the old format for the second round to load again.
  for (Answer answer : {Answer::No, Answer::Yes}) {
    Script script;
    script.answer(text::kWillConvert, text::kConvertCaption, Answer::Ok)
        .answer(text::kSaveNewFormat, text::kSaveNewFormatCaption, answer);
    auto book = Loaded();
    ASSERT_EQ(book->count(), 1);
    EXPECT_EQ(loaded_, LoadOutcome::TwoDigitYears);
    EXPECT_EQ(book->recordAt(0).field(0), "1994/02/01");
    // The stored record has one field; the conversion fills it up to nine.
    EXPECT_EQ(book->recordAt(0).fieldCount(), 9);
    EXPECT_TRUE(book->conversionPending());
    // The question comes with the save, not with the load, and a refusal is an outcome of its own,
    // apart from a failure.
    EXPECT_EQ(book->save(), answer == Answer::No ? SaveOutcome::Declined : SaveOutcome::Saved);
    ASSERT_EQ(script.boxes().size(), 2u);
    EXPECT_EQ(script.boxes()[0].icon, Icon::Question);
    EXPECT_TRUE(script.boxes()[1].hadOwner);
    if (answer == Answer::No) {
      EXPECT_EQ(folder.read("DATA.dat"), old);
      // A refused save stops before it makes a backup.
      EXPECT_FALSE(folder.exists("DATA.$$$"));
    } else {
      EXPECT_EQ(folder.read("DATA.$$$"), old);
      // The format word has changed from EF FE to 20 FE. Only the start is compared, as the
      // records after it now have more fields.
      EXPECT_TRUE(folder.read("DATA.dat").starts_with(Bytes({kReserved, "20 FE"})));
    }
  }
}

TEST_F(DataFileTest, AnotherKindOfBookIsRefusedAndKeptAside) {
  std::string trips =
      Bytes({kReserved, "20 FE 0D 50 61 74 68 77 69 6B 20 52 6F 61 64 73 00 00", kOneRecordBook});
  folder.write("DATA.dat", trips);
  const std::string message = std::string(text::kOtherKindBefore) + "Pathwik Roads" +
                              text::kOtherKindAfter + text::kOtherKindKept;
  Script script;
  script.answer(message, "ERROR", Answer::Ok)
      .answer(text::kKeptBefore + folder.file("DATA.dat.bad") + ".", "INFO", Answer::Ok);
  auto book = Loaded();
  EXPECT_EQ(loaded_, LoadOutcome::OtherKind);
  EXPECT_EQ(book->count(), 0);
  EXPECT_EQ(book->state(), DataFile::kIdle);
  EXPECT_EQ(script.boxes()[0].icon, Icon::Exclamation);
  EXPECT_TRUE(script.boxes()[0].hadOwner);
  EXPECT_EQ(book->save(), SaveOutcome::Saved);
  EXPECT_EQ(book->save(), SaveOutcome::Saved);
  EXPECT_EQ(folder.read("DATA.dat.bad"), trips);
  EXPECT_EQ(folder.read("DATA.dat").size(), 12u + 27u);
}

TEST_F(DataFileTest, EveryPrefixOfABookLoadsWithTheRightMessage) {
  std::string whole = Bytes({kReserved, "20 FE", kIdentity, kOneRecordBook});
  // The whole book has 64 bytes, so n runs from 0 to 63. An empty file counts as damaged, not as
  // missing.
  for (std::size_t n = 0; n < whole.size(); ++n) {
    SetUp();
    folder.write("DATA.dat", whole.substr(0, n));
    Script script;
    // Before the identifier is whole the file reads as a bare collection or a damaged identifier.
    const bool identifierWhole = n >= 12 + 2 + 16;
    script.answer(text::kCorrupted, "ERROR", Answer::Ok);
    auto book = Loaded();
    EXPECT_EQ(loaded_, LoadOutcome::Damaged) << n;
    ASSERT_EQ(script.boxes().size(), 1u) << n;
    EXPECT_EQ(script.boxes()[0].text, text::kCorrupted) << n;
    // Only n = 63 gives a record: the one byte lacking there is the 01 that ends the list.
    EXPECT_EQ(book->count(), n + 1 == whole.size() ? 1 : 0)
        << n;  // all but the last byte: the record is whole
    // A damaged identifier is told with an owner; a damaged record list without one.
    bool checkFailed = n >= 14 && !identifierWhole;
    EXPECT_EQ(script.boxes()[0].hadOwner, checkFailed) << n;
    EXPECT_EQ(script.boxes()[0].icon, checkFailed ? Icon::Exclamation : Icon::Information) << n;
  }
}

TEST_F(DataFileTest, HostileCountsAndTypesAreDamage) {
  for (const char* records :
       {"FF FF FF FF 01 00",                                      // count 65535
        "FD 3F 01 00 01 00 00 00",                                // count 16381
        "01 00 01 00 01 00 39 30 00 00 00 00 00 00 01",           // unknown type 12345
        "01 00 01 00 01 00 07 27 01 00 01 00 01 00 FF FF 41 01",  // text past the end
        "01 00 01 00 01 00 09 27 00 00 01 00 01 00 01"}) {        // a field list as a record
    SetUp();
    folder.write("DATA.dat", Bytes({"20 FE", kIdentity, records}));
    Script script;
    script.answer(text::kCorrupted, "ERROR", Answer::Ok);
    auto book = Loaded();
    EXPECT_EQ(loaded_, LoadOutcome::Damaged) << records;
    // Each of these lists fails before a record is complete, so nothing is kept.
    EXPECT_EQ(book->count(), 0) << records;
    // A load that ends in damage leaves the state at kLoading, whereas a missing file and another
    // kind of book both end in kIdle.
    EXPECT_EQ(book->state(), DataFile::kLoading) << records;
    EXPECT_EQ(script.boxes().size(), 1u) << records;
  }
}

TEST_F(DataFileTest, ABookReadInPartIsSavedAndTheDamagedFileKept) {
  // The count says two records, but the file ends after the first.
  std::string damaged =
      Bytes({"20 FE", kIdentity,
             "02 00 02 00 01 00 07 27 01 00 01 00 01 00 0A 00 31 39 39 38 2F 30 32 2F 30 31"});
  folder.write("DATA.dat", damaged);
  Script script;
  script.answer(text::kCorrupted, "ERROR", Answer::Ok)
      .answer(text::kKeptBefore + folder.file("DATA.dat.bad") + ".", "INFO", Answer::Ok);
  auto book = Loaded();
  EXPECT_EQ(book->count(), 1);  // what was read before the damage stays
  EXPECT_EQ(book->save(), SaveOutcome::Saved);
  EXPECT_EQ(folder.read("DATA.dat.bad"), damaged);
  // The saved file has a count that matches its one record, so it loads without a further box.
  EXPECT_EQ(Loaded()->count(), 1);
  EXPECT_EQ(script.boxes().size(), 2u);
}

TEST_F(DataFileTest, AFailedSaveLeavesThePreviousVersion) {
  std::string previous = Bytes({kReserved, "20 FE", kIdentity, kOneRecordBook});
  // The unary plus turns both lambdas into plain function pointers, which gives the list one
  // element type. The first fault strikes while the new book is written, the second after the
  // backup's rename, at the rename over the data file.
  for (auto fault : {+[] { platform::testing::FailNthWrite(1); },
                     +[] { platform::testing::FailNthRename(2); }}) {
    folder.write("DATA.dat", previous);
    // Without this the backup from the round before would satisfy the last check.
    std::filesystem::remove(folder.path() / "DATA.$$$");
    Script script;
    script.answer(text::kSaveError, "ERROR", Answer::Ok);
    auto book = Loaded();
    auto added = std::make_unique<BookRecord>(1);
    added->appendField("2000/01/01");
    book->addRecord(std::move(added));
    // Set after the load and the added entry, so that the fault strikes the save.
    fault();
    EXPECT_EQ(book->save(), SaveOutcome::Failed);
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].icon, Icon::Exclamation);
    // A failed save leaves the state at kSaving; the book stays usable, and the next save that
    // succeeds brings it back to kIdle.
    EXPECT_EQ(book->state(), DataFile::kSaving);
    EXPECT_EQ(folder.read("DATA.dat"), previous);
    EXPECT_FALSE(folder.exists("DATA.dat.~new"));
    platform::testing::ClearFileFaults();
    EXPECT_EQ(book->save(), SaveOutcome::Saved);  // the next save starts over
    EXPECT_EQ(book->state(), DataFile::kIdle);
    // The save that succeeds backs up the file on disk, which is still the previous version,
    // whether or not the failed one had already made a backup.
    EXPECT_EQ(folder.read("DATA.$$$"), previous);
  }
}

TEST_F(DataFileTest, OpenUpperCasesTheNameAndFallsBack) {
  Script script;
  folder.write("DATA.dat", Bytes({"20 FE", kIdentity, kOneRecordBook}));
  std::string longFolder = folder.file(std::string(90, 'x'));
  std::filesystem::create_directory(longFolder);
  std::string longName = longFolder + "/cars.dat";
  { std::ofstream(longName, std::ios::binary) << Bytes({"20 FE", kIdentity, kEmptyBook}); }
  auto book = Loaded();
  EXPECT_EQ(book->open(longName), LoadOutcome::Loaded);
  EXPECT_EQ(book->fileName(), longFolder + "/CARS.DAT");
  EXPECT_EQ(book->state(), DataFile::kIdle);
  EXPECT_EQ(book->count(), 0);
  EXPECT_EQ(book->save(), SaveOutcome::Saved);
  EXPECT_TRUE(std::filesystem::exists(longFolder + "/cars.$$$"));

  // A damaged file is refused and the previous one loaded again.
  folder.write("broken.dat", Hex("20 FE 05"));
  script.answer(text::kCorrupted, "ERROR", Answer::Ok);
  EXPECT_EQ(book->open(folder.file("broken.dat")), LoadOutcome::Damaged);
  EXPECT_EQ(book->fileName(), longFolder + "/CARS.DAT");
  EXPECT_EQ(book->state(), DataFile::kIdle);

  // So is a folder: it holds no book, and none is made in its place.
  std::filesystem::create_directory(folder.file("TRIPS.DAT"));
  script.answer(text::kCannotOpen, "WARNING", Answer::Ok);
  EXPECT_EQ(book->open(folder.file("trips.dat")), LoadOutcome::Unreadable);
  EXPECT_EQ(book->fileName(), longFolder + "/CARS.DAT");
  EXPECT_EQ(book->state(), DataFile::kIdle);
  EXPECT_TRUE(std::filesystem::is_directory(folder.file("TRIPS.DAT")));
}

// A file that a message names is the system's UTF-8 name, shown in the programs' text.
TEST_F(DataFileTest, MessagesShowTheFilesTheyName) {
  const std::string file =
      "/home/B\xC3\xBC"
      "cher & Caf\xC3\xA9/DATA.dat";
  const std::string shown =
      "/home/B\xFC"
      "cher & Caf\xE9/DATA.dat";
  struct Case {
    DataFileNotice notice;
    std::string text;
    const char* caption;
  };
  const Case cases[] = {
      {DataFileNotice::KeptAside, text::kKeptBefore + shown + ".", "INFO"},
      {DataFileNotice::BackupKept, text::kBackupKeptBefore + shown + ".", "INFO"},
      {DataFileNotice::NoBackup, text::kNoBackupBefore + shown + ".", "WARNING"},
      {DataFileNotice::WrittenBeside, text::kWrittenBefore + shown + ".", "INFO"},
      {DataFileNotice::OpenElsewhere,
       text::kOpenElsewhereBefore + shown + text::kOpenElsewhereAfter, "INFO"},
  };
  for (const Case& c : cases) {
    Script script;
    script.answer(c.text, c.caption, Answer::Ok);
    messages_.tell(c.notice, file);
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, c.text);
  }
}

// The name is cut at the first dot after the last slash: my.book.dat becomes my.$$$, while the dot
// in the folder a.b does not count. A name without a dot just gets the ending.
TEST_F(DataFileTest, BackupNames) {
  EXPECT_EQ(DataFile::BackupName("/home/a.b/DATA.dat"), "/home/a.b/DATA.$$$");
  EXPECT_EQ(DataFile::BackupName("/home/x/my.book.dat"), "/home/x/my.$$$");
  EXPECT_EQ(DataFile::BackupName("/home/x/DATA"), "/home/x/DATA.$$$");
}

}  // namespace
}  // namespace core

namespace core {
namespace {

// A book of `count` records dated `date` (stored as its bytes, in hex), after `head` (in hex).
std::string BookOf(const std::string& head, int count, const char* date) {
  std::string book = Bytes({head.c_str()});
  // The count is stored low byte first: 300 would be 2C 01.
  book += {static_cast<char>(count & 0xFF), static_cast<char>(count >> 8)};
  book += Hex("01 00 01 00");
  // Eight bytes of type word and field list header stand before the date, which brings its own
  // length word.
  for (int i = 0; i < count; ++i) book += Hex("07 27 01 00 01 00 01 00") + Hex(date);
  return book + Hex("01");
}

// Both dates start with their length, low byte first: 0A 00 for ten characters, 08 00 for eight.
constexpr const char* kFullDate = "0A 00 31 39 39 38 2F 30 32 2F 30 31";  // 1998/02/01
constexpr const char* kShortDate = "08 00 39 38 2F 30 32 2F 30 31";       // 98/02/01

// The opening of a large book is all it holds until it is read whole, which its save does first:
// the file it writes is the one a save after a whole load writes.
TEST_F(DataFileTest, ALargeBooksOpeningComesAloneAndItsSaveWritesTheWholeBook) {
  // The smallest number of entries for which the opening is read alone; the next test shows that
  // one entry fewer is refused.
  const int entries = DataFile::kOpeningFirstFrom;
  folder.write("DATA.dat",
               BookOf(std::string(kReserved) + " 20 FE " + kIdentity, entries, kFullDate));
  Script script;
  // Makes the file to compare with. It is already in the full layout, so a later load and save of
  // the same entries must give the same bytes.
  auto whole = Loaded();
  ASSERT_EQ(whole->save(), SaveOutcome::Saved);
  const std::string saved = folder.read("DATA.dat");
  whole.reset();
  auto book = Book();
  ASSERT_TRUE(book->loadOpening(31));
  EXPECT_TRUE(book->openingOnly());
  EXPECT_EQ(book->count(), 31);
  EXPECT_EQ(book->recordAt(30).field(0), "1998/02/01");
  // The save has to read the rest first; written from what is in memory, the book would shrink to
  // its first 31 entries.
  EXPECT_EQ(book->save(), SaveOutcome::Saved);
  EXPECT_FALSE(book->openingOnly());
  EXPECT_EQ(book->count(), entries);
  EXPECT_EQ(folder.read("DATA.dat"), saved);
  EXPECT_TRUE(script.boxes().empty());
}

// Books whose load tells, converts or refuses something, or that are small, are read whole at
// once: no opening is read and nothing is told until the load.
TEST_F(DataFileTest, OnlyALargeBookInTheCurrentFormatOpensFirst) {
  const std::string current = std::string(kReserved) + " 20 FE " + kIdentity;
  const int large = DataFile::kOpeningFirstFrom;
  // The head takes 32 bytes, the list header 6 and each record 20, so the first 100 bytes end two
  // bytes into the fourth record, well before the 31 asked for.
  const std::string damaged = BookOf(current, large, kFullDate).substr(0, 100);
  const std::string trips =
      std::string(kReserved) + " 20 FE 0D 50 61 74 68 77 69 6B 20 52 6F 61 64 73 00 00";
  const struct {
    const char* name;
    std::string bytes;  // none: no file
  } kCases[] = {
      {"small", BookOf(current, large - 1, kFullDate)},
      {"two-digit years",
       BookOf(std::string(kReserved) + " EF FE " + kIdentity, large, kShortDate)},
      {"another kind", BookOf(trips, large, kFullDate)},
      {"damaged in its opening", damaged},
      {"missing", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    (void)platform::DeleteFile(folder.file("DATA.dat"));
    if (!c.bytes.empty()) folder.write("DATA.dat", c.bytes);
    Script script;
    // Book and not Loaded: a whole load would show the boxes that loadOpening has to leave to it.
    auto book = Book();
    EXPECT_FALSE(book->loadOpening(31));
    EXPECT_FALSE(book->openingOnly());
    EXPECT_EQ(book->count(), 0);
    EXPECT_TRUE(script.boxes().empty());
  }
}

// Records read from a file number on from the run's counter in file order, whatever becomes of
// the others read with them: one destroyed, one taken apart by an edit, the book released. A
// record entered later sorts after those of its date.
TEST_F(DataFileTest, RecordsReadFromAFileNumberOnInFileOrder) {
  folder.write("DATA.dat", BookOf(std::string(kReserved) + " 20 FE " + kIdentity, 4, kFullDate));
  Script script;
  auto book = Loaded();
  ASSERT_EQ(book->count(), 4);
  const std::int32_t first = book->recordAt(0).sequence();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(book->recordAt(i).sequence(), first + i);
  book->removeAndDestroy(1);
  book->recordAt(1).appendField("Tyres");  // the record is taken apart
  RecordPtr kept = book->remove(2);
  auto entered = std::make_unique<BookRecord>(1);
  entered->appendField("1998/02/01");
  EXPECT_EQ(book->addRecord(std::move(entered)), 2);
  EXPECT_EQ(book->recordAt(0).sequence(), first);
  EXPECT_EQ(book->recordAt(1).sequence(), first + 2);
  EXPECT_EQ(book->recordAt(1).field(1), "Tyres");
  EXPECT_EQ(book->recordAt(2).sequence(), first + 4);
  book->releaseRecords();
  EXPECT_EQ(kept->sequence(), first + 3);
  EXPECT_EQ(kept->field(0), "1998/02/01");
  ASSERT_EQ(book->load(), LoadOutcome::Loaded);
  EXPECT_EQ(book->recordAt(0).sequence(), first + 5);
  EXPECT_EQ(book->recordAt(3).sequence(), first + 8);
}

// The opening is read from as much of the file's start as it takes, up to a limit: a book whose
// first entries are long opens first all the same, and one whose first spread is too long for
// the limit is read whole at once, with nothing lost either way.
TEST_F(DataFileTest, AnOpeningOfLongEntriesIsReadFromAsMuchOfTheFileAsItTakes) {
  const struct {
    std::size_t noteLength;
    bool opensFirst;
  } kCases[] = {{100, true}, {1500, true}, {4000, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.noteLength);
    const int entries = DataFile::kOpeningFirstFrom;
    const std::string note(c.noteLength, 'n');
    std::string bytes = Bytes({kReserved, "20 FE", kIdentity});
    bytes += {static_cast<char>(entries & 0xFF), static_cast<char>(entries >> 8)};
    bytes += Hex("01 00 01 00");
    for (int i = 0; i < entries; ++i) {
      bytes += Hex("07 27 02 00 02 00 01 00") + Hex(kFullDate);
      bytes += {static_cast<char>(note.size() & 0xFF), static_cast<char>(note.size() >> 8)};
      bytes += note;
    }
    folder.write("DATA.dat", bytes + Hex("01"));
    Script script;
    auto book = Book();
    EXPECT_EQ(book->loadOpening(31), c.opensFirst);
    if (c.opensFirst) {
      EXPECT_EQ(book->count(), 31);
      EXPECT_EQ(book->recordAt(30).field(1), note);
    }
    EXPECT_EQ(book->load(), LoadOutcome::Loaded);
    EXPECT_EQ(book->count(), entries);
    EXPECT_EQ(book->recordAt(entries - 1).field(1), note);
    EXPECT_TRUE(script.boxes().empty());
  }
}

TEST_F(DataFileTest, ALargeBookRoundTripsByteForByte) {
  Script script;
  script.answer(text::kCannotOpen, "WARNING", Answer::Ok);
  auto book = Loaded();
  // The dates repeat in cycles of 20, so many entries share one, and the text lengths run from 0
  // to 299, so empty fields occur too.
  for (int i = 0; i < 3000; ++i) {
    auto record = std::make_unique<BookRecord>(kExpenseFieldCount);
    record->appendField("1998/02/" + std::to_string(10 + i % 20));
    for (int f = 1; f < kExpenseFieldCount; ++f)
      record->appendField(std::string(static_cast<std::size_t>(i % 300), 'a' + f));
    book->addRecord(std::move(record));
  }
  EXPECT_EQ(book->save(), SaveOutcome::Saved);
  std::string saved = folder.read("DATA.dat");
  auto again = Loaded();
  ASSERT_EQ(again->count(), 3000);
  EXPECT_EQ(again->recordAt(2999).field(8).size(), book->recordAt(2999).field(8).size());
  // The first save had no file behind it and put the 12 reserved bytes last; this one puts them
  // first. Apart from that move the two files must agree in each byte.
  EXPECT_EQ(again->save(), SaveOutcome::Saved);
  // Written back with the reserved block moved to the front.
  EXPECT_TRUE(folder.read("DATA.dat") == Hex(kReserved) + saved.substr(0, saved.size() - 12));
}

}  // namespace
}  // namespace core

namespace core {
namespace {

TEST_F(DataFileTest, ALoadedRecordOutlivesItsBookAndChangesOneFieldAtATime) {
  folder.write("DATA.dat", Bytes({"20 FE", kIdentity, kOneRecordBook}));
  Script script;
  auto book = Loaded();
  ASSERT_EQ(book->count(), 1);
  RecordPtr record = book->remove(0);
  book->releaseRecords();
  book.reset();
  EXPECT_EQ(record->text(0), "1998/02/01");
  EXPECT_EQ(record->text(2), "");
  record->replaceField(0, "1998/02/01");  // the same text: the record stays as it was read
  record->replaceField(1, "Tyres");
  EXPECT_EQ(record->field(0), "1998/02/01");
  EXPECT_EQ(record->text(1), "Tyres");
  ObjectStream out;
  PutRecord(out, record.get());
  EXPECT_EQ(ToHex(out.bytes()),
            "07 27 02 00 02 00 01 00 0A 00 31 39 39 38 2F 30 32 2F 30 31 05 00 54 79 72 65 73");
}

// Running totals written over a book as it was read (its texts still a slice of the file) come out
// as over the same book built in memory: totals of the same length take the old one's place, the
// others take the record apart, and the book saved afterwards holds the new totals.
TEST_F(DataFileTest, RunningTotalsOverABookAsReadAreThoseOfTheBookBuiltInMemory) {
  // The rows build on each other, as a total is the one before plus the row's distance: 10.00,
  // then 12.50 after 2.5, and still 12.50 after an empty distance. A row moved or added changes
  // the totals below it.
  const struct {
    const char* distance;
    const char* storedTotal;
    const char* total;
  } cases[] = {
      {"10.00", "0.00", "10.00"},                 // a longer total
      {"2.5", "99.99", "12.50"},                  // the same length
      {"", "12.50", "12.50"},                     // no distance; the total already right
      {"1,000", "", "1,012.50"},                  // no total yet
      {"12km", "1,012.51", "1,012.50"},           // no number counts 0
      {"-5", "1,012.50", "1,007.50"},             // negative, as a file may hold it
      {"2,000,000", "9.00", "1,001,007.49"},      // above the cap counts 999,999.99
      {"0.005", "1,001,007.49", "1,001,007.50"},  // rounded to the cent
      {" 1e2 ", "5,000,000.00", "1,001,107.50"},  // the general reading of a number
  };
  // Beyond that, enough capped trips to take the total past 32 bits of cents.
  constexpr int kCappedTrips = 21;
  // Takes the way of adding as a parameter, so that the collection in memory and the book on disk
  // get the same trips in the same order.
  auto fill = [&](auto add) {
    for (const auto& c : cases) add(c.distance, c.storedTotal);
    for (int i = 0; i < kCappedTrips; ++i) add("999,999.99", "1.00");
  };
  std::vector<std::string> expected;
  for (const auto& c : cases) expected.push_back(c.total);
  // Counted in 64 bits, because the last sum does not fit a signed 32-bit number.
  for (int i = 1; i <= kCappedTrips; ++i)
    expected.push_back(CentsToAmount(100110750 + std::int64_t{99999999} * i));
  // In cents 2,200,110,729, above 2,147,483,647. Twenty capped trips would reach only
  // 2,100,110,730, so the twenty-first is the one that crosses the limit.
  EXPECT_EQ(expected.back(), "22,001,107.29");

  auto totals = [](RecordCollection& records) {
    std::vector<std::string> column;
    for (int i = 0; i < records.count(); ++i)
      column.push_back(std::string(records.record(i).text(kTripTotal)));
    return column;
  };
  auto trip = [](const char* distance, const char* total) {
    auto record = std::make_unique<BookRecord>(kTripFieldCount);
    // The trips share one date, so the expected column only comes out if entries with equal dates
    // keep the order in which they were added.
    for (const char* text : {"1998/01/01", "T", "", distance, total}) record->appendField(text);
    return record;
  };
  RecordCollection built;
  fill([&](const char* distance, const char* total) {
    built.addRecord(trip(distance, total), kTripFieldCount);
  });
  {
    // Saved with the stored totals, not the right ones, so that the totals are then computed over
    // texts as read from a file.
    auto book = Book();  // a new book, never loaded
    fill([&](const char* distance, const char* total) { book->addRecord(trip(distance, total)); });
    ASSERT_EQ(book->save(), SaveOutcome::Saved);
  }
  ComputeRunningTotals(built, kTripDistance, kTripTotal);
  EXPECT_EQ(totals(built), expected);
  {
    auto book = Loaded();
    ComputeRunningTotals(book->records(), kTripDistance, kTripTotal);
    EXPECT_EQ(totals(book->records()), expected);
    ASSERT_EQ(book->save(), SaveOutcome::Saved);
  }
  // Loaded once more to show that the new totals reached the file.
  auto book = Loaded();
  EXPECT_EQ(totals(book->records()), expected);
  for (int i = 0; i < book->count(); ++i) {
    // The distances stay as they were typed, such as "12km"; only the total column is rewritten.
    EXPECT_EQ(book->recordAt(i).text(kTripDistance), built.record(i).text(kTripDistance)) << i;
  }
}

}  // namespace
// Two texts read in one walk are the texts read one by one, for a record still a slice of its
// file and for one taken apart, fields out of range and out of order included.
TEST_F(DataFileTest, TwoTextsInOneWalkAreTheTextsOneByOne) {
  {
    auto book = Book();
    // The empty category makes one record's walk cross a text of length zero.
    for (const char* category : {"Fuel", "", "Oil change"}) {
      auto record = std::make_unique<BookRecord>(kTripFieldCount);
      for (const char* text : {"1998/01/01", "T", category, "12.50", ""}) record->appendField(text);
      book->addRecord(std::move(record));
    }
    ASSERT_EQ(book->save(), SaveOutcome::Saved);
  }
  auto book = Loaded();
  // The fields run from 0 to 4. The pairs include the same field twice, one past the end, one
  // before the start and a second field that lies before the first.
  const std::pair<int, int> fields[] = {{2, 3}, {0, 4}, {3, 3}, {4, 5}, {-1, 2}, {3, 1}};
  // The slices have to be read in the first round, since fields() in the second takes each record
  // apart.
  for (int taken = 0; taken < 2; ++taken) {
    for (int i = 0; i < book->count(); ++i) {
      const BookRecord& record = book->recordAt(i);
      if (taken == 1) (void)record.fields();  // takes the slice apart
      for (const auto& [first, later] : fields) {
        const auto [a, b] = record.texts(first, later);
        EXPECT_EQ(a, record.text(first)) << i << ": " << first << ", " << later;
        EXPECT_EQ(b, record.text(later)) << i << ": " << first << ", " << later;
      }
    }
  }
}

}  // namespace core
