/*
 * Describes the installer's three dialogs as data: name, caption, measures, font and controls.
 * Each template is built on the first call and then shared, so the returned reference stays valid
 * and cannot be used to alter it. The id -1 stands on fixed labels, while the other ids are how a
 * dialog's code reaches a control, so changing one here means changing its handler too.
 */
#include "install/templates.h"

namespace install {

using platform::ControlKind;
using platform::DialogTemplate;
namespace style = platform::style;

// MainWindow handles ids 1 and 2 by their numbers: 1 starts the installation and 2 closes the
// window.
const DialogTemplate& MainTemplate() {
  static const DialogTemplate kTemplate{
      "MAIN1_DLG",
      "Installation Program",
      250,
      145,
      "MS Sans Serif",
      8,
      {
          {kWelcome, ControlKind::Static, "Hi! Welcome to Installer for Windows !", 147, 10, 96, 17,
           style::Center},
          {-1, ControlKind::Static,
           "The program will be installed  to a selected directory on your hard disk. Click on "
           "the OK button if you want to continue or on the CANCEL button to abort the "
           "Installer.",
           7, 64, 238, 27, 0},
          {-1, ControlKind::Static, "Car books installer\rversion 1.0", 7, 108, 85, 28,
           style::Center},
          {1, ControlKind::DefaultButton, "&OK", 130, 123, 51, 14, 0},
          {2, ControlKind::PushButton, "&Cancel", 194, 123, 51, 13, 0},
      }};
  return kTemplate;
}

// The default button has the id kFirstTime, not 1, so the result names the mode directly. Id 2
// leaves without choosing one, and RunInstallation() then stops.
const DialogTemplate& ModeTemplate() {
  static const DialogTemplate kTemplate{
      "FIRST_MESSAGE",
      "Installer - Message 1",
      210,
      113,
      "MS Sans Serif",
      8,
      {
          {-1, ControlKind::Static,
           "If you install the program first time on your computer press \"First Time "
           "Installation\" button. If you want to upgrade the program then press \"Upgrade "
           "Installation\" button.",
           13, 12, 183, 35, 0},
          {kFirstTime, ControlKind::DefaultButton, "First Time Installation", 56, 65, 90, 12, 0},
          {kUpgrade, ControlKind::PushButton, "Upgrade Installation", 56, 80, 90, 12, 0},
          {2, ControlKind::PushButton, "&Exit Installation", 56, 95, 90, 12, 0},
      }};
  return kTemplate;
}

// The explanation and the directory field are empty here because their texts differ with each
// Proposal. The percentage scale is a single text held apart by spaces and starts at 9, almost
// level with the bar at 8, so moving or resizing the bar means adjusting the scale as well.
const DialogTemplate& InstallTemplate() {
  static const DialogTemplate kTemplate{
      "INSTALL_DLG",
      "Installer for Windows",
      209,
      123,
      "MS Sans Serif",
      8,
      {
          {kExplanation, ControlKind::Static, "", 4, 5, 202, 46, 0},
          {-1, ControlKind::Static, "TARGET DIRECTORY:", 6, 55, 91, 8, 0},
          {kDirectoryField, ControlKind::Edit, "", 4, 64, 153, 12, 0},
          {1, ControlKind::DefaultButton, "Continue", 146, 85, 60, 14, 0},
          {2, ControlKind::PushButton, "Exit Installation", 146, 104, 60, 14, 0},
          {-1, ControlKind::Static, "Installation Progress", 4, 85, 121, 33, 0},
          {-1, ControlKind::Static, "0%                   50%                 100%", 9, 96, 114, 8,
           0},
          // Its text is not drawn: a screen reader names the bar by it.
          {kProgressBar, ControlKind::Custom, "Installation Progress", 8, 106, 113, 8, 0},
      }};
  return kTemplate;
}

}  // namespace install
