/*
 * Holds date input to a picture, both while it is typed and when it is finished. PictureInput
 * accepts incomplete text, DateFieldValid does not; neither keeps any state, so the caller must
 * pass both the same picture.
 */
#include "core/date_field.h"

namespace core {
namespace {
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

std::string DatePicture(DateFormat format) {
  return format == DateFormat::YearMonthDay ? "####/##/##" : "##/##/####";
}

bool MatchesPicture(const std::string& text, const std::string& picture) {
  if (text.size() != picture.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (picture[i] == '#' ? !IsDigit(text[i]) : text[i] != picture[i]) return false;
  }
  return true;
}

// Replays the whole text from the picture's start. With "##/##/####", typing "123" gives "12/3":
// the 3 meets the slash, which is added first.
std::optional<std::string> PictureInput(const std::string& picture, const std::string& typed,
                                        bool autoFill) {
  std::string result;
  std::size_t p = 0;
  for (char c : typed) {
    if (p >= picture.size()) return std::nullopt;
    if (picture[p] != '#' && c != picture[p]) {
      // A digit where a literal belongs: the literal is filled in first.
      if (!IsDigit(c) || p + 1 >= picture.size() || picture[p + 1] != '#') return std::nullopt;
      result += picture[p++];
    }
    if (picture[p] == '#' && !IsDigit(c)) return std::nullopt;
    result += c;
    ++p;
  }
  // Filling after a deletion would put back the slash just erased: "12" would become "12/" again.
  if (autoFill && !result.empty()) {
    while (p < picture.size() && picture[p] != '#') result += picture[p++];
  }
  return result;
}

bool DateFieldValid(const std::string& text, const std::string& picture) {
  return text.empty() || MatchesPicture(text, picture);
}

std::string PictureErrorText(const std::string& picture) {
  return "Input does not conform to picture:\n    " + picture;
}

}  // namespace core
