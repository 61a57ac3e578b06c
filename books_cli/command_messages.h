#pragma once
// The command line's messages: one line each on standard error, led by the program's name.
#include <string>
#include <string_view>

namespace books_cli {

void SayError(const std::string& program, const std::string& text);
// Writes `bytes` whole to standard output; false (and said) when it could not.
bool WriteStandardOutput(const std::string& program, const std::string& bytes);
// The same for output written in pieces: each piece goes out as it comes, and the end says
// whether every piece went out (and says so when one did not).
bool PutStandardOutput(std::string_view bytes);
bool EndStandardOutput(const std::string& program, bool written);

}  // namespace books_cli
