#pragma once
// A book lives in one data file, read whole when it is opened and written whole when it is saved,
// with the previous version kept under the backup name (extension "$$$"). The data file's name
// holds a complete book at every instant: the new book is written whole beside it and renamed
// over it, after the old one got its second name as the backup. Files that a save would replace
// without their content having been read (damaged, of another kind, unreadable, the backup of a
// missing file) are first kept under names that saves never use. Only a file can hold a book: a
// folder (or anything else) at the data file's name is left as it is, and no book is saved there.
#include <array>
#include <cstdint>
#include <string>

#include "core/data_file_reporter.h"
#include "core/hidden_list.h"
#include "core/record_collection.h"
#include "platform/os/file.h"
#include "platform/os/file_lock.h"

namespace core {

using ReservedBlock = std::array<std::uint8_t, 10>;

enum class LoadOutcome {
  Loaded,
  Missing,        // no such file: a new, empty book under that name
  Unreadable,     // the file exists but cannot be read: an empty book, the file kept at the save;
                  // a folder at the name fails the load and every save
  Damaged,        // the identifier or the records could not be read: what was read, file kept
  OtherKind,      // another program's book: an empty book, the file kept at the save
  TwoDigitYears,  // an old-format book, converted on load; the save asks before writing it
  // Another copy of the program holds the book, or its lock file cannot be taken (another
  // user's, a link at its name): nothing read, nothing saved.
  OpenElsewhere,
};

enum class SaveOutcome {
  Saved,
  Declined,  // nothing written, by the user's answer (or the book is another copy's)
  Failed,    // nothing replaced: the data file holds the book as it was
};

// How the run ends: with the user at hand, or by the system (a signal, the session's end, the
// display gone), when nobody may answer.
enum class Closing { Attended, Unattended };

class DataFile {
 public:
  enum State : std::uint8_t { kIdle = 0, kLoading = 1, kSaving = 2 };

  // A book named DATA.dat in the current directory, not loaded yet. `bookKind` is the running
  // program's identifier ("Fendal Registry"); `fieldCount` the fields each record is padded to.
  DataFile(std::string bookKind, int fieldCount);

  // Names the book's file, as given, before it is loaded (a command line names its book so).
  void setFileName(const std::string& name) { fileName_ = platform::FullPath(name); }
  // Where the notices go and who answers the questions; by default nobody (QuietReporter).
  void setReporter(DataFileReporter& reporter) { reporter_ = &reporter; }
  // The records that a display filter holds out of the book: they count towards the book's size,
  // and every save returns them to it before anything is written.
  void attachHiddenList(HiddenList& hidden) { hidden_ = &hidden; }

  // Reads the file named by fileName(): the book ends empty or with what could be read.
  [[nodiscard]] LoadOutcome load();
  // The first `count` records of a large book ahead of the rest, so that they can be shown
  // before the whole book is read: read from the start of the file with nothing told, and only
  // from a book in the current format of at least kOpeningFirstFrom records whose first records
  // read cleanly. The book then holds just those records until load() reads it whole, which
  // every save does first. False, and nothing read, otherwise.
  [[nodiscard]] bool loadOpening(int count);
  // True from loadOpening until the book is read whole.
  bool openingOnly() const { return openingOnly_; }
  // Below this many records a book is read whole at once: that takes about as long as reading
  // its opening alone.
  static constexpr int kOpeningFirstFrom = 512;
  // Writes the whole book (after the new-format question, when a two-digit-year book was loaded).
  [[nodiscard]] SaveOutcome save();
  // The save at the end of the run; false when the program should stay open. Attended, a failed
  // save asks whether to stay; leaving then writes the book beside its file. Unattended, nothing
  // is asked: a book that cannot be saved (or whose new format nobody allowed) is written
  // beside its file, which stays as it was. A failed save changes nothing that a retry relies on:
  // the retry does what the first try would have done.
  [[nodiscard]] bool saveForClosing(Closing closing);
  // Switches to another file, going back to the current one when the new one cannot be loaded.
  [[nodiscard]] LoadOutcome open(const std::string& newName);
  void releaseRecords();

  State state() const { return state_; }
  const std::string& fileName() const { return fileName_; }
  const std::string& bookKind() const { return bookKind_; }
  int fieldCount() const { return fieldCount_; }
  bool conversionPending() const { return conversionPending_; }
  bool reservedBlockFirst() const { return reservedBlockFirst_; }

  RecordCollection& records();
  int count() const { return records_ ? records_->count() : 0; }
  BookRecord& recordAt(int index) { return records().record(index); }
  // Adds a record in sort order and returns its index; -1 when it was released instead (no
  // date, or the book is full, which is told).
  int addRecord(RecordPtr record);
  RecordPtr remove(int index) { return records().removeAt(index); }
  void removeAndDestroy(int index) { records().destroyAt(index); }

  // The block of ten bytes that the run keeps for every data file it reads and writes.
  static ReservedBlock& reservedBlock();
  // The backup name of a data file: its extension (everything after the first "." of the file's
  // own name) replaced by "$$$".
  static std::string BackupName(const std::string& fileName);
  // Where a book that cannot be saved in its data file is written instead.
  static std::string UnsavedName(const std::string& fileName) { return fileName + ".unsaved"; }

 private:
  std::unique_ptr<RecordCollection> readOpening(int count);
  std::unique_ptr<RecordCollection> openingIn(const std::string& head, int count, bool& cut);
  // A book whose opening alone is in is read whole before anything is written from it.
  void completeLoading();
  LoadOutcome startNewBook();
  bool lockBook();
  LoadOutcome readHeader(ObjectStream& stream);
  void loadRecords(ObjectStream& stream);
  bool writeToDisk();
  platform::ContentWriter bookWriter();
  bool writeBook(platform::File& file);
  bool backUp(const std::string& target);
  bool keepUnloadedFile(const std::string& target);
  void keepOrphanedBackup(const std::string& target);
  bool writeBeside();
  // The file that the data file's name stands for: through a link, the link's target.
  std::string target() const;

  std::string bookKind_;
  int fieldCount_;
  std::string fileName_;
  State state_ = kLoading;
  std::unique_ptr<RecordCollection> records_;
  bool conversionPending_ = false;
  bool reservedBlockFirst_ = false;
  // The file under fileName_ holds a book that was not read whole (damaged, unreadable, or of
  // another kind): a save keeps it aside before writing, so that it is never lost, and gives it
  // no place as a backup. Set until a save has put the book in its place.
  bool keepAside_ = false;
  // Where a try of the save kept that file, so that a retry after a failure keeps no second copy.
  std::string keptAs_;
  // The data file was missing while its backup exists: the next save keeps the backup aside.
  bool backupOrphaned_ = false;
  // A folder stands at the backup name; said once.
  bool noBackupTold_ = false;
  // The last load found the book locked by another copy: nothing may be saved under its name.
  bool openElsewhere_ = false;
  // The book's file system keeps no locks, so another copy could open the book as well; said once.
  bool locksKept_ = true;
  bool noLocksTold_ = false;
  bool openingOnly_ = false;
  platform::FileLock lock_;
  QuietReporter quiet_;
  DataFileReporter* reporter_ = &quiet_;
  HiddenList* hidden_ = nullptr;
};

}  // namespace core
