// The fuzzer of the loader named by FUZZ_LOADER (fuzz/loaders.h).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/loaders.h"

namespace {

fuzz::Loader TheLoader() {
  // The table is searched on the first call alone; later inputs reuse the stored pointer.
  static const fuzz::Loader loader = fuzz::LoaderNamed(FUZZ_LOADER);
  return loader;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // An unknown name gives null, which each input would then call through, so the run ends here
  // instead.
  if (!TheLoader()) {
    std::fprintf(stderr, "no loader is called %s\n", FUZZ_LOADER);
    std::abort();
  }
  fuzz::RegisterTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TheLoader()(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
