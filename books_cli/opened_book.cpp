/*
 * Carries a data file through a command that has no window: outcomes and notices become error
 * lines under the program's name. The constructor makes this object the data file's reporter, so
 * notices arrive in tell. The OtherKind notice fills otherKind_, which load puts in its message,
 * so it has to come before load's outcome.
 */
#include "books_cli/opened_book.h"

#include "aids/display_filter.h"
#include "books_cli/command_messages.h"
#include "core/program_state.h"
#include "core/toc_button.h"

namespace books_cli {

// The book is kept by reference and must outlive this object. File name, reporter and hidden list
// are set here, before load can run.
OpenedBook::OpenedBook(const CommandLineBook& book, const std::string& fileName)
    : book_(book), dataFile_(book.bookKind, core::kFieldsPerButton) {
  dataFile_.setFileName(fileName);
  dataFile_.setReporter(*this);
  dataFile_.attachHiddenList(aids::ProgramHiddenList());
}

// A missing or two-digit-year book passes without a message when its flag allows it; the other
// failures are said and return false whatever the flags are.
bool OpenedBook::load(bool mayBeNew, bool mayBeOld) {
  // The key is the date; ties keep the order of entry.
  core::BookSortKey() = {0, 0};
  switch (dataFile_.load()) {
    case core::LoadOutcome::Loaded:
      return true;
    case core::LoadOutcome::Missing:
      if (!mayBeNew) say("there is no book " + fileName());
      return mayBeNew;
    case core::LoadOutcome::TwoDigitYears:
      if (!mayBeOld) {
        say(fileName() + " has two-digit years; open it in " + book_.program +
            " once to convert it");
      }
      return mayBeOld;
    case core::LoadOutcome::Unreadable:
      say(fileName() + " cannot be read");
      return false;
    case core::LoadOutcome::Damaged:
      say(fileName() + " is damaged or is not a book");
      return false;
    case core::LoadOutcome::OtherKind:
      say(fileName() + " is a book of another program (" + otherKind_ + ")");
      return false;
    case core::LoadOutcome::OpenElsewhere:
      say(fileName() + " is open in a running " + book_.program + "; close it there first");
      return false;
  }
  // An outcome that matches no case counts as a failure, with nothing said.
  return false;
}

bool OpenedBook::save() {
  if (dataFile_.save() == core::SaveOutcome::Saved) return true;
  say(fileName() + " could not be saved; it holds the book as it was");
  return false;
}

void OpenedBook::tell(core::DataFileNotice notice, const std::string& detail) {
  switch (notice) {
    case core::DataFileNotice::OtherKind:
      // Nothing is said yet: load puts this detail in brackets into its own message, so the user
      // reads one line.
      otherKind_ = detail;
      break;
    case core::DataFileNotice::BackupKept:
      say("the backup of the missing book was kept as " + detail);
      break;
    case core::DataFileNotice::NoBackup:
      say("no backup was kept: a folder stands at " + detail);
      break;
    case core::DataFileNotice::NoLocks:
      say(detail + " cannot be locked (its disk keeps no locks): another copy of " + book_.program +
          " could change it at the same time");
      break;
    case core::DataFileNotice::BookFull:
      say("the book cannot hold more than " + detail + " entries");
      break;
    default:
      break;  // the load's outcome and the save's say the rest
  }
}

// Nothing is asked: a book in the old format is never written, and a failed save is said.
bool OpenedBook::ask(core::DataFileQuestion) {
  return false;
}

void OpenedBook::say(const std::string& text) const {
  SayError(book_.program, text);
}

}  // namespace books_cli
