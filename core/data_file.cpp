#include "core/data_file.h"

#include "core/data_file_messages.h"
#include "core/year2000_conversion.h"
#include "platform/file.h"
#include "platform/message_box.h"

namespace core {
namespace {

namespace text = data_file_messages;
using platform::Buttons;
using platform::Icon;

constexpr std::uint16_t kHeaderMarker = 0x9412;
constexpr std::uint16_t kFormatCurrent = 0xFE20;
constexpr std::uint16_t kFormatTwoDigitYears = 0xFEEF;
constexpr std::size_t kBufferSize = 2048;
// A book is written in pieces of this size: few writes, and a buffer that stays in the cache.
constexpr std::size_t kSaveBufferSize = 256 * 1024;

void Tell(platform::Window* owner, const std::string& message, const char* caption, Icon icon) {
  platform::MessageBox(owner, message, caption, icon, Buttons::Ok);
}

// A name beside the file that saves never use: the file name with ".bad", then ".bad2", ...
std::string UnusedKeepName(const std::string& fileName) {
  std::string name = fileName + ".bad";
  for (int n = 2; platform::FileExists(name); ++n) name = fileName + ".bad" + std::to_string(n);
  return name;
}

}  // namespace

DataFile::DataFile(std::string bookKind, int fieldCount)
    : bookKind_(std::move(bookKind)), fieldCount_(fieldCount), fileName_(platform::FullPath("DATA.dat")) {}

ReservedBlock& DataFile::reservedBlock() {
  static ReservedBlock block{};
  return block;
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

void DataFile::releaseRecords() { records_.reset(); }

void DataFile::load() {
  state_ = kLoading;
  records_.reset();
  keepAside_ = false;
  // A new, empty book has nothing to convert either, whatever the previous file held.
  conversionPending_ = false;
  ObjectStream stream;
  if (!stream.open(fileName_, platform::OpenMode::Read, kBufferSize)) {
    Tell(nullptr, text::kCannotOpen, "WARNING", Icon::Information);
    state_ = kIdle;
    records();
    return;
  }
  bool checkPassed = false;
  bool twoDigitYears = readHeader(stream, checkPassed);
  if (checkPassed) {
    loadRecords(stream);
    if (twoDigitYears) {
      Tell(owner_, text::kWillConvert, text::kConvertCaption, Icon::Question);
      ConvertToFourDigitYears(*records_, bookKind_, fieldCount_);
    }
    if (stream.status() != stOk) {
      Tell(nullptr, text::kCorrupted, "ERROR", Icon::Information);
      keepAside_ = true;
    }
  }
  records();
  if (stream.status() == stOk) state_ = kIdle;
  stream.close();
}

// Reads everything before the records; true when the file holds two-digit years.
bool DataFile::readHeader(ObjectStream& stream, bool& checkPassed) {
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
    checkPassed = true;
    return false;
  }
  std::string identifier = stream.readStr8();
  checkPassed = stream.status() == stOk && identifier == bookKind_;
  if (checkPassed) {
    BookSortKey().first = stream.readByte();
    BookSortKey().last = stream.readByte();
  } else if (stream.status() == stOk && !identifier.empty()) {
    Tell(owner_, text::kOtherKindBefore + identifier + text::kOtherKindAfter, "ERROR", Icon::Exclamation);
    keepAside_ = true;
  } else {
    Tell(owner_, text::kCorrupted, "ERROR", Icon::Exclamation);
    keepAside_ = true;
  }
  conversionPending_ = format == kFormatTwoDigitYears;
  return conversionPending_;
}

void DataFile::loadRecords(ObjectStream& stream) {
  records_ = std::make_unique<RecordCollection>(1, 1);
  records_->load(stream);
}

void DataFile::save() {
  if (conversionPending_ &&
      platform::MessageBox(owner_, text::kSaveNewFormat, text::kSaveNewFormatCaption, Icon::Question,
                           Buttons::YesNo) == platform::Answer::No) {
    return;
  }
  state_ = kSaving;
  keepUnloadedFile();
  // The new content is written whole beside the data file before anything is renamed, so that the
  // data file's name always holds a complete book.
  std::string target = platform::ResolveName(fileName_);
  std::string temporary = target + ".~new";
  std::string backup = BackupName(target);
  bool written = writeBook(temporary);
  bool replaced = false;
  if (written) {
    platform::DeleteFile(backup);
    bool hadFile = platform::FileExists(target);
    bool linked = hadFile && platform::LinkFile(target, backup);
    if (hadFile && !linked) platform::RenameFile(target, backup);
    replaced = platform::RenameFile(temporary, target);
    if (!replaced && hadFile && !linked) platform::RenameFile(backup, target);
  }
  if (!replaced) {
    platform::DeleteFile(temporary);
    Tell(owner_, text::kSaveError, "ERROR", Icon::Exclamation);
    return;
  }
  conversionPending_ = false;  // the file now holds the new format
  state_ = kIdle;
}

void DataFile::keepUnloadedFile() {
  if (!keepAside_ || !platform::FileExists(fileName_)) return;
  std::string kept = UnusedKeepName(platform::ResolveName(fileName_));
  if (platform::RenameFile(fileName_, kept)) {
    keepAside_ = false;
    Tell(owner_, text::kKeptBefore + kept + ".", "INFO", Icon::Information);
  }
}

bool DataFile::writeBook(const std::string& name) {
  ObjectStream stream;
  if (!stream.open(name, platform::OpenMode::Create, kSaveBufferSize)) return false;
  if (reservedBlockFirst_) writeHeader(stream);
  stream.writeWord(kFormatCurrent);
  stream.writeStr8(bookKind_);
  stream.writeByte(BookSortKey().first);
  stream.writeByte(BookSortKey().last);
  records().store(stream);
  if (!reservedBlockFirst_) writeHeader(stream);
  stream.close(true);
  return stream.status() == stOk;
}

void DataFile::writeHeader(ObjectStream& stream) const {
  stream.writeWord(kHeaderMarker);
  stream.write(reservedBlock().data(), reservedBlock().size());
}

void DataFile::open(const std::string& newName) {
  std::string previous = fileName_;
  // The file's own name is upper-cased; its folders are the host's and keep their spelling.
  fileName_ = newName;
  for (std::size_t i = fileName_.rfind('/') + 1; i < fileName_.size(); ++i) {
    char& c = fileName_[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  load();
  if (state_ != kIdle) {
    fileName_ = previous;
    load();
  }
}

}  // namespace core
