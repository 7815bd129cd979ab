#pragma once
// Resampling of a 2D velocity data file (a profile whose traces hold velocities or relative
// permittivities over time) onto the geometry of the data it is used with.
#include <cstdint>
#include <string>

#include "shell/profile/ShortString.h"

namespace velocity {

struct VelocityFileResampling {
  std::string SourceName{};
  std::string TargetName{};
  float TargetStart = 0;
  float TargetStartTime = 0;
  float TargetTraceIncrement = 0;
  float TargetSampleInterval = 0;
  int32_t TargetTraces = 0;
  int32_t TargetSamples = 0;
  shell::ShortString TargetTimeDimension{};
  // The first factor of the plot engine's GetVelocityUnitAndFactors for the target's units.
  float UnitFactor = 1;
};

// Writes TargetName (and its header) on the target geometry. Each source trace becomes a model
// of at most 1024 points (every d-th sample, d = source samples div 1024 + 1, its time taken as
// depth; with the target in "ns" or "ps" a value >= 1 is a relative permittivity and becomes
// 0.3 / sqrt(value)). Target trace j takes the source trace trunc((x_j - source start) / source
// trace increment) + 1, limited to the source's traces, and its trace header; its samples are the
// interval velocities of that model on a time axis from the source's start time with the target
// sample interval. The header globals describe the target afterwards. Nothing happens when the
// names are equal or the source cannot be read; a failed write leaves the earlier target as it
// was. False when nothing was written.
bool Resample2DVelocityFile(const VelocityFileResampling& request);

}  // namespace velocity
