/*
 * Prepares listed files for a program's directory without touching the destination itself.
 * StageProgramFile settles the final name, keeps an existing data file, and otherwise expands the
 * source into a temporary file whose name it hands back for a later rename. BackUpExecutable
 * renames the old program through the journal, so that undoing the journal brings it back.
 */
#include "install/file_copier.h"

#include <strings.h>

#include <array>

#include "install/file_list.h"
#include "platform/os/file.h"
#include "platform/os/lz_expand.h"

namespace install {
namespace {

FileFailure FailureOf(platform::Expansion expansion) {
  switch (expansion) {
    case platform::Expansion::Unreadable:
      return FileFailure::Unreadable;
    case platform::Expansion::Damaged:
      return FileFailure::Damaged;
    case platform::Expansion::Done:
    case platform::Expansion::NotWritten:
      break;
  }
  return FileFailure::NotWritten;
}

}  // namespace

bool IsDataFile(const std::string& name) {
  if (::strncasecmp(name.c_str(), "data", 4) == 0) return true;
  std::size_t dot = name.find('.');
  if (dot == std::string::npos) return false;
  // "trip.cnt.bak" yields "cnt" and counts as data; "my.trips.dat" yields "tri" and does not.
  std::string extension = name.substr(dot + 1, 3);
  static constexpr std::array kDataExtensions = {"DAT", "CNT", "SHR", "LST", "CMB", "CAT", "STD"};
  for (const char* data : kDataExtensions)
    if (::strcasecmp(extension.c_str(), data) == 0) return true;
  return false;
}

StagedFile StageProgramFile(const std::string& sourceDirectory, const std::string& file,
                            const std::string& programDirectory) {
  StagedFile staged;
  std::string source = sourceDirectory + file;
  // The defaults of StagedFile already say Failed and Missing.
  if (!platform::FileExists(source)) return staged;
  staged.name = platform::ExpandedName(source);
  std::string destination = programDirectory + staged.name;
  // The name can come from inside the compressed file; one with a separator could lead out of the
  // program's directory, so it is refused before the destination is used.
  if (!IsPlainFileName(staged.name)) {
    staged.failure = FileFailure::Damaged;
    return staged;
  }
  if (platform::FileExists(destination) && IsDataFile(staged.name)) {
    staged.result = StagedFile::Result::Kept;
    return staged;
  }
  platform::Expansion expansion = platform::ExpandBeside(source, destination, staged.temporary);
  if (expansion == platform::Expansion::Done)
    staged.result = StagedFile::Result::Staged;
  else
    staged.failure = FailureOf(expansion);
  return staged;
}

std::string BackupName(const std::string& executable) {
  // "BOOK.EXE" becomes "BOOK.ex$"; a name without a dot is kept whole and gets the ending added.
  return executable.substr(0, executable.find_last_of('.')) + ".ex$";
}

bool BackUpExecutable(const std::string& directory, const std::string& executable,
                      ChangeJournal& journal) {
  std::string program = directory + executable;
  return !platform::FileExists(program) ||
         journal.rename(program, directory + BackupName(executable));
}

}  // namespace install
