/*
 * Builds the message texts that contain a name known only at run time; the matching Message
 * constants supply caption and icon.
 */
#include "install/messages.h"

namespace install {

std::string InstalledText(const std::string& group) {
  return "The application installed on your hard disk! Open Program Manager and double-click on "
         "the program icon in the " +
         group + " Group.";
}

std::string FileFailureText(FileFailure failure, const std::string& file) {
  switch (failure) {
    case FileFailure::Missing:
      return "The file " + file + " is missing from the installation disk!";
    case FileFailure::Unreadable:
      return "Could not read the file " + file + " from the installation disk!";
    case FileFailure::Damaged:
      return "The file " + file + " on the installation disk is damaged!";
    // Leaves the switch for the text below it, which also gives the function a return value on
    // every path.
    case FileFailure::NotWritten:
      break;
  }
  return "Could not write the file " + file + "! The hard disk may be full or write-protected.";
}

}  // namespace install
