#pragma once
// Copying one listed file into a program's directory, and keeping an old executable.
#include <string>

#include "install/change_journal.h"
#include "install/messages.h"

namespace install {

// A user's data file, never overwritten: its name begins with "data", or its extension (the three
// characters after the first ".") is DAT, CNT, SHR, LST, CMB, CAT or STD, in any case.
bool IsDataFile(const std::string& name);

// A listed file made ready beside its destination.
struct StagedFile {
  enum class Result { Staged, Kept, Failed };
  Result result = Result::Failed;
  FileFailure failure = FileFailure::Missing;  // when Failed
  std::string name;                            // the destination's name in the program's directory
  std::string temporary;  // when Staged: the complete copy, beside the destination
};

// Copies `sourceDirectory` + `file` (host folder ending with "/"), expanded, into a new file
// beside its destination in the host folder `programDirectory`: the destination is named as the
// file records (its own name when it is not compressed) and stays as it is until the copy takes
// its name. An existing data file is Kept and nothing is copied.
[[nodiscard]] StagedFile StageProgramFile(const std::string& sourceDirectory,
                                          const std::string& file,
                                          const std::string& programDirectory);

// The executable's name with its extension replaced by "ex$".
std::string BackupName(const std::string& executable);
// In the host folder `directory`: renames the executable to its backup name, replacing an older
// backup, through the journal. True when it is done or there is no executable to keep.
[[nodiscard]] bool BackUpExecutable(const std::string& directory, const std::string& executable,
                                    ChangeJournal& journal);

}  // namespace install
