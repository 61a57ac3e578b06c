#pragma once
// The text file form of a report, written in pieces: lines of their characters above code 31,
// each ended by CR LF, handed to an output a buffer at a time so that a report of any size is
// never held whole a second time.
#include <string>
#include <string_view>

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

class TextFormWriter {
 public:
  explicit TextFormWriter(TextOutput& out);
  // The characters of `text` above code 31.
  void printable(std::string_view text);
  void spaces(std::size_t n) { buffer_.append(n, ' '); }
  // CR LF; a full buffer goes to the output.
  void endLine();
  // The rest goes to the output. True when the output took every piece.
  bool finish();

 private:
  void handOn();

  TextOutput& out_;
  std::string buffer_;
  bool taken_ = true;
};

}  // namespace reports
