#pragma once
// The entries of a CSV text for a book: the header row names the book's columns (in any order,
// letters a-z compared as A-Z; the total may be left out, and so may a column that the record
// check does not need); each further row becomes one entry, checked cell by cell as the fields
// are when typed and then by the program's record check. A row whose cells are all empty is a
// wholly blank entry and adds nothing.
#include <functional>
#include <string>
#include <vector>

#include "books_cli/book_columns.h"
#include "books_cli/csv_reader.h"
#include "books_cli/field_text.h"
#include "core/record_collection.h"

namespace books_cli {

struct RowFault {
  int line = 0;
  std::string reason;
};

struct ImportedRows {
  std::vector<core::RecordPtr> entries;  // in the order of the rows
  std::vector<RowFault> faults;          // none when every row is good
};

using RecordCheck = std::function<bool(const core::BookRecord&)>;

// Names of another program's header cells: a cell whose name is none of the book's columns is
// read as the column that `chosen` gives it (--column FIELD=HEADER; no column: the cell's values
// are left out), else as the column its common name stands for (Date, Cost, Mileage, ...), when
// the header does not name that column itself. Each common name taken and each column left out
// is told in `told`.
struct HeaderNames {
  struct Chosen {
    std::string header;
    const BookColumn* column = nullptr;  // none: left out
  };
  std::vector<Chosen> chosen;
  std::vector<CommonName> common;
  std::vector<std::string>* told = nullptr;
};

ImportedRows ImportRows(const CsvTable& table, const BookColumns& columns,
                        const RecordCheck& acceptable, const HeaderNames& names = {},
                        const CellForms& forms = {});

}  // namespace books_cli
