#pragma once
// The Program Manager of this desktop: a conversation with the service and topic "PROGMAN" that
// takes the execute commands "[CreateGroup(group)]" and "[AddItem(path,title)]" and turns them into
// the freedesktop menu of the user.
//
// A group becomes a submenu: a directory entry under $XDG_DATA_HOME/desktop-directories and a merge
// file under $XDG_CONFIG_HOME/menus/applications-merged. An item becomes a desktop entry under
// $XDG_DATA_HOME/applications in the group created last in the conversation, starting the program
// (a path on a drive, see platform/os/drives.h) in the program's own folder.
#include <functional>
#include <string>
#include <vector>

namespace platform {

class ProgramManagerConversation {
 public:
  enum class Notice { Error };  // a command that was understood could not be carried out
  using Callback = std::function<void(Notice)>;

  explicit ProgramManagerConversation(Callback callback = {});
  ProgramManagerConversation(const ProgramManagerConversation&) = delete;
  ProgramManagerConversation& operator=(const ProgramManagerConversation&) = delete;
  ~ProgramManagerConversation();

  // Connects when the service and topic are "PROGMAN" and the menu folders can be written.
  [[nodiscard]] bool connect(const std::string& service, const std::string& topic);
  bool connected() const { return connected_; }
  // Runs one command and waits for it (the menu is written at once, so the time-out never
  // expires). False when the command is not understood or could not be carried out.
  [[nodiscard]] bool execute(const std::string& command, int timeoutMilliseconds);
  void disconnect();

 private:
  bool createGroup(const std::string& group);
  bool addItem(const std::string& arguments);

  Callback callback_;
  bool connected_ = false;
  std::string group_;  // the group that receives the items
};

namespace testing {
// Every connection, command and disconnection is appended to `log` ("connect SERVICE TOPIC", the
// command text, "disconnect") until it is set to null.
void RecordProgramManager(std::vector<std::string>* log);
}  // namespace testing

}  // namespace platform
