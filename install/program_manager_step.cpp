/*
 * Builds Program Manager commands as text and sends them over one conversation per newly installed
 * program. Sections and directories are matched by index, so both lists must have the same order.
 */
#include "install/program_manager_step.h"

#include "platform/os/program_manager.h"

namespace install {
namespace {

constexpr int kTimeoutMilliseconds = 3000;

}  // namespace

std::string GroupCommand(const ProgramSection& section) {
  return "[CreateGroup(" + section.group + ")]";
}

// For example "C:\CAR\", "CAR.EXE" and the title "Car" give "[AddItem(C:\CAR\CAR.EXE,Car)]".
std::string ItemCommand(const std::string& directory, const ProgramSection& section) {
  return "[AddItem(" + directory + section.executable + "," + section.title + ")]";
}

void AddToProgramManager(const std::vector<ProgramSection>& sections,
                         const std::vector<std::string>& directories, Messenger& messenger) {
  for (std::size_t i = 0; i < sections.size(); ++i) {
    if (sections[i].inPlace) continue;
    platform::ProgramManagerConversation conversation(
        [&messenger](platform::ProgramManagerConversation::Notice) {
          messenger.show(kCannotUpdateProgramManager);
        });
    if (!conversation.connect("PROGMAN", "PROGMAN")) {
      messenger.beep();
      messenger.show(kNoProgramManager);
      return;
    }
    // The group goes first, because Program Manager adds an item to the active group, which
    // CreateGroup creates or activates.
    for (const std::string& command :
         {GroupCommand(sections[i]), ItemCommand(directories[i], sections[i])})
      // The transactions' results are not examined: one that fails reaches the callback.
      static_cast<void>(conversation.execute(command, kTimeoutMilliseconds));
  }
}

}  // namespace install
