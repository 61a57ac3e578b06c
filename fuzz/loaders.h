#pragma once
// The loaders of outside bytes that the fuzzers drive, one fuzzer each (fuzz_<name>), also
// replayed over the kept inputs (fuzz/corpus/<name>/) by the test suite. A loader takes the bytes
// as the file it reads, from a fresh program state, and goes on to what the programs do first
// with what it read; nothing is told. Whatever the bytes, it must not crash, hang or leak.
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Loader = void (*)(const std::string& bytes);

struct NamedLoader {
  const char* name;  // of its fuzzer and of its corpus folder
  Loader load;
};

// Every loader.
const std::vector<NamedLoader>& Loaders();
// The loader called `name`, or null.
Loader LoaderNamed(std::string_view name);

// Registers the stream types that the loaders read; once, before the first load.
void RegisterTypes();

}  // namespace fuzz
