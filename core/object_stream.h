#pragma once
// The typed binary stream behind every binary file: little-endian integers, short strings (Str8),
// texts (Str16), six-byte reals (Real48) and registered objects. A stream never reports bad data to
// its caller by itself: it sets its status, and once the status is not ok every read yields zeros
// and every write is skipped until reset().
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/streamable.h"
#include "platform/os/file.h"

namespace core {

enum StreamStatus : std::int16_t {
  stOk = 0,
  stError = -1,       // the operating system refused a read, write or seek (error info: its code)
  stInitError = -2,   // the file could not be opened or created
  stReadError = -3,   // read beyond the end of the file
  stWriteError = -4,  // fewer bytes written than asked
  stGetError = -5,    // an unknown type number was read (error info: the number)
  stPutError = -6,    // an object of an unregistered kind was put
};

// The longest text a Str16 holds.
inline constexpr std::size_t kMostStr16Length = 65535;

class ObjectStream {
 public:
  // An empty stream in memory.
  ObjectStream() { openBytes({}); }
  ObjectStream(const ObjectStream&) = delete;
  ObjectStream& operator=(const ObjectStream&) = delete;
  ~ObjectStream();

  // Opens a file; a failure sets status stInitError. A file opened for reading is read whole at
  // once into one block of memory, unless it is larger than kLargestWholeRead (no book is; such a
  // file is read through the buffer like any other); a failed read sets status stError.
  static constexpr std::int64_t kLargestWholeRead = 256 << 20;
  bool open(const std::string& name, platform::OpenMode mode, std::size_t bufferSize = 2048);
  // A stream over bytes held in memory, positioned at their start.
  void openBytes(std::string bytes);
  const std::string& bytes() const { return memory_; }
  // The whole file of a stream opened for reading, while it lives: what readPackedStr16s's views
  // point into. Null for other streams, whose views last only until the next read.
  const std::shared_ptr<const char>& block() const { return block_; }

  void read(void* destination, std::size_t n) {
    // The common case: the bytes are in memory.
    if (status_ == stOk && window_ && windowSize_ - windowAt_ >= n) {
      std::memcpy(destination, window_ + windowAt_, n);
      windowAt_ += n;
      return;
    }
    readSlow(destination, n);
  }
  void write(const void* source, std::size_t n) {
    // The common case: the bytes fit into the pending buffer.
    if (status_ == stOk && writing_ && bufferCapacity_ - buffer_.size() >= n) {
      const char* in = static_cast<const char*>(source);
      buffer_.insert(buffer_.end(), in, in + n);
      return;
    }
    writeSlow(source, n);
  }
  void seek(std::int64_t position);
  std::int64_t position() const;
  std::int64_t size() const;
  // Bytes between the position and the end: what a count read from the stream can claim at most.
  std::int64_t remaining() const { return size() - position(); }

  std::uint8_t readByte();
  std::uint16_t readWord() {
    // The common case: both bytes are in memory.
    if (status_ == stOk && window_ && windowSize_ - windowAt_ >= 2) {
      const auto* at = reinterpret_cast<const unsigned char*>(window_ + windowAt_);
      windowAt_ += 2;
      return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
    }
    return readWordSlow();
  }
  std::uint32_t readLong();
  bool readBool() { return readByte() != 0; }
  void writeByte(std::uint8_t value) { write(&value, 1); }
  void writeWord(std::uint16_t value);
  void writeLong(std::uint32_t value);
  void writeBool(bool value) { writeByte(value ? 1 : 0); }

  // Absent and empty strings are the same: a length of 0.
  std::string readStr8();
  void writeStr8(const std::string& text);
  std::string readStr16();
  // A text longer than kMostStr16Length is cut to it.
  void writeStr16(std::string_view text);
  // `count` Str16s as they stand on the stream (each its length word, then its characters), with
  // their lengths checked as readStr16 checks them; empty on failure. The view points into block()
  // when there is one, otherwise into the stream's own memory until the next read.
  std::string_view readPackedStr16s(int count);
  double readReal48();
  void writeReal48(double value);

  // Objects: the type number of their registered kind, then their fields; null is the number 0.
  // An object read inside more than kMaxNesting others is damage (a get error): no file of the
  // programs nests deeper than a few levels, and a hostile one must not exhaust the stack.
  void put(const Streamable* object);
  std::unique_ptr<Streamable> get();
  static constexpr int kMaxNesting = 16;

  int status() const { return status_; }
  int errorInfo() const { return errorInfo_; }
  // Records a failure; the first failure is the one kept.
  void fail(StreamStatus status, int errorInfo = 0);
  void reset() { status_ = stOk, errorInfo_ = 0; }
  // Writes out the buffer, flushes the file to disk when asked, and releases the file.
  void close(bool flushToDisk = false);
  // A stream that writes through a buffer of `bufferSize` bytes into a file that the caller opened
  // and keeps: close() writes out what is pending and leaves the file to the caller.
  void writeInto(platform::File& file, std::size_t bufferSize);

 private:
  bool isFile() const { return file_ != nullptr; }
  bool readWhole();
  void setWindow(const char* data, std::size_t size, std::size_t at);
  void readSlow(void* destination, std::size_t n);
  std::uint16_t readWordSlow();
  void writeSlow(const void* source, std::size_t n);
  void flushWrites();
  void refill();
  void readFile(char* out, std::size_t n);

  int status_ = stOk;
  int errorInfo_ = 0;
  int nesting_ = 0;  // objects being read by get() now
  // Reading from memory: the bytes [window_, window_ + windowSize_) are the whole stream (a file
  // read whole into block_, or memory_), and windowAt_ is the position.
  const char* window_ = nullptr;
  std::size_t windowSize_ = 0;
  std::size_t windowAt_ = 0;
  std::shared_ptr<const char> block_;
  std::string memory_;
  bool inMemory_ = false;
  // What readPackedStr16s hands out when the stream reads through its buffer.
  std::string packed_;
  // A file written (or read and written) through a buffer.
  std::unique_ptr<platform::File> ownFile_;  // the file that open() opened
  platform::File* file_ = nullptr;           // the file the stream reads or writes
  // File buffering: bytes [bufferStart_, bufferStart_ + buffer_.size()) are either read ahead
  // (reading) or pending (writing).
  std::vector<char> buffer_;
  std::size_t bufferCapacity_ = 2048;
  std::size_t bufferRead_ = 0;
  std::int64_t bufferStart_ = 0;
  bool writing_ = false;
  std::int64_t fileSize_ = 0;
};

}  // namespace core
