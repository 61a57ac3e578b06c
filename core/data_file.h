#pragma once
// A book lives in one data file, read whole when it is opened and written whole when it is saved,
// with the previous version kept under the backup name (extension "$$$").
#include <array>
#include <cstdint>
#include <string>

#include "core/record_collection.h"

namespace platform {
class Window;
}

namespace core {

using ReservedBlock = std::array<std::uint8_t, 10>;

class DataFile {
 public:
  enum State : std::uint8_t { kIdle = 0, kLoading = 1, kSaving = 2 };

  // A book named DATA.dat in the current directory, not loaded yet. `bookKind` is the running
  // program's identifier ("Fendal Registry"); `fieldCount` the fields each record is padded to.
  DataFile(std::string bookKind, int fieldCount);

  // The window that owns the messages that name it as their owner.
  void setOwner(platform::Window* owner) { owner_ = owner; }

  // Reads the file named by fileName(); never fails: the book ends empty or with what could be read.
  void load();
  // Writes the whole book (after the new-format question, when a two-digit-year book was loaded).
  void save();
  // Switches to another file, going back to the current one when the new one cannot be loaded.
  void open(const std::string& newName);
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
  int addRecord(RecordPtr record) { return records().addRecord(std::move(record), fieldCount_); }
  RecordPtr remove(int index) { return records().removeAt(index); }
  void removeAndDestroy(int index) { records().destroyAt(index); }

  // The block of ten bytes that the run keeps for every data file it reads and writes.
  static ReservedBlock& reservedBlock();
  // The backup name of a data file: its extension (everything after the first "." of the file's
  // own name) replaced by "$$$".
  static std::string BackupName(const std::string& fileName);

 private:
  bool readHeader(ObjectStream& stream, bool& checkPassed);
  void loadRecords(ObjectStream& stream);
  bool writeBook(const std::string& name);
  void writeHeader(ObjectStream& stream) const;
  void keepUnloadedFile();

  std::string bookKind_;
  int fieldCount_;
  std::string fileName_;
  State state_ = kLoading;
  std::unique_ptr<RecordCollection> records_;
  bool conversionPending_ = false;
  bool reservedBlockFirst_ = false;
  // The file under fileName_ holds a book that was not read whole (damaged, or of another kind):
  // the next save moves it aside before writing, so that it is never lost.
  bool keepAside_ = false;
  platform::Window* owner_ = nullptr;
};

}  // namespace core
