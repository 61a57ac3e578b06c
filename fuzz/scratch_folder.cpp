#include "fuzz/scratch_folder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fuzz {
namespace {

// Without its folder a loader would read nothing: better no fuzzing than fuzzing nothing.
[[noreturn]] void Stop(const char* what) {
  std::perror(what);
  std::abort();
}

// $TMPDIR, or else memory where the machine has a folder of it: the installer's copies are
// flushed to the disk, thousands of times a second.
std::string TemporaryFolder() {
  const char* tmp = ::getenv("TMPDIR");
  if (tmp && *tmp) return tmp;
  std::error_code ignored;
  return std::filesystem::is_directory("/dev/shm", ignored) ? "/dev/shm" : "/tmp";
}

}  // namespace

ScratchFolder::ScratchFolder() {
  std::string pattern = TemporaryFolder() + "/carbooks-fuzz-XXXXXX";
  if (!::mkdtemp(pattern.data())) Stop("carbooks fuzz: mkdtemp");
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::put(const std::string& name, const std::string& bytes) const {
  const std::string file = path_ + "/" + name;
  // A new file, not the old one cut to nothing: ext4 would write that out to the disk at once.
  ::unlink(file.c_str());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush())
    Stop("carbooks fuzz: writing an input");
  return file;
}

const ScratchFolder& Scratch() {
  static const ScratchFolder folder;
  return folder;
}

InsideScratch::InsideScratch() : previous_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (previous_ < 0 || ::chdir(Scratch().path().c_str()) != 0) Stop("carbooks fuzz: chdir");
}

InsideScratch::~InsideScratch() {
  if (::fchdir(previous_) != 0) Stop("carbooks fuzz: fchdir");
  ::close(previous_);
}

}  // namespace fuzz
