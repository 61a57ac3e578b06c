/*
 * Fills a caller's string with the bytes of an import's input, taking standard input through stdio
 * and any other name through the platform's file class. Both readers append to a string that the
 * entry point has emptied first.
 */
#include "books_cli/csv_input.h"

#include <cstdio>

#include "platform/os/file.h"

namespace books_cli {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

bool ReadStandardInput(std::string& text) {
  char buffer[kChunk];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) text.append(buffer, got);
  // The loop ends on a zero count both at the end of the input and on an error; only the stream's
  // error flag tells them apart.
  return std::ferror(stdin) == 0;
}

// To the end, a chunk at a time: a short chunk is the end.
bool ReadToEnd(const std::string& name, std::string& text) {
  platform::File file;
  if (!file.open(name, platform::OpenMode::Read)) return false;
  for (;;) {
    const std::size_t start = text.size();
    text.resize(start + kChunk);
    const long got = file.read(text.data() + start, kChunk);
    if (got < 0) return false;
    text.resize(start + static_cast<std::size_t>(got));
    if (static_cast<std::size_t>(got) < kChunk) return true;
  }
}

}  // namespace

bool ReadCsvInput(const std::string& name, std::string& text) {
  text.clear();
  return name == kStandardInputName ? ReadStandardInput(text) : ReadToEnd(name, text);
}

std::string CsvInputShownName(const std::string& name) {
  return name == kStandardInputName ? "standard input" : name;
}

}  // namespace books_cli
