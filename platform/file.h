#pragma once
// Files by name, as the programs see them: names are looked up without regard to case, paths are
// never cut, and every write can be made to fail in tests (platform/testing.h).
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

enum class OpenMode { Create, Read, ReadWrite };

class File {
 public:
  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  // Opens the file; Create creates it or truncates it to zero length. False on failure
  // (error() tells the operating system's code).
  bool open(const std::string& name, OpenMode mode);
  // Creates and opens a new file beside `name` under a name that no file had (never through a link
  // planted in the folder): the name is `name` + kTemporaryInfix + six characters, given back in
  // `temporary`.
  bool createBeside(const std::string& name, std::string& temporary);
  static constexpr const char* kTemporaryInfix = ".~new";
  bool isOpen() const { return fd_ >= 0; }

  // Both return the number of bytes moved, or -1 on an operating system error.
  long read(void* destination, std::size_t n);
  long write(const void* source, std::size_t n);
  bool seek(std::int64_t position);
  std::int64_t position() const;
  std::int64_t size() const;
  bool flushToDisk();  // fsync
  // Releases the file; returns 0 or the operating system's error code.
  int close();
  int error() const { return error_; }

 private:
  int fd_ = -1;
  int error_ = 0;
};

// The name of an existing file that matches `name` with every path component compared without
// regard to case; when nothing matches, the existing folders are resolved that way and the last
// component is kept as given (so a new file gets the spelling it was asked for).
std::string ResolveName(const std::string& name);
// The full path of `name`, relative names taken against the current directory.
std::string FullPath(const std::string& name);
bool FileExists(const std::string& name);
bool RenameFile(const std::string& from, const std::string& to);  // replaces `to`
bool DeleteFile(const std::string& name);
// Gives the file a second name; false where the file system cannot.
bool LinkFile(const std::string& existing, const std::string& newName);
// Replaces `name` by `content` as a whole: a complete temporary file, flushed, then renamed over
// it. The previous file stays when anything fails.
bool WriteWholeFile(const std::string& name, const std::string& content);
// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& name, std::string& content);

}  // namespace platform
