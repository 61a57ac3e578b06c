#pragma once
// A book folder for the benchmarks: DATA.dat of a given number of expense entries, with totals.
#include <string>

namespace bench {

// Writes the book into a fresh folder named after `prefix` and `count` under the temporary folder,
// makes it the current directory and returns its path.
std::string MakeBookFolder(const std::string& prefix, int count);

}  // namespace bench
