#pragma once
// The books of the benchmarks: expense entries with texts of varied length, about 470 bytes an
// entry on disk (a full book of 16380 entries is some 7.7 MB), from a fixed seed.
#include <random>
#include <string>

#include "core/data_file.h"

namespace bench {

// One entry with its total field left empty.
core::RecordPtr RandomExpense(std::mt19937& random);
// Adds `count` entries from a fixed seed and computes their running totals.
void FillBook(core::DataFile& book, int count);
// Writes a book of `count` entries as DATA.dat into a fresh folder named after `prefix` and
// `count` under the temporary folder, makes it the current directory and returns its path.
std::string MakeBookFolder(const std::string& prefix, int count);

}  // namespace bench
