#pragma once
// The routines of the global settings (ShellState.h): the default distance unit of the modelling
// menus, chosen in the global settings dialog, and the vacuum velocity that follows from it.
#include <array>
#include <cstdint>
#include <string>

#include "shell/state/ShellState.h"

namespace shell {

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
