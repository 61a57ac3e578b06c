#pragma once
// Settings files: the small files beside the book (options, colours, lists) that are read at start
// and replaced whole when they are written. A file that the program could not read whole, being
// cut short, damaged or unreadable, still holds what the user had: before it is first replaced it
// is kept aside as "<name>.bad" (".bad2", ... when that name is taken), as the book is.
#include <string>

#include "core/object_stream.h"

namespace core {

inline constexpr const char* kNotReadWholeSuffix = ".bad";

// Reads the settings file `name` whole; false when there is none or it cannot be read (one that
// is there but cannot be read counts as not read whole).
[[nodiscard]] bool ReadSettingsFile(const std::string& name, std::string& bytes);
// What the loader made of the file's bytes: `whole` when it took all of them as its format has
// them. The last reading counts, so a file mended meanwhile is replaced as any other.
void SettingsFileReadWhole(const std::string& name, bool whole);
// A file read through `stream` was read whole when nothing failed and nothing is left over.
void SettingsFileReadWhole(const std::string& name, const ObjectStream& stream);
// Replaces the file by `bytes` as a whole (the previous file stays when that fails). A file that
// holds these bytes already is left as it is, untouched. A file that was not read whole is kept
// aside first, and left as it is when it cannot be. False when the file was not written.
[[nodiscard]] bool WriteSettingsFile(const std::string& name, const std::string& bytes);

}  // namespace core
