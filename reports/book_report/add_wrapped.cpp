#include "reports/book_report/add_wrapped.h"

#include <algorithm>

#include "reports/engine/text_form.h"

namespace reports {
namespace {

constexpr std::string_view kCrLf = "\r\n";

bool EndsWord(char c) {
  return c == ' ' || c == '\r';
}

// The first position at or after a query that holds a given kind of character (or the end of the
// text). Queries only move forwards, and an answer stands for every later query up to it, so each
// character is looked at once however many lines the text makes.
template <typename Find>
class ForwardFinder {
 public:
  ForwardFinder(std::string_view text, Find find) : text_(text), find_(find) {}
  std::size_t from(std::size_t pos) {
    if (!found_ || pos < asked_ || pos > next_) {
      next_ = find_(text_, pos);
      found_ = true;
    }
    asked_ = pos;
    return next_;
  }

 private:
  std::string_view text_;
  Find find_;
  std::size_t asked_ = 0;
  std::size_t next_ = 0;
  bool found_ = false;
};

// The next space or CR: the space is searched for first, and a CR only before it.
std::size_t FindWordEnd(std::string_view t, std::size_t from) {
  const std::size_t space = std::min(t.find(' ', from), t.size());
  const std::size_t cr =
      from < space ? t.substr(0, space).find('\r', from) : std::string_view::npos;
  return cr == std::string_view::npos ? space : cr;
}

std::size_t FindCrLf(std::string_view t, std::size_t from) {
  const std::size_t pair = t.find(kCrLf, from);
  return pair == std::string_view::npos ? t.size() : pair;
}

// One line of the text from `s`: the widths are summed from `s` as far as the line needs, so a line
// costs what its own characters cost, never the rest of the text.
class Line {
 public:
  Line(std::string_view t, const TextMeter& meter, std::size_t s, int avail)
      : t_(t), meter_(meter), s_(s), avail_(avail), reach_(meter.reach(t, s, avail)) {}

  // The first position whose width from the start of the line reaches the available width (the
  // end of the text when none does).
  std::size_t reach() const { return reach_.pos; }

  // Whether the whole rest of the text is no wider than the available width.
  bool restFits() const {
    if (reach_.width < avail_) return true;
    return reach_.width == avail_ && widthFromReach(t_.size()) == 0;
  }

  // The width from the start of the line to `to`, summed from the reach point.
  int width(std::size_t to) const {
    if (to >= reach_.pos) return reach_.width + widthFromReach(to);
    int less = 0;
    for (std::size_t i = to; i < reach_.pos; ++i) less += meter_.width(t_[i]);
    return reach_.width - less;
  }

  // Whether the width to `to` (at or after the reach point) is exactly the available width: only
  // characters of no width may follow the reach point.
  bool exactlyFullAt(std::size_t to) const {
    return reach_.width == avail_ && widthFromReach(to) == 0;
  }

  // The longest part narrower than the available width; at least one character, so the text goes
  // on.
  std::size_t breakByCharacters() const { return reach_.pos > s_ + 1 ? reach_.pos - 1 : s_ + 1; }

 private:
  // The width from the reach point to `to`, stopping at the first character that has a width:
  // callers only ask whether it is zero.
  int widthFromReach(std::size_t to) const {
    for (std::size_t i = reach_.pos; i < to; ++i) {
      if (const int w = meter_.width(t_[i])) return w;
    }
    return 0;
  }

  std::string_view t_;
  const TextMeter& meter_;
  std::size_t s_;
  int avail_;
  TextMeter::Reach reach_;
};

// Where a line that is too wide for the page ends when broken between words. The words are walked
// up to the first word end e whose width from `s` reaches the available width: a width of exactly
// that ends the line at e, a larger one where e's word begins (after the space before it).
template <typename Finder>
std::size_t BreakByWords(std::string_view t, const Line& line, Finder& wordEnds, std::size_t s,
                         int avail) {
  const std::size_t first = wordEnds.from(s);
  // One word up to a CR or the end: it cannot be broken between words.
  if (first == t.size() || t[first] != ' ') return line.breakByCharacters();
  const std::size_t e = wordEnds.from(std::max(line.reach(), first));
  if (e < t.size() && line.exactlyFullAt(e)) return e;
  std::size_t begins = s + 1;  // the first word: after its first character
  if (e != first) {
    begins = e;
    while (!EndsWord(t[begins - 1])) --begins;
  }
  if (line.width(begins) < avail / 2) return line.breakByCharacters();
  return begins;
}

}  // namespace

template <typename Lines>
void AddWrapped(Lines& lines, std::string_view text, int indent, const TextMeter& meter,
                int pageWidth) {
  indent = std::clamp(indent, 0, kMaxIndent);
  const std::string pad(static_cast<std::size_t>(indent), ' ');
  const int avail = pageWidth - indent * meter.width(' ');
  const bool hasTab = text.find('\t') != std::string_view::npos;
  std::string untabbed;
  if (hasTab) {
    untabbed.assign(text);
    std::replace(untabbed.begin(), untabbed.end(), '\t', ' ');
  }
  const std::string_view t = hasTab ? untabbed : text;
  ForwardFinder crlf(t, FindCrLf);
  ForwardFinder wordEnds(t, FindWordEnd);
  const std::size_t n = t.size();
  std::size_t s = 0;
  while (s < n) {
    const std::size_t pair = crlf.from(s);
    const Line line(t, meter, s, avail);
    std::size_t end;
    bool atPair = false;
    if (line.restFits()) {
      atPair = pair < n;
      end = pair;
    } else if (pair < line.reach()) {
      atPair = true;
      end = pair;
    } else {
      end = BreakByWords(t, line, wordEnds, s, avail);
    }
    lines.pushJoined(pad, t.substr(s, end - s));
    s = atPair ? end + kCrLf.size() : end;
  }
}

template void AddWrapped(ReportBlock&, std::string_view, int, const TextMeter&, int);
template void AddWrapped(TextFormLines&, std::string_view, int, const TextMeter&, int);

}  // namespace reports
