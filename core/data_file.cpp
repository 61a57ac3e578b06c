#include "core/data_file.h"

#include <utility>

#include "core/program_state.h"
#include "core/year2000_conversion.h"
#include "platform/os/file.h"

namespace core {
namespace {

using platform::FileKind;

constexpr std::uint16_t kHeaderMarker = 0x9412;
constexpr std::uint16_t kFormatCurrent = 0xFE20;
constexpr std::uint16_t kFormatTwoDigitYears = 0xFEEF;
constexpr std::size_t kBufferSize = 2048;
// An opening is read from the file's first bytes: a spread of records takes some 15 KB of an
// expense book and 5 KB of a trip book. The first piece is as small as that, and it grows only
// for an opening that does not fit in it, so that a small book's start takes no more memory than
// the opening needs.
constexpr std::size_t kOpeningFirstBytes = 16 << 10;
constexpr std::size_t kOpeningBytes = 64 << 10;
// Saves write in pieces this large: a whole book in a few dozen writes.
constexpr std::size_t kSaveBufferSize = 256 << 10;

// A name beside the file that saves never use: the file name with `suffix`, then with a number.
std::string UnusedKeepName(const std::string& fileName, const std::string& suffix) {
  std::string name = fileName + suffix;
  for (int n = 2; platform::KindOfFile(name) != FileKind::None; ++n)
    name = fileName + suffix + std::to_string(n);
  return name;
}

// Only a file can hold a book; where nothing is, a new one can be written.
bool HoldsFileOrNothing(const std::string& name) {
  const FileKind kind = platform::KindOfFile(name);
  return kind == FileKind::Regular || kind == FileKind::None;
}

}  // namespace

DataFile::DataFile(std::string bookKind, int fieldCount)
    : bookKind_(std::move(bookKind)),
      fieldCount_(fieldCount),
      fileName_(platform::FullPath("DATA.dat")) {}

ReservedBlock& DataFile::reservedBlock() {
  return TheProgramState().reservedBlock;
}

std::string DataFile::BackupName(const std::string& fileName) {
  std::size_t nameStart = fileName.rfind('/');
  nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
  std::size_t point = fileName.find('.', nameStart);
  if (point == std::string::npos) return fileName + ".$$$";
  return fileName.substr(0, point + 1) + "$$$";
}

RecordCollection& DataFile::records() {
  if (!records_) records_ = std::make_unique<RecordCollection>(1, 1);
  return *records_;
}

void DataFile::releaseRecords() {
  records_.reset();
}

int DataFile::addRecord(RecordPtr record) {
  const int hidden = hidden_ ? hidden_->count() : 0;
  if (record && !record->isEmpty(0) && count() + hidden >= kMaxCollectionSize) {
    reporter_->tell(DataFileNotice::BookFull, std::to_string(kMaxCollectionSize));
    return -1;
  }
  return records().addRecord(std::move(record), fieldCount_);
}

std::string DataFile::target() const {
  return platform::FollowLinks(platform::ResolveName(fileName_));
}

LoadOutcome DataFile::load() {
  state_ = kLoading;
  records_.reset();
  openingOnly_ = false;
  keepAside_ = false;
  keptAs_.clear();
  backupOrphaned_ = false;
  // A new, empty book has nothing to convert either, whatever the previous file held.
  conversionPending_ = false;
  openElsewhere_ = !lockBook();
  if (openElsewhere_) {
    reporter_->tell(DataFileNotice::OpenElsewhere, fileName_);
    records();
    return LoadOutcome::OpenElsewhere;
  }
  if (!locksKept_ && !std::exchange(noLocksTold_, true))
    reporter_->tell(DataFileNotice::NoLocks, fileName_);
  ObjectStream stream;
  if (!stream.open(fileName_, platform::OpenMode::Read, kBufferSize)) return startNewBook();
  LoadOutcome outcome = readHeader(stream);
  if (outcome == LoadOutcome::Loaded || outcome == LoadOutcome::TwoDigitYears) {
    loadRecords(stream);
    if (outcome == LoadOutcome::TwoDigitYears) {
      reporter_->tell(DataFileNotice::WillConvert, {});
      ConvertToFourDigitYears(*records_, bookKind_, fieldCount_);
    }
    if (stream.status() != stOk) {
      reporter_->tell(DataFileNotice::DamagedRecords, {});
      keepAside_ = true;
      outcome = LoadOutcome::Damaged;
    }
  }
  records();
  if (stream.status() == stOk) state_ = kIdle;
  stream.close();
  return outcome;
}

bool DataFile::loadOpening(int count) {
  DataFileReporter* reporter = std::exchange(reporter_, &quiet_);
  std::unique_ptr<RecordCollection> opening = readOpening(count);
  reporter_ = reporter;
  if (!opening) return false;
  state_ = kLoading;
  records_ = std::move(opening);
  openingOnly_ = true;
  return true;
}

// The opening's records; none when the start of the file holds anything that the load tells,
// converts or refuses, so that the load then says it at the start as always.
std::unique_ptr<RecordCollection> DataFile::readOpening(int count) {
  if (!lockBook()) return nullptr;
  platform::File file;
  if (!file.open(fileName_, platform::OpenMode::Read)) return nullptr;
  std::string head;
  for (std::size_t size = kOpeningFirstBytes; size <= kOpeningBytes; size *= 2) {
    const std::size_t had = head.size();
    head.resize(size);
    const long got = file.read(head.data() + had, size - had);
    if (got < 0) return nullptr;
    head.resize(had + static_cast<std::size_t>(got));
    bool cut = false;
    if (std::unique_ptr<RecordCollection> opening = openingIn(head, count, cut)) return opening;
    if (!cut || head.size() < size) return nullptr;  // the file has no more to give
  }
  return nullptr;
}

// The opening in the first bytes of the file; `cut` tells that they end before it does.
std::unique_ptr<RecordCollection> DataFile::openingIn(const std::string& head, int count,
                                                      bool& cut) {
  ObjectStream stream;
  stream.openBytes(head);
  if (readHeader(stream) != LoadOutcome::Loaded || stream.status() != stOk) return nullptr;
  auto opening = std::make_unique<RecordCollection>(1, 1);
  const int total = opening->loadOpening(stream, count);
  const bool large = total >= kOpeningFirstFrom && total <= kMaxCollectionSize;
  if (!large) return nullptr;
  if (stream.status() != stOk || opening->count() < count) {
    cut = stream.status() == stReadError;
    return nullptr;
  }
  return opening;
}

void DataFile::completeLoading() {
  if (openingOnly_) (void)load();  // what the rest of the file holds is told now
}

// The file could not be opened: an empty book under its name. A file that is there but cannot
// be read is kept at the save; so is the backup of a file that is missing. A folder at the name
// is the user's, not a damaged book: the load fails, and no save touches it.
LoadOutcome DataFile::startNewBook() {
  reporter_->tell(DataFileNotice::CannotOpen, {});
  records();
  const std::string file = target();
  if (!HoldsFileOrNothing(file)) return LoadOutcome::Unreadable;
  state_ = kIdle;
  if (platform::KindOfFile(file) == FileKind::Regular) {
    keepAside_ = true;
    return LoadOutcome::Unreadable;
  }
  backupOrphaned_ = platform::KindOfFile(BackupName(file)) == FileKind::Regular;
  return LoadOutcome::Missing;
}

// The lock of the book's file, kept while the book is open; false when another copy holds it.
bool DataFile::lockBook() {
  using Outcome = platform::FileLock::Outcome;
  const std::string file = target();
  if (lock_.file() == file) return true;
  platform::FileLock next;
  const Outcome outcome = next.take(file);
  if (outcome == Outcome::HeldElsewhere) return false;
  locksKept_ = outcome != Outcome::Unavailable;
  lock_ = std::move(next);  // where no lock can be had, none is held
  return true;
}

// Reads everything before the records.
LoadOutcome DataFile::readHeader(ObjectStream& stream) {
  reservedBlockFirst_ = true;
  if (stream.readWord() == kHeaderMarker) {
    stream.read(reservedBlock().data(), reservedBlock().size());
  } else {
    stream.seek(0);
  }
  std::uint16_t format = stream.readWord();
  if (format != kFormatCurrent && format != kFormatTwoDigitYears) {
    // A bare record collection: no identifier to check, the default sort key.
    stream.reset();
    stream.seek(0);
    return LoadOutcome::Loaded;
  }
  conversionPending_ = format == kFormatTwoDigitYears;
  std::string identifier = stream.readStr8();
  if (stream.status() == stOk && identifier == bookKind_) {
    BookSortKey().first = stream.readByte();
    BookSortKey().last = stream.readByte();
    return conversionPending_ ? LoadOutcome::TwoDigitYears : LoadOutcome::Loaded;
  }
  keepAside_ = true;
  if (stream.status() == stOk && !identifier.empty()) {
    reporter_->tell(DataFileNotice::OtherKind, identifier);
    return LoadOutcome::OtherKind;
  }
  reporter_->tell(DataFileNotice::DamagedHeader, {});
  return LoadOutcome::Damaged;
}

void DataFile::loadRecords(ObjectStream& stream) {
  records_ = std::make_unique<RecordCollection>(1, 1);
  records_->load(stream);
}

SaveOutcome DataFile::save() {
  completeLoading();
  if (openElsewhere_) return SaveOutcome::Declined;
  if (conversionPending_ && !reporter_->ask(DataFileQuestion::SaveInNewFormat))
    return SaveOutcome::Declined;
  if (writeToDisk()) return SaveOutcome::Saved;
  reporter_->tell(DataFileNotice::SaveError, {});
  return SaveOutcome::Failed;
}

bool DataFile::saveForClosing(Closing closing) {
  if (closing == Closing::Attended) {
    if (save() != SaveOutcome::Failed) return true;
    if (reporter_->ask(DataFileQuestion::KeepOpenAfterFailedSave)) return false;
    if (writeBeside()) {
      reporter_->tell(DataFileNotice::WrittenBeside, UnsavedName(target()));
      return true;
    }
    // Leaving now would lose the changes without a word: the user is told and asked again.
    return !reporter_->ask(DataFileQuestion::KeepOpenWithNothingWritten);
  }
  // Nobody answers: no box is shown, and a book in the old format keeps its file as it was.
  DataFileReporter* reporter = std::exchange(reporter_, &quiet_);
  completeLoading();
  const bool saved = !openElsewhere_ && !conversionPending_ && writeToDisk();
  if (!saved && !openElsewhere_) (void)writeBeside();  // nothing more can be done unattended
  reporter_ = reporter;
  return true;
}

// The save proper: the hidden records back into the book, files that must not be replaced kept
// aside, stale temporaries of a stopped run removed; the book written whole beside the data file,
// the old one given the backup name, the new one renamed over it, the folder flushed. What a
// failure leaves behind (a file kept aside, a backup kept) is found again by the retry.
bool DataFile::writeToDisk() {
  completeLoading();
  state_ = kSaving;
  if (hidden_) hidden_->returnAll(records());
  const std::string file = target();
  if (!HoldsFileOrNothing(file) || !keepUnloadedFile(file)) return false;
  keepOrphanedBackup(file);
  platform::RemoveStaleTemporaries(file);
  platform::RemoveStaleTemporaries(BackupName(file));
  std::string temporary;
  // A file kept aside is no version of this book: the backup keeps the last one that was.
  const bool replaced = platform::WriteBeside(file, bookWriter(), temporary) &&
                        (keepAside_ || backUp(file)) && platform::RenameFile(temporary, file);
  if (!replaced) {
    if (!temporary.empty()) (void)platform::DeleteFile(temporary);  // else the next save removes it
    return false;
  }
  if (!platform::FlushFolderOf(file)) return false;
  // Only a save that is whole changes what the next one does.
  keepAside_ = false;
  keptAs_.clear();
  conversionPending_ = false;  // the file now holds the new format
  state_ = kIdle;
  return true;
}

// Writes the book straight into the file it is given, through one large buffer.
platform::ContentWriter DataFile::bookWriter() {
  return [this](platform::File& file) { return writeBook(file); };
}

bool DataFile::writeBook(platform::File& file) {
  ObjectStream stream;
  stream.writeInto(file, kSaveBufferSize);
  if (reservedBlockFirst_) {
    stream.writeWord(kHeaderMarker);
    stream.write(reservedBlock().data(), reservedBlock().size());
  }
  stream.writeWord(kFormatCurrent);
  stream.writeStr8(bookKind_);
  stream.writeByte(BookSortKey().first);
  stream.writeByte(BookSortKey().last);
  records().store(stream);
  if (!reservedBlockFirst_) {
    stream.writeWord(kHeaderMarker);
    stream.write(reservedBlock().data(), reservedBlock().size());
  }
  stream.close();
  return stream.status() == stOk;
}

// The old book gets the backup name as a second name where the file system has hard links, as a
// complete copy where it has not; the data file's own name is never taken away from it, and the
// backup name holds the earlier backup until the new one replaces it.
bool DataFile::backUp(const std::string& file) {
  if (platform::KindOfFile(file) == FileKind::None) return true;  // a new book
  const std::string backup = BackupName(file);
  if (platform::KindOfFile(backup) == FileKind::Folder) {
    if (!std::exchange(noBackupTold_, true)) reporter_->tell(DataFileNotice::NoBackup, backup);
    return true;
  }
  return platform::LinkFileOver(file, backup) || platform::CopyFile(file, backup);
}

// A file that was not read whole gets a name of its own before the book replaces it; false when
// it could not be kept, and so must not be replaced. A retry finds it where a failed try kept it.
bool DataFile::keepUnloadedFile(const std::string& file) {
  if (!keepAside_) return true;
  if (!keptAs_.empty() && platform::KindOfFile(keptAs_) != FileKind::None) return true;
  if (platform::KindOfFile(file) == FileKind::None) return true;
  const std::string kept = UnusedKeepName(file, ".bad");
  // A second name or a copy leaves the data file's name in place; a file that cannot be read or
  // linked can only be moved.
  if (!platform::LinkFile(file, kept) && !platform::CopyFile(file, kept) &&
      !platform::RenameFile(file, kept)) {
    return false;
  }
  keptAs_ = kept;
  reporter_->tell(DataFileNotice::KeptAside, kept);
  return true;
}

void DataFile::keepOrphanedBackup(const std::string& file) {
  if (!backupOrphaned_) return;
  const std::string backup = BackupName(file);
  const std::string kept = UnusedKeepName(backup, ".kept");
  if (platform::KindOfFile(file) != FileKind::None || !platform::RenameFile(backup, kept)) return;
  backupOrphaned_ = false;
  reporter_->tell(DataFileNotice::BackupKept, kept);
}

// The book beside its data file, which stays as it is.
bool DataFile::writeBeside() {
  completeLoading();
  if (hidden_) hidden_->returnAll(records());
  return platform::WriteWholeFile(UnsavedName(target()), bookWriter());
}

LoadOutcome DataFile::open(const std::string& newName) {
  std::string previous = fileName_;
  // The file's own name is upper-cased; its folders are the host's and keep their spelling.
  fileName_ = newName;
  for (std::size_t i = fileName_.rfind('/') + 1; i < fileName_.size(); ++i) {
    char& c = fileName_[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  const LoadOutcome outcome = load();
  if (state_ != kIdle) {
    fileName_ = previous;
    (void)load();  // what the previous file says was told as it loaded
  }
  return outcome;
}

}  // namespace core
