/*
 * Writes through stdio's buffer, so a failure may show only at the flush that ends the output.
 */
#include "books_cli/command_messages.h"

#include <cstdio>

namespace books_cli {

void SayError(const std::string& program, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", program.c_str(), text.c_str());
}

bool WriteStandardOutput(const std::string& program, const std::string& bytes) {
  return EndStandardOutput(program, PutStandardOutput(bytes));
}

bool PutStandardOutput(std::string_view bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
}

bool EndStandardOutput(const std::string& program, bool written) {
  // The flush stands first so that it runs even after a failed piece; the other way round, &&
  // would skip it.
  written = std::fflush(stdout) == 0 && written;
  if (!written) SayError(program, "the standard output cannot be written");
  return written;
}

}  // namespace books_cli
