#pragma once
// Files compressed by the Microsoft file compression utility (the SZDD format): the name each one
// records for itself, and copying with expansion.
#include <cstdint>
#include <string>

namespace platform {

// True when the file begins as an SZDD file does, even when its header is cut short.
bool IsCompressed(const std::string& name);

// The name a compressed file records for its expanded self: its own name with the final "_"
// replaced by the character the file keeps (or dropped when it keeps none). A file that is not
// compressed, or cannot be read, keeps its own name. Only the last component of the path.
std::string ExpandedName(const std::string& name);

// The length of the file once expanded (its own length when it is not compressed); -1 when it
// cannot be read.
std::int64_t ExpandedSize(const std::string& name);

enum class Expansion {
  Done,
  Unreadable,  // the source cannot be opened or read
  Damaged,     // an SZDD header cut short or refused, or a stream that does not give its length
  NotWritten,  // the copy cannot be created, written or flushed
};

// Copies `source`, expanded when it is compressed, into a new file created beside `destination`
// (never through a link planted there), whose name is given back in `temporary`. Done only when
// the whole file is written and flushed; otherwise nothing is left beside the destination and
// `temporary` is empty. The destination itself is never touched.
[[nodiscard]] Expansion ExpandBeside(const std::string& source, const std::string& destination,
                                     std::string& temporary);

}  // namespace platform
