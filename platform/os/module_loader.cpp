#include "platform/os/module_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

namespace platform {
namespace {

std::string testFolder;

// The folder of the running program.
std::string ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : program.parent_path().string();
}

// Beside the program; for a program of the build (its programs, tests and benchmarks) also the
// build's module folder. An installed program loads no code from anywhere but its own folder and,
// installed by the package, the package's module folder beside its own (/usr/bin and
// /usr/lib/.../car-books).
std::vector<std::string> SearchedFolders() {
  if (!testFolder.empty()) return {testFolder};
  const std::string program = ProgramFolder();
  if (program.starts_with(CARBOOKS_BUILD_FOLDER "/")) return {program, CARBOOKS_MODULE_FOLDER};
  if (program.empty()) return {};
  const std::filesystem::path package =
      std::filesystem::path(program) / CARBOOKS_MODULES_FROM_PROGRAM;
  return {program, package.lexically_normal().string()};
}

// The first place where `file` lies; "" when it lies in none.
std::string FindModule(const std::string& file, std::string& reason) {
  reason = "not found in";
  for (const std::string& folder : SearchedFolders()) {
    if (folder.empty()) continue;
    const std::string path = folder + "/" + file;
    if (::access(path.c_str(), R_OK) == 0) return path;
    reason += " " + folder;
  }
  return {};
}

// The modules loaded so far by path. They stay loaded: objects and code of theirs may be in use
// until the program ends.
std::map<std::string, void*>& Loaded() {
  static std::map<std::string, void*> loaded;
  return loaded;
}

void* Load(const std::string& path, std::string& reason) {
  auto found = Loaded().find(path);
  if (found != Loaded().end()) return found->second;
  // Every symbol is bound now: a module that lacks one is refused here, not halfway through a job.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    reason = ::dlerror();
    return nullptr;
  }
  Loaded().emplace(path, handle);
  return handle;
}

}  // namespace

void* LoadModuleObject(const std::string& file, const char* entry) {
  std::string reason;
  const std::string path = FindModule(file, reason);
  void* handle = path.empty() ? nullptr : Load(path, reason);
  void* symbol = handle == nullptr ? nullptr : ::dlsym(handle, entry);
  if (handle != nullptr && symbol == nullptr) reason = path + " has no entry " + entry;
  if (symbol == nullptr) {
    std::fprintf(stderr, "The module %s cannot be loaded: %s\n", file.c_str(), reason.c_str());
    return nullptr;
  }
  using Entry = void* (*)();
  return reinterpret_cast<Entry>(symbol)();
}

namespace testing {

void SetModuleFolder(const std::string& folder) {
  testFolder = folder;
}

}  // namespace testing

}  // namespace platform
