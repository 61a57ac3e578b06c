#pragma once
// The serial port module: a host device through the toolkit's serial port library, which only the
// module links. The serial port layer (platform/os/serial_port.cpp) keeps the port names, the
// device map and the reading of the MODE notation.
#include <memory>
#include <string>

namespace platform::modules {

inline constexpr const char* kSerialFile = "carbooks_serial.so";
// extern "C" void* CarbooksSerialModule(): the module's SerialLines, as a void pointer.
inline constexpr const char* kSerialEntry = "CarbooksSerialModule";

enum class Parity { None, Even, Odd, Mark, Space };

struct LineSettings {
  int baud;
  Parity parity;
  int dataBits;  // 5..8
  int stopBits;  // 1 or 2
};

// One device, opened for reading and writing.
class SerialLine {
 public:
  virtual ~SerialLine() = default;  // closes the device
  // Opens `device` ("/dev/ttyS1") with a receive queue of `queueBytes`.
  virtual bool open(const std::string& device, int queueBytes) = 0;
  virtual bool isOpen() const = 0;
  // Applies the settings with no flow control; false when the device refuses any of them.
  virtual bool apply(const LineSettings& settings) = 0;
  // Writes the bytes and waits until the device has taken them; the number of bytes taken.
  virtual int write(const std::string& bytes) = 0;
  // Lets the device go; false when it reported an error on closing.
  virtual bool close() = 0;
};

class SerialLines {
 public:
  virtual std::unique_ptr<SerialLine> makeLine() = 0;

 protected:
  ~SerialLines() = default;
};

}  // namespace platform::modules
