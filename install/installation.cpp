/*
 * Carries an installation through two phases that share program_ and journal_. First propose() and
 * continueWith() settle the directories, one for a first-time installation or one per program in
 * an upgrade; then each tick() takes one small step of the copying. Files are made ready under
 * temporary names and noted in staged_, and putInPlace() renames them after the last program's
 * files. Disk changes on the way go into journal_, so that fail() and abandon() can undo them.
 */
#include "install/installation.h"

#include <strings.h>

#include "install/command_line_aids.h"
#include "install/earlier_installation.h"
#include "install/file_copier.h"
#include "install/program_manager_step.h"
#include "install/target_directory.h"
#include "platform/os/disk.h"
#include "platform/os/drives.h"
#include "platform/os/file.h"
#include "platform/os/lz_expand.h"

namespace install {
namespace {

std::string WithoutBackslash(const std::string& directory) {
  return directory.ends_with('\\') ? directory.substr(0, directory.size() - 1) : directory;
}

// An empty subdirectory stays empty: a backslash added to it would turn "C:\CAR\" into "C:\CAR\\"
// when the two are joined.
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
  // Sizes of zero or below are left out, since a negative one cast to unsigned would swell the
  // total enormously.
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
    // The comparison is exact, so a found directory retyped in another spelling, even without its
    // final backslash, counts as a newly chosen one.
    section.inPlace = !section.foundDirectory.empty() && text == section.foundDirectory;
  }
  std::string directory = WithBackslash(text);
  if (const Message* refusal = CheckTargetDirectory(directory, needed_)) {
    messenger_.show(*refusal);
    return Outcome::Failed;
  }
  // An in-place program skips creation; its directory is there already and would only raise the
  // question about existing directories.
  Creation creation = section.inPlace ? Creation::Done : createDirectory(directory);
  if (creation == Creation::Failed) {
    messenger_.show(kCannotCreate);
    return Outcome::Failed;
  }
  // Cancel leaves program_ unchanged, so the next "Continue" is again for the same program.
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
  std::vector<std::string> created;
  bool failed = CreateTargetDirectory(directory, programs, lastTried, created);
  // Levels that were made are journaled even when a later one failed, so that abandoning removes
  // them too.
  for (const std::string& made : created) journal_.createdDirectory(platform::HostPath(made));
  if (!failed) return Creation::Done;
  return DriveDirectoryExists(lastTried) ? Creation::Exists : Creation::Failed;
}

Installation::Outcome Installation::accepted(const std::string& directory) {
  if (mode_ == Mode::FirstTime) target_ = directory;
  if (mode_ == Mode::Upgrade && program_ + 1 < list_.sections.size()) {
    ++program_;
    return Outcome::NextProgram;
  }
  return startCopying() ? Outcome::Copying : Outcome::Failed;
}

bool Installation::startCopying() {
  copying_ = true;
  // In an upgrade the directory rounds left program_ at the last program; copying starts over from
  // the first.
  program_ = 0;
  bool started = startProgram();
  // Set after startProgram(), replacing its 10: the first program's bar starts at 4, later ones at
  // 10.
  progress_ = 4;
  return started;
}

bool Installation::startProgram() {
  file_ = 0;
  progress_ = 10;
  const ProgramSection& section = current();
  if (!section.inPlace) return true;
  std::string folder = hostFolder(section.foundDirectory);
  // The earlier executable is backed up before any file of its program is copied; a program going
  // into a new directory returned above.
  if (!folder.empty() && BackUpExecutable(folder, section.executable, journal_)) return true;
  return fail(FileFailure::NotWritten,
              WithBackslash(section.foundDirectory) + BackupName(section.executable));
}

Installation::Step Installation::tick() {
  // A tick that arrives while another is still running, before copying starts or after it has
  // ended changes nothing.
  if (busy_ || step_ != Step::Copying || !copying_) return step_;
  busy_ = true;
  std::size_t count = current().files.size();
  // Below count a tick copies a file, at count it only shows 100, and above count it moves on.
  // With 3 files, ticks one to three copy, the fourth fills the bar and the fifth starts the next
  // program or finishes.
  if (file_ == count) {
    progress_ = 100;
    ++file_;
  } else if (file_ > count) {
    if (program_ + 1 < list_.sections.size()) {
      ++program_;
      static_cast<void>(startProgram());  // a failure is in step_
    } else if (putInPlace()) {
      addToProgramManager();
      step_ = Step::Installed;
    }
  } else if (copyNextFile()) {
    ++file_;
    // Rounded to the nearest percent: with 3 files the first gives 203 / 6 = 33, the second 403 /
    // 6 = 67 and the third 603 / 6 = 100. The count cannot be zero here, as file_ was below it.
    progress_ = static_cast<int>((file_ * 200 + count) / (2 * count));
  }
  busy_ = false;
  return step_;
}

// Copies the file at the file index beside its destination; false after the failure message.
bool Installation::copyNextFile() {
  const ProgramSection& section = current();
  const std::string& file = section.files[file_];
  std::string directory = WithBackslash(programDirectory(program_));
  std::string folder = hostFolder(directory);
  if (folder.empty()) return fail(FileFailure::NotWritten, directory + file);
  StagedFile staged = StageProgramFile(source_, file, folder);
  if (staged.result == StagedFile::Result::Kept) return true;
  if (staged.result == StagedFile::Result::Failed) {
    // Trouble with the source is reported by its listed name, trouble with writing by the full
    // destination, whose name may differ from the listed one.
    bool onDisk = staged.failure != FileFailure::NotWritten;
    return fail(staged.failure, onDisk ? file : directory + staged.name);
  }
  // Journaled before the executable mark is tried, so that a failure there removes the temporary
  // as well.
  journal_.createdFile(staged.temporary);
  if (::strcasecmp(staged.name.c_str(), section.executable.c_str()) == 0 &&
      !platform::MarkExecutable(staged.temporary))
    return fail(FileFailure::NotWritten, directory + staged.name);
  staged_.push_back({staged.temporary, folder + staged.name, directory + staged.name});
  return true;
}

// Every copy takes its destination's name; the first that cannot undoes them all. Once they all
// have, what an earlier installation left beside them when it was stopped goes too.
bool Installation::putInPlace() {
  for (const Staged& staged : staged_) {
    if (!journal_.rename(staged.temporary, staged.destination))
      return fail(FileFailure::NotWritten, staged.shown);
  }
  // Must follow the last rename: a failure before it relies on the journal to take back the
  // earlier renames.
  journal_.keep();
  for (const Staged& staged : staged_) platform::RemoveStaleTemporaries(staged.destination);
  return true;
}

// Says which file stopped the installation and puts the disk back; always false.
bool Installation::fail(FileFailure failure, const std::string& file) {
  messenger_.show(FileFailureText(failure, file), kFileFailed);
  abandon();
  return false;
}

void Installation::abandon() {
  // A finished installation is never undone. Otherwise the Failed step set below makes later ticks
  // return at once.
  if (step_ == Step::Installed) return;
  journal_.undo();
  staged_.clear();
  step_ = Step::Failed;
}

void Installation::addToProgramManager() {
  std::vector<std::string> directories;
  for (std::size_t i = 0; i < list_.sections.size(); ++i)
    directories.push_back(programDirectory(i));
  AddToProgramManager(list_.sections, directories, messenger_);
  InstallCommandLineAids(list_.sections, directories);
}

std::string Installation::programDirectory(std::size_t index) const {
  const ProgramSection& section = list_.sections[index];
  // An upgrade has a directory of its own for each program, while a first-time installation places
  // them all under target_, which already ends with a backslash.
  if (mode_ == Mode::Upgrade) return WithBackslash(section.chosenDirectory);
  return target_ + SubdirectoryPath(section.subdirectory);
}

std::string Installation::hostFolder(const std::string& directory) const {
  return platform::HostPath(WithBackslash(directory));
}

}  // namespace install
