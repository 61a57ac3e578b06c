#pragma once
// The choice between the printer and a text file just before a report is output: the dialog
// "REPORT TARGET" (PRT_TARGET), then for a file the save-as dialog.
#include <string>

#include "platform/ui/dialog_template.h"

namespace platform {
class Window;
}

namespace reports {

namespace target {
constexpr int ToPrinter = 101;
constexpr int ToFile = 102;
}  // namespace target

inline constexpr const char* kSaveReportCaption = "File Save As";

struct ReportTarget {
  bool toFile = true;
  std::string fileName;  // empty with toFile: output nothing
};

platform::DialogTemplate ReportTargetTemplate();

// Cancel in either dialog gives a file target with no name.
ReportTarget ChooseTarget(platform::Window* owner);

}  // namespace reports
