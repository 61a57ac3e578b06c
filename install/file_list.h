#pragma once
// FILES.DAT: the list of programs and files to install, read from beside the installer.
#include <string>
#include <vector>

namespace install {

struct ProgramSection {
  std::string group;         // the Program Manager group of its icon
  std::string title;         // the caption while its files are copied, and its icon's text
  std::string subdirectory;  // below the target directory, ending with "\"; empty for one program
  std::string executable;    // its file name inside its directory
  long number = 0;           // the section's whole number, greater than 0
  std::vector<std::string> files;  // as they lie beside the installer

  std::string chosenDirectory;  // upgrade: the directory accepted for it
  std::string foundDirectory;   // upgrade: where an earlier installation was found, or ""
  bool inPlace = false;         // installed into foundDirectory
};

struct FileList {
  bool asksMode = false;  // the marker line's fifth character is "S"
  std::string defaultDirectory;
  std::vector<ProgramSection> sections;
};

constexpr int kMaxSections = 8;
constexpr int kMaxFiles = 25;

// Reads `sourceDirectory` + "FILES.DAT" (the folder ends with "/"). False when it is missing,
// unreadable or malformed, `list` then being unusable. A list is malformed when a line the
// sections need is missing or holds a NUL byte, a number is not a whole number above 0, a field is
// longer than it may be, a section names more than 25 files or holds an empty line among them, or
// a name would reach outside the installer's or the program's folder (also the name a compressed
// file records).
[[nodiscard]] bool ReadFileList(const std::string& sourceDirectory, FileList& list);

// A plain file name: not empty, not "." or "..", no "\", "/" or ":".
bool IsPlainFileName(const std::string& name);

}  // namespace install
