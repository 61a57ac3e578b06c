#pragma once
// "ABOUT_DLG": the program's title, version and what it keeps.
#include "platform/ui/dialog_template.h"

namespace aids {

inline constexpr const char* kVersion = "Version 1.0";

// `title` is the program's ("Fendal"); `description` one line about the book it keeps.
platform::DialogTemplate AboutDialogTemplate(const char* title, const char* description);

}  // namespace aids
