#pragma once
// A whole book as CSV: a header row of the column names, then one row per entry in book order.
#include <string>

#include "books_cli/book_columns.h"
#include "core/record_collection.h"

namespace books_cli {

std::string ExportCsv(const core::RecordCollection& book, const BookColumns& columns);

}  // namespace books_cli
