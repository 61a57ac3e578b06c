#pragma once
// A book made from CSV rows, for the tests of what the command line reads from a book.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "books_cli/book_columns.h"
#include "books_cli/csv_import.h"
#include "core/record_collection.h"

namespace books_cli {

// The rows of `csv` (in date order) as a book of `columns`, with the stored running totals
// `totals` (an import works them out again; a book from elsewhere may hold others).
inline core::RecordCollection Book(const std::string& csv, const BookColumns& columns,
                                   const std::vector<std::string>& totals) {
  ImportedRows rows =
      ImportRows(ReadCsv(csv), columns, [](const core::BookRecord&) { return true; });
  EXPECT_TRUE(rows.faults.empty()) << rows.faults.front().reason;
  EXPECT_EQ(rows.entries.size(), totals.size());
  const int totalField = FindColumn(columns, "Total")->field;
  core::RecordCollection book;
  for (std::size_t k = 0; k < rows.entries.size() && k < totals.size(); ++k) {
    rows.entries[k]->replaceField(totalField, totals[k]);
    const int fields = rows.entries[k]->fieldCount();
    book.addRecord(std::move(rows.entries[k]), fields);
  }
  return book;
}

}  // namespace books_cli
