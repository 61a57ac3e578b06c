#pragma once
// The rules of a date edit: its entry picture, what typing may produce, and the check made before
// the detail spread closes.
#include <optional>
#include <string>

#include "core/date_text.h"

namespace core {

constexpr int kDateFieldLimit = 10;
inline constexpr const char* kValidatorCaption = "Validator";

// "####/##/##" for year/month/day, "##/##/####" otherwise: "#" is one digit, "/" a literal.
std::string DatePicture(DateFormat format);
// Whether `text` matches the picture completely.
bool MatchesPicture(const std::string& text, const std::string& picture);
// The text that typing may leave in the field, or nothing when the picture refuses `typed`.
// Literals the user skipped are filled in; with `autoFill` (the text grew) the literals that
// follow the last character typed are filled in too.
std::optional<std::string> PictureInput(const std::string& picture, const std::string& typed,
                                        bool autoFill);
// A date field passes when it is empty or matches its picture completely.
bool DateFieldValid(const std::string& text, const std::string& picture);
// "Input does not conform to picture:\n    " and the picture.
std::string PictureErrorText(const std::string& picture);

}  // namespace core
