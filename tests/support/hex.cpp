/*
 * Turns bytes into readable hexadecimal and back, so that a failed comparison shows the bytes, and
 * gives a test a folder of its own. While a TempFolder lives, relative paths of the whole process
 * lead into it.
 */
#include "tests/support/hex.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace testsupport {

std::string Hex(const std::string& spaced) {
  std::string bytes;
  std::istringstream in(spaced);
  std::string piece;
  while (in >> piece) bytes += static_cast<char>(std::stoi(piece, nullptr, 16));
  return bytes;
}

std::string ToHex(const std::string& bytes) {
  std::string text;
  // Two digits, a space and the closing zero.
  char cell[4];
  // As a signed char, E9 would widen to a negative int and print as FFFFFFE9.
  for (unsigned char c : bytes) {
    std::snprintf(cell, sizeof cell, "%02X ", c);
    text += cell;
  }
  if (!text.empty()) text.pop_back();
  return text;
}

TempFolder::TempFolder() {
  char pattern[] = "/tmp/carbooks-test-XXXXXX";
  // mkdtemp writes the chosen name over the X's, so the pattern must be a writable array.
  path_ = ::mkdtemp(pattern);
  previous_ = std::filesystem::current_path();
  std::filesystem::current_path(path_);
}

TempFolder::~TempFolder() {
  // Step out first, so that the current directory is not the one being removed.
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

}  // namespace testsupport
