#pragma once
// What --check finds in a book, one finding a line: an odometer reading below the one of the entry
// dated before it, an entry dated after today, an entry that repeats an earlier one, a stored
// running total that its recomputation does not give, and an amount at the largest the book holds.
// The book is only read.
#include <string>
#include <vector>

#include "books_cli/book_columns.h"
#include "core/record_collection.h"

namespace books_cli {

// The findings for the entries of `book` (in book order), each naming its entry by its number
// (from 1) and date; `today` is the stored form of today's date.
std::vector<std::string> CheckEntries(const core::RecordCollection& book,
                                      const BookColumns& columns, const std::string& today);

}  // namespace books_cli
