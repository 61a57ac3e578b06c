#pragma once
// The installation behind the target directory dialog: the directory each "Continue" accepts, the
// copying under the timer and the Program Manager step at its end.
#include <cstdint>
#include <string>

#include "install/file_list.h"
#include "install/messages.h"

namespace install {

enum class Mode { FirstTime, Upgrade };

inline constexpr const char* kSearchingCaption = "PLEASE WAIT - Searching your hard drive";
inline constexpr const char* kFirstTimeExplanation =
    "The program will be installed to the directory listed below. If you want to install the "
    "program to a different directory than the one listed, change it now. Press Continue button "
    "to proceed or Exit Installation button to abort the Installer.";
inline constexpr const char* kFoundExplanation =
    "The program is already installed on your computer in the directory listed below. If you want "
    "to replace the old version of the program press Continue button (your data WILL NOT BE "
    "overwritten) or Exit Installation button to abort the Installer";
inline constexpr const char* kNotFoundExplanation =
    "The program has not been found on your computer. It will be installed to the directory "
    "listed below. Press Continue button to proceed or Exit Installation button to abort the "
    "Installer.";

// What the dialog shows for the program being handled.
struct Proposal {
  std::string caption;  // "" keeps the dialog's own caption
  std::string explanation;
  std::string directory;
};

class Installation {
 public:
  // `sourceDirectory` is the installer's host folder ending with "/"; `ownDrive` the drive it
  // runs from (0 when none).
  Installation(FileList list, std::string sourceDirectory, Mode mode, char ownDrive,
               Messenger& messenger);

  // The first program at set-up; in upgrade mode each program in turn, after searching for it.
  Proposal propose();

  enum class Outcome { Failed, StayOpen, NextProgram, Copying };
  // "Continue" with the directory field's text. Failed: the dialog ends with failure after the
  // message; NextProgram: propose() the next one; Copying: the timer is to be started.
  Outcome continueWith(const std::string& text);

  // One tick of the copy timer; true once the last program is done and the Program Manager step
  // ran (later ticks do nothing).
  bool tick();

  int progress() const { return progress_; }
  // The caption during copying: the title of the program whose files are copied.
  const std::string& caption() const { return list_.sections[program_].title; }
  bool copying() const { return copying_; }
  Mode mode() const { return mode_; }
  const FileList& list() const { return list_; }
  // The directory, as "X:\DIR\", that the program goes into.
  std::string programDirectory(std::size_t index) const;
  // The group the closing message names.
  const std::string& group() const { return list_.sections.front().group; }

 private:
  ProgramSection& current() { return list_.sections[program_]; }
  enum class Creation { Done, Exists, Failed };
  Creation createDirectory(const std::string& directory);
  Outcome accepted(const std::string& directory);
  void startCopying();
  void startProgram();
  void copyNextFile();
  void addToProgramManager();
  std::string hostFolder(const std::string& directory) const;

  FileList list_;
  std::string source_;
  Mode mode_;
  char ownDrive_;
  Messenger& messenger_;
  std::uint64_t needed_ = 0;  // bytes the listed files take once expanded
  std::string target_;        // first-time: the directory the last "Continue" accepted
  std::size_t program_ = 0;
  std::size_t file_ = 0;
  int progress_ = 0;
  bool copying_ = false;
  bool busy_ = false;
  bool finished_ = false;
};

}  // namespace install
