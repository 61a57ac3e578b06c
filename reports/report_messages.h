#pragma once
// The two kinds of box the reports show: a refusal of the print options ("Warning", stop icon)
// and a file that could not be written ("ERROR", information icon).

namespace platform {
class Window;
}

namespace reports {

void RefuseOptions(platform::Window* owner, const char* text);
void ShowReportError(platform::Window* owner, const char* text);

}  // namespace reports
