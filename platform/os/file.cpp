/*
 * Gives access to files by case-insensitive names and replaces whole files in one step. A save
 * goes through FollowLinks, WriteBeside (create, attributes, content, flush, close), RenameFile
 * and a flush of the folder, which an active DurableTogether collects and postpones. The disk
 * changes report to ChangeAllowed, where a test can make them fail from a chosen step on. The
 * fault settings and the active DurableTogether are shared by the whole process and have no lock.
 */
#include "platform/os/file.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <utility>
#include <vector>

#include "platform/os/ansi.h"
#include "platform/testing/file_faults.h"

namespace platform {
namespace {

// Writes `content` whole into the file it is given.
ContentWriter WriterOf(const std::string& content) {
  // The lambda holds a reference, so `content` must outlive the writer; the callers here use it up
  // within one call. A short write counts as failure.
  return [&content](File& file) {
    return file.write(content.data(), content.size()) == static_cast<long>(content.size());
  };
}

// For the two countdowns 0 means off and 1 fails the very next call. stepsLeft works differently:
// -1 sets no limit, and 0 refuses every further change.
struct Faults {
  int writesUntilFault = 0;
  int renamesUntilFault = 0;
  bool noHardLinks = false;
  bool readOnlyFolders = false;
  bool diskFull = false;
  int modesRefused = 0;  // the error of every fchmod and fchown, or 0
  std::string unreadable;
  int stepsLeft = -1;
  int stepsTaken = 0;
  bool skipFlush = false;
};

Faults& InjectedFaults() {
  static Faults faults;
  return faults;
}

// Counts down an injected fault; true when this call is the one that fails.
bool FaultDue(int& countdown) {
  if (countdown <= 0) return false;
  // With 2, the first call leaves 1 and passes, the second reaches 0 and fails; after that the
  // fault is spent.
  return --countdown == 0;
}

// A change to the disk is about to be made: false (errno set) when the injected faults refuse it.
bool ChangeAllowed(bool createsOrRenames) {
  Faults& f = InjectedFaults();
  // The count stays at 0 once used up, so all later changes fail too, as if the process had
  // stopped there. With 2, two changes pass and the third gets EIO. Clean-up deletions are refused
  // as well, which leaves temporaries behind as a real stop would.
  if (f.stepsLeft == 0) {
    errno = EIO;
    return false;
  }
  // Checked before the counters move, so a change refused here uses up no step.
  if (createsOrRenames && f.readOnlyFolders) {
    errno = EROFS;
    return false;
  }
  if (f.stepsLeft > 0) --f.stepsLeft;
  ++f.stepsTaken;
  return true;
}

// A file system may refuse what it cannot do: FAT through FUSE has no modes and owners (ENOSYS),
// other file systems say ENOTSUP (the same number as EOPNOTSUPP) or EPERM.
bool RefusedByFileSystem(int error) {
  return error == ENOSYS || error == ENOTSUP || error == EPERM;
}

// True (errno set) when the injected faults refuse a change of mode or owner.
bool ModesRefused() {
  const int refused = InjectedFaults().modesRefused;
  if (refused != 0) errno = refused;
  return refused != 0;
}

// Empty parts are dropped: "/a//b/" gives "a" and "b". The caller has to remember the leading
// slash.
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
  // `folder` is either empty or ends in "/", so plain joining works.
  std::string exact = folder + name;
  struct stat st;
  // lstat lets a link whose target is missing count as an existing name.
  if (::lstat(exact.c_str(), &st) == 0) return name;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return {};
  std::string found;
  while (dirent* entry = ::readdir(dir)) {
    // When several entries differ only in case, the first one that the folder lists is taken.
    if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

// Names beside a file that no file is likely to have: the file's name, the temporary infix and
// six letters.
constexpr int kUniqueAttempts = 100;
// RemoveStaleTemporaries recognises leftovers by this length, so names built in next() must keep
// to it.
constexpr std::size_t kUniqueLetters = 6;

// Makes a series of candidate names from a seed mixed from process id and time. A candidate may
// still be taken: callers must create it with a call that fails on an existing name, and ask for
// the next one on EEXIST.
class UniqueNames {
 public:
  explicit UniqueNames(const std::string& name)
      : base_(name + File::kTemporaryInfix),
        seed_(static_cast<unsigned>(::getpid()) * 2654435761u ^
              static_cast<unsigned>(::time(nullptr))) {}
  std::string next() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string candidate = base_;
    for (std::size_t i = 0; i < kUniqueLetters; ++i) {
      seed_ = seed_ * 1103515245u + 12345u;
      // The upper bits are used because the low bits of such a generator repeat after short
      // cycles. The size less the final zero gives 36 characters to choose from.
      candidate += kLetters[(seed_ >> 16) % (sizeof kLetters - 1)];
    }
    return candidate;
  }

 private:
  std::string base_;
  unsigned seed_;
};

// "/a/b" gives "/a", "/a" gives "/", and a bare "a" gives ".", so the result can always be opened
// as a folder name.
std::string FolderOf(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : name.substr(0, slash);
}

// Flushes the folder itself, so that the renames made in it survive a power cut.
bool FlushFolder(const std::string& folder) {
  if (InjectedFaults().skipFlush) return true;
  if (!ChangeAllowed(false)) return false;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // Some file systems cannot flush a folder (EINVAL): their renames are as safe as they get.
  const bool flushed = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return flushed;
}

}  // namespace

// The result of close() is lost here. Code that must know whether the data arrived calls close()
// itself, as WriteBeside does.
File::~File() {
  close();
}

bool File::open(const std::string& name, OpenMode mode) {
  close();
  error_ = 0;
  int flags = O_CLOEXEC;
  switch (mode) {
    case OpenMode::Create:
      flags |= O_RDWR | O_CREAT | O_TRUNC;
      break;
    case OpenMode::Read:
      flags |= O_RDONLY;
      break;
    case OpenMode::ReadWrite:
      flags |= O_RDWR;
      break;
  }
  const std::string resolved = ResolveName(name);
  // Only Create counts as a change, since opening an existing file alters nothing by itself. It
  // must be asked before the open call, because O_TRUNC already destroys the old content.
  if (mode == OpenMode::Create && !ChangeAllowed(true)) {
    error_ = errno;
    return false;
  }
  if (!InjectedFaults().unreadable.empty() && resolved == InjectedFaults().unreadable) {
    error_ = EIO;
    return false;
  }
  fd_ = ::open(resolved.c_str(), flags, 0666);
  if (fd_ < 0) {
    error_ = errno;
    return false;
  }
  struct stat st;
  // A folder can be opened read-only without error, so it has to be turned away after the fact.
  if (::fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    error_ = EISDIR;
    return false;
  }
  return true;
}

// Sets `temporary` only on success; WriteBeside relies on this to know whether there is a file to
// delete.
bool File::createBeside(const std::string& name, std::string& temporary) {
  close();
  error_ = 0;
  if (!ChangeAllowed(true)) {
    error_ = errno;
    return false;
  }
  UniqueNames names(ResolveName(name));
  for (int attempt = 0; attempt < kUniqueAttempts; ++attempt) {
    std::string candidate = names.next();
    // O_EXCL refuses any existing name, links included, with EEXIST, and that alone leads to
    // another attempt. Other errors would repeat for every candidate.
    fd_ = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      temporary = candidate;
      return true;
    }
    if (errno != EEXIST) break;
  }
  error_ = errno;
  return false;
}

bool File::takeAttributesOf(const std::string& model) {
  struct stat st;
  if (::stat(ResolveName(model).c_str(), &st) != 0) return true;
  // The changes of mode and owner count together as one step.
  if (!ChangeAllowed(false)) {
    error_ = errno;
    return false;
  }
  // Where the file system keeps no modes, the new file has what it gives every file.
  if ((ModesRefused() || ::fchmod(fd_, st.st_mode & 07777) != 0) && !RefusedByFileSystem(errno)) {
    error_ = errno;
    return false;
  }
  // Only a privileged process may give a file away; a user may still pass on the group.
  const bool given = !ModesRefused() && (::fchown(fd_, st.st_uid, st.st_gid) == 0 ||
                                         ::fchown(fd_, static_cast<uid_t>(-1), st.st_gid) == 0);
  (void)given;  // otherwise the new file stays the user's own
  return true;
}

// Repeats until n bytes have arrived or the file ends, so a count below n means the end of the
// file. An error gives -1 even when some bytes were already read.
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

long File::write(const void* source, std::size_t n) {
  Faults& faults = InjectedFaults();
  // A full disk shows as 0 bytes written with ENOSPC in error_, not as -1, and uses up no step.
  if (FaultDue(faults.writesUntilFault) || faults.diskFull) {
    error_ = ENOSPC;
    return 0;
  }
  if (!ChangeAllowed(false)) {
    error_ = errno;
    return -1;
  }
  const char* in = static_cast<const char*>(source);
  std::size_t done = 0;
  while (done < n) {
    ssize_t put = ::write(fd_, in + done, n - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) {
      error_ = errno;
      // An error after some progress returns the bytes written so far, with error_ set. Callers
      // must therefore compare the result with n; a test for -1 is not enough.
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

std::int64_t File::position() const {
  return ::lseek(fd_, 0, SEEK_CUR);
}

std::int64_t File::size() const {
  struct stat st;
  return ::fstat(fd_, &st) == 0 ? st.st_size : -1;
}

bool File::flushToDisk() {
  // A skipped flush returns before ChangeAllowed, so the number of steps in a save is smaller
  // while skipping is on.
  if (InjectedFaults().skipFlush) return true;
  if (!ChangeAllowed(false) || ::fsync(fd_) != 0) {
    error_ = errno;
    return false;
  }
  return true;
}

int File::close() {
  // Closing twice is harmless, which lets open(), createBeside() and the destructor call this
  // without asking.
  if (fd_ < 0) return 0;
  int result = ::close(fd_) == 0 ? 0 : errno;
  // Cleared even after an error: Linux has released the descriptor by then, and a second close
  // could hit another file that was given the same number.
  fd_ = -1;
  if (result) error_ = result;
  return result;
}

// Walks the path from the left and looks each part up in the folder resolved so far. With a folder
// "Docs" and no such file in it, "docs/New.txt" gives "Docs/New.txt". A final slash is dropped.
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
  // Only joins the two: case, links and ".." stay as they are.
  if (name.starts_with('/')) return name;
  char cwd[PATH_MAX];
  if (!::getcwd(cwd, sizeof cwd)) return name;
  std::string base = cwd;
  if (!base.ends_with('/')) base += '/';
  return base + name;
}

std::string FollowLinks(const std::string& name) {
  // As many links as the system itself follows in one name.
  constexpr int kMaxLinks = 40;
  std::string current = ResolveName(name);
  for (int i = 0; i < kMaxLinks; ++i) {
    char target[PATH_MAX];
    const ssize_t length = ::readlink(current.c_str(), target, sizeof target - 1);
    // readlink fails on a name that is no link and on one that does not exist. Both end the walk,
    // so a link to a missing file gives the name where that file would be created.
    if (length < 0) return current;
    std::string next(target, static_cast<std::size_t>(length));
    // A relative target is taken from the link's own folder.
    current = next.starts_with('/') ? next : FolderOf(current) + "/" + next;
  }
  return current;
}

bool FileExists(const std::string& name) {
  return KindOfFile(name) == FileKind::Regular;
}

FileKind KindOfFile(const std::string& name) {
  struct stat st;
  if (::stat(ResolveName(name).c_str(), &st) != 0) return FileKind::None;
  if (S_ISREG(st.st_mode)) return FileKind::Regular;
  return S_ISDIR(st.st_mode) ? FileKind::Folder : FileKind::Other;
}

bool RenameFile(const std::string& from, const std::string& to) {
  // The countdown is asked first, so a rename that it fails uses up no step. Callers need the two
  // names on one file system, which holds for temporaries made beside their target.
  if (FaultDue(InjectedFaults().renamesUntilFault) || !ChangeAllowed(true)) return false;
  return ::rename(ResolveName(from).c_str(), ResolveName(to).c_str()) == 0;
}

bool DeleteFile(const std::string& name) {
  return ChangeAllowed(true) && ::unlink(ResolveName(name).c_str()) == 0;
}

bool LinkFile(const std::string& existing, const std::string& newName) {
  if (InjectedFaults().noHardLinks) {
    errno = EPERM;
    return false;
  }
  return ChangeAllowed(true) &&
         ::link(ResolveName(existing).c_str(), ResolveName(newName).c_str()) == 0;
}

bool WriteBeside(const std::string& target, const std::string& content, std::string& temporary,
                 const std::string& model) {
  return WriteBeside(target, WriterOf(content), temporary, model);
}

// `temporary` must come in empty: it is filled only when the file was created, and the clean-up
// deletes whatever it names.
bool WriteBeside(const std::string& target, const ContentWriter& write, std::string& temporary,
                 const std::string& model) {
  File file;
  // Each part runs only if the one before succeeded. The attributes go on before the content, so
  // that the model's permissions already hold when the first byte is written, where the file
  // system keeps them. The flush must come before the caller's rename, or a power cut could leave
  // the new name on incomplete data.
  bool ok = file.createBeside(target, temporary) &&
            file.takeAttributesOf(model.empty() ? target : model) && write(file) &&
            file.flushToDisk();
  // close() stands on the left so that it runs even after a failure, and its own error also spoils
  // the result.
  ok = file.close() == 0 && ok;
  if (!ok && !temporary.empty()) {
    (void)DeleteFile(temporary);  // a stopped disk keeps it: the next save removes it
    temporary.clear();
  }
  return ok;
}

bool LinkFileOver(const std::string& existing, const std::string& target) {
  if (InjectedFaults().noHardLinks) {
    errno = EPERM;
    return false;
  }
  const std::string resolvedTarget = ResolveName(target);
  // link() does not replace an existing name, so the link is first made under a free name beside
  // the target and then renamed over it.
  UniqueNames names(resolvedTarget);
  for (int attempt = 0; attempt < kUniqueAttempts; ++attempt) {
    const std::string candidate = names.next();
    if (!ChangeAllowed(true)) return false;
    if (::link(ResolveName(existing).c_str(), candidate.c_str()) != 0) {
      // Only a taken name is worth another try; a file system without hard links would refuse each
      // candidate alike.
      if (errno == EEXIST) continue;
      return false;
    }
    if (RenameFile(candidate, resolvedTarget)) return true;
    (void)DeleteFile(candidate);  // else the next save removes it
    return false;
  }
  return false;
}

// The attributes come from `from`, not from the file being replaced. Unlike WriteWholeFile this
// does not follow a link at `to` but replaces the link itself, and it does not flush the folder: a
// caller that needs the copy to outlast a power cut calls FlushFolderOf.
bool CopyFile(const std::string& from, const std::string& to) {
  std::string content;
  std::string temporary;
  if (!ReadWholeFile(from, content) || !WriteBeside(to, content, temporary, from)) return false;
  if (RenameFile(temporary, to)) return true;
  (void)DeleteFile(temporary);
  return false;
}

bool FlushFolderOf(const std::string& name) {
  return FlushFolder(FolderOf(ResolveName(name)));
}

// A temporary that is still being written matches as well, so call this only while no save of
// `name` is under way.
void RemoveStaleTemporaries(const std::string& name) {
  const std::string resolved = ResolveName(name);
  const std::string folder = FolderOf(resolved);
  // For a name without a slash, npos + 1 wraps to 0 and the whole name is kept.
  const std::string prefix = resolved.substr(resolved.rfind('/') + 1) + File::kTemporaryInfix;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::vector<std::string> stale;
  while (dirent* entry = ::readdir(dir)) {
    const std::string entryName = entry->d_name;
    // For "a.txt" the prefix "a.txt.~new" has 10 characters, so only names of exactly 16 match.
    if (entryName.size() == prefix.size() + kUniqueLetters && entryName.starts_with(prefix)) {
      stale.push_back(folder + "/" + entryName);
    }
  }
  ::closedir(dir);
  // Deletion waits until the listing is closed, so the folder does not change while it is being
  // read.
  for (const std::string& file : stale) {
    struct stat st;
    // Only files and planted links go; a folder of that name is left alone.
    if (::lstat(file.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) (void)DeleteFile(file);
  }
}

bool WriteWholeFile(const std::string& name, const std::string& content) {
  return WriteWholeFile(name, WriterOf(content));
}

bool WriteWholeFile(const std::string& name, const ContentWriter& write) {
  // Links are followed first; otherwise the rename would replace the link and leave its target
  // old. The temporary then also lies in the target's folder, on the same file system.
  const std::string target = FollowLinks(name);
  std::string temporary;
  if (!WriteBeside(target, write, temporary)) return false;
  if (!RenameFile(temporary, target)) {
    (void)DeleteFile(temporary);
    return false;
  }
  // Inside a DurableTogether, true means written and renamed; the rename is made durable only by
  // its finish().
  if (DurableTogether* together = DurableTogether::active()) {
    together->add(target);
    return true;
  }
  return FlushFolderOf(target);
}

namespace {
DurableTogether* activeTogether = nullptr;
}  // namespace

// Becomes the active one and remembers the one before, which the destructor puts back. Objects
// must therefore go in the reverse order of their making, as local variables do.
DurableTogether::DurableTogether() : outer_(std::exchange(activeTogether, this)) {}

// A failed flush goes unreported here, so call finish() first where the result matters.
DurableTogether::~DurableTogether() {
  (void)finish();
  activeTogether = outer_;
}

DurableTogether* DurableTogether::active() {
  return activeTogether;
}

void DurableTogether::add(const std::string& name) {
  std::string folder = FolderOf(ResolveName(name));
  // Many files in one folder leave one entry, hence one flush.
  if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end())
    folders_.push_back(std::move(folder));
}

bool DurableTogether::finish() {
  return flushFolders({});
}

bool DurableTogether::finish(const std::string& name) {
  // Follows links as WriteWholeFile does, so that the folder compared is the one that was added.
  return flushFolders(FolderOf(ResolveName(FollowLinks(name))));
}

bool DurableTogether::flushFolders(const std::string& judged) {
  bool flushed = true;
  for (const std::string& folder : folders_) {
    // FlushFolder stands first in the condition so that each folder is flushed, even after a
    // failure or when it is not the one judged.
    if (!FlushFolder(folder) && (judged.empty() || folder == judged)) flushed = false;
  }
  // Emptied after failures too: a second finish() does not try those folders again.
  folders_.clear();
  return flushed;
}

bool ReadWholeFile(const std::string& name, std::string& content) {
  File file;
  if (!file.open(name, OpenMode::Read)) return false;
  std::int64_t size = file.size();
  if (size < 0) return false;
  content.resize(static_cast<std::size_t>(size));
  long got = file.read(content.data(), content.size());
  if (got < 0) return false;
  // The file may have shrunk since its size was taken; bytes added since then are not read.
  content.resize(static_cast<std::size_t>(got));
  return true;
}

std::string ShownFileName(const std::string& name) {
  std::string shown;
  (void)Utf8ToAnsi(name, shown);  // what cannot be shown is "?"
  return shown;
}

namespace testing {
void FailNthWrite(int nth) {
  InjectedFaults().writesUntilFault = nth;
}
void FailNthRename(int nth) {
  InjectedFaults().renamesUntilFault = nth;
}
void SimulateNoHardLinks(bool on) {
  InjectedFaults().noHardLinks = on;
}
void SimulateReadOnlyFolders(bool on) {
  InjectedFaults().readOnlyFolders = on;
}
void SimulateFullDisk(bool on) {
  InjectedFaults().diskFull = on;
}
void SimulateRefusedModes(int error) {
  InjectedFaults().modesRefused = error;
}
void SimulateUnreadableFile(const std::string& name) {
  InjectedFaults().unreadable = name;
}
void StopAfterSteps(int steps) {
  InjectedFaults().stepsLeft = steps;
}
// Counts the changes let through since the last ClearFileFaults. Replacing an existing file with a
// single write takes six: create, attributes, write, flush, rename and folder flush.
// StopAfterSteps with 0 to 5 then stops such a save at each of them in turn.
int StepsTaken() {
  return InjectedFaults().stepsTaken;
}
void ClearFileFaults() {
  // Carried over the reset, so that only SkipFlushToDisk changes it; the step count does start
  // again from 0.
  const bool skipFlush = InjectedFaults().skipFlush;
  InjectedFaults() = Faults{};
  InjectedFaults().skipFlush = skipFlush;
}
void SkipFlushToDisk(bool skip) {
  InjectedFaults().skipFlush = skip;
}
}  // namespace testing

}  // namespace platform
