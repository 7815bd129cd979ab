#pragma once
// The serial ports of the machine: port n (1-based, as COM1, COM2, ...) opens the device file the
// settings name for it (SerialPortDevices in PlatformState.h), by default the n-th USB serial
// device, with a speed, data bits, parity and stop bits, and reads and writes bytes. The program
// installs the Qt serial ports; until they are installed the base class stands for a machine
// without serial ports (no port can be made). Tests install a scripted machine.
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

enum class SerialParity { None, Even, Odd, Mark, Space };

struct SerialPortSettings {
  int32_t BaudRate = 9600;
  int32_t DataBits = 8;  // 5 .. 8
  SerialParity Parity = SerialParity::None;
  int32_t StopBits = 1;  // 1 or 2
};

class SerialPort {
 public:
  virtual ~SerialPort() = default;
  // Opens the port's device with the settings; false (ErrorText tells why) when it cannot.
  virtual bool Open(const SerialPortSettings& settings) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // Writes all bytes, waiting until they are sent or `timeoutMs` has passed; false when not all
  // were sent.
  virtual bool Write(const std::string& bytes, int32_t timeoutMs) = 0;
  // The bytes that arrived, waiting up to `timeoutMs` for the first when none are waiting;
  // empty when none came.
  virtual std::string Read(int32_t timeoutMs) = 0;
  // The device file the port opens.
  virtual std::string DeviceName() const = 0;
  virtual std::string ErrorText() const = 0;
};

class SerialPortMachine {
 public:
  virtual ~SerialPortMachine() = default;
  // The device file of port n: the one its setting names, else the n-th USB serial device;
  // empty when there is none.
  virtual std::string DeviceOfPort(int32_t n) const;
  // Port n, not yet open; nullptr when the machine has no device for it.
  virtual std::unique_ptr<SerialPort> MakePort(int32_t n);
};

// The serial ports in use (the base class, a machine without serial ports, until some are
// installed). The object installed is not owned and must outlive its installation; nullptr
// returns to the base class.
SerialPortMachine& CurrentSerialPorts();
void SetSerialPorts(SerialPortMachine* machine);

// The device a setting names for port n (1-based), empty when none does.
std::string SerialPortDeviceSetting(int32_t n);

}  // namespace platform
