/*
 * Finds the device behind a port number and wraps it in a blocking port object. MakePort asks
 * DeviceOfPort for the name and returns a port that is still closed; the caller must Open it
 * before Write or Read can do anything. Failures show as false, an empty string or nullptr.
 */
#include "platform/qt/QtSerialPorts.h"

#include <QSerialPort>
#include <QSerialPortInfo>
#include <algorithm>
#include <vector>

namespace platform {
namespace {

QSerialPort::Parity QtParity(SerialParity parity) {
  switch (parity) {
    case SerialParity::Even: return QSerialPort::EvenParity;
    case SerialParity::Odd: return QSerialPort::OddParity;
    case SerialParity::Mark: return QSerialPort::MarkParity;
    case SerialParity::Space: return QSerialPort::SpaceParity;
    // None and values outside the enumeration both end as no parity.
    case SerialParity::None: break;
  }
  return QSerialPort::NoParity;
}

class QtPort : public SerialPort {
 public:
  explicit QtPort(std::string device) : device_(std::move(device)) {
    port_.setPortName(QString::fromLocal8Bit(device_.c_str()));
  }

  bool Open(const SerialPortSettings& settings) override {
    // The chain stops at the first step that fails. Data bits are forced into 5 to 8, so 9 becomes
    // 8, and any stop bit count other than 2 means one.
    const bool configured =
        port_.open(QIODevice::ReadWrite) && port_.setBaudRate(settings.BaudRate) &&
        port_.setDataBits(static_cast<QSerialPort::DataBits>(std::clamp(settings.DataBits, 5, 8))) &&
        port_.setParity(QtParity(settings.Parity)) &&
        port_.setStopBits(settings.StopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    // A port that opened but refused a setting must not stay open half configured.
    if (!configured && port_.isOpen()) port_.close();
    return configured;
  }
  void Close() override { port_.close(); }
  bool IsOpen() const override { return port_.isOpen(); }
  bool Write(const std::string& bytes, int32_t timeoutMs) override {
    if (!port_.isOpen()) return false;
    if (port_.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) return false;
    // The timeout applies to each wait, not to the whole write, so several partial writes can take
    // longer together. Some bytes may already be out when false is returned.
    while (port_.bytesToWrite() > 0)
      if (!port_.waitForBytesWritten(timeoutMs)) return false;
    return true;
  }
  std::string Read(int32_t timeoutMs) override {
    if (!port_.isOpen()) return {};
    // Bytes already buffered are returned without waiting; otherwise the first arrival ends the
    // wait, so a message may come in pieces.
    if (port_.bytesAvailable() == 0 && !port_.waitForReadyRead(timeoutMs)) return {};
    const QByteArray bytes = port_.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  }
  std::string DeviceName() const override { return device_; }
  std::string ErrorText() const override { return port_.errorString().toLocal8Bit().toStdString(); }

 private:
  std::string device_;
  QSerialPort port_;
};

}  // namespace

std::string QtSerialPorts::DeviceOfPort(int32_t n) const {
  const std::string setting = SerialPortDeviceSetting(n);
  if (!setting.empty()) return setting;
  std::vector<std::string> usb;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
    if (info.hasVendorIdentifier()) usb.push_back(info.systemLocation().toLocal8Bit().toStdString());
  // Sorted as text, so "ttyUSB10" comes before "ttyUSB2".
  std::sort(usb.begin(), usb.end());
  // With two devices, n = 2 gives usb[1], while 0 or 3 gives an empty name.
  if (n < 1 || n > static_cast<int32_t>(usb.size())) return {};
  return usb[static_cast<std::size_t>(n - 1)];
}

std::unique_ptr<SerialPort> QtSerialPorts::MakePort(int32_t n) {
  const std::string device = DeviceOfPort(n);
  if (device.empty()) return nullptr;
  return std::make_unique<QtPort>(device);
}

}  // namespace platform
