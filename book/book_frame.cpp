/*
 * Ties the frame's life to its book window: creation hands the window over and shows the book,
 * closing winds up in order the owned windows, a running spread and the book. A close that meets a
 * spread is refused and repeated through BookWindow::closeIfRequested().
 */
#include "book/book_frame.h"

#include "book/detail_spread.h"
#include "platform/ui/application.h"

namespace core {

bool BookFrame::create(std::unique_ptr<BookWindow> book) {
  // Taken before the move empties `book`; the `||` leaves it unread when the base creation fails.
  BookWindow* window = book.get();
  if (!platform::FrameWindow::create(std::move(book)) || !window->hasBook()) return false;
  window->firstShow(*this);
  return true;
}

bool BookFrame::canClose() {
  BookWindow* window = book();
  if (window == nullptr) return true;
  window->closeOwnedWindows();
  const Closing closing =
      platform::Application::endRequestedBySystem() ? Closing::Unattended : Closing::Attended;
  if (DetailSpread* spread = window->openSpread()) {
    // Nobody may be there to answer when the system ends the program: the spread asks nothing.
    if (closing == Closing::Unattended) {
      spread->closeUnattended();
    } else if (!spread->close()) {
      return false;
    }
    window->requestCloseAfterSpread();
    return false;
  }
  return window->closeBook(closing);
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
