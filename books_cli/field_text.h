#pragma once
// A field's text between its stored form and its CSV form. Out: dates as yyyy-mm-dd, amounts
// (negative ones too) with a dot, or a decimal comma, and no thousands separators, other texts as
// they are (UTF-8 from Windows-1252), each text that a spreadsheet would run as a formula led by an
// apostrophe. In: the same forms and what spreadsheets make of them (yyyy/mm/dd, a decimal comma, a
// thousands point, the minus sign U+2212), checked as the entry's fields are when typed, except
// that a text field takes any character the book can keep, as a book's own fields hold them (a
// phone such as
// "(555) 123-4567").
// A line break inside a text is read as the book's own CR LF, whichever the file has.
// A stored text that would not come back so (a text too long for its field, with a line break
// in a one-line field or with a CR or an LF alone, an amount that is none or out of the field's
// range, a date that is no day or not in the stored form) is written as it is stored, its line
// breaks byte for byte, with an apostrophe before it (two before an amount or a date that begins
// as a formula does, and before a multi-line text with a CR or an LF alone), and such a cell is
// read back as the field's text, byte for byte, unchecked but for what the data file can hold. So
// is a multi-line text with a line break that begins with two apostrophes, or with one before a
// formula's start: its ordinary cell would read as a marked one.
#include <string>
#include <string_view>

#include "books_cli/book_columns.h"
#include "books_cli/date_forms.h"

namespace books_cli {

// A cell as a message shows it on one line: line breaks as \r and \n, other control characters
// as "?", at most 40 bytes (then "...").
std::string ShownCell(const std::string& cell);
// The text without its leading and trailing spaces.
std::string TrimSpaces(const std::string& text);

// How the cells of a CSV write their numbers and dates: with `decimalComma` the comma is the
// decimal mark and a point or a space groups thousands (1.234,56 and 1 234,56; 1.234 is a
// thousand and more); `dates` are the forms its dates are read in. An export writes no
// thousands marks and its dates as yyyy-mm-dd in every form.
struct CellForms {
  bool decimalComma = false;
  DateForms dates;
};

// What a cell of the export holds, as its CSV field is to write it.
enum class ExportedCell {
  Number,    // a day or an amount as the entry pages store it: digits, a sign, a decimal mark
  Text,      // any other unmarked cell, its line breaks to be written as LF
  AsStored,  // a marked cell, its line breaks to be written as they are
};

// The CSV cell of a stored field text.
std::string ExportText(const BookColumn& column, const std::string& stored);
// The same appended to `out`, its amounts in `forms`.
ExportedCell AppendExportText(const BookColumn& column, std::string_view stored, std::string& out,
                              const CellForms& forms = {});

// The stored field text of a CSV cell; false with `reason` when the cell cannot be stored.
bool ImportText(const BookColumn& column, const std::string& cell, std::string& stored,
                std::string& reason, const CellForms& forms = {});

}  // namespace books_cli
