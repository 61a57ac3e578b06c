#pragma once
// Drive letters A: to Z: and the host folders they stand for.
//
// C: is the user's home folder. The settings file "drives" in the folder "carbooks" of the user's
// configuration folder ($XDG_CONFIG_HOME, by default ~/.config) may map any letter, one line each:
// "D=/media/usb" gives D: that folder, "C=" takes C: away. A letter without a folder is a drive
// that does not exist.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace platform {

// The host folder of the drive ("" when the drive does not exist); letters in either case.
std::string DriveFolder(char letter);
bool DriveExists(char letter);
// The free space of the drive's file system; none when the drive does not exist or cannot tell.
std::optional<std::uint64_t> DriveFreeSpace(char letter);

// The host path of "X:\DIR\NAME" (or "X:DIR\NAME", taken from the root): "\" and "/" separate
// the names, "." stays and ".." goes up but never above the drive's folder. A final separator is
// kept. "" when the path names no existing drive.
std::string HostPath(const std::string& drivePath);
// The letter of the drive whose folder holds the host path (the deepest such folder), or 0.
char DriveOfHostPath(const std::string& hostPath);

namespace testing {
// Replaces the settings file and the home folder: only the letters given exist.
void SetDriveMap(const std::map<char, std::string>& folders);
// Makes the drive report this free space (none: unknown) instead of its file system's.
void SetDriveFreeSpace(char letter, std::optional<std::uint64_t> bytes);
void ClearDriveMap();
}  // namespace testing

}  // namespace platform
