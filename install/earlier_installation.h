#pragma once
// Finding an earlier installation of a program on the hard disks.
#include <string>

namespace install {

// Searches the drives for the executable: first `ownDrive` when it is C or later, then C to Z in
// order, never A or B. On each drive the search is depth-first from the root: the file in the
// directory, then each entry without an extension that does not begin with ".", in the order the
// file system lists them (links to folders are not followed). The first directory that holds the
// file, as "X:\DIR\", or "" when no drive holds it.
std::string FindEarlierInstallation(const std::string& executable, char ownDrive);

}  // namespace install
