/*
 * Drives a host serial device through QSerialPort behind the SerialLine interface. The exported
 * entry gives out one static factory, whose makeLine() returns a new, closed line. Every call on a
 * line works on the one QSerialPort it holds, so open() has to succeed before write() can send
 * anything.
 */
#include "platform/modules/serial_line.h"

#include <QSerialPort>

namespace platform::modules {
namespace {

constexpr int kWriteWaitMs = 3000;

QSerialPort::Parity QtParity(Parity parity) {
  switch (parity) {
    case Parity::Even:
      return QSerialPort::EvenParity;
    case Parity::Odd:
      return QSerialPort::OddParity;
    case Parity::Mark:
      return QSerialPort::MarkParity;
    case Parity::Space:
      return QSerialPort::SpaceParity;
    case Parity::None:
      break;
  }
  return QSerialPort::NoParity;
}

class QtSerialLine final : public SerialLine {
 public:
  ~QtSerialLine() override {
    if (port_.isOpen()) port_.close();
  }

  bool open(const std::string& device, int queueBytes) override {
    port_.setPortName(QString::fromLocal8Bit(device.c_str()));
    port_.setReadBufferSize(queueBytes);
    return port_.open(QIODevice::ReadWrite);
  }
  bool isOpen() const override { return port_.isOpen(); }
  bool apply(const LineSettings& line) override {
    return port_.setBaudRate(line.baud) && port_.setParity(QtParity(line.parity)) &&
           port_.setDataBits(static_cast<QSerialPort::DataBits>(line.dataBits)) &&
           port_.setStopBits(line.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
           port_.setFlowControl(QSerialPort::NoFlowControl);
  }
  // QSerialPort::write() only buffers, so the loop waits for the bytes to leave, up to 3 seconds
  // for each wait and not for the whole call. What is still buffered after a timeout is taken off
  // the result: 10 bytes accepted with 4 left gives 6.
  int write(const std::string& bytes) override {
    const qint64 taken = port_.write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (taken <= 0) return 0;
    while (port_.bytesToWrite() > 0) {
      if (!port_.waitForBytesWritten(kWriteWaitMs)) break;
    }
    return static_cast<int>(taken - port_.bytesToWrite());
  }
  bool close() override {
    // An error left by an earlier call would otherwise count as a failed close.
    port_.clearError();
    port_.close();
    return port_.error() == QSerialPort::NoError;
  }

 private:
  QSerialPort port_;
};

class QtSerialLines final : public SerialLines {
 public:
  std::unique_ptr<SerialLine> makeLine() override { return std::make_unique<QtSerialLine>(); }
};

}  // namespace
}  // namespace platform::modules

extern "C" __attribute__((visibility("default"))) void* CarbooksSerialModule() {
  static platform::modules::QtSerialLines lines;
  // The cast to the base comes before the type is lost, because the loader turns the void pointer
  // back into a SerialLines.
  return static_cast<platform::modules::SerialLines*>(&lines);
}
