#pragma once
// Reports printed through the real printing path into a PDF file, read back with poppler's tools.
#include <string>
#include <vector>

#include "platform/testing/print_testing.h"
#include "tests/support/hex.h"

namespace reportstest {

// The default printer is a PDF file in a fresh folder for the life of the object.
class PdfPrinter {
 public:
  // A named file in `settings` is kept (one that cannot be written makes a failing printer).
  explicit PdfPrinter(platform::testing::TestPrinter settings = {});
  ~PdfPrinter();
  const std::string& pdf() const { return pdf_; }
  int pages() const;
  // "595 x 842" and the like, in points.
  std::string pageSize() const;
  // The text of page `page` (from 1): its lines without blank ones or the spaces around them.
  std::vector<std::string> lines(int page) const;
  std::vector<std::string> allLines() const;

  testsupport::TempFolder folder;

 private:
  std::string pdf_;
};

// The output of a shell command.
std::string Run(const std::string& command);

}  // namespace reportstest
