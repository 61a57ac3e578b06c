/*
 * Makes a PDF file the test printer and reads printed pages back by running pdfinfo and pdftotext
 * through the shell. The constructor installs the printer and the destructor clears it, so tests
 * keep the object alive while they print. Each query runs its tool afresh and sees what the file
 * holds at that moment.
 */
#include "tests/reports/pdf_printout.h"

#include <cstdio>
#include <sstream>

namespace reportstest {

// A command that cannot be started gives an empty string, and the exit status is not looked at, so
// callers judge by the output alone.
std::string Run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

namespace {

std::string Info(const std::string& pdf, const std::string& key) {
  std::istringstream in(Run("pdfinfo '" + pdf + "' 2>/dev/null"));
  std::string line;
  while (std::getline(in, line)) {
    // With the colon the whole key has to match: Page alone would not find the line of Page size.
    if (line.rfind(key + ":", 0) == 0) {
      const std::size_t start = line.find_first_not_of(' ', key.size() + 1);
      return start == std::string::npos ? "" : line.substr(start);
    }
  }
  return "";
}

std::vector<std::string> NonBlankLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line, '\n')) {
    for (char& c : line) {
      // pdftotext puts a form feed between pages, which would otherwise stick to the text of the
      // next line.
      if (c == '\f') c = ' ';
    }
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) continue;
    lines.push_back(line.substr(start, line.find_last_not_of(' ') + 1 - start));
  }
  return lines;
}

}  // namespace

PdfPrinter::PdfPrinter(platform::testing::TestPrinter settings) {
  if (settings.pdfFile.empty()) settings.pdfFile = folder.file("printout.pdf");
  pdf_ = settings.pdfFile;
  platform::testing::UseTestPrinter(settings);
}

PdfPrinter::~PdfPrinter() {
  platform::testing::ClearTestPrinter();
}

int PdfPrinter::pages() const {
  const std::string pages = Info(pdf_, "Pages");
  return pages.empty() ? 0 : std::stoi(pages);
}

std::string PdfPrinter::pageSize() const {
  const std::string size = Info(pdf_, "Page size");
  // Cuts "595 x 842 pts (A4)" to "595 x 842"; without " pts" find gives npos and the whole text
  // stays.
  return size.substr(0, size.find(" pts"));
}

std::vector<std::string> PdfPrinter::lines(int page) const {
  const std::string p = std::to_string(page);
  return NonBlankLines(
      Run("pdftotext -layout -f " + p + " -l " + p + " '" + pdf_ + "' - 2>/dev/null"));
}

std::vector<std::string> PdfPrinter::allLines() const {
  return NonBlankLines(Run("pdftotext -layout '" + pdf_ + "' - 2>/dev/null"));
}

}  // namespace reportstest
