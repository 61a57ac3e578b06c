#pragma once
// The entries of one book report in print order: by the group field text, then the order field
// text, then the sequence number. The list refers to the book's entries; it owns none.
#include <vector>

#include "core/record_collection.h"

namespace reports {

using PrintList = std::vector<const core::BookRecord*>;

// Field texts are compared with a–z as A–Z and an empty field first; an entry that lacks the field
// sorts after one that has it. `groupField` -1 takes no part.
PrintList MakePrintList(const core::RecordCollection& records, int groupField, int orderField);

}  // namespace reports
