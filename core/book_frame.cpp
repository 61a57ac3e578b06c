#include "core/book_frame.h"

namespace core {

bool BookFrame::create(std::unique_ptr<BookWindow> book) {
  BookWindow* window = book.get();
  if (!platform::FrameWindow::create(std::move(book))) return false;
  window->firstShow(*this);
  return true;
}

bool BookFrame::canClose() {
  if (BookWindow* window = book()) window->closeBook();
  return true;
}

}  // namespace core
