#pragma once
// The semblance profile of the velocity analysis window converted from time to depth with the
// window's model, as the scratch profile that the model image shows under the model.
#include <string>

#include "velocity/VelocityState.h"

namespace velocity {

// Writes `depthFile` (header: its name with "PAR" for the last three characters) from the
// semblance profile `semblanceFile`: as many samples, sample i at depth (i - 1) dz with
// dz = maxDepth / (samples - 1), taking the semblance sample at the two-way time of that depth
// with the model's average velocity (0 where that time lies outside the profile). The header
// globals hold the depth profile's header afterwards. False when a file could not be read or
// written (nothing is then left under the depth file's name).
bool BuildSemblanceDepthFile(const std::string& semblanceFile, const std::string& depthFile, const NmoModelState& model,
                             float maxDepth, float velocityUnitFactor);

}  // namespace velocity
