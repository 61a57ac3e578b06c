#include "reports/add_wrapped.h"

#include <algorithm>

namespace reports {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// The first CR LF pair at or after a position that only moves forwards: each character is looked
// at once however many lines the text makes.
class CrLfFinder {
 public:
  explicit CrLfFinder(const std::string& text) : text_(text) {}
  std::size_t from(std::size_t pos) {
    if (!searched_ || (next_ != std::string::npos && next_ < pos)) {
      next_ = text_.find(kCrLf, pos);
      searched_ = true;
    }
    return next_;
  }

 private:
  const std::string& text_;
  std::size_t next_ = 0;
  bool searched_ = false;
};

// The longest part from `s` narrower than `avail`; at least one character, so the text goes on.
std::size_t BreakByCharacters(const MeasuredText& w, std::size_t s, std::size_t n, int avail) {
  std::size_t k = s;
  while (k < n && w.width(s, k + 1) < avail) ++k;
  return std::max(k, s + 1);
}

bool EndsWord(char c) {
  return c == ' ' || c == '\r';
}

// Where a line that is too wide for the page ends when broken between words.
std::size_t BreakByWords(const std::string& t, const MeasuredText& w, std::size_t s, int avail) {
  const std::size_t n = t.size();
  bool passedSpace = false;
  std::size_t start = s;  // where the current word begins
  for (;;) {
    std::size_t e = start;
    while (e < n && !EndsWord(t[e])) ++e;
    const bool atSpace = e < n && t[e] == ' ';
    // One word up to a CR or the end: it cannot be broken between words.
    if (!passedSpace && !atSpace) return BreakByCharacters(w, s, n, avail);
    const int width = w.width(s, e);
    if (width > avail) {
      // The line keeps the space before the word that does not fit.
      const std::size_t end = passedSpace ? start : s + 1;
      if (w.width(s, end) < avail / 2) return BreakByCharacters(w, s, n, avail);
      return end;
    }
    if (width == avail || e == n) return e;
    passedSpace = passedSpace || atSpace;
    start = e + 1;
  }
}

}  // namespace

void AddWrapped(ReportBlock& block, const std::string& text, int indent, const TextMeter& meter,
                int pageWidth) {
  indent = std::clamp(indent, 0, kMaxIndent);
  std::string t = text;
  std::replace(t.begin(), t.end(), '\t', ' ');
  const MeasuredText w(meter, t);
  const std::string pad(static_cast<std::size_t>(indent), ' ');
  const int avail = pageWidth - indent * meter.width(' ');
  CrLfFinder crlf(t);
  const std::size_t n = t.size();
  std::size_t s = 0;
  while (s < n) {
    const std::size_t pair = crlf.from(s);
    std::size_t end;
    bool atPair = false;
    if (w.width(s, n) <= avail) {
      atPair = pair != std::string::npos;
      end = atPair ? pair : n;
    } else if (pair != std::string::npos && w.width(s, pair) < avail) {
      atPair = true;
      end = pair;
    } else {
      end = BreakByWords(t, w, s, avail);
    }
    block.push_back(pad + t.substr(s, end - s));
    s = atPair ? end + kCrLf.size() : end;
  }
}

}  // namespace reports
