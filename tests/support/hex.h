#pragma once
// Byte tables written as hexadecimal text ("12 94 00") and temporary book folders.
#include <filesystem>
#include <string>

namespace testsupport {

std::string Hex(const std::string& spaced);
std::string ToHex(const std::string& bytes);

// A fresh temporary folder made the current directory for the life of the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  std::string read(const std::string& name) const;
  void write(const std::string& name, const std::string& bytes) const;
  bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace testsupport
