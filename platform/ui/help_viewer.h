#pragma once
// The help viewer: a window showing one of the programs' HTML guides, opened at its contents page.
#include <optional>
#include <string>

namespace platform {

class Window;

// Shows `helpFile` in the help window, owned by `owner`, at its contents page (the anchor
// "contents", else the top). The file is the one FindHelpFile finds for the running program; when
// there is none the user is told so and the result is false. Under a test script the help window
// is made but not shown.
bool OpenHelp(Window* owner, const std::string& helpFile);

// The full name of `helpFile` for a program in `programFolder`, looked for beside the program
// (where the installer puts its guide), in its help/ folder, in the installed
// ../share/car-books/help, and in the resources/help folder of the source tree it was built from
// (a developer's build), in that order; empty when none of them holds it.
std::string FindHelpFile(const std::string& helpFile, const std::string& programFolder);

// What the help window holds now; nothing when it is closed.
struct HelpView {
  std::string path;    // the full name of the file shown
  std::string title;   // the document's title, also the window's caption
  std::string anchor;  // the place it was opened at
  bool visible = false;
};
std::optional<HelpView> ShownHelp();
void CloseHelp();

}  // namespace platform
