#pragma once
// Files by name, as the programs see them: names are looked up without regard to case, paths are
// never cut, and every change to the disk can be made to fail in tests
// (platform/testing/file_faults.h).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
  [[nodiscard]] bool open(const std::string& name, OpenMode mode);
  // Creates and opens a new file beside `name` under a name that no file had (never through a link
  // planted in the folder): the name is `name` + kTemporaryInfix + six characters, given back in
  // `temporary`.
  [[nodiscard]] bool createBeside(const std::string& name, std::string& temporary);
  static constexpr const char* kTemporaryInfix = ".~new";
  bool isOpen() const { return fd_ >= 0; }
  // Gives the open file the permissions of the file `model` and, where the system allows, its
  // owner and group. Nothing to do when `model` does not exist. A file system without modes
  // (FAT through FUSE refuses with ENOSYS, others with ENOTSUP or EPERM) leaves the file as it
  // made it: keeping them is a courtesy there. False when the permissions failed otherwise.
  [[nodiscard]] bool takeAttributesOf(const std::string& model);

  // Both return the number of bytes moved, or -1 on an operating system error.
  [[nodiscard]] long read(void* destination, std::size_t n);
  [[nodiscard]] long write(const void* source, std::size_t n);
  [[nodiscard]] bool seek(std::int64_t position);
  std::int64_t position() const;
  std::int64_t size() const;
  [[nodiscard]] bool flushToDisk();  // fsync
  // Releases the file; returns 0 or the operating system's error code.
  int close();
  int error() const { return error_; }

 private:
  int fd_ = -1;
  int error_ = 0;
};

enum class FileKind { None, Regular, Folder, Other };

// The name of an existing file that matches `name` with every path component compared without
// regard to case; when nothing matches, the existing folders are resolved that way and the last
// component is kept as given (so a new file gets the spelling it was asked for).
[[nodiscard]] std::string ResolveName(const std::string& name);
// The full path of `name`, relative names taken against the current directory.
[[nodiscard]] std::string FullPath(const std::string& name);
// The file that `name` finally stands for: symbolic links followed (also to a target that does
// not exist yet); `name` itself when it is no link.
[[nodiscard]] std::string FollowLinks(const std::string& name);
[[nodiscard]] bool FileExists(const std::string& name);      // a regular file (links followed)
[[nodiscard]] FileKind KindOfFile(const std::string& name);  // links followed
[[nodiscard]] bool RenameFile(const std::string& from, const std::string& to);  // replaces `to`
[[nodiscard]] bool DeleteFile(const std::string& name);
// Gives the file a second name; false where the file system cannot.
[[nodiscard]] bool LinkFile(const std::string& existing, const std::string& newName);
// Writes `content` whole into a new temporary beside `target` (named in `temporary`) with the
// permissions, owner and group of `model` (by default `target` itself), and flushes it to the
// disk: ready to be renamed over `target`. On failure the temporary is deleted again.
[[nodiscard]] bool WriteBeside(const std::string& target, const std::string& content,
                               std::string& temporary, const std::string& model = {});
// The same with the content written by `write` straight into the new file (false when it could
// not), so that a large content needs no copy in memory.
using ContentWriter = std::function<bool(File&)>;
[[nodiscard]] bool WriteBeside(const std::string& target, const ContentWriter& write,
                               std::string& temporary, const std::string& model = {});
// Gives the file `existing` the name `target` as well, replacing what `target` held in one step;
// false where the file system has no hard links.
[[nodiscard]] bool LinkFileOver(const std::string& existing, const std::string& target);
// Replaces `to` by a complete copy of `from` (with its permissions, owner and group), written
// beside `to` first and then renamed over it.
[[nodiscard]] bool CopyFile(const std::string& from, const std::string& to);
// Flushes the folder that holds `name` to the disk, so that renames in it survive a power cut.
[[nodiscard]] bool FlushFolderOf(const std::string& name);
// Deletes the temporaries beside `name` that an earlier process left when it was stopped while
// writing (`name` + kTemporaryInfix + six characters).
void RemoveStaleTemporaries(const std::string& name);
// Replaces `name` by `content` as a whole: a complete temporary file with the old file's
// permissions, flushed, renamed over it (through a link, over the link's target), the folder
// flushed. The previous file stays when anything fails.
[[nodiscard]] bool WriteWholeFile(const std::string& name, const std::string& content);
[[nodiscard]] bool WriteWholeFile(const std::string& name, const ContentWriter& write);

// Files replaced as a whole while it lives are made durable together: each one is written beside,
// flushed and renamed over its name as WriteWholeFile does, and each folder that they are in is
// flushed once, by finish() (at the latest when it goes). A process stopped at any instant leaves
// every file old or new, whole; the renames outlast a power cut once finish() has run. Several
// may be nested; each one flushes the folders of the files written in its own time.
class DurableTogether {
 public:
  DurableTogether();
  DurableTogether(const DurableTogether&) = delete;
  DurableTogether& operator=(const DurableTogether&) = delete;
  ~DurableTogether();

  // Flushes the folders of the files replaced so far; false when one could not be flushed.
  [[nodiscard]] bool finish();
  // The same, but false only when the folder of the file `name` could not be flushed: the last
  // file that reports its failures answers for its own folder alone.
  [[nodiscard]] bool finish(const std::string& name);
  // The folder that holds `name`, to be flushed once at the end.
  void add(const std::string& name);
  static DurableTogether* active();

 private:
  // Flushes every folder; false when `judged` (or, when it is empty, any) could not be flushed.
  bool flushFolders(const std::string& judged);

  std::vector<std::string> folders_;
  DurableTogether* outer_;
};
// The file name as the programs' text (Windows-1252) shows it: a name is the system's bytes, UTF-8;
// a character that Windows-1252 cannot hold, and a byte that is no UTF-8, show as "?".
[[nodiscard]] std::string ShownFileName(const std::string& name);
// Reads a whole file; false when it cannot be opened or read.
[[nodiscard]] bool ReadWholeFile(const std::string& name, std::string& content);

}  // namespace platform
