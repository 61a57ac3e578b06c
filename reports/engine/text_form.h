#pragma once
// The text file form of a report, written in pieces: lines of their characters above code 31,
// each ended by CR LF, handed to an output a buffer at a time so that a report of any size is
// never held whole a second time.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "reports/engine/line_style.h"

namespace reports {

inline constexpr std::string_view kLineEnd = "\r\n";

// Where the text form goes: pieces of bytes in order; false when a piece could not be taken.
class TextOutput {
 public:
  virtual ~TextOutput() = default;
  virtual bool put(std::string_view bytes) = 0;
};

// The text form gathered in memory.
class StringOutput : public TextOutput {
 public:
  bool put(std::string_view bytes) override {
    text.append(bytes);
    return true;
  }
  std::string text;
};

// Whether `c` is one of the codes that the text form leaves out.
inline bool IsCode(char c) {
  return static_cast<unsigned char>(c) <= kLastControlCode;
}

// Whether `text` holds any such code: eight characters at a time, the last eight (or the whole of
// a shorter text, filled up with spaces) at once.
inline bool HasCodes(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  const auto holdsCode = [](std::uint64_t bytes) {
    return ((bytes - kOnes * (kLastControlCode + 1)) & ~bytes & kHighBits) != 0;
  };
  const std::size_t n = text.size();
  std::uint64_t bytes = kOnes * ' ';
  if (n < 8) {
    if (n > 0) std::memcpy(&bytes, text.data(), n);
    return holdsCode(bytes);
  }
  for (std::size_t i = 0; i + 8 < n; i += 8) {
    std::memcpy(&bytes, text.data() + i, 8);
    if (holdsCode(bytes)) return true;
  }
  std::memcpy(&bytes, text.data() + n - 8, 8);
  return holdsCode(bytes);
}

class TextFormWriter {
 public:
  // Large enough that the output is called rarely, small enough to stay in the processor's cache
  // and to add little to the memory of a large report.
  static constexpr std::size_t kBufferBytes = 64 * 1024;

  explicit TextFormWriter(TextOutput& out);
  // A whole line: its characters above code 31, then CR LF.
  void line(std::string_view text) {
    // Most lines have no code but their style code, and fit the buffer.
    if (!text.empty() && IsCode(text[0])) text.remove_prefix(1);
    if (kBufferBytes - used_ < text.size() + kLineEnd.size() || HasCodes(text)) {
      printable(text);
      endLine();
      return;
    }
    char* const to = buffer_.get() + used_;
    std::memcpy(to, text.data(), text.size());
    std::memcpy(to + text.size(), kLineEnd.data(), kLineEnd.size());
    used_ += text.size() + kLineEnd.size();
  }
  // One line made of `head` then `tail`, written as line() writes their join.
  void line(std::string_view head, std::string_view tail) {
    if (!head.empty() && IsCode(head[0])) head.remove_prefix(1);
    const std::size_t n = head.size() + tail.size() + kLineEnd.size();
    if (kBufferBytes - used_ < n || HasCodes(head) || HasCodes(tail)) {
      printable(head);
      printable(tail);
      endLine();
      return;
    }
    char* const to = buffer_.get() + used_;
    if (!head.empty()) std::memcpy(to, head.data(), head.size());
    std::memcpy(to + head.size(), tail.data(), tail.size());
    std::memcpy(to + head.size() + tail.size(), kLineEnd.data(), kLineEnd.size());
    used_ += n;
  }
  // The characters of `text` above code 31.
  void printable(std::string_view text);
  void spaces(std::size_t n);
  void endLine() { bytes(kLineEnd); }
  // The rest goes to the output. True when the output took every piece.
  bool finish();

 private:
  void bytes(std::string_view bytes);
  // Room for at least one byte; a full buffer goes to the output.
  std::size_t room();
  void handOn();

  TextOutput& out_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  bool taken_ = true;
};

// The text form as the place where a report's lines are laid out: each line is written as it
// comes, never held (the same calls as a ReportBlock takes).
class TextFormLines {
 public:
  explicit TextFormLines(TextFormWriter& writer) : writer_(writer) {}
  void push_back(std::string_view line) { writer_.line(line); }
  void pushJoined(std::string_view head, std::string_view tail) { writer_.line(head, tail); }

 private:
  TextFormWriter& writer_;
};

}  // namespace reports
