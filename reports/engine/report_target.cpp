/*
 * Asks where a report should go and returns the answer as a ReportTarget. A modal dialog offers
 * the printer, checked at first, or a file; only the file choice leads on to the save-as dialog.
 */
#include "reports/engine/report_target.h"

#include "platform/ui/dialog.h"
#include "platform/ui/file_dialog.h"

namespace reports {
namespace {

using platform::ControlKind;
namespace style = platform::style;

constexpr const char* kTextFilePattern = "*.txt";

class ReportTargetDialog : public platform::Dialog {
 public:
  ReportTargetDialog() : Dialog(ReportTargetTemplate()) {}
  void setUp() override { setCheck(target::ToPrinter, platform::kChecked); }
  void command(int id, int notifyCode) override {
    // Stored before the base class handles OK, so that ChooseTarget can read the member after
    // runModal has returned.
    if (id == platform::kOk) toFile = check(target::ToFile) == platform::kChecked;
    Dialog::command(id, notifyCode);
  }
  bool toFile = false;
};

}  // namespace

platform::DialogTemplate ReportTargetTemplate() {
  return {
      "PRT_TARGET",
      "REPORT TARGET",
      142,
      97,
      "MS Sans Serif",
      8,
      {
          {-1, ControlKind::GroupBox, "Please select Report Target:", 8, 6, 126, 54, 0},
          {target::ToPrinter, ControlKind::RadioButton, "Send report to the Printer", 16, 20, 112,
           12, style::Group},
          {target::ToFile, ControlKind::RadioButton, "Send report to the File", 16, 38, 112, 12, 0},
          {platform::kOk, ControlKind::DefaultButton, "&OK", 20, 70, 40, 16, 0},
          {platform::kCancel, ControlKind::PushButton, "&Cancel", 82, 70, 40, 16, 0},
      }};
}

ReportTarget ChooseTarget(platform::Window* owner) {
  ReportTargetDialog dialog;
  // This relies on toFile being true by default; with false, Cancel would read as the choice of
  // the printer.
  if (dialog.runModal(owner) != platform::kOk) return {};
  if (!dialog.toFile) return {false, ""};
  const std::optional<std::string> name =
      platform::SaveFileDialog(owner, kSaveReportCaption, kTextFilePattern);
  return {true, name.value_or("")};
}

}  // namespace reports
