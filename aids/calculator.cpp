#include "aids/calculator.h"

#include <charconv>
#include <cmath>

namespace aids {
namespace {

constexpr std::size_t kNumberLimit = 15;
constexpr int kShownDecimals = 10;

// The number "0". (Filled rather than copied: GCC 12 at -O3 takes the copy of a literal for an
// overlapping one.)
void ResetToZero(std::string& number) {
  number.assign(1, '0');
}
constexpr std::size_t kLongestShown = 26;  // 15 integer digits, the point and 10 decimals

// Fixed notation with `decimals` decimals, the last one to the nearest value.
std::string Fixed(double value, int decimals) {
  char text[400];
  const auto result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  return result.ec == std::errc() ? std::string(text, result.ptr) : std::string();
}

void StripZeros(std::string& text) {
  if (text.find('.') == std::string::npos) return;
  while (text.ends_with('0')) text.pop_back();
  if (text.ends_with('.')) text.pop_back();
}

bool IsOperator(int code) {
  switch (code) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '=':
    case '%':
    case kCalcEnter:
      return true;
    default:
      return false;
  }
}

int Upper(int code) {
  return code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
}

}  // namespace

void Calculator::key(int code) {
  code = Upper(code);
  if (status_ == Status::Error && code != 'C') return;
  if (code >= '0' && code <= '9') {
    digit(static_cast<char>(code));
  } else if (code == '.') {
    point();
  } else if (code == kCalcBackspace) {
    backspace();
  } else if (code == kCalcChangeSign) {
    negative_ = !negative_;
  } else if (IsOperator(code)) {
    operation(code);
  } else if (code == 'C') {
    clear();
  }
}

void Calculator::clear() {
  status_ = Status::First;
  ResetToZero(number_);
  negative_ = false;
  pending_ = '=';
}

void Calculator::digit(char d) {
  beginNumber();
  if (number_ == "0") number_.clear();
  if (number_.size() < kNumberLimit) number_ += d;
}

void Calculator::point() {
  beginNumber();
  if (number_.find('.') == std::string::npos && number_.size() < kNumberLimit) number_ += '.';
}

void Calculator::backspace() {
  beginNumber();
  if (number_.size() == 1) {
    ResetToZero(number_);
  } else {
    number_.pop_back();
  }
}

void Calculator::operation(int op) {
  if (status_ == Status::Valid) {
    status_ = Status::First;
    double r = displayValue();
    if (op == '%') {
      if (pending_ == '+' || pending_ == '-') r = operand_ * r / 100;
      if (pending_ == '*' || pending_ == '/') r = r / 100;
    }
    switch (pending_) {
      case '+':
        show(operand_ + r);
        break;
      case '-':
        show(operand_ - r);
        break;
      case '*':
        show(operand_ * r);
        break;
      case '/':
        if (r == 0) {
          error();
        } else {
          show(operand_ / r);
        }
        break;
      default:
        break;  // "=", "%" and Enter compute nothing
    }
  }
  pending_ = op;
  operand_ = displayValue();
}

void Calculator::beginNumber() {
  if (status_ != Status::First) return;
  status_ = Status::Valid;
  ResetToZero(number_);
  negative_ = false;
}

double Calculator::displayValue() const {
  double value = 0;
  std::from_chars(number_.data(), number_.data() + number_.size(), value);
  return negative_ ? -value : value;
}

// Ten decimals, then as many as the 15 characters of the number leave room for: a result whose
// integer part alone does not fit is an error.
void Calculator::show(double value) {
  std::string text = Fixed(value, kShownDecimals);
  const bool minus = text.starts_with('-');
  if (minus) text.erase(0, 1);
  if (text.empty() || text.size() > kLongestShown || !std::isfinite(value)) {
    error();
    return;
  }
  StripZeros(text);
  if (text.size() > kNumberLimit) {
    const std::size_t integerDigits = text.find('.');
    const int room = static_cast<int>(kNumberLimit) - static_cast<int>(integerDigits) - 1;
    text = Fixed(std::fabs(value), room > 0 ? room : 0);
    StripZeros(text);
    if (text.size() > kNumberLimit) {
      error();
      return;
    }
  }
  negative_ = minus && text != "0";  // a result rounded to zero has no sign
  number_ = text;
}

void Calculator::error() {
  status_ = Status::Error;
  number_ = "Error";
  negative_ = false;
}

}  // namespace aids
