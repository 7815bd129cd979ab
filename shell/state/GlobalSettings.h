#pragma once
// The routines of the global settings (ShellState.h): the default distance unit of the modelling
// menus, chosen in the global settings dialog, and the vacuum velocity that follows from it.
#include <array>
#include <cstdint>
#include <string>

#include "shell/state/ShellState.h"

namespace shell {

// One rule for the values that the settings dialog sets and the settings file reads back, so
// that a choice made in the dialog survives the next start.
//
// The scroll step is the fraction 1/ScrollSize of the picture; the dialog's list offers "1/1"
// to "1/1000".
inline constexpr int32_t kSmallestScrollSize = 1;
inline constexpr int32_t kLargestScrollSize = 1000;
inline constexpr int32_t LimitedScrollSize(int32_t size) {
  return size < kSmallestScrollSize ? kSmallestScrollSize : size > kLargestScrollSize ? kLargestScrollSize : size;
}
// The largest bitmap in bytes is never set below 4,000,000.
inline constexpr int32_t kSmallestMaxBitmapBytes = 4000000;
inline constexpr int32_t LimitedMaxBitmapBytes(int32_t bytes) {
  return bytes < kSmallestMaxBitmapBytes ? kSmallestMaxBitmapBytes : bytes;
}

// The items of the radio group ModDefDistDim.
inline constexpr std::array<const char*, 2> ModDefDistDimItems{"METER", "FOOT"};

// The text of the selected item of ModDefDistDim ("" when no item is selected).
std::string ModDefDistDimText();
// Electromagnetic velocity in vacuum per nanosecond in a model distance unit: 0.984 ft/ns for
// "FOOT", else 0.3 m/ns (the speed of light, 0.2998 m/ns).
float VacuumVelocityPerNs(const std::string& distanceUnit);

// Selects item `itemIndex` of ModDefDistDim and, as a click on the group does, derives the
// modelling distance unit and vacuum velocity from it: "m" and 0.3, or "ft" and 0.984 for
// "FOOT".
void SelectModDefDistDim(int32_t itemIndex);

}  // namespace shell
