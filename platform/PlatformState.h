#pragma once
// The shared state of the platform layer: the cancel flag of long operations and the serial
// ports' device settings. ResetPlatformState gives them their start-up values back.
#include <array>
#include <string>

#include "platform/SharedStateRegistry.h"

namespace platform {

// The global cancel flag: set by the Cancel button of the progress window and by a failed
// external program; cleared by the operation that starts a long loop.
inline bool CancelProcessing = false;

// Serial ports 1 .. SerialPortCount (COM1, COM2, ...) that a setting can name a device for.
inline constexpr int SerialPortCount = 4;
// The device file the settings name for each serial port (index 0 unused); empty: the port's
// default device.
inline std::array<std::string, SerialPortCount + 1> SerialPortDevices{};

// Every instance above back to its start-up value.
inline void ResetPlatformState() {
  CancelProcessing = false;
  SerialPortDevices = {};
}

inline const bool PlatformStateResetRegistered = platform::RegisterSharedStateReset(&ResetPlatformState);

}  // namespace platform
