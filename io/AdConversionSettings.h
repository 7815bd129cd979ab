#pragma once
// The settings of the analogue-to-digital conversion of data acquisition (section
// "AD-conversion"): kept and written back unchanged.
#include <cstdint>

#include "shell/profile/ShortString.h"

namespace io {

struct AdConversionSettingsState {
  shell::ShortString Apparature;
  shell::ShortString ADCard;
  shell::ShortString ADInput;   // input range in volts
  shell::ShortString ScanRate;
  float HighTrigger = 2.0F;
  float LowTrigger = 0.5F;
  int32_t DeviceNumber = 1;
  int32_t TriggerDelay = 2;     // 1..10
  int32_t ApplDelay = 10;       // 1..10
  int32_t WarningDelay = 50000; // at least 1000
};

// The one instance shared by the whole program.
inline AdConversionSettingsState AdConversionSettings;

}  // namespace io
