/*
 * Turns COM names into host devices and runs a serial connection over a line object supplied by
 * the loadable serial port module. Opening looks the name up in the device map, makes the line on
 * first need and remembers the name; settings and writes then go to that line and are refused
 * unless it is open. Names are compared in upper case throughout. The testing functions change
 * file-wide state, so they affect every port in the process until they are reset.
 */
#include "platform/os/serial_port.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/modules/serial_line.h"
#include "platform/os/file.h"
#include "platform/os/module_loader.h"

namespace platform {
namespace {

// Once set, even to an empty map, it stands in for both the defaults and the settings file, so an
// empty map leaves no ports.
std::optional<std::map<std::string, std::string>> testDevices;
bool failWrites = false;
bool failClose = false;

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string ConfigFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && *config == '/') return config;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.config";
}

// A carriage return before a line feed is dropped, so either line ending reads alike. A last line
// without a line feed still counts, and a final line feed adds no empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// The names and devices in force: the defaults, then the settings file's lines.
std::map<std::string, std::string> DeviceMap() {
  if (testDevices) return *testDevices;
  std::map<std::string, std::string> devices{{"COM1", "/dev/ttyS0"},
                                             {"COM2", "/dev/ttyS1"},
                                             {"COM3", "/dev/ttyS2"},
                                             {"COM4", "/dev/ttyS3"}};
  std::string settings;
  if (!ReadWholeFile(ConfigFolder() + "/carbooks/serial-ports", settings)) return devices;
  for (const std::string& line : Lines(settings)) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = Upper(line.substr(0, equals));
    // Only names still in the map are taken, so the file cannot add ports, and a name that an
    // earlier line removed stays removed.
    if (!devices.contains(name)) continue;
    const std::string device = line.substr(equals + 1);
    // Any value that is not an absolute path takes the port away: "COM3=" and "COM3=ttyS2" both
    // erase COM3.
    if (device.empty() || device[0] != '/') {
      devices.erase(name);
    } else {
      devices[name] = device;
    }
  }
  return devices;
}

// Empty parts are kept, so "12,,8,1" yields four parts and "" yields one.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

using modules::LineSettings;
using modules::Parity;

// "12,n,8,1" as the MODE command reads it.
std::optional<LineSettings> ParseMode(const std::string& mode) {
  static const std::map<std::string, int> kBauds{{"11", 110},  {"15", 150},  {"30", 300},
                                                 {"60", 600},  {"12", 1200}, {"24", 2400},
                                                 {"48", 4800}, {"96", 9600}, {"19", 19200}};
  static const std::map<std::string, Parity> kParities{{"N", Parity::None},
                                                       {"E", Parity::Even},
                                                       {"O", Parity::Odd},
                                                       {"M", Parity::Mark},
                                                       {"S", Parity::Space}};
  static const std::map<std::string, int> kDataBits{{"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}};
  static const std::map<std::string, int> kStopBits{{"1", 1}, {"2", 2}};
  const std::vector<std::string> parts = Split(Upper(mode), ',');
  // Matches are exact, so a space or a fifth part fails the whole text; "12,n,8,1" gives 1200
  // baud, no parity, 8 data bits and 1 stop bit. The check has to come before the at() calls,
  // which throw for an unknown key.
  if (parts.size() != 4 || !kBauds.contains(parts[0]) || !kParities.contains(parts[1]) ||
      !kDataBits.contains(parts[2]) || !kStopBits.contains(parts[3])) {
    return std::nullopt;
  }
  return LineSettings{kBauds.at(parts[0]), kParities.at(parts[1]), kDataBits.at(parts[2]),
                      kStopBits.at(parts[3])};
}

// A line of the serial port module; null when the module cannot be loaded.
std::unique_ptr<modules::SerialLine> MakeLine() {
  auto* lines = LoadModule<modules::SerialLines>(modules::kSerialFile, modules::kSerialEntry);
  return lines != nullptr ? lines->makeLine() : nullptr;
}

}  // namespace

struct SerialPort::Impl {
  // Made on the first open, so that only a program that dials loads the serial port module.
  std::unique_ptr<modules::SerialLine> line;
  std::string name;  // "COM2" while open
};

std::string SerialDevice(const std::string& portName) {
  // The map is built anew on each call, so a changed settings file counts from the next open.
  const std::map<std::string, std::string> devices = DeviceMap();
  auto found = devices.find(Upper(portName));
  return found != devices.end() ? found->second : std::string();
}

SerialPort::SerialPort() : impl_(std::make_unique<Impl>()) {}

SerialPort::~SerialPort() = default;

bool SerialPort::open(const std::string& portName, int queueBytes) {
  if (isOpen()) return false;
  const std::string device = SerialDevice(portName);
  if (device.empty()) return false;
  if (!impl_->line) impl_->line = MakeLine();
  // Without the module the port cannot be opened, as when its device is missing.
  if (!impl_->line || !impl_->line->open(device, queueBytes)) return false;
  // Stored only once the device is open, because applySettings compares it with the name before
  // the colon.
  impl_->name = Upper(portName);
  return true;
}

bool SerialPort::isOpen() const {
  return impl_->line && impl_->line->isOpen();
}

bool SerialPort::applySettings(const std::string& settings) {
  const std::size_t colon = settings.find(':');
  // With "com2" open, "COM2:12,n,8,1" splits into "COM2", which matches the stored name, and the
  // mode text. Settings for another port are refused before the device is touched.
  if (!isOpen() || colon == std::string::npos || Upper(settings.substr(0, colon)) != impl_->name) {
    return false;
  }
  const std::optional<LineSettings> line = ParseMode(settings.substr(colon + 1));
  return line && impl_->line->apply(*line);
}

int SerialPort::write(const std::string& bytes) {
  if (!isOpen() || failWrites) return 0;
  return impl_->line->write(bytes);
}

bool SerialPort::close() {
  if (!isOpen()) return true;  // nothing is held
  // The line is closed before failClose is looked at, so a simulated failure still closes it. The
  // line object is kept for the next open.
  const bool closed = impl_->line->close();
  impl_->name.clear();
  return !failClose && closed;
}

namespace testing {

void SetSerialDeviceMap(const std::map<std::string, std::string>& devices) {
  testDevices.emplace();
  for (const auto& [name, device] : devices) (*testDevices)[Upper(name)] = device;
}

void ClearSerialDeviceMap() {
  testDevices.reset();
}
void FailSerialWrites(bool fail) {
  failWrites = fail;
}
void FailSerialClose(bool fail) {
  failClose = fail;
}

}  // namespace testing

}  // namespace platform
