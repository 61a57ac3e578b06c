#pragma once
// The baselines the benchmarks measure against: a file read and written raw in blocks of the
// stream's buffer size.
#include <string>

namespace bench {

// Reads `name` whole, 2048 bytes at a time; the bytes read.
std::size_t RawRead(const std::string& name);
// Writes `bytes` to `name` 2048 bytes at a time, then renames it to `renamed`.
void RawWrite(const std::string& name, const std::string& bytes, const std::string& renamed);

}  // namespace bench
