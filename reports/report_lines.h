#pragma once
// The lines of a report: a block is a list of lines, each a text; a table's block holds rows,
// each a list of cell texts.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace reports {

// A block's lines lie one after another in one text, so that a report of many thousand lines
// costs no allocation per line and is read back in order.
class ReportBlock {
 public:
  class const_iterator {
   public:
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    const_iterator(const ReportBlock* block, std::size_t i) : block_(block), i_(i) {}
    std::string_view operator*() const { return (*block_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator==(const const_iterator& other) const { return i_ == other.i_; }

   private:
    const ReportBlock* block_;
    std::size_t i_;
  };

  ReportBlock() = default;
  ReportBlock(std::initializer_list<std::string_view> lines);
  // Implicit, so that a list of texts stands for the block of those lines.
  ReportBlock(const std::vector<std::string>& lines);
  ReportBlock(std::size_t n, std::string_view line);

  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  std::string_view operator[](std::size_t i) const {
    const std::size_t from = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_).substr(from, ends_[i] - from);
  }
  std::string_view back() const { return (*this)[size() - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  void push_back(std::string_view line) { pushJoined({line}); }
  // One line made of the parts one after another.
  void pushJoined(std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) text_.append(part);
    ends_.push_back(text_.size());
  }
  // `n` lines `line`.
  void pushCopies(std::size_t n, std::string_view line);
  // Keeps the first `n` lines.
  void truncate(std::size_t n);

  bool operator==(const ReportBlock& other) const {
    return ends_ == other.ends_ && text_ == other.text_;
  }

 private:
  std::string text_;
  std::vector<std::size_t> ends_;  // where each line ends in text_
};

using ReportRow = std::vector<std::string>;

}  // namespace reports
