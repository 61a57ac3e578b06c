#pragma once
// The standard file dialogs.
#include <optional>
#include <string>

namespace platform {

class Window;

// The chosen file name (Windows-1252), or none when the user cancelled. `pattern` is like
// "*.dat"; the dialog starts in the current directory.
std::optional<std::string> OpenFileDialog(Window* owner, const std::string& caption,
                                          const std::string& pattern);
std::optional<std::string> SaveFileDialog(Window* owner, const std::string& caption,
                                          const std::string& pattern);

}  // namespace platform
