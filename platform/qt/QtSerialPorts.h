#pragma once
// The machine's serial ports through Qt SerialPort: port n opens the device its setting names,
// else the n-th USB serial device (ordered by device file).
#include <memory>
#include <string>

#include "platform/SerialPort.h"

namespace platform {

class QtSerialPorts : public SerialPortMachine {
 public:
  std::string DeviceOfPort(int32_t n) const override;
  std::unique_ptr<SerialPort> MakePort(int32_t n) override;
};

}  // namespace platform
