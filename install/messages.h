#pragma once
// The installer's messages, and the one who shows them.
#include "platform/ui/message_box.h"

namespace install {

struct Message {
  const char* text;
  const char* caption;
  platform::Icon icon;
  platform::Buttons buttons = platform::Buttons::Ok;
};

// Shows a message and returns the answer. The window layer beeps before every stop-icon message
// and shows the box; tests record what is shown and answer it.
class Messenger {
 public:
  virtual ~Messenger() = default;
  virtual platform::Answer show(const Message& message) = 0;
  // A message whose text is made at run time.
  virtual platform::Answer show(const std::string& text, const Message& kind) = 0;
  // The information tone that precedes the Program Manager warning.
  virtual void beep() = 0;
};

using platform::Buttons;
using platform::Icon;

inline constexpr Message kAlreadyRunning{"Install Program is already running.", "INFO",
                                         Icon::Information};
inline constexpr Message kCorruptedList{"Corrupted or missing file!", "ERROR", Icon::Stop};
inline constexpr Message kInvalidDrive{"Invalid disk drive letter!", "INFO", Icon::Stop};
inline constexpr Message kNotEnoughSpace{"Not enough space on the hard disk! ", "ERROR",
                                         Icon::Stop};
inline constexpr Message kInvalidName{
    "Invalid directory name! Please use the following format: C:\\MYDIR\\", "ERROR", Icon::Stop};
inline constexpr Message kCannotCreate{"Could not create the directory!", "ERROR", Icon::Stop};
inline constexpr Message kAlreadyExists{
    "Directory that you have specified already exists.\rPress CANCEL button to specify the "
    "different directory.\rPress OK button to continue installation (your data WILL NOT BE "
    "overwritten).",
    "INFO", Icon::Information, Buttons::OkCancel};
inline constexpr Message kInstalled{"", "INFORMATION", Icon::Exclamation};  // text made at run time
inline constexpr Message kFailed{"Installation failed! Aborting the Installation program.", "INFO",
                                 Icon::Stop};
inline constexpr Message kNoProgramManager{
    "Could not install the application into the Program Manager! Try to do it manually "
    "(File/New in Program Manager).",
    "WARNING", Icon::Information};
inline constexpr Message kCannotUpdateProgramManager{"Cannot update your Program Manager!", "ERROR",
                                                     Icon::Information};

// "The application installed on your hard disk! ..." naming the group.
std::string InstalledText(const std::string& group);

// What stopped the installation at one file.
enum class FileFailure {
  Missing,     // a listed file is not on the installation disk
  Unreadable,  // it is there but cannot be read
  Damaged,     // a compressed file that does not expand to what its header records
  NotWritten,  // its copy, or the backup of an earlier program, cannot be made on the hard disk
};
inline constexpr Message kFileFailed{"", "ERROR", Icon::Stop};  // text made at run time
// The text of kFileFailed naming `file`: its name on the installation disk, or for NotWritten the
// file on the hard disk ("C:\DIR\NAME").
std::string FileFailureText(FileFailure failure, const std::string& file);

}  // namespace install
