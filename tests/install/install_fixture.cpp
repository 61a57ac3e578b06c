/*
 * Gives each installer test its own temporary folder tree and points the program at it through a
 * drive map and XDG environment variables. SetUp must run before the helpers that use the member
 * paths, and TearDown undoes the drive map and any program manager recording before deleting the
 * tree. The remaining functions write, read and compress files, inspect the resulting menu
 * entries, and lower the thread's capabilities for a scope.
 */
#include "install_fixture.h"

#include <linux/capability.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/os/drives.h"
#include "platform/os/program_manager.h"

namespace install_test {

std::string Shown(const install::Message& message) {
  return std::string(message.text) + " | " + message.caption;
}

namespace {

// Both capability numbers are below 32, so their bits belong to the first of the two data words.
constexpr unsigned kFileOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// Version 3 of the capability interface fills two data structures, hence the array of exactly two;
// pid 0 in the header means the calling thread.
bool Capabilities(__user_cap_data_struct (&data)[2], bool set) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

}  // namespace

WithoutFileOverride::WithoutFileOverride() {
  __user_cap_data_struct data[2] = {};
  EXPECT_TRUE(Capabilities(data, false));
  effective_ = data[0].effective;
  // Only the effective set is lowered. The permitted set keeps the bits, which is what lets the
  // destructor raise them again.
  data[0].effective &= ~kFileOverrides;
  EXPECT_TRUE(Capabilities(data, true));
}

WithoutFileOverride::~WithoutFileOverride() {
  // Reads the current sets first, so that capset writes the other words back unchanged.
  __user_cap_data_struct data[2] = {};
  EXPECT_TRUE(Capabilities(data, false));
  data[0].effective = effective_;
  EXPECT_TRUE(Capabilities(data, true));
}

install::ProgramSection Program(std::string group, std::string title, std::string subdirectory,
                                std::string executable, std::vector<std::string> files) {
  install::ProgramSection section;
  section.group = std::move(group);
  section.title = std::move(title);
  section.subdirectory = std::move(subdirectory);
  section.executable = std::move(executable);
  section.number = 1;
  section.files = std::move(files);
  return section;
}

void InstallTest::SetUp() {
  // mkdtemp overwrites the X's in place, so the string must be writable and afterwards holds the
  // real folder name.
  std::string pattern = (fs::temp_directory_path() / "install_test.XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  root_ = pattern;
  disk_ = root_ / "disk";
  driveC_ = root_ / "c";
  driveD_ = root_ / "d";
  data_ = root_ / "data";
  config_ = root_ / "config";
  // The data and config folders are not created here, so their presence later shows that something
  // wrote to them.
  for (const fs::path& folder : {disk_, driveC_, driveD_}) fs::create_directories(folder);
  source_ = disk_.string() + "/";
  platform::testing::SetDriveMap({{'C', driveC_.string()}, {'D', driveD_.string()}});
  ::setenv("XDG_DATA_HOME", data_.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
  // The installer's instance lock lives here, so tests running side by side do not meet.
  fs::path runtime = root_ / "run";
  fs::create_directory(runtime);
  fs::permissions(runtime, fs::perms::owner_all);
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

void InstallTest::TearDown() {
  platform::testing::ClearDriveMap();
  platform::testing::RecordProgramManager(nullptr);
  fs::remove_all(root_);
}

void InstallTest::Write(const fs::path& file, const std::string& content) {
  fs::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the content is on disk on return.
  std::ofstream(file, std::ios::binary) << content;
}

std::string InstallTest::Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream content;
  // A missing file reads as "", just like an empty one.
  content << in.rdbuf();
  return content.str();
}

fs::path InstallTest::Compress(const fs::path& file) {
  std::string command = "mscompress '" + file.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0);
  fs::remove(file);
  return file.string() + "_";
}

std::string InstallTest::Validate(const fs::path& file) {
  // The echoed status makes a silent failure visible too: only "status 0" alone counts as no
  // complaint.
  std::string command = "desktop-file-validate '" + file.string() + "' 2>&1; echo status $?";
  std::string said;
  if (FILE* out = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, out)) said += buffer;
    ::pclose(out);
  }
  return said == "status 0\n" ? "" : said;
}

std::vector<fs::path> InstallTest::DesktopEntries() {
  std::vector<fs::path> entries;
  fs::path folder = data_ / "applications";
  // Iterating over a missing folder would throw; before any installation the result is simply
  // empty.
  if (fs::exists(folder))
    for (const auto& entry : fs::directory_iterator(folder)) entries.push_back(entry.path());
  return entries;
}

std::map<std::string, std::string> InstallTest::OnlyDesktopEntry() {
  std::vector<fs::path> entries = DesktopEntries();
  EXPECT_EQ(entries.size(), 1u);
  // EXPECT_EQ does not stop the function, so this return guards entries[0].
  if (entries.size() != 1) return {};
  EXPECT_EQ(Validate(entries[0]), "") << Read(entries[0]);
  std::map<std::string, std::string> keys;
  std::istringstream lines(Read(entries[0]));
  std::string line;
  while (std::getline(lines, line)) {
    // Splits at the first equals sign, so "Exec=a=b" gives the key "Exec" and the value "a=b".
    std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
      EXPECT_EQ(line, "[Desktop Entry]");
      continue;
    }
    EXPECT_FALSE(keys.contains(line.substr(0, equals))) << line;
    keys[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return keys;
}

}  // namespace install_test
