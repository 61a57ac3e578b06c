#pragma once
// Writing a report's text form to a file.
#include <string>

#include "reports/report.h"

namespace platform {
class Window;
}

namespace reports {

inline constexpr const char* kCannotCreateFile = "Could not create a file!";
inline constexpr const char* kCannotWriteFile =
    "Could not write the whole report to the file! The file was removed.";

// Nothing for an empty name. The file is created (an existing one replaced) and the report's text
// form written; a file that cannot be created, or whose writing fails, is reported in a box owned
// by `owner`, and a half-written file is removed. True when the whole report was written.
bool WriteReportFile(Report& report, const std::string& fileName, platform::Window* owner);

}  // namespace reports
