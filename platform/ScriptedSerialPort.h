#pragma once
// Serial ports for tests: a machine whose ports the test lists, each with its device name,
// whether it opens, the bytes that arrive on it and, afterwards, what was written to it and
// with which settings it was opened.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/SerialPort.h"

namespace platform {

// What one scripted port does and what it was asked to do.
struct ScriptedPortScript {
  std::string Device;        // its default device file
  bool Opens = true;         // false: Open fails with "cannot open " + device
  std::deque<std::string> Input;  // each Read takes the next piece
  // Recorded:
  std::string Written;
  std::string OpenedDevice;  // the device file the last Open used
  SerialPortSettings OpenedWith;
  int32_t OpenCount = 0;
  bool Open = false;
};

class ScriptedSerialPorts : public SerialPortMachine {
 public:
  // Port n exists with `device` as its default device file.
  ScriptedPortScript& AddPort(int32_t n, const std::string& device);
  // The script of port n (added when missing, without a device).
  ScriptedPortScript& Port(int32_t n);

  // The setting's device (SerialPortDevices), else the port's default; empty for ports not added.
  std::string DeviceOfPort(int32_t n) const override;
  std::unique_ptr<SerialPort> MakePort(int32_t n) override;

 private:
  std::map<int32_t, std::shared_ptr<ScriptedPortScript>> ports_;
};

// Installs the scripted machine for the lifetime of the guard, then returns to no serial ports.
class ScopedSerialPorts {
 public:
  explicit ScopedSerialPorts(SerialPortMachine& machine) { SetSerialPorts(&machine); }
  ~ScopedSerialPorts() { SetSerialPorts(nullptr); }
  ScopedSerialPorts(const ScopedSerialPorts&) = delete;
  ScopedSerialPorts& operator=(const ScopedSerialPorts&) = delete;
};

}  // namespace platform
