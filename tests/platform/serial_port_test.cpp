/*
 * Checks how COM names map to device paths and how an open port behaves. The first test reads the
 * built-in names and then a settings file in a temporary folder. The second maps COM2 to a
 * pseudo-terminal, so no hardware is needed: the port opens one end and the test reads what was
 * sent at the other.
 */
#include "platform/os/serial_port.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/hex.h"

namespace {

using namespace platform;

TEST(SerialPort, DevicesByDefaultAndFromTheSettingsFile) {
  testsupport::TempFolder folder;
  const char* old = std::getenv("XDG_CONFIG_HOME");
  // The value is copied before `setenv`, which may invalidate the pointer that `getenv` returned.
  const std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
  EXPECT_EQ(SerialDevice("com1"), "/dev/ttyS0");
  EXPECT_EQ(SerialDevice("COM4"), "/dev/ttyS3");
  EXPECT_EQ(SerialDevice("COM5"), "");
  std::filesystem::create_directory(folder.path() / "carbooks");
  // The lines cover a lower-case name ended by CR LF, an empty device, a port number out of range
  // and a line without "=". An empty entry leaves COM3 without a device, while COM1, not listed,
  // keeps its default.
  folder.write("carbooks/serial-ports", "com2=/dev/ttyUSB0\r\nCOM3=\nCOM9=/dev/x\nnonsense\n");
  EXPECT_EQ(SerialDevice("COM2"), "/dev/ttyUSB0");
  EXPECT_EQ(SerialDevice("COM3"), "");
  EXPECT_EQ(SerialDevice("COM9"), "");
  EXPECT_EQ(SerialDevice("COM1"), "/dev/ttyS0");
  if (old) {
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
}

TEST(SerialPort, SettingsInTheModeNotation) {
  int modem = -1;
  int device = -1;
  char name[128];
  ASSERT_EQ(openpty(&modem, &device, name, nullptr, nullptr), 0);
  platform::testing::SetSerialDeviceMap({{"COM2", name}});
  {
    SerialPort port;
    ASSERT_TRUE(port.open("COM2", 1024));
    EXPECT_FALSE(port.open("COM2", 1024));  // already open
    // Refused in turn: an unknown speed, an unknown parity, missing stop bits, another port's name
    // and a name without settings.
    for (const char* refused :
         {"COM2:13,n,8,1", "COM2:12,x,8,1", "COM2:12,n,8", "COM1:12,n,8,1", "COM2"}) {
      EXPECT_FALSE(port.applySettings(refused)) << refused;
    }
    // A pseudo-terminal takes no parity and no other data bits than 8.
    ASSERT_TRUE(port.applySettings("COM2:96,n,8,2"));
    // `device` is a second descriptor of the same terminal, so it shows the settings made through
    // the port: "96" became 9600 baud and the last 2 set CSTOPB.
    termios line{};
    tcgetattr(device, &line);
    EXPECT_EQ(cfgetospeed(&line), B9600);
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB), static_cast<tcflag_t>(CSTOPB));
    EXPECT_EQ(port.write("AT\r"), 3);
    char buffer[8] = {};
    EXPECT_EQ(read(modem, buffer, sizeof buffer), 3);
    EXPECT_TRUE(port.close());
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.write("AT\r"), 0);
  }
  platform::testing::ClearSerialDeviceMap();
  close(device);
  close(modem);
}

}  // namespace
