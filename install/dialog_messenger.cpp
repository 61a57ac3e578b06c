/*
 * Both forms of show end in one message box call: the text may come from the caller, while
 * caption, icon and buttons come from the message.
 */
#include "install/dialog_messenger.h"

namespace install {

platform::Answer DialogMessenger::show(const Message& message) {
  return show(message.text, message);
}

platform::Answer DialogMessenger::show(const std::string& text, const Message& kind) {
  if (kind.icon == Icon::Stop) platform::Beep();
  return platform::MessageBox(owner_, text, kind.caption, kind.icon, kind.buttons);
}

void DialogMessenger::beep() {
  platform::Beep();
}

}  // namespace install
