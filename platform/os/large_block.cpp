#include "platform/os/large_block.h"

#include <sys/mman.h>

#include <cstdint>

namespace platform {
namespace {

constexpr std::size_t kLargePage = 2 * 1024 * 1024;
// Smaller blocks come from the ordinary heap.
constexpr std::size_t kSmallestMapped = 256 * 1024;
constexpr std::size_t kPage = 4096;

std::size_t RoundUp(std::size_t n, std::size_t unit) {
  return (n + unit - 1) / unit * unit;
}

}  // namespace

std::shared_ptr<char[]> LargeBlock(std::size_t size) {
  if (size < kSmallestMapped) return std::make_shared_for_overwrite<char[]>(size);
  const std::size_t length = RoundUp(size, kPage);
  // A block smaller than a large page takes only its own pages: a large page would be filled
  // whole for it.
  const bool large = length >= kLargePage;
  // Room to start a large block on a large-page boundary; what lies before and after it is given
  // back.
  const std::size_t mapped = large ? length + kLargePage : length;
  void* base = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (base == MAP_FAILED) return std::make_shared_for_overwrite<char[]>(size);
  const auto address = reinterpret_cast<std::uintptr_t>(base);
  const std::uintptr_t start = large ? RoundUp(address, kLargePage) : address;
  if (start > address) ::munmap(base, start - address);
  if (const std::size_t after = address + mapped - (start + length); after > 0)
    ::munmap(reinterpret_cast<void*>(start + length), after);
  char* block = reinterpret_cast<char*>(start);
  // Hints: large pages where they fit, and every page taken at once rather than fault by fault.
  // Without them the block still works.
  if (large) ::madvise(block, length, MADV_HUGEPAGE);
  ::madvise(block, length, MADV_POPULATE_WRITE);
  return std::shared_ptr<char[]>(block, [length](char* b) { ::munmap(b, length); });
}

}  // namespace platform
