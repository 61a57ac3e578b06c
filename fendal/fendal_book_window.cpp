#include "fendal/fendal_book_window.h"

#include "fendal/book_dialog.h"

namespace fendal {

FendalBookWindow::FendalBookWindow(std::string title) : core::BookWindow(BookDialogTemplate(), std::move(title)) {}

std::unique_ptr<core::DataFile> FendalBookWindow::setUpBook() {
  // One record field per summary button; the key is the entry date, ties by order of entry.
  auto dataFile = std::make_unique<core::DataFile>(kBookKind, 1);
  core::BookSortKey() = {0, 0};
  return dataFile;
}

}  // namespace fendal
