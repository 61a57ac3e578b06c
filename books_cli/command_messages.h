#pragma once
// The command line's messages: one line each on standard error, led by the program's name.
#include <string>

namespace books_cli {

void SayError(const std::string& program, const std::string& text);
// Writes `bytes` whole to standard output; false (and said) when it could not.
bool WriteStandardOutput(const std::string& program, const std::string& bytes);

}  // namespace books_cli
