#pragma once
// The help of "PRINT OPTIONS": the modal dialog "Print Options" (ID_PRTOPT).

namespace platform {
class Window;
}

namespace reports {

void ShowPrintOptionsHelp(platform::Window* owner);

}  // namespace reports
