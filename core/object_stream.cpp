/*
 * Moves bytes, integers, texts and objects between callers and one of two backings: a window over
 * bytes in memory, or a file reached through one buffer. The typed calls go through read() and
 * write(), whose inline paths fall back to the slow ones here. The buffer serves both directions,
 * and writing_ tells whether it holds bytes read ahead or bytes still to go out, so each change of
 * direction must first settle its content. Failures collect in the status, which callers check
 * after a run of calls.
 */
#include "core/object_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/real48.h"
#include "core/type_registry.h"
#include "platform/os/large_block.h"

namespace core {

// A failure while flushing here can no longer be seen, so a writer that cares calls close() first
// and checks the status.
ObjectStream::~ObjectStream() {
  close();
}

bool ObjectStream::open(const std::string& name, platform::OpenMode mode, std::size_t bufferSize) {
  // Pending writes go to the previous file before the reset wipes its status.
  close();
  reset();
  memory_.clear();
  inMemory_ = false;
  setWindow(nullptr, 0, 0);
  ownFile_ = std::make_unique<platform::File>();
  file_ = ownFile_.get();
  if (!file_->open(name, mode)) {
    fail(stInitError, file_->error());
    ownFile_.reset();
    file_ = nullptr;
    return false;
  }
  if (mode == platform::OpenMode::Read && file_->size() <= kLargestWholeRead) return readWhole();
  // The minimum keeps the capacity above zero, without which the loop in writeSlow would never
  // advance.
  bufferCapacity_ = std::max<std::size_t>(bufferSize, 16);
  buffer_.clear();
  buffer_.reserve(bufferCapacity_);
  bufferRead_ = 0;
  bufferStart_ = 0;
  writing_ = false;
  fileSize_ = file_->size();
  return true;
}

// One read of the whole file into one block; the file is released at once.
bool ObjectStream::readWhole() {
  std::unique_ptr<platform::File> file = std::move(ownFile_);
  file_ = nullptr;
  const std::size_t size = static_cast<std::size_t>(std::max<std::int64_t>(file->size(), 0));
  std::shared_ptr<char[]> block = platform::LargeBlock(size);
  long got = file->read(block.get(), size);
  if (got < 0) {
    fail(stError, file->error());
    got = 0;
  }
  // Shares ownership with the block, so a holder of block() keeps the bytes alive after close().
  block_ = std::shared_ptr<const char>(block, block.get());
  // The window covers what was really read, so a short read gives a shorter stream. A failed one
  // gives an empty stream, and open() still returns true with the error in the status.
  setWindow(block_.get(), static_cast<std::size_t>(got), 0);
  return true;
}

void ObjectStream::openBytes(std::string bytes) {
  close();
  reset();
  memory_ = std::move(bytes);
  inMemory_ = true;
  setWindow(memory_.data(), memory_.size(), 0);
}

void ObjectStream::setWindow(const char* data, std::size_t size, std::size_t at) {
  window_ = data;
  windowSize_ = size;
  windowAt_ = at;
}

// A read is all or nothing against remaining(): asking for 4 bytes with 3 left gives four zeros
// and leaves the position alone.
void ObjectStream::readSlow(void* destination, std::size_t n) {
  char* out = static_cast<char*>(destination);
  if (status_ != stOk || static_cast<std::int64_t>(n) > remaining()) {
    std::memset(out, 0, n);
    if (status_ == stOk) fail(stReadError);
    return;
  }
  if (!isFile()) {
    std::memcpy(out, window_ + windowAt_, n);
    windowAt_ += n;
    return;
  }
  readFile(out, n);
}

void ObjectStream::readFile(char* out, std::size_t n) {
  // After the flush the buffer is empty and bufferStart_ equals the file's own position, so the
  // next refill goes on from there.
  if (writing_) {
    flushWrites();
    writing_ = false;
  }
  while (n > 0 && status_ == stOk) {
    if (bufferRead_ == buffer_.size()) {
      refill();
      if (status_ != stOk || buffer_.empty()) break;
    }
    std::size_t take = std::min(n, buffer_.size() - bufferRead_);
    std::memcpy(out, buffer_.data() + bufferRead_, take);
    bufferRead_ += take;
    out += take;
    n -= take;
  }
  // Reached when the file ends before the size noted at opening, or a refill fails; the part not
  // delivered is zeroed.
  if (n > 0) {
    std::memset(out, 0, n);
    if (status_ == stOk) fail(stReadError);
  }
}

void ObjectStream::refill() {
  // The file stands at the end of the old buffer, so the new one starts there: a start of 0 with
  // 2048 bytes held becomes 2048.
  bufferStart_ += static_cast<std::int64_t>(buffer_.size());
  buffer_.resize(bufferCapacity_);
  long got = file_->read(buffer_.data(), bufferCapacity_);
  if (got < 0) {
    buffer_.clear();
    fail(stError, file_->error());
    return;
  }
  buffer_.resize(static_cast<std::size_t>(got));
  bufferRead_ = 0;
}

void ObjectStream::writeSlow(const void* source, std::size_t n) {
  if (status_ != stOk) return;
  const char* in = static_cast<const char*>(source);
  if (inMemory_) {
    // Overwrites from the position and grows only past the end: 5 bytes written at 10 of 12 make
    // 15.
    if (memory_.size() < windowAt_ + n) memory_.resize(windowAt_ + n);
    std::memcpy(memory_.data() + windowAt_, in, n);
    // Resizing may move the bytes, so the window is taken anew after each write.
    setWindow(memory_.data(), memory_.size(), windowAt_ + n);
    return;
  }
  if (!isFile()) {
    // A file opened for reading only refuses writes, as the operating system would.
    fail(stError, EBADF);
    return;
  }
  if (!writing_) {
    // Drop what was read ahead: writing starts at the logical position.
    std::int64_t at = position();
    buffer_.clear();
    bufferRead_ = 0;
    bufferStart_ = at;
    // The file stands after the bytes read ahead: with 2048 buffered and 100 consumed, it must go
    // back from 2048 to 100.
    if (!file_->seek(at)) fail(stError, file_->error());
    writing_ = true;
  }
  while (n > 0 && status_ == stOk) {
    // An inline write can leave the buffer exactly full; take is then 0 for one pass, and the
    // flush below makes room.
    std::size_t take = std::min(n, bufferCapacity_ - buffer_.size());
    buffer_.insert(buffer_.end(), in, in + take);
    in += take;
    n -= take;
    if (buffer_.size() == bufferCapacity_) flushWrites();
  }
}

// Writes out what is pending; the stream stays in writing.
void ObjectStream::flushWrites() {
  if (!writing_) return;
  // Once the stream has failed, pending bytes are dropped unwritten.
  if (!buffer_.empty() && status_ == stOk) {
    long put = file_->write(buffer_.data(), buffer_.size());
    if (put < 0) {
      fail(stError, file_->error());
    } else if (static_cast<std::size_t>(put) < buffer_.size()) {
      fail(stWriteError, file_->error());
    }
    bufferStart_ += static_cast<std::int64_t>(buffer_.size());
    fileSize_ = std::max(fileSize_, bufferStart_);
  }
  buffer_.clear();
  bufferRead_ = 0;
}

void ObjectStream::seek(std::int64_t position) {
  if (status_ != stOk) return;
  if (!isFile()) {
    // In memory a position past either end stops at that end, which keeps windowSize_ - windowAt_
    // from wrapping around.
    windowAt_ = static_cast<std::size_t>(
        std::clamp<std::int64_t>(position, 0, static_cast<std::int64_t>(windowSize_)));
    return;
  }
  // Pending bytes belong at the old position and must go out before it changes. Clearing writing_
  // makes the next write seek the file again.
  if (writing_) {
    flushWrites();
    writing_ = false;
  }
  // A target inside the bytes read ahead needs no file seek. The end itself counts as inside,
  // since the file already stands there and the next read refills.
  if (position >= bufferStart_ &&
      position <= bufferStart_ + static_cast<std::int64_t>(buffer_.size())) {
    bufferRead_ = static_cast<std::size_t>(position - bufferStart_);
    return;
  }
  if (!file_->seek(position)) {
    fail(stError, file_->error());
    return;
  }
  buffer_.clear();
  bufferRead_ = 0;
  bufferStart_ = position;
}

std::int64_t ObjectStream::position() const {
  if (!isFile()) return static_cast<std::int64_t>(windowAt_);
  return bufferStart_ + static_cast<std::int64_t>(writing_ ? buffer_.size() : bufferRead_);
}

// Pending bytes count before they reach the file: 20 bytes pending from position 90 of a 100-byte
// file give 110.
std::int64_t ObjectStream::size() const {
  if (!isFile()) return static_cast<std::int64_t>(windowSize_);
  std::int64_t end = bufferStart_ + static_cast<std::int64_t>(writing_ ? buffer_.size() : 0);
  return std::max(fileSize_, end);
}

std::uint8_t ObjectStream::readByte() {
  std::uint8_t value;
  read(&value, 1);
  return value;
}

std::uint16_t ObjectStream::readWordSlow() {
  std::uint8_t b[2];
  read(b, 2);
  return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t ObjectStream::readLong() {
  std::uint8_t b[4];
  read(b, 4);
  return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
         (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

void ObjectStream::writeWord(std::uint16_t value) {
  std::uint8_t b[2] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
  write(b, 2);
}

// The low byte goes first whatever the machine's own order: 0x12345678 is stored as 78 56 34 12.
void ObjectStream::writeLong(std::uint32_t value) {
  std::uint8_t b[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                       static_cast<std::uint8_t>(value >> 16),
                       static_cast<std::uint8_t>(value >> 24)};
  write(b, 4);
}

std::string ObjectStream::readStr8() {
  std::size_t length = readByte();
  // A file position beyond the end makes remaining() negative; without the floor of 0 the cast
  // would turn it into a huge allowance.
  if (length > static_cast<std::size_t>(std::max<std::int64_t>(remaining(), 0))) {
    fail(stReadError);
    return {};
  }
  std::string text(length, '\0');
  read(text.data(), length);
  return status_ == stOk ? text : std::string();
}

void ObjectStream::writeStr8(const std::string& text) {
  // The length must fit its single byte, so longer texts are cut to 255 characters.
  std::size_t length = std::min<std::size_t>(text.size(), 255);
  writeByte(static_cast<std::uint8_t>(length));
  write(text.data(), length);
}

std::string ObjectStream::readStr16() {
  std::size_t length = readWord();
  if (status_ == stOk && window_ && windowSize_ - windowAt_ >= length) {
    std::string text(window_ + windowAt_, length);
    windowAt_ += length;
    return text;
  }
  // A length past the end of the file is refused before anything is allocated for it.
  if (length > static_cast<std::size_t>(std::max<std::int64_t>(remaining(), 0))) {
    fail(stReadError);
    return {};
  }
  std::string text(length, '\0');
  read(text.data(), length);
  return status_ == stOk ? text : std::string();
}

std::string_view ObjectStream::readPackedStr16s(int count) {
  if (status_ != stOk) return {};
  if (!window_) {
    // Through the file's buffer: the texts are gathered into the stream's own memory.
    packed_.clear();
    for (int i = 0; i < count && status_ == stOk; ++i) {
      std::uint16_t length = readWord();
      if (length > static_cast<std::size_t>(std::max<std::int64_t>(remaining(), 0)))
        fail(stReadError);
      if (status_ != stOk) break;
      const std::size_t at = packed_.size();
      // The length word is put back before the characters, so both paths hand out the same layout.
      packed_.append({static_cast<char>(length & 0xFF), static_cast<char>(length >> 8)});
      packed_.resize(at + 2 + length);
      read(packed_.data() + at + 2, length);
    }
    return status_ == stOk ? std::string_view(packed_) : std::string_view();
  }
  // In memory: walk the lengths, then hand out the bytes where they lie.
  const auto* const first = reinterpret_cast<const unsigned char*>(window_ + windowAt_);
  const std::size_t room = windowSize_ - windowAt_;
  std::size_t at = 0;
  for (int i = 0; i < count; ++i) {
    // Each pass leaves at no greater than room, so this subtraction cannot wrap.
    if (room - at < 2) {
      fail(stReadError);
      return {};
    }
    // Steps over the length word and its characters: lengths 3 and 0 take at from 0 to 5 to 7.
    at += 2 + (first[at] | (first[at + 1] << 8));
    if (at > room) {
      fail(stReadError);
      return {};
    }
  }
  std::string_view texts(window_ + windowAt_, at);
  // The position moves only after every length has passed, so a failure leaves it at the first
  // text.
  windowAt_ += at;
  return texts;
}

void ObjectStream::writeStr16(std::string_view text) {
  const std::size_t length = std::min(text.size(), kMostStr16Length);
  if (status_ == stOk && writing_ && bufferCapacity_ - buffer_.size() >= length + 2) {
    buffer_.push_back(static_cast<char>(length & 0xFF));
    buffer_.push_back(static_cast<char>(length >> 8));
    buffer_.insert(buffer_.end(), text.data(), text.data() + length);
    return;
  }
  writeWord(static_cast<std::uint16_t>(length));
  write(text.data(), length);
}

double ObjectStream::readReal48() {
  Real48Bytes bytes;
  read(bytes.data(), bytes.size());
  return Real48ToDouble(bytes);
}

void ObjectStream::writeReal48(double value) {
  Real48Bytes bytes = DoubleToReal48(value);
  write(bytes.data(), bytes.size());
}

void ObjectStream::put(const Streamable* object) {
  if (!object) {
    writeWord(0);
    return;
  }
  // Checked before anything is written, so a refused object leaves no stray type number behind.
  if (!IsRegistered(object->typeNumber())) {
    fail(stPutError);
    return;
  }
  writeWord(object->typeNumber());
  object->store(*this);
}

std::unique_ptr<Streamable> ObjectStream::get() {
  std::uint16_t typeNumber = readWord();
  if (typeNumber == 0 || status_ != stOk) return nullptr;
  // Nesting too deep is reported just like an unknown type number.
  std::unique_ptr<Streamable> object =
      nesting_ < kMaxNesting ? CreateRegistered(typeNumber) : nullptr;
  if (!object) {
    fail(stGetError, typeNumber);
    return nullptr;
  }
  ++nesting_;
  object->load(*this);
  --nesting_;
  // The object is returned even if its load failed, so callers must check the status before using
  // its content.
  return object;
}

void ObjectStream::fail(StreamStatus status, int errorInfo) {
  if (status_ != stOk) return;
  status_ = status;
  errorInfo_ = errorInfo;
}

void ObjectStream::close(bool flushToDisk) {
  if (block_) {
    setWindow(nullptr, 0, 0);
    block_.reset();
  }
  if (!file_) return;
  // Must come before file_ is cleared, as it writes through that pointer.
  flushWrites();
  file_ = nullptr;
  if (!ownFile_) return;  // the caller's file stays the caller's
  if (flushToDisk && status_ == stOk && !ownFile_->flushToDisk())
    fail(stWriteError, ownFile_->error());
  int error = ownFile_->close();
  if (error) fail(stWriteError, error);
  ownFile_.reset();
}

// Nothing seeks the file before a flush, so the caller must not move its position while the stream
// is writing.
void ObjectStream::writeInto(platform::File& file, std::size_t bufferSize) {
  close();
  reset();
  memory_.clear();
  inMemory_ = false;
  setWindow(nullptr, 0, 0);
  file_ = &file;
  bufferCapacity_ = std::max<std::size_t>(bufferSize, 16);
  buffer_.clear();
  buffer_.reserve(bufferCapacity_);
  bufferRead_ = 0;
  bufferStart_ = file.position();
  fileSize_ = bufferStart_;
  // Starting in writing mode skips the seek in writeSlow and opens the inline path to the first
  // write.
  writing_ = true;
}

}  // namespace core
