/*
 * Prints the message to stderr, flushes it and aborts, never returning.
 */
#include "core/programming_error.h"

#include <cstdio>
#include <cstdlib>

namespace core {

void ProgrammingError(const char* what) {
  std::fprintf(stderr, "Internal error: %s\n", what);
  std::fflush(stderr);
  std::abort();
}

}  // namespace core
