/*
 * Reads and writes a file directly in 2048-byte blocks, as a plain measure for the benchmarks.
 */
#include "bench/baselines.h"

#include <algorithm>
#include <vector>

#include "platform/os/file.h"

namespace bench {
namespace {

constexpr std::size_t kBlock = 2048;

}  // namespace

std::size_t RawRead(const std::string& name) {
  std::vector<char> buffer(kBlock);
  platform::File file;
  std::size_t total = 0;
  if (!file.open(name, platform::OpenMode::Read)) return total;
  // An error ends the loop as the end of the file does, with the bytes counted so far.
  for (long got; (got = file.read(buffer.data(), buffer.size())) > 0;)
    total += static_cast<std::size_t>(got);
  return total;
}

void RawWrite(const std::string& name, const std::string& bytes, const std::string& renamed) {
  platform::File file;
  bool written = file.open(name, platform::OpenMode::Create);
  // The last block may be short: 5000 bytes go out as 2048, 2048 and 904.
  for (std::size_t at = 0; written && at < bytes.size(); at += kBlock)
    written = file.write(bytes.data() + at, std::min(kBlock, bytes.size() - at)) > 0;
  // close() stands first so that it runs even after a failed write.
  written = file.close() == 0 && written;
  if (written) (void)platform::RenameFile(name, renamed);  // the measure is the same either way
}

}  // namespace bench
