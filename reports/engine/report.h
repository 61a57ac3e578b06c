#pragma once
// A report: text produced in memory first, then printed page by page or written as a text file.
// The two kinds are TextReport (lines in blocks) and TableReport (rows under column titles).
#include <string>

#include "platform/ui/drawing_context.h"
#include "reports/engine/text_form.h"

namespace reports {

class Report {
 public:
  explicit Report(std::string title) : title_(std::move(title)) {}
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;
  virtual ~Report() = default;

  // The document name of the print job and of the abort dialog.
  const std::string& title() const { return title_; }

  // Printing, in this order: measure with the report font selected into the printer's context,
  // prepare the pages, draw each page, then the end of printing.
  void measure(const platform::DrawingContext& dc, int pageHeight);
  int lineHeight() const { return lineHeight_; }
  int linesPerPage() const { return linesPerPage_; }
  virtual void preparePages() {}
  virtual int pageCount() const = 0;
  // Page p counts from 1.
  virtual void drawPage(platform::DrawingContext& dc, int page) const = 0;
  virtual void endPrinting() {}

  // The text file form handed to `out` in pieces: lines ended by CR LF, codes of 31 or less left
  // out. False when the output refused a piece.
  virtual bool writeTextForm(TextOutput& out) = 0;
  // The same gathered in memory.
  std::string textForm();

 protected:
  // Lines of each page that the report keeps for itself (a table's header row).
  virtual int reservedLines() const { return 0; }

 private:
  std::string title_;
  int lineHeight_ = 1;
  int linesPerPage_ = 1;
};

// Pages needed for `lines` lines at `perPage` a page.
inline int PagesFor(std::size_t lines, int perPage) {
  return static_cast<int>((lines + static_cast<std::size_t>(perPage) - 1) /
                          static_cast<std::size_t>(perPage));
}

}  // namespace reports
