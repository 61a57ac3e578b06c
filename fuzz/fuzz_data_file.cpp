/*
 * Hands each libFuzzer input to the data file loader, after registering the book types once per
 * process.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/book_types.h"
#include "fuzz/loaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = (core::RegisterBookTypes(), true);
  (void)registered;
  fuzz::LoadDataFileBytes(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
