#pragma once
// The columns of a book's CSV form: one per record field, named as the field is named, with the
// rule by which its text is written out and read back.
#include <string>
#include <vector>

namespace books_cli {

enum class ColumnKind {
  Text,    // free text, line breaks kept
  Date,    // stored year/month/day, written yyyy-mm-dd
  Amount,  // amount text, written with a dot and no thousands separators
  Total,   // a running total: written like an amount, recomputed on import
};

struct BookColumn {
  std::string name;  // the header cell
  int field = 0;
  ColumnKind kind = ColumnKind::Text;
  int limit = 0;           // characters, as the entry's field takes them
  bool required = false;   // the record check needs it; an import's header must name it
  bool multiLine = false;  // its text may hold line breaks
};

using BookColumns = std::vector<BookColumn>;

// A name other programs give a column of the book ("Mileage" for "Odometer State").
struct CommonName {
  const char* name;
  const char* column;
};

// The expense book's nine fields and the trip book's five, in field order.
BookColumns ExpenseColumns();
BookColumns TripColumns();

// The names other programs commonly give the columns of each book.
std::vector<CommonName> ExpenseCommonNames();
std::vector<CommonName> TripCommonNames();

// What the columns of a book are to the commands that read it (--check, --stats): the date, the
// amount that the totals add up (the required amount: cost or distance), the running total, the
// category the sums are split by (the expense book's), and a reading that only grows with time
// (an amount that is not required: the expense book's odometer). The trip book has no category
// and no reading.
struct ColumnRoles {
  const BookColumn* date = nullptr;
  const BookColumn* amount = nullptr;
  const BookColumn* total = nullptr;
  const BookColumn* category = nullptr;
  const BookColumn* reading = nullptr;
};
ColumnRoles RolesOf(const BookColumns& columns);

// The column of `name` (letters a-z compared as A-Z), or none.
const BookColumn* FindColumn(const BookColumns& columns, const std::string& name);

}  // namespace books_cli
