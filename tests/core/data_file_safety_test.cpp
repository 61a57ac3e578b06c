// The save and the load in the file system's hard situations: every case leaves a complete book
// under the data file's name and every earlier copy somewhere in the folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "core/data_file_messages.h"
#include "core/hidden_list.h"
#include "platform/testing/testing.h"
#include "tests/core/data_file_fixture.h"
#include "tests/support/other_process_lock.h"

namespace core {
namespace {

namespace fs = std::filesystem;
namespace faults = platform::testing;
namespace text = data_file_messages;
using platform::Answer;
using platform::testing::Script;
using testsupport::Hex;

// The book on disk before the run (one entry), and the one before it (none).
const std::string kOld = Bytes({kReserved, "20 FE", kIdentity, kOneRecordBook});
const std::string kOlder = Bytes({kReserved, "20 FE", kIdentity, kEmptyBook});

// The date is the record's only field, so a test can spot an added entry by that text alone.
std::unique_ptr<BookRecord> Entry(const char* date) {
  auto record = std::make_unique<BookRecord>(1);
  record->appendField(date);
  return record;
}

// Files named as the save names its temporaries, beside the data file and its backup.
int Temporaries(const fs::path& folder) {
  int found = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // Counts a name only when exactly six characters follow the infix: in DATA.dat.~new123456 it
    // starts at 8, and 8 + 5 + 6 is the length, 19. The bare DATA.dat.~new is not counted, so the
    // link that one case puts there does not upset the zero expected at the end.
    const std::size_t infix = name.find(".~new");
    if (infix != std::string::npos && name.size() == infix + 5 + 6) ++found;
  }
  return found;
}

// A message box the save is expected to show. The caption only serves to script the answer; the
// comparison afterwards is by text.
struct Box {
  std::string text;
  const char* caption;
};

// The permission bits without the file type, for the file behind a link if the name is one. When
// stat fails, the zeroed struct gives 0, which matches no mode expected here.
mode_t ModeOf(const std::string& name) {
  struct stat st {};
  ::stat(name.c_str(), &st);
  return st.st_mode & 0777;
}

// Looks at the disk through a second DataFile, so that the checks judge what was written and not
// what the saving book still holds in memory.
class DataFileSafetyTest : public DataFileTest {
 public:
  // The number of entries that a fresh load finds; -1 when it finds no sound book.
  int Reloaded() {
    DataFile book(kFendal, 1);  // it tells nobody
    return book.load() == LoadOutcome::Loaded ? book.count() : -1;
  }
};

TEST_F(DataFileSafetyTest, FileSystemSituations) {
  struct Case {
    const char* what;
    std::function<void(DataFileSafetyTest&)> before;  // files and faults before the load
    std::function<void(DataFileSafetyTest&)> afterLoad;
    LoadOutcome load;
    SaveOutcome save;
    // What the save tells, beside the missing-file warning of the load.
    std::function<std::vector<Box>(DataFileSafetyTest&)> boxes;
    std::function<void(DataFileSafetyTest&)> check;
  };
  const auto none = [](auto&) { return std::vector<Box>{}; };
  const auto saveError = [](auto&) { return std::vector<Box>{{text::kSaveError, "ERROR"}}; };
  const auto unchanged = [](auto& t) {
    EXPECT_EQ(t.folder.read("DATA.dat"), kOld);
    EXPECT_EQ(t.folder.read("DATA.$$$"), kOlder);
  };
  const Case cases[] = {
      {"no hard links (FAT)",
       [](auto& t) {
         faults::SimulateNoHardLinks(true);
         (void)t;
       },
       {},
       LoadOutcome::Loaded,
       SaveOutcome::Saved,
       none,
       [](auto& t) {
         EXPECT_EQ(t.folder.read("DATA.$$$"), kOld);
         EXPECT_EQ(t.Reloaded(), 2);
       }},
      {"FAT through FUSE: no hard links, modes or owners",
       [](auto& t) {
         faults::SimulateNoHardLinks(true);
         faults::SimulateRefusedModes(ENOSYS);
         (void)t;
       },
       {},
       LoadOutcome::Loaded,
       SaveOutcome::Saved,
       none,
       [](auto& t) {
         EXPECT_EQ(t.folder.read("DATA.$$$"), kOld);
         EXPECT_EQ(t.Reloaded(), 2);
       }},
      {"data file missing, backup present",
       [](auto& t) { fs::remove(t.folder.file("DATA.dat")); },
       {},
       LoadOutcome::Missing,
       SaveOutcome::Saved,
       [](auto& t) {
         return std::vector<Box>{
             {text::kBackupKeptBefore + t.folder.file("DATA.$$$.kept") + ".", "INFO"}};
       },
       [](auto& t) {
         EXPECT_EQ(t.folder.read("DATA.$$$.kept"), kOlder);
         EXPECT_EQ(t.Reloaded(), 1);
       }},
      {"data file unreadable",
       [](auto& t) { faults::SimulateUnreadableFile(t.folder.file("DATA.dat")); },
       [](auto&) { faults::ClearFileFaults(); }, LoadOutcome::Unreadable, SaveOutcome::Saved,
       [](auto& t) {
         return std::vector<Box>{{text::kKeptBefore + t.folder.file("DATA.dat.bad") + ".", "INFO"}};
       },
       [](auto& t) {
         EXPECT_EQ(t.folder.read("DATA.dat.bad"), kOld);
         EXPECT_EQ(t.folder.read("DATA.$$$"), kOlder);  // the last version of this book
         EXPECT_EQ(t.Reloaded(), 1);
       }},
      {"book behind a link",
       [](auto& t) {
         fs::create_directory(t.folder.path() / "synced");
         fs::rename(t.folder.path() / "DATA.dat", t.folder.path() / "synced" / "CARS.dat");
         fs::create_symlink("synced/CARS.dat", t.folder.path() / "DATA.dat");
       },
       {},
       LoadOutcome::Loaded,
       SaveOutcome::Saved,
       none,
       [](auto& t) {
         EXPECT_TRUE(fs::is_symlink(t.folder.path() / "DATA.dat"));
         EXPECT_EQ(t.folder.read("synced/CARS.$$$"), kOld);
         EXPECT_EQ(t.Reloaded(), 2);
       }},
      {"planted and stale temporaries",
       [](auto& t) {
         t.folder.write("victim", "precious");
         fs::create_symlink(t.folder.file("victim"), t.folder.path() / "DATA.dat.~new");
         fs::create_symlink(t.folder.file("victim"), t.folder.path() / "DATA.dat.~newabcdef");
         t.folder.write("DATA.dat.~new123456", "half a book");
       },
       {},
       LoadOutcome::Loaded,
       SaveOutcome::Saved,
       none,
       [](auto& t) {
         EXPECT_EQ(t.folder.read("victim"), "precious");
         EXPECT_FALSE(fs::exists(fs::symlink_status(t.folder.path() / "DATA.dat.~newabcdef")));
         EXPECT_FALSE(t.folder.exists("DATA.dat.~new123456"));
         EXPECT_FALSE(fs::is_symlink(t.folder.path() / "DATA.dat"));
         EXPECT_EQ(t.Reloaded(), 2);
       }},
      {"full disk",
       {},
       [](auto&) { faults::SimulateFullDisk(true); },
       LoadOutcome::Loaded,
       SaveOutcome::Failed,
       saveError,
       unchanged},
      {"read-only folder",
       {},
       [](auto&) { faults::SimulateReadOnlyFolders(true); },
       LoadOutcome::Loaded,
       SaveOutcome::Failed,
       saveError,
       unchanged},
      {"backup name held by a folder",
       [](auto& t) {
         fs::remove(t.folder.path() / "DATA.$$$");
         fs::create_directory(t.folder.path() / "DATA.$$$");
       },
       {},
       LoadOutcome::Loaded,
       SaveOutcome::Saved,
       [](auto& t) {
         return std::vector<Box>{
             {text::kNoBackupBefore + t.folder.file("DATA.$$$") + ".", "WARNING"}};
       },
       [](auto& t) { EXPECT_EQ(t.Reloaded(), 2); }},
      {"a folder at the data file's name",
       [](auto& t) {
         fs::remove(t.folder.path() / "DATA.dat");
         fs::create_directory(t.folder.path() / "DATA.dat");
         t.folder.write("DATA.dat/letters.txt", "the user's own");
       },
       {},
       LoadOutcome::Unreadable,
       SaveOutcome::Failed,
       saveError,
       [](auto& t) {
         EXPECT_EQ(t.folder.read("DATA.dat/letters.txt"), "the user's own");
         EXPECT_FALSE(t.folder.exists("DATA.dat.bad"));
         EXPECT_EQ(t.folder.read("DATA.$$$"), kOlder);
       }},
      {"private book, no hard links",
       [](auto& t) {
         fs::permissions(t.folder.path() / "DATA.dat",
                         fs::perms::owner_read | fs::perms::owner_write);
         faults::SimulateNoHardLinks(true);
       },
       {},
       LoadOutcome::Loaded,
       SaveOutcome::Saved,
       none,
       [](auto& t) {
         EXPECT_EQ(ModeOf(t.folder.file("DATA.dat")), 0600u);
         EXPECT_EQ(ModeOf(t.folder.file("DATA.$$$")), 0600u);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry.path());
    SetUp();
    folder.write("DATA.dat", kOld);
    folder.write("DATA.$$$", kOlder);
    if (c.before) c.before(*this);
    {
      Script script;
      script.answer(text::kCannotOpen, "WARNING", Answer::Ok);
      const std::vector<Box> expected = c.boxes(*this);
      for (const Box& box : expected) script.answer(box.text, box.caption, Answer::Ok);
      auto book = Loaded();
      EXPECT_EQ(loaded_, c.load);
      if (c.afterLoad) c.afterLoad(*this);
      EXPECT_GE(book->addRecord(Entry("2000/01/01")), 0);
      const std::size_t before = script.boxes().size();
      EXPECT_EQ(book->save(), c.save);
      faults::ClearFileFaults();
      ASSERT_EQ(script.boxes().size() - before, expected.size());
      for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(script.boxes()[before + i].text, expected[i].text);
    }
    EXPECT_EQ(Temporaries(folder.path()), 0);
    c.check(*this);
  }
}

// A save stopped dead after each of its steps, on a file system without hard links: the data
// file's name always holds the old book or the new one, and the next run saves cleanly.
TEST_F(DataFileSafetyTest, ASaveStoppedAtAnyStepLosesNothing) {
  // Filled only by the round whose save completes, which also ends the loop. The stopped rounds
  // have no new book to compare with, so the entry count judges them.
  std::string saved;
  int steps = 0;
  for (int stop = 0;; ++stop) {
    SCOPED_TRACE(stop);
    folder.write("DATA.dat", kOld);
    folder.write("DATA.$$$", kOlder);
    // Set again in each round, since ClearFileFaults below ends it together with the stop.
    faults::SimulateNoHardLinks(true);
    {
      Script script;
      script.answer(text::kSaveError, "ERROR", Answer::Ok);
      auto book = Loaded();
      ASSERT_GE(book->addRecord(Entry("2000/01/01")), 0);
      // Set after the load and the added entry, so that the stop falls within the save.
      faults::StopAfterSteps(stop);
      const bool completed = book->save() == SaveOutcome::Saved;
      steps = faults::StepsTaken();
      faults::ClearFileFaults();
      if (completed) saved = folder.read("DATA.dat");
    }
    const std::string now = folder.read("DATA.dat");
    EXPECT_TRUE(now == kOld || now == saved || stop < steps) << "incomplete book";
    // One entry is the old book, two are the new one; a torn file would give -1.
    const int entries = Reloaded();
    EXPECT_TRUE(entries == 1 || entries == 2) << entries;
    // The backup holds one of the two earlier books.
    const std::string backup = folder.read("DATA.$$$");
    EXPECT_TRUE(backup == kOld || backup == kOlder);
    {
      Script script;
      // The next run, with the faults off, loads what the stopped save left and has to clear away
      // its temporary file as well.
      EXPECT_EQ(Loaded()->save(), SaveOutcome::Saved);
    }
    EXPECT_EQ(Temporaries(folder.path()), 0);
    if (!saved.empty()) break;
  }
  EXPECT_GT(steps, 4);  // created, written, flushed, backup copied, renamed, folder flushed
}

// A damaged book whose whole version is its backup: a save that fails at any of its steps, and
// then the retry, keep the damaged file aside once and leave the backup as it was.
TEST_F(DataFileSafetyTest, ARetryKeepsTheBackupOfADamagedBook) {
  {
    Script script;
    script.answer(text::kCannotOpen, "WARNING", Answer::Ok);
    auto book = Loaded();
    for (const char* date : {"1998/01/01", "1999/01/01", "2000/01/01"})
      ASSERT_GE(book->addRecord(Entry(date)), 0);
    ASSERT_EQ(book->save(), SaveOutcome::Saved);
  }
  const std::string whole = folder.read("DATA.dat");
  // The third entry cut short (a new book keeps its reserved block at the end).
  const std::string damaged = whole.substr(0, whole.size() - 12 - 4);
  const std::string bad = folder.file("DATA.dat.bad");
  for (const bool hardLinks : {true, false}) {
    for (int stop = 0;; ++stop) {
      SCOPED_TRACE(std::string(hardLinks ? "hard links, " : "no hard links, ") + "stopped after " +
                   std::to_string(stop));
      for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry.path());
      folder.write("DATA.dat", damaged);
      folder.write("DATA.$$$", whole);
      Script script;
      script.answer(text::kCorrupted, "ERROR", Answer::Ok)
          .answer(text::kKeptBefore + bad + ".", "INFO", Answer::Ok)
          .answer(text::kSaveError, "ERROR", Answer::Ok);
      auto book = Loaded();
      ASSERT_EQ(loaded_, LoadOutcome::Damaged);
      ASSERT_EQ(book->count(), 2);
      faults::SimulateNoHardLinks(!hardLinks);
      faults::StopAfterSteps(stop);
      const bool firstTrySaved = book->save() == SaveOutcome::Saved;
      faults::StopAfterSteps(-1);
      if (!firstTrySaved) {
        EXPECT_EQ(book->save(), SaveOutcome::Saved);
      }
      faults::ClearFileFaults();
      EXPECT_EQ(folder.read("DATA.$$$"), whole);
      EXPECT_EQ(folder.read("DATA.dat.bad"), damaged);
      EXPECT_FALSE(folder.exists("DATA.dat.bad2"));
      EXPECT_EQ(Reloaded(), 2);
      const auto kept = std::count_if(script.boxes().begin(), script.boxes().end(),
                                      [](const auto& box) { return box.caption == "INFO"; });
      EXPECT_EQ(kept, 1);
      if (firstTrySaved) break;
    }
  }
}

TEST_F(DataFileSafetyTest, ADirectSaveWritesTheHiddenEntriesToo) {
  folder.write("DATA.dat", kOld);
  Script script;
  auto book = Loaded();
  for (const char* date : {"1999/01/01", "2000/01/01", "2001/01/01", "2002/01/01", "2003/01/01"})
    book->addRecord(Entry(date));
  HiddenList hidden;
  book->attachHiddenList(hidden);
  // The predicate picks the entries that stay in view. Of the six dates, 1998/02/01 and 1999/01/01
  // sort below "2000", so two stay and four are held in the hidden list.
  hidden.hide(book->records(), [](const BookRecord& r) { return r.field(0) < "2000"; });
  ASSERT_EQ(book->count(), 2);
  EXPECT_EQ(book->save(), SaveOutcome::Saved);
  // The save has brought the four held entries back into the collection.
  EXPECT_EQ(book->count(), 6);
  EXPECT_EQ(Reloaded(), 6);
}

TEST_F(DataFileSafetyTest, AFullBookRefusesNewEntriesAndKeepsTheRest) {
  Script script;
  script.answer(text::kCannotOpen, "WARNING", Answer::Ok);
  auto book = Loaded();
  HiddenList hidden;
  book->attachHiddenList(hidden);
  for (int i = 0; i < kMaxCollectionSize; ++i) ASSERT_GE(book->addRecord(Entry("1998/01/01")), 0);
  const std::string full =
      text::kBookFullBefore + std::to_string(kMaxCollectionSize) + text::kBookFullAfter;
  script.answer(full, "WARNING", Answer::Ok);
  // Entries held out of view by a filter count too.
  hidden.hide(book->records(), [](const BookRecord& r) { return r.sequence() % 2 == 0; });
  // The filter has taken entries out of the collection, so its own count is below the limit; the
  // refusal has to add those in the attached hidden list.
  EXPECT_EQ(book->addRecord(Entry("2000/01/01")), -1);
  ASSERT_EQ(script.boxes().size(), 2u);
  EXPECT_EQ(script.boxes()[1].text, full);
  EXPECT_EQ(book->addRecord(nullptr), -1);  // nothing to add: nothing told
  EXPECT_EQ(script.boxes().size(), 2u);
  EXPECT_EQ(book->save(), SaveOutcome::Saved);
  EXPECT_EQ(Reloaded(), kMaxCollectionSize);
}

// Collections nested 50,000 deep, as a hostile file holds them: damage, not a crash.
TEST_F(DataFileSafetyTest, DeepNestingIsDamage) {
  std::string nested;
  // Eight bytes open one more level: a count of one and the type word 08 27 of another collection.
  // Nothing closes a level, so a reader that called itself for each one without a bound could run
  // out of stack.
  for (int i = 0; i < 50000; ++i) nested += Hex("01 00 01 00 01 00 08 27");
  folder.write("DATA.dat", Bytes({"20 FE", kIdentity}) + nested);
  Script script;
  script.answer(text::kCorrupted, "ERROR", Answer::Ok)
      .answer(text::kKeptBefore + folder.file("DATA.dat.bad") + ".", "INFO", Answer::Ok);
  auto book = Loaded();
  EXPECT_EQ(loaded_, LoadOutcome::Damaged);
  EXPECT_EQ(book->count(), 0);
  EXPECT_EQ(book->save(), SaveOutcome::Saved);
  // The format word and the identity take 2 + 18 bytes and the nesting 50,000 times 8, so the copy
  // set aside is the whole file, 400,020 bytes.
  EXPECT_EQ(folder.read("DATA.dat.bad").size(), 20u + nested.size());
}

// Another process holds the book: it is neither read nor written, and Load goes back.
TEST_F(DataFileSafetyTest, ABookOpenElsewhereIsLeftAlone) {
  folder.write("DATA.dat", kOld);
  folder.write("OTHER.DAT", kOld);
  testsupport::OtherProcessLock other(folder.file("OTHER.DAT"));
  ASSERT_TRUE(other.held());
  {
    Script script;
    const std::string elsewhere =
        text::kOpenElsewhereBefore + folder.file("OTHER.DAT") + text::kOpenElsewhereAfter;
    script.answer(elsewhere, "INFO", Answer::Ok);
    auto book = Loaded();
    EXPECT_EQ(book->open(folder.file("other.dat")), LoadOutcome::OpenElsewhere);
    EXPECT_EQ(book->fileName(), folder.file("DATA.dat"));
    EXPECT_EQ(book->count(), 1);
    auto second = Book();
    EXPECT_EQ(second->load(), LoadOutcome::Loaded);  // the locks of one process share the book
    EXPECT_EQ(second->open(folder.file("OTHER.DAT")), LoadOutcome::OpenElsewhere);
  }
  // Closed, this process's books take their lock files with them; the other's stays.
  EXPECT_FALSE(folder.exists("DATA.dat.~lock"));
  EXPECT_TRUE(folder.exists("OTHER.DAT.~lock"));
}

// A link planted at the lock file's name, as another user of a shared folder may plant one,
// holds the book as another copy would: it is neither read nor written, and the link stays.
TEST_F(DataFileSafetyTest, ALockThatCannotBeTakenKeepsTheBookClosed) {
  folder.write("DATA.dat", kOld);
  fs::create_symlink(folder.file("elsewhere"), folder.path() / "DATA.dat.~lock");
  {
    Script script;
    script.answer(text::kOpenElsewhereBefore + folder.file("DATA.dat") + text::kOpenElsewhereAfter,
                  "INFO", Answer::Ok);
    auto book = Loaded();
    EXPECT_EQ(loaded_, LoadOutcome::OpenElsewhere);
    EXPECT_EQ(book->count(), 0);
    EXPECT_EQ(book->save(), SaveOutcome::Declined);
  }
  EXPECT_EQ(folder.read("DATA.dat"), kOld);
  EXPECT_FALSE(folder.exists("DATA.$$$"));
  EXPECT_TRUE(fs::is_symlink(folder.path() / "DATA.dat.~lock"));
}

// Where the disk keeps no locks the book opens and saves, and the user hears of it once.
TEST_F(DataFileSafetyTest, ADiskWithoutLocksIsToldOnce) {
  folder.write("DATA.dat", kOld);
  folder.write("OTHER.DAT", kOld);
  faults::SimulateNoFileLocks(true);
  {
    Script script;
    script.answer(text::kNoLocksBefore + folder.file("DATA.dat") + text::kNoLocksAfter, "WARNING",
                  Answer::Ok);
    auto book = Loaded();
    EXPECT_EQ(loaded_, LoadOutcome::Loaded);
    EXPECT_EQ(book->open(folder.file("OTHER.DAT")), LoadOutcome::Loaded);
    EXPECT_EQ(book->save(), SaveOutcome::Saved);
    EXPECT_EQ(script.boxes().size(), 1u);
  }
  faults::SimulateNoFileLocks(false);
  EXPECT_EQ(Reloaded(), 1);
}

TEST_F(DataFileSafetyTest, ClosingKeepsABookThatCannotBeSaved) {
  struct Case {
    const char* what;
    Closing closing;
    bool readOnlyFolder;  // else only the rename over the data file fails
    Answer keepOpen;
    Answer keepOpenWithNothingWritten;
    bool closes;
    bool unsaved;  // the book written beside its data file
  } cases[] = {
      {"attended, the user stays", Closing::Attended, false, Answer::Yes, Answer::No, false, false},
      {"attended, the user leaves", Closing::Attended, false, Answer::No, Answer::No, true, true},
      {"unattended", Closing::Unattended, false, Answer::No, Answer::No, true, true},
      {"nothing written, the user stays after all", Closing::Attended, true, Answer::No,
       Answer::Yes, false, false},
      {"nothing written, the user leaves", Closing::Attended, true, Answer::No, Answer::No, true,
       false},
      {"nothing written, unattended", Closing::Unattended, true, Answer::No, Answer::No, true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.write("DATA.dat", kOld);
    std::filesystem::remove(folder.path() / "DATA.dat.unsaved");
    Script script;
    script.answer(text::kSaveError, "ERROR", Answer::Ok)
        .answer(text::kKeepOpen, text::kKeepOpenCaption, c.keepOpen)
        .answer(text::kWrittenBefore + folder.file("DATA.dat.unsaved") + ".", "INFO", Answer::Ok)
        .answer(text::kKeepOpenNothingWritten, text::kKeepOpenCaption,
                c.keepOpenWithNothingWritten);
    auto book = Loaded();
    ASSERT_GE(book->addRecord(Entry("2000/01/01")), 0);
    if (c.readOnlyFolder) {
      faults::SimulateReadOnlyFolders(true);
    } else {
      faults::FailNthRename(2);  // after the backup's, the new book's rename over the data file
    }
    EXPECT_EQ(book->saveForClosing(c.closing), c.closes);
    faults::ClearFileFaults();
    EXPECT_EQ(folder.read("DATA.dat"), kOld);
    EXPECT_EQ(folder.exists("DATA.dat.unsaved"), c.unsaved);
    if (c.unsaved) {
      EXPECT_NE(folder.read("DATA.dat.unsaved").find("2000/01/01"), std::string::npos);
    }
    EXPECT_EQ(script.boxes().empty(), c.closing == Closing::Unattended);
    // What was said last: where the book went, or that it went nowhere.
    if (c.closing == Closing::Attended && c.keepOpen == Answer::No) {
      EXPECT_EQ(script.boxes().back().text,
                c.unsaved ? text::kWrittenBefore + folder.file("DATA.dat.unsaved") + "."
                          : std::string(text::kKeepOpenNothingWritten));
    }
  }
}

// Unattended, nobody allows the new format: the old file stays, the converted book goes beside.
TEST_F(DataFileSafetyTest, AnUnattendedCloseKeepsAnOldFormatFile) {
  // The format word EF FE, in place of 20 FE, marks two-digit years. The one field holds the eight
  // characters 94/02/01.
  const std::string old =
      Bytes({kReserved, "EF FE", kIdentity,
             "01 00 01 00 01 00 07 27 01 00 01 00 01 00 08 00 39 34 2F 30 32 2F 30 31 01"});
  folder.write("DATA.dat", old);
  Script script;
  script.answer(text::kWillConvert, text::kConvertCaption, Answer::Ok);
  auto book = Loaded();
  EXPECT_TRUE(book->saveForClosing(Closing::Unattended));
  EXPECT_EQ(folder.read("DATA.dat"), old);
  EXPECT_NE(folder.read("DATA.dat.unsaved").find("1994/02/01"), std::string::npos);
  // The one box is the load's notice; the close has asked nothing.
  EXPECT_EQ(script.boxes().size(), 1u);
}

}  // namespace
}  // namespace core
