#pragma once
// The lines of a report: a block is a list of lines, each a text; a table's block holds rows,
// each a list of cell texts.
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace reports {

// A block's lines lie one after another in large pieces of memory that never move, so that a
// report of many thousand lines costs no allocation or copy per line.
class ReportBlock {
 public:
  using const_iterator = std::vector<std::string_view>::const_iterator;

  ReportBlock() = default;
  ReportBlock(std::initializer_list<std::string_view> lines);
  // Implicit, so that a list of texts stands for the block of those lines.
  ReportBlock(const std::vector<std::string>& lines);
  ReportBlock(std::size_t n, std::string_view line);
  ReportBlock(const ReportBlock& other);
  ReportBlock& operator=(const ReportBlock& other);
  ReportBlock(ReportBlock&&) noexcept = default;
  ReportBlock& operator=(ReportBlock&&) noexcept = default;

  std::size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  std::string_view operator[](std::size_t i) const { return lines_[i]; }
  std::string_view back() const { return lines_.back(); }
  const_iterator begin() const { return lines_.begin(); }
  const_iterator end() const { return lines_.end(); }

  void push_back(std::string_view line) { pushJoined(line, {}); }
  // One line made of `head` and `tail`.
  void pushJoined(std::string_view head, std::string_view tail) {
    char* const line = room(head.size() + tail.size());
    if (!head.empty()) std::memcpy(line, head.data(), head.size());
    if (!tail.empty()) std::memcpy(line + head.size(), tail.data(), tail.size());
    lines_.emplace_back(line, head.size() + tail.size());
  }
  // One line made of the parts one after another.
  void pushJoined(std::initializer_list<std::string_view> parts);
  // `n` lines `line`.
  void pushCopies(std::size_t n, std::string_view line);
  // Keeps the first `n` lines.
  void truncate(std::size_t n);
  // Removes every line; the first piece of memory stays for the lines that follow.
  void clear();

  bool operator==(const ReportBlock& other) const { return lines_ == other.lines_; }

 private:
  char* room(std::size_t n) {
    if (n > left_) newPiece(n);
    char* const at = free_;
    free_ += n;
    left_ -= n;
    return at;
  }
  void newPiece(std::size_t n);

  std::vector<std::string_view> lines_;
  std::vector<std::unique_ptr<char[]>> pieces_;
  char* free_ = nullptr;  // the unused end of the last piece
  std::size_t left_ = 0;
  std::size_t firstPieceBytes_ = 0;
};

using ReportRow = std::vector<std::string>;

}  // namespace reports
