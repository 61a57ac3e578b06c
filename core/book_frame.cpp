/*
 * Ties the frame to the book window inside it: creation succeeds only if that window has a book,
 * and closing and activation go to an open spread first.
 */
#include "core/book_frame.h"

#include "core/detail_spread.h"
#include "platform/application.h"

namespace core {

bool BookFrame::create(std::unique_ptr<BookWindow> book) {
  // Taken before the move below, which leaves the pointer empty.
  BookWindow* window = book.get();
  if (!platform::FrameWindow::create(std::move(book)) || !window->hasBook()) return false;
  window->firstShow(*this);
  return true;
}

bool BookFrame::canClose() {
  BookWindow* window = book();
  if (window == nullptr) return true;
  if (DetailSpread* spread = window->openSpread()) {
    // This close is refused either way; a spread that did close leaves a request for another one.
    if (spread->close()) window->requestCloseAfterSpread();
    return false;
  }
  return window->closeBook(platform::Application::endRequestedBySystem() ? Closing::Unattended : Closing::Attended);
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
