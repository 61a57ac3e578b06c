#pragma once
// Dialling a phone number through a Hayes modem on a serial port, and hanging up once the user has
// picked up the telephone.
#include <string>

#include "platform/os/serial_port.h"
#include "platform/ui/window.h"

namespace aids {

// The digits and commas (the modem's pause) of a phone text, in their order.
std::string DialDigits(const std::string& number);
// "COM2" gives "COM2:12,n,8,1": 1200 baud, no parity, 8 data bits, 1 stop bit.
std::string DialPortSettings(const std::string& portName);

class Dialler {
 public:
  // Sends `prefix` (at most 20 characters), the digits of `number` and a carriage return to the
  // modem on `portName`, unless a dial is still waiting for its hang-up. A port that cannot be
  // opened gives no dial and no message; a refused write shows "Dial Error" over `focusOwner`.
  void dial(platform::Window* focusOwner, const std::string& portName, const std::string& prefix,
            const std::string& number);
  // Sends "ATH" and a carriage return and closes the port; a failed close shows "Hangup Error"
  // and the port stays marked as open.
  void hangUp();
  bool portOpen() const { return portOpen_; }

 private:
  platform::SerialPort port_;
  bool portOpen_ = false;
};

// The program's dialler.
Dialler& TheDialler();

}  // namespace aids
