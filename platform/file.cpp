/*
 * Gives the programs files over POSIX calls, with names matched without regard to case. The
 * operations that take a name pass it through ResolveName first, except FullPath, which works on
 * the text alone. File holds one descriptor and keeps the errno of a failed operation in error_.
 * WriteWholeFile ties the parts together: it writes a temporary beside the target, flushes and
 * closes it, then renames it over the target. The counters at the top let tests make a chosen
 * write or rename fail.
 */
#include "platform/file.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <climits>
#include <vector>

#include "platform/file_faults.h"

namespace platform {
namespace {

// Zero means that no fault is planned.
int writesUntilFault = 0;
int renamesUntilFault = 0;
bool skipFlush = false;

// Counts down an injected fault; true when this call is the one that fails.
bool FaultDue(int& countdown) {
  if (countdown <= 0) return false;
  // With a countdown of 2 the first call leaves 1 and passes, the second reaches 0 and fails, and
  // later calls pass again.
  return --countdown == 0;
}

// Empty parts are dropped, so "/a//b/" gives "a" and "b". The leading slash is lost as well, and
// ResolveName puts it back.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// The entry of `folder` whose name equals `name` without regard to case, preferring an exact match.
std::string MatchInFolder(const std::string& folder, const std::string& name) {
  // The folder is either empty, meaning the current one, or ends in a slash, so the name can
  // simply be appended.
  std::string exact = folder + name;
  struct stat st;
  // lstat does not follow links, so a link whose target is gone still counts as an exact match.
  if (::lstat(exact.c_str(), &st) == 0) return name;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return {};
  std::string found;
  while (dirent* entry = ::readdir(dir)) {
    if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(dir);
  // Empty when nothing matched, which ResolveName takes as the sign to keep the rest of the path
  // as given.
  return found;
}

}  // namespace

File::~File() { close(); }

bool File::open(const std::string& name, OpenMode mode) {
  close();
  error_ = 0;
  int flags = O_CLOEXEC;
  switch (mode) {
    case OpenMode::Create: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
    case OpenMode::Read: flags |= O_RDONLY; break;
    case OpenMode::ReadWrite: flags |= O_RDWR; break;
  }
  // Because the name is resolved first, Create truncates an existing file whose name differs just
  // in case instead of making a second one beside it.
  fd_ = ::open(ResolveName(name).c_str(), flags, 0666);
  if (fd_ < 0) {
    error_ = errno;
    return false;
  }
  struct stat st;
  // Opening a folder for reading succeeds on POSIX systems, so it is turned down here as an error.
  if (::fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    error_ = EISDIR;
    return false;
  }
  return true;
}

bool File::createBeside(const std::string& name, std::string& temporary) {
  close();
  error_ = 0;
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  // The temporary shares the target's folder, and so normally its file system, which a rename
  // needs.
  std::string base = ResolveName(name) + kTemporaryInfix;
  unsigned seed = static_cast<unsigned>(::getpid()) * 2654435761u ^ static_cast<unsigned>(::time(nullptr));
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = base;
    for (int i = 0; i < 6; ++i) {
      seed = seed * 1103515245u + 12345u;
      // The higher bits are used because the low bits of such a generator repeat quickly. The - 1
      // leaves out the string's terminating zero.
      candidate += kLetters[(seed >> 16) % (sizeof kLetters - 1)];
    }
    // O_EXCL makes the call fail when the name exists, so no existing file is opened or truncated;
    // a taken name just costs another attempt.
    fd_ = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      temporary = candidate;
      return true;
    }
    // Any other error, such as a folder that cannot be written, would come back with the next name
    // too.
    if (errno != EEXIST) break;
  }
  error_ = errno;
  return false;
}

// Reads on until n bytes are there or the file ends, so a count below n means the end was reached.
// An error gives -1 even after some bytes have arrived.
long File::read(void* destination, std::size_t n) {
  char* out = static_cast<char*>(destination);
  std::size_t done = 0;
  while (done < n) {
    ssize_t got = ::read(fd_, out + done, n - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error_ = errno;
      return -1;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<long>(done);
}

// Unlike read(), an error after some bytes gives the count written so far, and -1 is returned when
// there were none. Callers must compare the result with n.
long File::write(const void* source, std::size_t n) {
  if (FaultDue(writesUntilFault)) {
    error_ = ENOSPC;
    return 0;
  }
  const char* in = static_cast<const char*>(source);
  std::size_t done = 0;
  while (done < n) {
    ssize_t put = ::write(fd_, in + done, n - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) {
      error_ = errno;
      return done ? static_cast<long>(done) : -1;
    }
    done += static_cast<std::size_t>(put);
  }
  return static_cast<long>(done);
}

bool File::seek(std::int64_t position) {
  if (::lseek(fd_, position, SEEK_SET) < 0) {
    error_ = errno;
    return false;
  }
  return true;
}

std::int64_t File::position() const { return ::lseek(fd_, 0, SEEK_CUR); }

std::int64_t File::size() const {
  struct stat st;
  return ::fstat(fd_, &st) == 0 ? st.st_size : -1;
}

bool File::flushToDisk() {
  if (skipFlush) return true;
  if (::fsync(fd_) != 0) {
    error_ = errno;
    return false;
  }
  return true;
}

int File::close() {
  if (fd_ < 0) return 0;
  int result = ::close(fd_) == 0 ? 0 : errno;
  // The descriptor is forgotten even when closing failed, so a second close() does nothing and
  // returns 0.
  fd_ = -1;
  if (result) error_ = result;
  return result;
}

// Works from left to right, matching each part inside the folder resolved so far. If the disk has
// "/data/trips.txt", then "/DATA/Trips.TXT" becomes that name. A trailing slash is dropped.
std::string ResolveName(const std::string& name) {
  std::string resolved = name.starts_with('/') ? "/" : "";
  std::vector<std::string> parts = SplitPath(name);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    std::string match = (part == "." || part == "..") ? part : MatchInFolder(resolved, part);
    if (match.empty()) {
      // Nothing matches from here on: keep the rest as given.
      for (std::size_t j = i; j < parts.size(); ++j) {
        resolved += parts[j];
        if (j + 1 < parts.size()) resolved += '/';
      }
      return resolved;
    }
    resolved += match;
    if (i + 1 < parts.size()) resolved += '/';
  }
  return resolved.empty() ? name : resolved;
}

std::string FullPath(const std::string& name) {
  if (name.starts_with('/')) return name;
  char cwd[PATH_MAX];
  if (!::getcwd(cwd, sizeof cwd)) return name;
  std::string base = cwd;
  if (!base.ends_with('/')) base += '/';
  return base + name;
}

bool FileExists(const std::string& name) {
  struct stat st;
  // stat follows links, so a link to a regular file counts, while a folder does not.
  return ::stat(ResolveName(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool RenameFile(const std::string& from, const std::string& to) {
  if (FaultDue(renamesUntilFault)) return false;
  return ::rename(ResolveName(from).c_str(), ResolveName(to).c_str()) == 0;
}

bool DeleteFile(const std::string& name) { return ::unlink(ResolveName(name).c_str()) == 0; }

bool LinkFile(const std::string& existing, const std::string& newName) {
  return ::link(ResolveName(existing).c_str(), ResolveName(newName).c_str()) == 0;
}

// The target keeps its old content until the rename, which replaces it in one step, so a failure
// before that leaves it untouched.
bool WriteWholeFile(const std::string& name, const std::string& content) {
  std::string target = ResolveName(name);
  std::string temporary;
  File file;
  bool ok = file.createBeside(target, temporary) &&
            file.write(content.data(), content.size()) == static_cast<long>(content.size()) &&
            file.flushToDisk();
  // close() stands first so that it runs even when an earlier step has failed, and its own error
  // makes the whole write fail.
  ok = file.close() == 0 && ok;
  if (ok && RenameFile(temporary, target)) return true;
  // The name is still empty when no temporary could be created, and then there is nothing to
  // delete.
  if (!temporary.empty()) DeleteFile(temporary);
  return false;
}

bool ReadWholeFile(const std::string& name, std::string& content) {
  File file;
  if (!file.open(name, OpenMode::Read)) return false;
  std::int64_t size = file.size();
  if (size < 0) return false;
  content.resize(static_cast<std::size_t>(size));
  long got = file.read(content.data(), content.size());
  if (got < 0) return false;
  // Cuts the buffer to what was really read, in case the file became shorter after its size was
  // taken.
  content.resize(static_cast<std::size_t>(got));
  return true;
}

namespace testing {
void FailNthWrite(int nth) { writesUntilFault = nth; }
void FailNthRename(int nth) { renamesUntilFault = nth; }
void ClearFileFaults() { writesUntilFault = renamesUntilFault = 0; }
void SkipFlushToDisk(bool skip) { skipFlush = skip; }
}  // namespace testing

}  // namespace platform
