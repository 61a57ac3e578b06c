#pragma once
// Writing a report's text form to a file.
#include <string>

#include "reports/engine/report.h"

namespace platform {
class Window;
}

namespace reports {

inline constexpr const char* kCannotCreateFile = "Could not create a file!";
inline constexpr const char* kCannotWriteFile =
    "Could not write the whole report to the file! A file of that name was left as it was.";
inline constexpr const char* kCannotWriteDevice = "Could not write the whole report to the file!";

// Nothing for an empty name. The report's text form replaces the file (through a link, the link's
// target) as a whole: it is written beside it and renamed over it, so an earlier file stays when
// the new one cannot be written, and no cut report is left under the name. A device or a named
// pipe is written in place and never removed. A file that cannot be created, or whose writing
// fails, is reported in a box owned by `owner`. True when the whole report was written.
bool WriteReportFile(Report& report, const std::string& fileName, platform::Window* owner);

}  // namespace reports
