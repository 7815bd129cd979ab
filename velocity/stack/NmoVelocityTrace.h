#pragma once
// The velocity of every data sample of an NMO run at an ensemble's position: from the 1D models
// of the 2D velocity model around the position, from a raster profile of layer or mean
// velocities (sampled in time, or in depth when its time unit is "METER"), or one constant
// velocity for the constant-velocity stack. Velocities are in distance units per time unit of
// the data; 0 means no moveout.
#include <cstdint>
#include <span>
#include <vector>

#include "processing/steps/VelocityRaster.h"
#include "shell/profile/ShortString.h"
#include "velocity/VelocityTraces.h"
#include "velocity/stack/NmoStackRequest.h"

namespace velocity {

// What an NMO run keeps for its velocity traces: the source, the data's time axis, the raster's
// description and the bracket of 1D models, which carries from one ensemble to the next.
struct NmoVelocitySource {
  NMOStackMode Mode = NMOStackMode::NmoStack;
  StackModelKind ModelKind = StackModelKind::NoModelFile;
  float ConstantVelocity = 0;  // the slant minimum velocity, in the velocity unit
  // The first factor of the plot engine's GetVelocityUnitAndFactors for the data's units.
  float VelocityFactor = 1;
  int32_t Samples = 0;
  float TimeIncrement = 0;
  double StartTime = 0;
  shell::ShortString TimeDimension{};
  float DistanceUnitPerMeter = 1;
  processing::VelocityRaster Raster{};
  ModelBracket Bracket{};
  std::vector<float> RasterTrace{};
  std::vector<float> Converted{};
};

// The source of a run for the data the header globals describe: the velocity factor and, for a
// raster model with a mode that needs velocities, the raster's header. False after the raster
// was refused with its message.
bool PrepareNmoVelocitySource(const NMOStackRequest& request, NmoVelocitySource& source);

// The modes that build velocity traces (all but the slant stack and the residual test data).
bool NeedsVelocityTrace(NMOStackMode mode);

// velocity[1..Samples] at `position`. A depth raster whose mean velocity is 0 at a depth cannot
// be mapped onto time: its message, false.
bool BuildNmoVelocityTrace(NmoVelocitySource& source, double position, std::span<float> velocity);

}  // namespace velocity
