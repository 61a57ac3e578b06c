#pragma once
// A book fixture whose printer is a PDF file and whose reports go to report.txt, for either book
// program's printout tests.
#include <functional>
#include <string>
#include <utility>

#include "platform/testing/print_testing.h"
#include "platform/ui/dialog.h"
#include "reports/engine/print_options.h"
#include "reports/engine/report_target.h"

namespace testsupport {

template <class Book>
class PrintedBook {
 public:
  template <class... Args>
  explicit PrintedBook(Args&&... args) : book(std::forward<Args>(args)...) {
    platform::testing::UseTestPrinter({book.folder().file("printout.pdf")});
    book.script().onDialog("PRT_TARGET", [](platform::Dialog& d) {
      d.click(reports::target::ToFile);
      d.click(platform::kOk);
    });
  }
  ~PrintedBook() { platform::testing::ClearTestPrinter(); }

  // The next print options dialog: `work` sets it, then OK.
  void options(const std::function<void(platform::Dialog&)>& work = {}) {
    book.script().onDialog("PRINT_OPT", [work](platform::Dialog& d) {
      if (work) work(d);
      d.click(platform::kOk);
    });
    book.script().chooseFile(book.folder().file("report.txt"));
  }
  std::string report() { return book.folder().read("report.txt"); }

  Book book;
};

}  // namespace testsupport
