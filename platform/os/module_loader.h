#pragma once
// Parts of the platform layer that stand on libraries most runs never touch (printing, the serial
// port) are modules of their own: shared objects loaded on first use, so that a program does not
// load and relocate those libraries at every start. A module lies beside the program, as the
// installer puts it, or in the package's module folder (lib/.../car-books beside bin/); the
// build's own programs, tests and benchmarks find it in the build's module folder. A module hands
// out one object of an interface of the platform layer through a C entry point; it never holds
// state of the platform layer itself.
#include <string>

namespace platform {

// The object that the entry point `entry` of module `file` returns, the module loaded on the first
// call; null when the module cannot be found or loaded, the reason written to standard error.
void* LoadModuleObject(const std::string& file, const char* entry);

template <typename Interface>
Interface* LoadModule(const std::string& file, const char* entry) {
  return static_cast<Interface*>(LoadModuleObject(file, entry));
}

namespace testing {
// While set, modules are looked for in `folder` alone; "" restores the usual places.
void SetModuleFolder(const std::string& folder);
}  // namespace testing

}  // namespace platform
