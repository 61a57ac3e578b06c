#pragma once
// Copying one listed file into a program's directory, and keeping an old executable.
#include <string>

namespace install {

// A user's data file, never overwritten: its name begins with "data", or its extension (the three
// characters after the first ".") is DAT, CNT, SHR, LST, CMB, CAT or STD, in any case.
bool IsDataFile(const std::string& name);

// Copies `sourceDirectory` + `file` (host folder ending with "/") into the host folder
// `programDirectory` under the name the file records (its own when it is not compressed),
// expanding it. An existing data file is left alone. Failures are not reported. The destination's
// name, or "" when nothing was copied.
std::string CopyProgramFile(const std::string& sourceDirectory, const std::string& file,
                            const std::string& programDirectory);

// The executable's name with its extension replaced by "ex$".
std::string BackupName(const std::string& executable);
// In the host folder `directory`: deletes any old backup and renames the executable to it.
void BackUpExecutable(const std::string& directory, const std::string& executable);

}  // namespace install
