/*
 * Carries the data file from set-up and loading to saving and release, with the program's own
 * steps hooked in at both ends.
 */
#include "core/book_window.h"

#include "platform/frame_window.h"

namespace core {

BookWindow::BookWindow(platform::DialogTemplate dialogTemplate, std::string title)
    : platform::Dialog(std::move(dialogTemplate)), title_(std::move(title)) {}

BookWindow::~BookWindow() = default;

void BookWindow::createBook() {
  dataFile_ = setUpBook();
  dataFile_->setOwner(this);
  dataFile_->load();
  remainingSetUp();
}

// Needs createBook to have run, since the file name comes from the data file.
std::string BookWindow::frameCaption() const { return title_ + " - " + dataFile_->fileName(); }

void BookWindow::firstShow(platform::FrameWindow& frame) { frame.setCaption(frameCaption()); }

void BookWindow::closeBook() {
  if (!dataFile_) return;
  closingSteps();
  dataFile_->save();
  dataFile_.reset();
}

}  // namespace core
