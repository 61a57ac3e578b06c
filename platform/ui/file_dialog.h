#pragma once
// The standard file dialogs.
#include <optional>
#include <string>

namespace platform {

class Window;

// The chosen file name (the system's bytes, as the file layer takes them), or none when the user
// cancelled. `pattern` is like
// "*.dat"; the dialog starts in the current directory.
std::optional<std::string> OpenFileDialog(Window* owner, const std::string& caption,
                                          const std::string& pattern);
// As OpenFileDialog, but a name that does not exist is taken too (for a file the caller creates);
// such a new name gets the pattern's extension when it lacks it.
std::optional<std::string> OpenOrNewFileDialog(Window* owner, const std::string& caption,
                                               const std::string& pattern);
std::optional<std::string> SaveFileDialog(Window* owner, const std::string& caption,
                                          const std::string& pattern);

}  // namespace platform
