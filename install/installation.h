#pragma once
// The installation behind the target directory dialog: the directory each "Continue" accepts, the
// copying under the timer and the Program Manager step at its end.
#include <cstdint>
#include <string>
#include <vector>

#include "install/change_journal.h"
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

// Nothing that the installation copies takes its name before every file of every program is
// copied whole; until then, and whenever it stops short, the journal puts the disk back as it was
// (an earlier program kept under "ex$" included), and no Program Manager item is made.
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
  [[nodiscard]] Outcome continueWith(const std::string& text);

  enum class Step { Copying, Installed, Failed };
  // One tick of the copy timer. Installed once every file is in place and the Program Manager
  // step ran; Failed after the message naming the file that stopped it, the disk put back. Later
  // ticks give the same.
  Step tick();

  // The installation ends unfinished: every change made so far is undone.
  void abandon();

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
  // A copy made ready beside its destination, waiting for the end of the copying.
  struct Staged {
    std::string temporary;
    std::string destination;
    std::string shown;  // the destination as "X:\DIR\NAME"
  };

  ProgramSection& current() { return list_.sections[program_]; }
  enum class Creation { Done, Exists, Failed };
  Creation createDirectory(const std::string& directory);
  Outcome accepted(const std::string& directory);
  [[nodiscard]] bool startCopying();
  [[nodiscard]] bool startProgram();
  [[nodiscard]] bool copyNextFile();
  [[nodiscard]] bool putInPlace();
  void addToProgramManager();
  bool fail(FileFailure failure, const std::string& file);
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
  Step step_ = Step::Copying;
  std::vector<Staged> staged_;
  ChangeJournal journal_;
};

}  // namespace install
