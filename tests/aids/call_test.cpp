/*
 * Checks dialling a phone number through a modem on a serial port. A pseudo-terminal replaces the
 * line: the dialler writes to one end and Received reads the other. DialAndConfirm plays a whole
 * call, from the Dial button through the timer to the prompt, after which the dialler hangs up.
 * The dialler belongs to the fixture and not to the dialog, so a port left open by one call is
 * still open for the next.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "aids/call_dialog.h"
#include "aids/dialler.h"
#include "platform/os/serial_port.h"
#include "platform/testing/testing.h"

namespace {

const char* const kPrompt =
    "Pickup your phone receiver. Click on the OK button after you hear a signal.";

// COM2 is a pseudo-terminal whose other end stands for the modem.
class CallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // openpty is given no length for this buffer, so it must be large enough for the device path.
    char name[128];
    ASSERT_EQ(openpty(&modem_, &device_, name, nullptr, nullptr), 0);
    platform::testing::SetSerialDeviceMap({{"COM2", name}, {"COM3", "/nonexistent/ttyS2"}});
    // Set once, this answer serves for each prompt, also in tests that dial several times.
    script.answer(kPrompt, "INFO", platform::Answer::Ok);
  }
  // The faults are lifted first so that hangUp can still write to and close a port the test left
  // open. The descriptors are closed only after that.
  void TearDown() override {
    platform::testing::FailSerialWrites(false);
    platform::testing::FailSerialClose(false);
    dialler.hangUp();
    platform::testing::ClearSerialDeviceMap();
    close(device_);
    close(modem_);
  }

  // What the modem has received so far.
  std::string Received() {
    std::string bytes;
    pollfd p{modem_, POLLIN, 0};
    // Waits up to 200 ms for more and returns once the line is quiet. Bytes read are gone, so a
    // second call gives only what was sent since the first.
    while (poll(&p, 1, 200) > 0 && (p.revents & POLLIN)) {
      char buffer[256];
      const ssize_t n = read(modem_, buffer, sizeof buffer);
      if (n <= 0) break;
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
  }

  // Dial, then the prompt after the timer; `during` looks at the line before the prompt.
  void DialAndConfirm(
      const std::string& phone, const std::string& port,
      const std::function<void()>& during = [] {}) {
    // The captures by reference hold because CallNumber runs this handler before it returns.
    script.onDialog("CALL_DLG", [&](platform::Dialog& d) {
      EXPECT_EQ(d.text(aids::kCallNumber), phone.substr(0, 29));
      d.click(aids::kCallDial);
      // Runs while the port is open; the hang-up comes only with fireTimers below.
      during();
      const auto timers = script.pendingTimers();
      ASSERT_EQ(timers.size(), 1u);
      EXPECT_EQ(timers[0].id, aids::kCallPromptTimer);
      EXPECT_EQ(timers[0].milliseconds, 2000);
      script.fireTimers();
    });
    aids::CallNumber(nullptr, phone, port, dialler);
  }

  int modem_ = -1;
  int device_ = -1;
  platform::testing::Script script;
  aids::Dialler dialler;
};

TEST_F(CallTest, DialsAt1200Baud8N1AndHangsUpAfterThePrompt) {
  std::string dialled;
  termios line{};
  // The command and the line settings are taken before the prompt. Read later, the bytes would
  // have "ATH\r" at their end.
  DialAndConfirm("(555) 012-3456", "COM2", [&] {
    dialled = Received();
    tcgetattr(device_, &line);
    EXPECT_TRUE(dialler.portOpen());
  });
  EXPECT_EQ(dialled, "ATDT5550123456\r");
  EXPECT_EQ(cfgetospeed(&line), B1200);
  EXPECT_EQ(cfgetispeed(&line), B1200);
  EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  // Both bits clear mean no parity and one stop bit.
  EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB), 0u);
  EXPECT_EQ(Received(), "ATH\r");
  EXPECT_FALSE(dialler.portOpen());
  ASSERT_EQ(script.boxes().size(), 1u);
  EXPECT_EQ(script.boxes()[0].icon, platform::Icon::Information);
}

// The cut at 19 characters comes before the filtering. In "9,,555-1234 ext. 7" the last 7 is
// character 18 and is dialled; of 25 digits only 19 are left. A text without digits still sends a
// bare dial command.
TEST_F(CallTest, OnlyDigitsAndCommasOfTheFirst19CharactersAreDialled) {
  const struct {
    const char* phone;
    const char* command;
  } cases[] = {
      {"no number here", "ATDT\r"},
      {"9,,555-1234 ext. 7", "ATDT9,,55512347\r"},
      {"1234567890123456789012345", "ATDT1234567890123456789\r"},
  };
  for (const auto& c : cases) {
    DialAndConfirm(c.phone, "COM2");
    EXPECT_EQ(Received(), std::string(c.command) + "ATH\r") << c.phone;
  }
}

// COM3 maps to a path that does not exist and COM1 has no mapping. Each call shows one box, the
// prompt, and no dial error.
TEST_F(CallTest, APortThatCannotOpenStillPromptsAndSendsNothing) {
  DialAndConfirm("555 0123", "COM3");
  DialAndConfirm("555 0123", "COM1");  // stands for no device
  EXPECT_EQ(script.boxes().size(), 2u);
  EXPECT_FALSE(dialler.portOpen());
}

TEST_F(CallTest, ARefusedWriteIsADialError) {
  platform::testing::FailSerialWrites(true);
  script.answer("Dial Error", "Error", platform::Answer::Ok);
  DialAndConfirm("555 0123", "COM2");
  ASSERT_EQ(script.boxes().size(), 2u);
  EXPECT_EQ(script.boxes()[0].text, "Dial Error");
  EXPECT_EQ(script.boxes()[1].text, kPrompt);
  EXPECT_FALSE(dialler.portOpen());
}

TEST_F(CallTest, AFailedCloseIsAHangupErrorAndBlocksTheNextDial) {
  // The hang-up command still reaches the modem, but as the close fails the port stays marked
  // open. The second call therefore sends nothing, and by its end the mark is cleared.
  platform::testing::FailSerialClose(true);
  script.answer("Hangup Error", "Error", platform::Answer::Ok);
  DialAndConfirm("555 0123", "COM2");
  EXPECT_EQ(script.boxes().back().text, "Hangup Error");
  EXPECT_TRUE(dialler.portOpen());
  EXPECT_EQ(Received(), "ATDT5550123\rATH\r");
  platform::testing::FailSerialClose(false);
  DialAndConfirm("555 0123", "COM2");  // the port is still marked open: no dial
  EXPECT_EQ(Received(), "");
  EXPECT_FALSE(dialler.portOpen());
}

TEST_F(CallTest, CancelSendsNothingAndHangsUpADialWithoutItsPrompt) {
  script.onDialog("CALL_DLG", [](platform::Dialog& d) { d.click(platform::kCancel); });
  aids::CallNumber(nullptr, "555 0123", "COM2", dialler);
  EXPECT_EQ(Received(), "");
  // Cancel after Dial hangs up at once, and the waiting prompt never appears.
  script.onDialog("CALL_DLG", [](platform::Dialog& d) {
    d.click(aids::kCallDial);
    d.click(platform::kCancel);
  });
  aids::CallNumber(nullptr, "555 0123", "COM2", dialler);
  EXPECT_EQ(Received(), "ATDT5550123\rATH\r");
  EXPECT_FALSE(dialler.portOpen());
  EXPECT_TRUE(script.boxes().empty());
}

}  // namespace
