/*
 * Dials the number in the edit field and leaves the dialog open while a timer runs. When the timer
 * fires, the user is prompted, the dialog ends and the modem hangs up. awaitingPrompt_ records
 * whether that hang-up is still due, so that CallNumber() can do it if the dialog closed early.
 */
#include "aids/call_dialog.h"

#include "platform/ui/message_box.h"

namespace aids {
namespace {

using platform::ControlKind;

// The field takes 29 characters, but no more than the first 19 go to the dialler.
constexpr std::size_t kPhoneDialled = 19;

}  // namespace

platform::DialogTemplate CallTemplate() {
  platform::DialogTemplate t;
  t.name = "CALL_DLG";
  t.caption = "CALL";
  t.cx = 140;
  t.cy = 60;
  t.controls = {
      {-1, ControlKind::GroupBox, "Phone Number:", 6, 4, 128, 28, 0},
      {kCallNumber, ControlKind::Edit, "", 12, 15, 116, 12, 0},
      {kCallDial, ControlKind::DefaultButton, "&Dial", 20, 38, 40, 14, 0},
      {platform::kCancel, ControlKind::PushButton, "&Cancel", 80, 38, 40, 14, 0},
  };
  return t;
}

CallDialog::CallDialog(const std::string& phone, const std::string& portName, Dialler& dialler)
    : Dialog(CallTemplate()),
      phone_(phone.substr(0, kPhoneLength)),
      portName_(portName),
      dialler_(dialler) {}

void CallDialog::setUp() {
  setTextLimit(kCallNumber, kPhoneLength);
  setText(kCallNumber, phone_);
}

void CallDialog::command(int id, int notifyCode) {
  if (id != kCallDial || notifyCode != platform::notify::Clicked) {
    Dialog::command(id, notifyCode);
    return;
  }
  dialler_.dial(this, portName_, "ATDT", text(kCallNumber).substr(0, kPhoneDialled));
  awaitingPrompt_ = true;
  startTimer(kCallPromptTimer, kCallPromptMilliseconds);
}

void CallDialog::timer(int id) {
  if (id != kCallPromptTimer) return;
  // The timer stops before the message box opens, so that another tick cannot raise a second
  // prompt behind it. Clearing the flag here also keeps CallNumber() from hanging up again.
  stopTimer(kCallPromptTimer);
  awaitingPrompt_ = false;
  platform::MessageBox(
      this, "Pickup your phone receiver. Click on the OK button after you hear a signal.", "INFO",
      platform::Icon::Information, platform::Buttons::Ok);
  end(platform::kOk);
  dialler_.hangUp();
}

void CallNumber(platform::Window* owner, const std::string& phone, const std::string& portName,
                Dialler& dialler) {
  CallDialog dialog(phone, portName, dialler);
  dialog.runModal(owner);
  // Closed before the prompt: the modem must not keep the line and the port.
  if (dialog.awaitingPrompt()) dialler.hangUp();
}

}  // namespace aids
