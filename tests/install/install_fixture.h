#pragma once
// A fresh temporary world for each installer test: the distribution disk, drives C: and D:, and
// the user's menu folders.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "install/file_list.h"
#include "install/messages.h"

namespace install_test {

namespace fs = std::filesystem;

// Records every message shown and answers from a queue (OK when it runs dry).
class RecordingMessenger : public install::Messenger {
 public:
  platform::Answer show(const install::Message& message) override {
    return show(message.text, message);
  }
  platform::Answer show(const std::string& text, const install::Message& kind) override {
    shown.push_back(text + " | " + kind.caption);
    if (answers.empty()) return platform::Answer::Ok;
    platform::Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void beep() override { ++beeps; }

  std::vector<std::string> shown;
  std::deque<platform::Answer> answers;
  int beeps = 0;
};

std::string Shown(const install::Message& message);

// While it lives, the permissions of files and folders hold for this thread even when the tests
// run as root (it gives up overriding them), so that a folder can be made unwritable.
class WithoutFileOverride {
 public:
  WithoutFileOverride();
  ~WithoutFileOverride();
  WithoutFileOverride(const WithoutFileOverride&) = delete;
  WithoutFileOverride& operator=(const WithoutFileOverride&) = delete;

 private:
  unsigned effective_ = 0;  // the first word of the effective capabilities before
};

install::ProgramSection Program(std::string group, std::string title, std::string subdirectory,
                                std::string executable, std::vector<std::string> files);

class InstallTest : public ::testing::Test {
 public:
  static void Write(const fs::path& file, const std::string& content);
  static std::string Read(const fs::path& file);

 protected:
  void SetUp() override;
  void TearDown() override;

  // Compresses the file with mscompress; the compressed file takes its place.
  static fs::path Compress(const fs::path& file);
  // What desktop-file-validate says of the file, errors and hints alike ("" when nothing).
  static std::string Validate(const fs::path& file);
  // The key=value lines of the one desktop entry in the menu, checked by desktop-file-validate.
  std::map<std::string, std::string> OnlyDesktopEntry();
  std::vector<fs::path> DesktopEntries();

  fs::path root_;
  fs::path disk_;       // the distribution disk, with the installer's files
  fs::path driveC_;     // C:
  fs::path driveD_;     // D:
  fs::path data_;       // $XDG_DATA_HOME
  fs::path config_;     // $XDG_CONFIG_HOME
  std::string source_;  // disk_ as the installer's source directory
  RecordingMessenger messenger_;
};

}  // namespace install_test
