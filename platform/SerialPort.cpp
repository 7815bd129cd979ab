#include "platform/SerialPort.h"

#include "platform/PlatformState.h"
#include "platform/ServiceLocator.h"

namespace platform {

namespace {
// File-local: reached only through SetSerialPorts; its installer removes it, so no reset may clear it.
constinit ServiceLocator<SerialPortMachine> installedSerialPorts;
}  // namespace

std::string SerialPortMachine::DeviceOfPort(int32_t) const { return {}; }

std::unique_ptr<SerialPort> SerialPortMachine::MakePort(int32_t) { return nullptr; }

SerialPortMachine& CurrentSerialPorts() { return installedSerialPorts.Current(); }

void SetSerialPorts(SerialPortMachine* machine) { installedSerialPorts.Install(machine); }

std::string SerialPortDeviceSetting(int32_t n) {
  if (n < 1 || n > SerialPortCount) return {};
  return SerialPortDevices[static_cast<std::size_t>(n)];
}

}  // namespace platform
