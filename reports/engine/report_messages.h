#pragma once
// The kinds of box the reports show: a refusal of the print options ("Warning", stop icon), a file
// that could not be written ("ERROR", information icon) and a list that takes no more
// ("WARNING", exclamation icon, as the book's own when it is full).
#include <string>

namespace platform {
class Window;
}

namespace reports {

void RefuseOptions(platform::Window* owner, const char* text);
void ShowReportError(platform::Window* owner, const char* text);
void ShowReportWarning(platform::Window* owner, const std::string& text);

}  // namespace reports
