/*
 * Makes each installed program reachable from a shell: its executable is linked into the user's
 * programs folder, then the files of kAids found beside it are copied below the user's data
 * folder. A step that fails is passed over, so later aids and programs still get their turn, and
 * the caller is told nothing.
 */
#include "install/command_line_aids.h"

#include "platform/os/drives.h"
#include "platform/os/file.h"
#include "platform/os/user_data_folder.h"

namespace install {
namespace {

struct Aid {
  const char* suffix;  // beside the program
  const char* folder;  // below the user's data folder
  const char* target;  // its name there after the program's: "" or ".1"
};

constexpr Aid kAids[] = {
    {".1", "/man/man1", ".1"},
    {".bash", "/bash-completion/completions", ""},
};

}  // namespace

void InstallCommandLineAids(const std::vector<ProgramSection>& sections,
                            const std::vector<std::string>& directories) {
  for (std::size_t i = 0; i < sections.size() && i < directories.size(); ++i) {
    const std::string program = platform::HostPath(directories[i] + sections[i].executable);
    // With an empty path the sources below would shrink to bare suffixes such as ".1", looked up
    // in the current folder.
    if (program.empty()) continue;
    const std::string programs = platform::UserProgramsFolder();
    if (platform::CreateFolders(programs))
      (void)platform::LinkProgram(program, programs + "/" + sections[i].executable);
    for (const Aid& aid : kAids) {
      // For an executable "trips", "trips.bash" is copied to "completions/trips", without its
      // suffix.
      const std::string source = program + aid.suffix;
      const std::string folder = platform::UserDataFolder() + aid.folder;
      if (!platform::FileExists(source) || !platform::CreateFolders(folder)) continue;
      (void)platform::CopyFile(source, folder + "/" + sections[i].executable + aid.target);
    }
  }
}

}  // namespace install
