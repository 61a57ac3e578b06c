#pragma once
// The frame of a book program: a fixed-size main window whose client is the book window. Closing
// it closes the book, which saves the data file.
#include <memory>

#include "book/book_window.h"
#include "platform/ui/frame_window.h"

namespace core {

class BookFrame : public platform::FrameWindow {
 public:
  explicit BookFrame(std::string caption) : platform::FrameWindow(std::move(caption)) {}

  // Creates the book window (which creates the book) inside the frame, shows both and gives the
  // book its first showing. False when the book window cannot be created or its book cannot be
  // opened.
  bool create(std::unique_ptr<BookWindow> book);
  BookWindow* book() const { return static_cast<BookWindow*>(client()); }

  // The book window's own windows (the summary and its charts) close first. While a detail
  // spread runs, its OK path runs first (when the system ends the program, its unattended store);
  // once it has ended, the frame closes, unless the book could not be saved and the user keeps it
  // open.
  bool canClose() override;
  // While a detail spread runs, the activation goes to it.
  void activated() override;
};

}  // namespace core
