#pragma once
// The four-function desk calculator behind the "CALC" dialog: one entry point for every key, the
// number being typed and the pending operation.
#include <string>

namespace aids {

// Key codes besides the characters they stand for.
constexpr int kCalcBackspace = 8;
constexpr int kCalcEnter = 13;
constexpr int kCalcChangeSign = '_';

class Calculator {
 public:
  enum class Status { First, Valid, Error };

  // Any key code; letters count in upper case.
  void key(int code);
  void clear();

  Status status() const { return status_; }
  const std::string& number() const { return number_; }  // without the sign
  bool negative() const { return negative_; }
  std::string displayText() const { return negative_ ? "-" + number_ : number_; }

 private:
  void digit(char d);
  void point();
  void backspace();
  void operation(int op);
  void beginNumber();
  double displayValue() const;
  void show(double value);
  void error();

  Status status_ = Status::First;
  std::string number_ = "0";
  bool negative_ = false;
  int pending_ = '=';
  double operand_ = 0;
};

}  // namespace aids
