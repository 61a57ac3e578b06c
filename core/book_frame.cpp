#include "core/book_frame.h"

#include "core/detail_spread.h"

namespace core {

bool BookFrame::create(std::unique_ptr<BookWindow> book) {
  BookWindow* window = book.get();
  if (!platform::FrameWindow::create(std::move(book))) return false;
  window->firstShow(*this);
  return true;
}

bool BookFrame::canClose() {
  BookWindow* window = book();
  if (window == nullptr) return true;
  if (DetailSpread* spread = window->openSpread()) {
    if (spread->close()) window->requestCloseAfterSpread();
    return false;
  }
  window->closeBook();
  return true;
}

void BookFrame::activated() {
  BookWindow* window = book();
  if (window != nullptr && window->openSpread() != nullptr) {
    window->openSpread()->activated();
    return;
  }
  platform::FrameWindow::activated();
}

}  // namespace core
