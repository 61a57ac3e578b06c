#pragma once
// The "CALL_DLG" dialog: shows the phone number of an entry, dials it, and two seconds later asks
// the user to pick up the telephone before the modem hangs up.
#include <string>

#include "aids/dialler.h"
#include "platform/ui/dialog.h"

namespace aids {

constexpr int kCallNumber = 209;
// An entry's phone number is at most this long, in its field and in the dialog.
constexpr int kPhoneLength = 29;
constexpr int kCallDial = 101;
constexpr int kCallPromptTimer = 1;
constexpr int kCallPromptMilliseconds = 2000;

platform::DialogTemplate CallTemplate();

class CallDialog : public platform::Dialog {
 public:
  CallDialog(const std::string& phone, const std::string& portName, Dialler& dialler);

  // True between a dial and its prompt.
  bool awaitingPrompt() const { return awaitingPrompt_; }

 private:
  void setUp() override;
  void command(int id, int notifyCode) override;
  void timer(int id) override;

  std::string phone_;
  std::string portName_;
  Dialler& dialler_;
  bool awaitingPrompt_ = false;
};

// Runs the CALL dialog for the phone field's text on the modem port "COM1".."COM4".
void CallNumber(platform::Window* owner, const std::string& phone, const std::string& portName,
                Dialler& dialler = TheDialler());

}  // namespace aids
