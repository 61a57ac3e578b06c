#include "reports/engine/report_lines.h"

#include <algorithm>

namespace reports {
namespace {

// Small enough to be served from the heap and reused by the next report; a longer line has a
// piece of its own.
constexpr std::size_t kPieceBytes = 64 * 1024;

}  // namespace

ReportBlock::ReportBlock(std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) push_back(line);
}

ReportBlock::ReportBlock(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) push_back(line);
}

ReportBlock::ReportBlock(std::size_t n, std::string_view line) {
  pushCopies(n, line);
}

ReportBlock::ReportBlock(const ReportBlock& other) {
  for (std::string_view line : other) push_back(line);
}

ReportBlock& ReportBlock::operator=(const ReportBlock& other) {
  if (this != &other) *this = ReportBlock(other);
  return *this;
}

void ReportBlock::newPiece(std::size_t n) {
  const std::size_t size = std::max(n, kPieceBytes);
  if (pieces_.empty()) firstPieceBytes_ = size;
  pieces_.push_back(std::make_unique_for_overwrite<char[]>(size));
  free_ = pieces_.back().get();
  left_ = size;
}

void ReportBlock::pushJoined(std::initializer_list<std::string_view> parts) {
  std::size_t n = 0;
  for (std::string_view part : parts) n += part.size();
  char* const line = room(n);
  char* to = line;
  for (std::string_view part : parts) {
    if (!part.empty()) std::memcpy(to, part.data(), part.size());
    to += part.size();
  }
  lines_.emplace_back(line, n);
}

void ReportBlock::pushCopies(std::size_t n, std::string_view line) {
  lines_.reserve(lines_.size() + n);
  for (std::size_t i = 0; i < n; ++i) push_back(line);
}

void ReportBlock::clear() {
  lines_.clear();
  if (pieces_.empty()) return;
  pieces_.resize(1);
  free_ = pieces_.front().get();
  left_ = firstPieceBytes_;
}

void ReportBlock::truncate(std::size_t n) {
  // The memory of the lines removed stays with the block until it goes.
  if (n < size()) lines_.resize(n);
}

}  // namespace reports
