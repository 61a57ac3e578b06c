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
std::size_t BreakByCharacters(const MeasuredText& w, std::size_t s, int avail) {
  const std::size_t reached = w.reach(s, avail);
  return reached > s + 1 ? reached - 1 : s + 1;
}

bool EndsWord(char c) {
  return c == ' ' || c == '\r';
}

std::size_t NextWordEnd(const std::string& t, std::size_t from) {
  while (from < t.size() && !EndsWord(t[from])) ++from;
  return from;
}

// Where a line that is too wide for the page ends when broken between words. The words are walked
// up to the first word end e whose width from `s` reaches the available width: a width of exactly
// that ends the line at e, a larger one where e's word begins (after the space before it). The
// first such end is found by its width, so a line costs what its own words cost.
std::size_t BreakByWords(const std::string& t, const MeasuredText& w, std::size_t s, int avail) {
  const std::size_t first = NextWordEnd(t, s);
  // One word up to a CR or the end: it cannot be broken between words.
  if (first == t.size() || t[first] != ' ') return BreakByCharacters(w, s, avail);
  const std::size_t e = NextWordEnd(t, std::max(w.reach(s, avail), first));
  const int width = w.width(s, e);
  if (width == avail && e < t.size()) return e;
  std::size_t begins = s + 1;  // the first word: after its first character
  if (e != first) {
    begins = e;
    while (!EndsWord(t[begins - 1])) --begins;
  }
  if (w.width(s, begins) < avail / 2) return BreakByCharacters(w, s, avail);
  return begins;
}

}  // namespace

void AddWrapped(ReportBlock& block, const std::string& text, int indent, const TextMeter& meter,
                int pageWidth) {
  indent = std::clamp(indent, 0, kMaxIndent);
  const std::string pad(static_cast<std::size_t>(indent), ' ');
  const int avail = pageWidth - indent * meter.width(' ');
  const bool hasTab = text.find('\t') != std::string::npos;
  std::string untabbed;
  if (hasTab) {
    untabbed = text;
    std::replace(untabbed.begin(), untabbed.end(), '\t', ' ');
  }
  const std::string& t = hasTab ? untabbed : text;
  const MeasuredText w(meter, t);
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
    std::string& line = block.emplace_back();
    line.reserve(pad.size() + end - s);
    line.append(pad).append(t, s, end - s);
    s = atPair ? end + kCrLf.size() : end;
  }
}

}  // namespace reports
