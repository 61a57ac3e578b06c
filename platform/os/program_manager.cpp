#include "platform/os/program_manager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "platform/os/ansi.h"
#include "platform/os/drives.h"
#include "platform/os/file.h"
#include "platform/os/user_data_folder.h"
#include "platform/ui/bitmap.h"

namespace platform {
namespace {

std::vector<std::string>* commandLog = nullptr;

void Log(const std::string& line) {
  if (commandLog) commandLog->push_back(line);
}

std::string ApplicationsFolder() {
  return UserDataFolder() + "/applications";
}
std::string DirectoriesFolder() {
  return UserDataFolder() + "/desktop-directories";
}
std::string IconThemeFolder() {
  return UserDataFolder() + "/icons/hicolor";
}
std::string MergeFolder() {
  return UserConfigFolder() + "/menus/applications-merged";
}

// Creates the folder and any missing folders above it; true when it exists and can be written.
bool WritableFolder(const std::string& folder) {
  return CreateFolders(folder) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// A value of type string or localestring: the escapes of the Desktop Entry format, so that no
// value can end its line; other control characters become spaces.
std::string EscapeValue(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
    }
  }
  return out;
}

// The program as the one quoted argument of an Exec value, before the value's own escapes.
std::string QuoteProgram(const std::string& path) {
  std::string out = "\"";
  for (char c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
    out += c;
    if (c == '%') out += '%';
  }
  return out + "\"";
}

bool PlainAscii(const std::string& text) {
  for (unsigned char c : text)
    if (c >= 0x80 || c < 0x20 || c == 0x7F) return false;
  return true;
}

std::uint32_t Hash(const std::string& text) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
  return hash;
}

// A name for files and menus: lower-case letters, digits and "-", at most 24 of them, followed by
// a hash of the whole text so that different texts get different names.
std::string Slug(const std::string& text) {
  std::string slug;
  for (unsigned char c : text) {
    if (slug.size() == 24) break;
    bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (plain || (c >= 'A' && c <= 'Z'))
      slug += static_cast<char>(plain ? c : c - 'A' + 'a');
    else if (!slug.empty() && !slug.ends_with('-'))
      slug += '-';
  }
  char hash[10];
  std::snprintf(hash, sizeof hash, "%08x", Hash(text));
  return slug + (slug.empty() || slug.ends_with('-') ? "" : "-") + hash;
}

std::string GroupId(const std::string& group) {
  return "carbooks-" + Slug(group);
}

std::string MergeFile(const std::string& id) {
  return "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
         " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
         "<Menu>\n"
         "  <Name>Applications</Name>\n"
         "  <Menu>\n"
         "    <Name>" +
         id +
         "</Name>\n"
         "    <Directory>" +
         id +
         ".directory</Directory>\n"
         "    <Include>\n"
         "      <Category>X-" +
         id +
         "</Category>\n"
         "    </Include>\n"
         "  </Menu>\n"
         "</Menu>\n";
}

// The pictures of the program's icon beside it go into the icon theme as `name`; true when at
// least one size went in. The entry works without its icon, so a size that cannot be read or
// written is left out.
bool InstallIcon(const std::string& program, const std::string& name) {
  const std::string file = program.substr(program.find_last_of('/') + 1);
  const std::string stem =
      program.substr(0, program.size() - file.size()) + file.substr(0, file.find('.'));
  bool installed = false;
  for (int pixels : kDesktopIconSizes) {
    const std::string size = std::to_string(pixels);
    std::string picture;
    if (!ReadWholeFile(ResolveName(stem + "-" + size + ".png"), picture)) continue;
    const std::string folder = IconThemeFolder() + "/" + size + "x" + size + "/apps";
    if (WritableFolder(folder) && WriteWholeFile(folder + "/" + name + ".png", picture))
      installed = true;
  }
  // Menus look again at a theme whose folder has changed since they read it.
  if (installed) ::utimensat(AT_FDCWD, IconThemeFolder().c_str(), nullptr, 0);
  return installed;
}

}  // namespace

ProgramManagerConversation::ProgramManagerConversation(Callback callback)
    : callback_(std::move(callback)) {}

ProgramManagerConversation::~ProgramManagerConversation() {
  disconnect();
}

bool ProgramManagerConversation::connect(const std::string& service, const std::string& topic) {
  disconnect();
  Log("connect " + service + " " + topic);
  connected_ = service == "PROGMAN" && topic == "PROGMAN" && WritableFolder(ApplicationsFolder()) &&
               WritableFolder(DirectoriesFolder()) && WritableFolder(MergeFolder());
  return connected_;
}

bool ProgramManagerConversation::execute(const std::string& command, int) {
  if (!connected_) return false;
  Log(command);
  if (!command.ends_with(")]")) return false;
  static const std::string groupCommand = "[CreateGroup(";
  static const std::string itemCommand = "[AddItem(";
  std::size_t end = command.size() - 2;
  bool done;
  if (command.starts_with(groupCommand) && end >= groupCommand.size())
    done = createGroup(command.substr(groupCommand.size(), end - groupCommand.size()));
  else if (command.starts_with(itemCommand) && end >= itemCommand.size())
    done = addItem(command.substr(itemCommand.size(), end - itemCommand.size()));
  else
    return false;
  if (!done && callback_) callback_(Notice::Error);
  return done;
}

void ProgramManagerConversation::disconnect() {
  if (!connected_) return;
  connected_ = false;
  group_.clear();
  Log("disconnect");
}

bool ProgramManagerConversation::createGroup(const std::string& group) {
  if (group.empty()) return false;
  std::string id = GroupId(group);
  std::string directory =
      "[Desktop Entry]\nType=Directory\nName=" + EscapeValue(AnsiToUtf8(group)) + "\n";
  if (!WriteWholeFile(DirectoriesFolder() + "/" + id + ".directory", directory) ||
      !WriteWholeFile(MergeFolder() + "/" + id + ".menu", MergeFile(id)))
    return false;
  group_ = group;
  return true;
}

// "path,title": the path runs to the first ",", the title is the rest (the program's name when
// there is none).
bool ProgramManagerConversation::addItem(const std::string& arguments) {
  std::size_t comma = arguments.find(',');
  std::string path = arguments.substr(0, comma);
  std::size_t nameStart = path.find_last_of("\\/:");
  std::string title = comma == std::string::npos
                          ? path.substr(nameStart == std::string::npos ? 0 : nameStart + 1)
                          : arguments.substr(comma + 1);
  std::string program = HostPath(path);
  // The program and its folder are written as they are named on the disk, which a desktop entry
  // can only hold as plain text; an Exec program may not hold "=".
  if (program.empty() || program.ends_with('/') || !PlainAscii(program) ||
      program.find('=') != std::string::npos)
    return false;
  std::string folder = program.substr(0, program.find_last_of('/') + 1);
  std::string entry = "[Desktop Entry]\nType=Application\nName=" + EscapeValue(AnsiToUtf8(title)) +
                      "\nExec=" + EscapeValue(QuoteProgram(program)) +
                      "\nPath=" + EscapeValue(folder) + "\nTerminal=false\n";
  // The group's own category keeps the entry in the group's submenu; a main category places it
  // where menus without the submenu look for it.
  entry += "Categories=Office;";
  if (!group_.empty()) entry += "X-" + GroupId(group_) + ";";
  entry += "\n";
  std::string id = GroupId(group_) + "-" + Slug(path + "," + title);
  if (InstallIcon(program, id)) entry += "Icon=" + id + "\n";
  return WriteWholeFile(ApplicationsFolder() + "/" + id + ".desktop", entry);
}

namespace testing {
void RecordProgramManager(std::vector<std::string>* log) {
  commandLog = log;
}
}  // namespace testing

}  // namespace platform
