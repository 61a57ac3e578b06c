#pragma once
// A report of lines in blocks; every block starts on a new page. A line may begin with a line
// style code (line_style.h); a line beginning with a form feed ends its page.
#include <vector>

#include "reports/engine/report.h"
#include "reports/engine/report_lines.h"

namespace reports {

class TextReport : public Report {
 public:
  // Starts with one empty block.
  explicit TextReport(std::string title);

  std::vector<ReportBlock>& blocks() { return blocks_; }
  const std::vector<ReportBlock>& blocks() const { return blocks_; }
  // The block that lines are added to: the last one.
  ReportBlock& currentBlock() { return blocks_.back(); }
  void startBlock() { blocks_.emplace_back(); }

  // Each form feed becomes a space followed by blank lines up to the end of its page, and each
  // block is padded with blank lines to whole pages.
  void preparePages() override;
  int pageCount() const override;
  void drawPage(platform::DrawingContext& dc, int page) const override;
  // All lines of all blocks as they stand: no padding, a form feed line an empty line.
  bool writeTextForm(TextOutput& out) override;

 private:
  std::vector<ReportBlock> blocks_;
};

}  // namespace reports
