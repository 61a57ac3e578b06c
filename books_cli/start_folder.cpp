#include "books_cli/start_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "books_cli/command_line.h"
#include "books_cli/command_messages.h"

namespace books_cli {
namespace {

constexpr std::string_view kFolderOption = "--folder";

// The user's own book folder, "" when the home folder is unknown.
std::string OwnBookFolder(const CommandLineBook& book) {
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return {};
  return (std::filesystem::path(home) / book.bookFolder).string();
}

// Makes `folder` when it is missing and enters it; false after saying why not.
bool Enter(const std::string& folder, const CommandLineBook& book) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error && ::chdir(folder.c_str()) == 0) return true;
  const std::string reason = error ? error.message() : std::strerror(errno);
  SayError(book.program, "cannot start in the folder " + folder + ": " + reason);
  return false;
}

}  // namespace

std::optional<int> EnterStartFolder(int& argc, char**& argv, const CommandLineBook& book) {
  if (argc < 2 || argv[1] != kFolderOption) return std::nullopt;
  const bool named = argc > 2 && !std::string_view(argv[2]).starts_with("--");
  const std::string folder = named ? argv[2] : OwnBookFolder(book);
  if (folder.empty()) {
    SayError(book.program,
             "--folder needs a folder: HOME is not set (see " + book.program + " --help)");
    return kExitBadUsage;
  }
  if (!Enter(folder, book)) return kExitBadData;
  // The program's name stays first; what follows the folder is read as usual.
  const int taken = named ? 2 : 1;
  argv[taken] = argv[0];
  argv += taken;
  argc -= taken;
  return std::nullopt;
}

}  // namespace books_cli
