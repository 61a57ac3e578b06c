#pragma once
// The loaders that the fuzzers drive, also replayed over the kept inputs by the test suite.
#include <string>

namespace fuzz {

// Loads the bytes as the data file DATA.dat of a fresh book (in a private temporary folder).
// Nothing is told.
void LoadDataFileBytes(const std::string& bytes);
// Loads the bytes as a stored record collection and as a stored text collection.
void LoadCollectionBytes(const std::string& bytes);

}  // namespace fuzz
