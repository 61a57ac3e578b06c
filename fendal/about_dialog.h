#pragma once
// "ABOUT_DLG": the program's title and version.
#include "platform/dialog_template.h"

namespace fendal {

inline constexpr const char* kVersion = "Version 1.0";

platform::DialogTemplate AboutDialogTemplate();

}  // namespace fendal
