#pragma once
// The help viewer: a window showing one of the programs' HTML guides, opened at its contents page.
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Window;

// Shows `helpFile` in the help window, owned by `owner`, at its contents page (the anchor
// "contents", else the top). The file is looked for by name in HelpFolders(), in order; when it
// is in none of them the user is told so and the result is false. Under a test script the help
// window is made but not shown.
bool OpenHelp(Window* owner, const std::string& helpFile);

// Where help files are looked for: beside the program, in its help/ folder, in the installed
// ../share/car-books/help, and in the resources/help folder of the source tree it was built from.
std::vector<std::string> HelpFolders();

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
