#pragma once
// Reading comma-separated values as our own export writes them and as spreadsheets save them
// again: a comma or a semicolon between fields (whichever the first row uses), with or without a
// UTF-8 byte-order mark, rows ended by CR LF, LF or CR, fields in quotes holding separators,
// doubled quotes and line breaks. A line break inside a field is kept as the file has it (CR LF,
// LF or CR): the import makes it the books' own CR LF, unless the cell is to be taken as it is.
#include <string>
#include <string_view>
#include <vector>

namespace books_cli {

struct CsvRow {
  int line = 0;  // the line of the file on which the row starts, from 1
  std::vector<std::string> fields;
};

struct CsvTable {
  std::vector<CsvRow> rows;  // wholly empty lines are left out
  // The first fault found, with its line; empty when the whole text was read.
  std::string error;
  int errorLine = 0;
};

// UTF-8 text only: a file in another character set is a fault at its first line that is not, and
// so is a NUL byte (no field of a book can hold one; a UTF-16 file is full of them).
CsvTable ReadCsv(std::string_view text);

}  // namespace books_cli
