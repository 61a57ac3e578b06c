#include "install/installation.h"

#include <strings.h>

#include "install/earlier_installation.h"
#include "install/file_copier.h"
#include "install/program_manager_step.h"
#include "install/target_directory.h"
#include "platform/disk.h"
#include "platform/drives.h"
#include "platform/lz_expand.h"

namespace install {
namespace {

std::string WithoutBackslash(const std::string& directory) {
  return directory.ends_with('\\') ? directory.substr(0, directory.size() - 1) : directory;
}

std::string SubdirectoryPath(const std::string& subdirectory) {
  return subdirectory.empty() ? subdirectory : WithBackslash(subdirectory);
}

}  // namespace

Installation::Installation(FileList list, std::string sourceDirectory, Mode mode, char ownDrive,
                           Messenger& messenger)
    : list_(std::move(list)),
      source_(std::move(sourceDirectory)),
      mode_(mode),
      ownDrive_(ownDrive),
      messenger_(messenger) {
  for (const ProgramSection& section : list_.sections)
    for (const std::string& file : section.files)
      if (std::int64_t size = platform::ExpandedSize(source_ + file); size > 0)
        needed_ += static_cast<std::uint64_t>(size);
}

Proposal Installation::propose() {
  if (mode_ == Mode::FirstTime) return {"", kFirstTimeExplanation, list_.defaultDirectory};
  ProgramSection& section = current();
  section.foundDirectory = FindEarlierInstallation(section.executable, ownDrive_);
  if (!section.foundDirectory.empty())
    return {section.title, kFoundExplanation, section.foundDirectory};
  return {section.title, kNotFoundExplanation,
          WithBackslash(list_.defaultDirectory) + section.subdirectory};
}

Installation::Outcome Installation::continueWith(const std::string& text) {
  ProgramSection& section = current();
  if (mode_ == Mode::Upgrade) {
    section.chosenDirectory = text;
    section.inPlace = !section.foundDirectory.empty() && text == section.foundDirectory;
  }
  std::string directory = WithBackslash(text);
  if (const Message* refusal = CheckTargetDirectory(directory, needed_)) {
    messenger_.show(*refusal);
    return Outcome::Failed;
  }
  Creation creation = section.inPlace ? Creation::Done : createDirectory(directory);
  if (creation == Creation::Failed) {
    messenger_.show(kCannotCreate);
    return Outcome::Failed;
  }
  if (creation == Creation::Exists && messenger_.show(kAlreadyExists) == platform::Answer::Cancel)
    return Outcome::StayOpen;
  return accepted(directory);
}

// Creates the directory, and in a first-time installation of several programs their own
// directories too; a failure that counts is told apart from a directory that exists already.
Installation::Creation Installation::createDirectory(const std::string& directory) {
  std::vector<std::string> programs;
  if (mode_ == Mode::FirstTime && list_.sections.size() > 1)
    for (const ProgramSection& section : list_.sections)
      programs.push_back(WithoutBackslash(directory + section.subdirectory));
  std::string lastTried;
  if (!CreateTargetDirectory(directory, programs, lastTried)) return Creation::Done;
  return DriveDirectoryExists(lastTried) ? Creation::Exists : Creation::Failed;
}

Installation::Outcome Installation::accepted(const std::string& directory) {
  if (mode_ == Mode::FirstTime) target_ = directory;
  if (mode_ == Mode::Upgrade && program_ + 1 < list_.sections.size()) {
    ++program_;
    return Outcome::NextProgram;
  }
  startCopying();
  return Outcome::Copying;
}

void Installation::startCopying() {
  copying_ = true;
  program_ = 0;
  startProgram();
  progress_ = 4;
}

void Installation::startProgram() {
  file_ = 0;
  progress_ = 10;
  const ProgramSection& section = current();
  if (section.inPlace) BackUpExecutable(hostFolder(section.foundDirectory), section.executable);
}

bool Installation::tick() {
  if (busy_ || finished_ || !copying_) return finished_;
  busy_ = true;
  std::size_t count = current().files.size();
  if (file_ == count) {
    progress_ = 100;
    ++file_;
  } else if (file_ > count) {
    if (program_ + 1 < list_.sections.size()) {
      ++program_;
      startProgram();
    } else {
      addToProgramManager();
      finished_ = true;
    }
  } else {
    copyNextFile();
    ++file_;
    progress_ = static_cast<int>((file_ * 200 + count) / (2 * count));
  }
  busy_ = false;
  return finished_;
}

void Installation::copyNextFile() {
  const ProgramSection& section = current();
  std::string folder = hostFolder(programDirectory(program_));
  if (folder.empty()) return;
  std::string copied = CopyProgramFile(source_, section.files[file_], folder);
  if (!copied.empty() && ::strcasecmp(copied.c_str(), section.executable.c_str()) == 0)
    platform::MarkExecutable(folder + copied);
}

void Installation::addToProgramManager() {
  std::vector<std::string> directories;
  for (std::size_t i = 0; i < list_.sections.size(); ++i)
    directories.push_back(programDirectory(i));
  AddToProgramManager(list_.sections, directories, messenger_);
}

std::string Installation::programDirectory(std::size_t index) const {
  const ProgramSection& section = list_.sections[index];
  if (mode_ == Mode::Upgrade) return WithBackslash(section.chosenDirectory);
  return target_ + SubdirectoryPath(section.subdirectory);
}

std::string Installation::hostFolder(const std::string& directory) const {
  return platform::HostPath(WithBackslash(directory));
}

}  // namespace install
