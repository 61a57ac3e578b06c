/*
 * Gives the install code three dialog templates, the ids that address controls in the installer's
 * dialogs, and two colours written as red, green and blue parts.
 */
#pragma once
// The installer's dialog templates.
#include "platform/ui/color.h"
#include "platform/ui/dialog_template.h"

namespace install {

const platform::DialogTemplate& MainTemplate();     // "MAIN1_DLG"
const platform::DialogTemplate& ModeTemplate();     // "FIRST_MESSAGE"
const platform::DialogTemplate& InstallTemplate();  // "INSTALL_DLG"

// Control ids.
constexpr int kWelcome = 402;
constexpr int kFirstTime = 101;
constexpr int kUpgrade = 102;
constexpr int kProgressBar = 204;
constexpr int kDirectoryField = 206;
constexpr int kExplanation = 207;

constexpr platform::Color kCyan{0, 255, 255};
constexpr platform::Color kNavy{0, 0, 128};

}  // namespace install
