/*
 * Dials by writing a modem command to a serial port, which then stays open until hangUp closes it.
 * The portOpen_ flag links the two calls: while it is set a further dial does nothing, and without
 * it hangUp does nothing.
 */
#include "aids/dialler.h"

#include "platform/ui/message_box.h"

namespace aids {
namespace {

constexpr int kQueueBytes = 1024;
constexpr std::size_t kPrefixLimit = 20;

void ShowError(platform::Window* owner, const std::string& text) {
  platform::MessageBox(owner, text, "Error", platform::Icon::Exclamation, platform::Buttons::Ok);
}

}  // namespace

std::string DialDigits(const std::string& number) {
  std::string digits;
  for (char c : number) {
    if ((c >= '0' && c <= '9') || c == ',') digits += c;
  }
  return digits;
}

std::string DialPortSettings(const std::string& portName) {
  return portName + ":12,n,8,1";
}

void Dialler::dial(platform::Window* focusOwner, const std::string& portName,
                   const std::string& prefix, const std::string& number) {
  const std::string settings = DialPortSettings(portName);
  // Only the number is filtered; the prefix is merely cut. Prefix "ATDT" and number "555-1234"
  // give "ATDT5551234" and a carriage return.
  const std::string command = prefix.substr(0, kPrefixLimit) + DialDigits(number) + "\r";
  if (portOpen_) return;
  if (!port_.open(portName, kQueueBytes)) return;
  // Set before the write, so that hangUp can still close the port after a dial error.
  portOpen_ = true;
  port_.applySettings(settings);
  if (port_.write(command) <= 0) ShowError(focusOwner, "Dial Error");
}

void Dialler::hangUp() {
  if (!portOpen_) return;
  port_.write("ATH\r");
  if (!port_.close()) {
    ShowError(nullptr, "Hangup Error");
    return;
  }
  portOpen_ = false;
}

Dialler& TheDialler() {
  static Dialler dialler;
  return dialler;
}

}  // namespace aids
