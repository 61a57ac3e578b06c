#pragma once
// Memory for one large block, such as a whole file read at once: taken from the system in one
// piece and, when it is at least a large page, backed by large pages where the system offers
// them, so that filling it costs a few page faults instead of one for every 4 KB.
#include <cstddef>
#include <memory>

namespace platform {

// `size` bytes, not cleared.
std::shared_ptr<char[]> LargeBlock(std::size_t size);

}  // namespace platform
