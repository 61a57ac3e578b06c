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
#include <vector>

#include "core/streamable.h"
#include "platform/file.h"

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

class ObjectStream {
 public:
  ObjectStream() = default;
  ObjectStream(const ObjectStream&) = delete;
  ObjectStream& operator=(const ObjectStream&) = delete;
  ~ObjectStream();

  // Opens a file; a failure sets status stInitError.
  bool open(const std::string& name, platform::OpenMode mode, std::size_t bufferSize = 2048);
  // A stream over bytes held in memory, positioned at their start.
  void openBytes(std::string bytes);
  const std::string& bytes() const { return memory_; }

  void read(void* destination, std::size_t n) {
    // The common case: the bytes are already in the read buffer.
    if (status_ == stOk && !writing_ && file_ && buffer_.size() - bufferRead_ >= n) {
      std::memcpy(destination, buffer_.data() + bufferRead_, n);
      bufferRead_ += n;
      return;
    }
    readSlow(destination, n);
  }
  void write(const void* source, std::size_t n);
  void seek(std::int64_t position);
  std::int64_t position() const;
  std::int64_t size() const;
  // Bytes between the position and the end: what a count read from the stream can claim at most.
  std::int64_t remaining() const { return size() - position(); }

  std::uint8_t readByte();
  std::uint16_t readWord();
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
  void writeStr16(const std::string& text);
  // Appends a Str16 as it stands on the stream (its length word, then its characters) to
  // `packed`, checking its length as readStr16 does.
  void readPackedStr16(std::string& packed);
  // Reads `count` Str16s as they stand into `packed`, in one piece when they are all in the buffer.
  void readPackedStr16s(int count, std::string& packed);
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

 private:
  bool isFile() const { return file_ != nullptr; }
  void readSlow(void* destination, std::size_t n);
  void flushWrites();
  void refill();
  void readFile(char* out, std::size_t n);

  int status_ = stOk;
  int errorInfo_ = 0;
  int nesting_ = 0;  // objects being read by get() now
  std::unique_ptr<platform::File> file_;
  std::string memory_;
  std::int64_t memoryPosition_ = 0;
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
