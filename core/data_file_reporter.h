#pragma once
// What the data file has to tell the user, and the questions it asks, handed to a reporter that
// the program gives it: the program shows them as message boxes, a fuzzer or an unattended exit
// passes them over.
#include <string>

namespace core {

// A detail that names a file holds the system's bytes of its name; a reporter that shows it as
// text converts it (platform::ShownFileName).
enum class DataFileNotice {
  CannotOpen,      // the file could not be opened: a new book is started
  OtherKind,       // detail: the identifier of the other kind of book
  DamagedHeader,   // the identifier could not be read
  DamagedRecords,  // the records could not be read whole
  WillConvert,     // two-digit years are converted
  SaveError,
  KeptAside,      // detail: the name under which a file not loaded whole is kept
  BackupKept,     // detail: the name under which the backup of a missing file is kept
  NoBackup,       // detail: the backup name, which a folder holds
  WrittenBeside,  // detail: the name under which a book that could not be saved was written
  OpenElsewhere,  // detail: the data file, locked by another copy of the program
  NoLocks,        // detail: the data file, whose file system keeps no locks
  BookFull,       // a new entry does not fit
};

enum class DataFileQuestion {
  SaveInNewFormat,          // yes: write the current format; no: keep the file as it was
  KeepOpenAfterFailedSave,  // yes: the program stays; no: it leaves
  // Not even the book beside its data file could be written. Yes: the program stays; no: it
  // leaves, and the changes are lost.
  KeepOpenWithNothingWritten,
};

class DataFileReporter {
 public:
  virtual ~DataFileReporter() = default;
  virtual void tell(DataFileNotice notice, const std::string& detail) = 0;
  virtual bool ask(DataFileQuestion question) = 0;
};

// Tells nobody and answers no: nothing is written that was not asked for.
class QuietReporter : public DataFileReporter {
 public:
  void tell(DataFileNotice, const std::string&) override {}
  bool ask(DataFileQuestion) override { return false; }
};

}  // namespace core
