/*
 * Shows the reports' messages to the user, each function fixing its own caption and icon, with OK
 * as the sole button and no result handed back to the caller.
 */
#include "reports/engine/report_messages.h"

#include "platform/ui/message_box.h"

namespace reports {

void RefuseOptions(platform::Window* owner, const char* text) {
  platform::MessageBox(owner, text, "Warning", platform::Icon::Stop, platform::Buttons::Ok);
}

void ShowReportError(platform::Window* owner, const char* text) {
  platform::MessageBox(owner, text, "ERROR", platform::Icon::Information, platform::Buttons::Ok);
}

void ShowReportWarning(platform::Window* owner, const std::string& text) {
  platform::MessageBox(owner, text, "WARNING", platform::Icon::Exclamation, platform::Buttons::Ok);
}

}  // namespace reports
