#pragma once
// Where an import's CSV comes from: a file, a pipe or a device read to its end (its size is not
// asked first, so /dev/stdin and a FIFO give their bytes too), or standard input for "-".
#include <string>

namespace books_cli {

inline constexpr const char* kStandardInputName = "-";

// Every byte of the input `name`; false when it cannot be opened or read.
[[nodiscard]] bool ReadCsvInput(const std::string& name, std::string& text);
// The input as messages name it: "standard input" for "-", otherwise the name as given.
std::string CsvInputShownName(const std::string& name);

}  // namespace books_cli
