#pragma once
// Test hooks of the printing layer: the default printer replaced by a PDF file.
#include <string>

namespace platform::testing {

struct TestPrinter {
  std::string pdfFile;            // every job writes (and replaces) this file
  bool fixedOrientation = false;  // a driver that cannot switch orientation
  int cancelAfterPage = 0;        // the user cancels in the abort dialog after this page (0 never)
  bool fileFromDialog = false;    // as on a machine without printers: the save dialog names it
};

// While set, Printer() is this test printer; it stays until cleared.
void UseTestPrinter(const TestPrinter& printer);
void ClearTestPrinter();

}  // namespace platform::testing
