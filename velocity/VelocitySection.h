#pragma once
// A 2D velocity model (the 1D velocity files of a list) written as a profile of RMS velocities
// over distance and depth, so that it can be shown as a section.
#include <cstdint>
#include <string>
#include <vector>

namespace velocity {

// Where the section is sampled: Traces traces from MinDistance to MaxDistance and Samples
// samples from MinDepth to MaxDepth (distance units).
struct VelocitySectionGrid {
  float MinDistance = 0;
  float MaxDistance = 0;
  float MinDepth = 0;
  float MaxDepth = 0;
  int32_t Traces = 0;
  int32_t Samples = 0;
};

struct VelocitySectionResult {
  bool Written = false;
  std::string FileName;      // the profile written
  int32_t TracesWritten = 0;
  float MinVelocity = 1e20F;  // range of the velocities written (the minimum not below 0)
  float MaxVelocity = -1e20F;
};

// Writes the section of the models `names` (in the project's ROHDATA folder, read once each with
// their velocities as stored and depths times distanceUnitPerMeter) as <project>/ROHDATA/
// <name>.DAT, or <project>/DUMMYDAT.DAT for an empty name, with its .PAR header: trace j at
// MinDistance + (j - 1) * increment holds at each depth the RMS velocities of the two models
// that bracket it, from the first depth down, weighted by their distances; a position without
// any model writes no trace. Old 32-bit float format along "X", depth axis from MinDepth in
// the distance unit, amplitude zero level and plot scale spanning the velocities. A model with
// a gradient layer (top and bottom velocity more than 1 % apart) gets the warning "a vertical
// gradient found within any vel-file - gradient will be ignored", once. The header globals then
// describe the section, which becomes the data file of display slot 5. Fewer than 2 traces or
// samples, or more than 65500 samples, are refused with a message; a write that fails leaves
// nothing under the name.
VelocitySectionResult Write2DModelVelocitySection(const std::vector<std::string>& names, float distanceUnitPerMeter,
                                                  const VelocitySectionGrid& grid, const std::string& name);

}  // namespace velocity
