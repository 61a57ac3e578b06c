#pragma once
// Keeping a file aside: a file that is about to be replaced though it was not read whole keeps
// what it held under a name of its own beside it.
#include <string>

namespace platform {

// A name beside `file` that no file has: `file` + `suffix`, else with 2, 3, ... after that.
[[nodiscard]] std::string UnusedNameBeside(const std::string& file, const std::string& suffix);
// Gives the file `file` the first unused name beside it with `suffix`: as a second name or a
// complete copy where the file system allows, so that `file` itself stays; by moving it
// otherwise. The name it was kept under, or empty when it could not be kept.
[[nodiscard]] std::string KeepAside(const std::string& file, const std::string& suffix);

}  // namespace platform
