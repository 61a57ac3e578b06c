#pragma once
// Books written with two-digit years are converted when they are loaded: each kind of book that
// shares the file format names the fields it keeps and its date field.
#include <string>

#include "core/record_collection.h"

namespace core {

// Rebuilds every record of `book` (fields 0..last of the row that `bookKind` selects, "19" put in
// front of a non-empty date) and adds them back in sort order. Nothing happens for a kind that no
// row names.
void ConvertToFourDigitYears(RecordCollection& book, const std::string& bookKind, int fieldCount);

}  // namespace core
