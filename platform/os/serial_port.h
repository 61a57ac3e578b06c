#pragma once
// Serial ports COM1 to COM4, each standing for a device of the host.
//
// By default COM1..COM4 are /dev/ttyS0../dev/ttyS3. The settings file "serial-ports" in the folder
// "carbooks" of the user's configuration folder ($XDG_CONFIG_HOME, by default ~/.config) may map
// any of them, one line each: "COM2=/dev/ttyUSB0" gives COM2 that device, "COM3=" takes COM3 away.
#include <map>
#include <memory>
#include <string>

namespace platform {

// The host device of "COM1".."COM4" (either case); "" when the name stands for none.
std::string SerialDevice(const std::string& portName);

class SerialPort {
 public:
  SerialPort();
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;
  ~SerialPort();  // closes the port

  // Opens the device of `portName` with receive and transmit queues of `queueBytes` each.
  bool open(const std::string& portName, int queueBytes);
  bool isOpen() const;
  // Applies settings in the MODE command's notation, "COM2:12,n,8,1": the baud rate by its first
  // two digits (11 = 110, 12 = 1200, 96 = 9600, 19 = 19200), parity n/e/o/m/s, data bits 5..8 and
  // stop bits 1 or 2. False when the text cannot be read or the device refuses it.
  bool applySettings(const std::string& settings);
  // Writes the bytes and waits until the device has taken them; the number of bytes taken.
  int write(const std::string& bytes);
  // False when the port could not be closed cleanly; the device is let go whatever the result,
  // and closing a port that is not open succeeds.
  bool close();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

namespace testing {
// Replaces the settings file and the defaults: only the names given stand for devices.
void SetSerialDeviceMap(const std::map<std::string, std::string>& devices);
void ClearSerialDeviceMap();
// Faults of the ports: every write takes no byte, every close fails.
void FailSerialWrites(bool fail);
void FailSerialClose(bool fail);
}  // namespace testing

}  // namespace platform
