#pragma once
// Files compressed by the Microsoft file compression utility (the SZDD format): the name each one
// records for itself, and copying with expansion.
#include <cstdint>
#include <string>

namespace platform {

// True when the file is in the SZDD format.
bool IsCompressed(const std::string& name);

// The name a compressed file records for its expanded self: its own name with the final "_"
// replaced by the character the file keeps (or dropped when it keeps none). A file that is not
// compressed, or cannot be read, keeps its own name. Only the last component of the path.
std::string ExpandedName(const std::string& name);

// The length of the file once expanded (its own length when it is not compressed); -1 when it
// cannot be read.
std::int64_t ExpandedSize(const std::string& name);

// Copies `source` to `destination`, expanding it when it is compressed. The copy is made beside the
// destination and renamed over it only when complete, so a failure leaves any earlier destination
// as it was. False on failure.
bool CopyExpanding(const std::string& source, const std::string& destination);

}  // namespace platform
