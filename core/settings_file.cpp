#include "core/settings_file.h"

#include "core/program_state.h"
#include "platform/os/file.h"
#include "platform/os/keep_aside.h"

namespace core {
namespace {

using platform::FileKind;

// The file a name stands for, as the marks know it: the same whatever spelling or link names it.
std::string MarkOf(const std::string& name) {
  return platform::FullPath(platform::FollowLinks(name));
}

// True when the file holds `bytes` already: a file whose bytes would not change is not written.
bool HoldsAlready(const std::string& file, const std::string& bytes) {
  std::string held;
  return platform::KindOfFile(file) == FileKind::Regular && platform::ReadWholeFile(file, held) &&
         held == bytes;
}

}  // namespace

bool ReadSettingsFile(const std::string& name, std::string& bytes) {
  if (platform::ReadWholeFile(name, bytes)) return true;
  SettingsFileReadWhole(name, platform::KindOfFile(name) != FileKind::Regular);
  return false;
}

void SettingsFileReadWhole(const std::string& name, bool whole) {
  std::set<std::string>& marks = TheProgramState().settingsNotReadWhole;
  if (whole) {
    marks.erase(MarkOf(name));
  } else {
    marks.insert(MarkOf(name));
  }
}

void SettingsFileReadWhole(const std::string& name, const ObjectStream& stream) {
  SettingsFileReadWhole(name, stream.status() == stOk && stream.remaining() == 0);
}

bool WriteSettingsFile(const std::string& name, const std::string& bytes) {
  std::set<std::string>& marks = TheProgramState().settingsNotReadWhole;
  const std::string file = MarkOf(name);
  if (HoldsAlready(file, bytes)) {
    marks.erase(file);  // it is whole now: nothing of it is lost
    return true;
  }
  if (marks.contains(file)) {
    if (platform::KindOfFile(file) == FileKind::Regular &&
        platform::KeepAside(file, kNotReadWholeSuffix).empty()) {
      return false;
    }
    marks.erase(file);
  }
  return platform::WriteWholeFile(name, bytes);
}

}  // namespace core
