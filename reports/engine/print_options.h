#pragma once
// The print options: one word per check box and radio button of "PRINT OPTIONS" (1 checked,
// 0 not): the n field boxes, then "Records on Separate Pages", "Print Field Names", "Portrait",
// "Landscape", "In Columns" and "In Rows".
#include <cstdint>
#include <vector>

namespace reports {

// Controls of "PRINT OPTIONS".
namespace printopt {
constexpr int FirstField = 100;  // field i has box 100 + i
constexpr int PageBreak = 125;
constexpr int FieldNames = 131;
constexpr int Portrait = 128;
constexpr int Landscape = 129;
constexpr int Columns = 119;
constexpr int Rows = 118;
constexpr int AllFields = 132;
constexpr int NoFields = 133;
constexpr int GroupBy = 126;
constexpr int OrderBy = 127;
constexpr int Fonts = 292;
constexpr int Save = 293;
constexpr int Load = 294;
constexpr int Help = 998;
}  // namespace printopt

// Words that follow the field words, in this order.
constexpr int kOptionWordsAfterFields = 6;

class PrintOptions {
 public:
  // The defaults: every field, field names, portrait, in rows.
  PrintOptions() : PrintOptions(0) {}
  explicit PrintOptions(int fieldCount);

  int fieldCount() const { return fieldCount_; }
  int wordCount() const { return static_cast<int>(words_.size()); }
  std::uint16_t word(int i) const { return words_[static_cast<std::size_t>(i)]; }
  void setWord(int i, std::uint16_t value) { words_[static_cast<std::size_t>(i)] = value ? 1 : 0; }
  bool isSet(int i) const { return word(i) != 0; }

  int pageBreakWord() const { return fieldCount_; }
  int fieldNamesWord() const { return fieldCount_ + 1; }
  int portraitWord() const { return fieldCount_ + 2; }
  int landscapeWord() const { return fieldCount_ + 3; }
  int columnsWord() const { return fieldCount_ + 4; }
  int rowsWord() const { return fieldCount_ + 5; }
  // The control whose state word i holds.
  int controlOf(int i) const;

  // The fields whose words are 1, in field order.
  std::vector<int> printableFields() const;

  friend bool operator==(const PrintOptions&, const PrintOptions&) = default;

 private:
  int fieldCount_;
  std::vector<std::uint16_t> words_;
};

}  // namespace reports
