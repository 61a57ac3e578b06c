/*
 * Builds and cuts blocks; lines enter only through push_back, so text_ and ends_ grow in step.
 */
#include "reports/report_lines.h"

namespace reports {

ReportBlock::ReportBlock(std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) push_back(line);
}

ReportBlock::ReportBlock(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) push_back(line);
}

ReportBlock::ReportBlock(std::size_t n, std::string_view line) {
  pushCopies(n, line);
}

void ReportBlock::pushCopies(std::size_t n, std::string_view line) {
  text_.reserve(text_.size() + n * line.size());
  ends_.reserve(ends_.size() + n);
  for (std::size_t i = 0; i < n; ++i) push_back(line);
}

void ReportBlock::truncate(std::size_t n) {
  if (n >= size()) return;
  // Cut while ends_ is still whole: with "ab" and "c" the ends are 2 and 3, and truncate(1) keeps
  // ends_[0] = 2 characters.
  text_.resize(n == 0 ? 0 : ends_[n - 1]);
  ends_.resize(n);
}

}  // namespace reports
