#pragma once
// What --stats tells of a book, for the whole book and for each year (the trip book also for each
// month): the entries, the sum of the amounts and, in the expense book, the sum of each category,
// the distance driven by the odometer readings and the cost per 100 units of that distance (the
// unit is whatever the readings were taken in). As text for a reader, or as JSON for a script in
// the shape the manual page gives.
#include <string>

#include "books_cli/book_columns.h"
#include "core/record_collection.h"

namespace books_cli {

std::string StatsText(const core::RecordCollection& book, const BookColumns& columns);
std::string StatsJson(const core::RecordCollection& book, const BookColumns& columns,
                      const std::string& program, const std::string& bookName);

}  // namespace books_cli
