/*
 * Gives a loaded book four-digit years by taking out its records, making a trimmed copy of each
 * and adding the copies back. A table row, picked by the first letters of the book kind, says
 * which fields stay and which one is the date.
 */
#include "core/year2000_conversion.h"

#include <algorithm>
#include <vector>

namespace core {
namespace {

struct ConversionRow {
  const char* name;
  std::size_t compared;  // how many leading characters of the book kind are compared
  // The index of the last field kept, not a count: 13 keeps fourteen fields.
  int lastField;
  int dateField;
};

constexpr ConversionRow kRows[] = {
    {"Orvel", 4, 2, 0},           {"Tessarine", 4, 18, 17},   {"Quab", 4, 13, 0},
    {"Fendal R", 5, 8, 0},        {"Pathwik", 5, 4, 0},       {"Ambrelquints", 4, 13, 2},
    {"Dovren Shelves", 4, 14, 4}, {"Silvane Reads", 4, 9, 0}, {"Corvald Tile", 4, 13, 0},
};

const ConversionRow* RowFor(const std::string& bookKind) {
  for (const ConversionRow& row : kRows) {
    // Both sides are cut to the compared length: with 4, "Orvex" still selects "Orvel", but "Orv"
    // is too short to match.
    if (bookKind.compare(0, row.compared, std::string(row.name), 0, row.compared) == 0) return &row;
  }
  return nullptr;
}

RecordPtr Converted(const BookRecord& old, const ConversionRow& row) {
  auto record = std::make_unique<BookRecord>(row.lastField + 1);
  for (int i = 0; i <= row.lastField; ++i) {
    std::string text = old.field(i);
    // "970314" becomes "19970314"; an empty date stays empty, or a blank entry would seem to have
    // one.
    if (i == row.dateField && !text.empty()) text.insert(0, "19");
    record->appendField(std::move(text));
  }
  return record;
}

}  // namespace

void ConvertToFourDigitYears(RecordCollection& book, const std::string& bookKind, int fieldCount) {
  const ConversionRow* row = RowFor(bookKind);
  if (!row) return;
  std::vector<RecordPtr> converted;
  converted.reserve(static_cast<std::size_t>(book.count()));
  for (RecordPtr& old : book.takeAll()) converted.push_back(Converted(*old, *row));
  // In order first, so that each sorted insert lands at the end.
  std::stable_sort(converted.begin(), converted.end(),
                   [&](const RecordPtr& a, const RecordPtr& b) { return book.compare(a, b) < 0; });
  for (RecordPtr& record : converted) book.addRecord(std::move(record), fieldCount);
}

}  // namespace core
