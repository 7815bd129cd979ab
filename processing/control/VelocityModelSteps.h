#pragma once
// The steps that take their velocities from a velocity model chosen before they run (a 2D
// model, the hyperbola adaptations or a velocity profile), and the open-dialog filter of that
// model.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/profile/ProcessingStepRecord.h"

namespace processing {

// The steps that may need a velocity model.
inline constexpr std::array<std::string_view, 6> VelocityModelStepNames{
    "timedepth conversion", "Kirchhoff 2D-veloc", "diffraction 2D-veloc",
    "FD-migration",         "3D-Kirchh. 2D-vel.", "prestack migration"};

// Of them: "timedepth conversion" but with a constant velocity, "Kirchhoff 2D-veloc", "diffraction
// 2D-veloc", "FD-migration", "3D-Kirchh. 2D-vel." and "prestack migration" with the travel times
// of the 2D velocities or of curved rays.
bool NeedsVelocityModel(const shell::ProcessingStep& step);
bool NeedsVelocityModel(std::string_view stepName, int32_t timeDepthKind, int32_t prestackTravelTimes);

// The filter of the model file of `stepName` with velocity source `kind`: 2D models for 0 (and 2
// with "3D-Kirchh. 2D-vel."), adaptations for 1 (and 3 with it), velocity profiles otherwise.
std::string VelocityModelFileFilter(std::string_view stepName, int32_t kind);

}  // namespace processing
