#pragma once
// What the CMP velocity analysis keeps between runs through the settings file.
#include <cstdint>

namespace velocity {

struct VelocitySettingsState {
  // Stored size of the CMP velocity analysis window; 0 leaves the size unchanged.
  int32_t SnvNmoWindowWidth = 0;
  int32_t SnvNmoWindowHeight = 0;
  int32_t ReflectionType = 0;  // reflection type of the analysis
};

// The one instance shared by the whole program.
inline VelocitySettingsState VelocitySettings;

}  // namespace velocity
