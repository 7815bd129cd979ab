#pragma once
// The projection and reconstruction of a 3D volume: the volume is split into cells of a number of
// wavelengths along and across the lines and of periods in time; in every cell three projections
// (the energy summed over the cell's time window, the envelope summed along the line and summed
// across the lines) are compared with multiples of their global means, and the result is 0.8 times
// the largest absolute input value wherever every projection in use is marked, 0 elsewhere.
#include <array>
#include <cstdint>
#include <vector>

#include "processing/steps/ThreeDVolume.h"

namespace processing {

// The step's values: cell size n, directions d (0 "all", 1 "x,y", 2 "x,time", 3 "y,time"; others
// as "all"), nominal frequency f, velocity v and the threshold factors q1 (energy) and q2
// (envelope).
struct ProjectionParameters {
  int32_t CellSize = 0;
  int32_t Directions = 0;
  float Frequency = 0;
  float Velocity = 0;
  float EnergyFactor = 0;
  float EnvelopeFactor = 0;
};

// The parameters from IntParams and FloatParams 1..4 of a step.
ProjectionParameters ProjectionParametersOf(const std::array<int32_t, 9>& intParams,
                                            const std::array<float, 5>& floatParams);

// The volume's extent and spacing (trace and line increment in distance units, the sample
// interval in time units).
struct ProjectionGrid {
  int32_t Samples = 0;
  int32_t Traces = 0;
  int32_t Lines = 0;
  float TimeIncrement = 0;
  float TraceIncrement = 0;
  float LineIncrement = 0;
};

// The cell size along the traces, the lines and the samples, with the wavelength (distance units)
// and the period (time units) they derive from.
struct ProjectionCells {
  float Wavelength = 0;
  float Period = 0;
  int32_t Traces = 0;
  int32_t Lines = 0;
  int32_t Samples = 0;
};

// n wavelengths (n periods in time) in grid steps, rounded, each at least 10; the directions
// "x,y", "x,time" and "y,time" make the samples, lines or traces 1; none beyond the grid's extent.
// The units of the current header (FileHeader's time and distance units) convert v / f.
ProjectionCells ComputeProjectionCellSizes(const ProjectionParameters& parameters, const ProjectionGrid& grid);

// The first indices (from 1) of the cells of `size` over `count` indices: 1, 1 + size, ... as
// long as a whole cell fits, and count - size + 1 when they leave a rest (overlapping the cell
// before).
std::vector<int32_t> ProjectionCellStarts(int32_t count, int32_t size);

// The message that refuses a grid the cells cannot be laid on (an increment of 0, no traces or
// samples); empty for a grid that serves.
const char* ProjectionGridRefusal(const ProjectionGrid& grid);

// Replaces `data` ([line][trace][sample], of the grid's extent) by its reconstruction. Reports its
// passes through the current progress and stops when `cancel` is set at a progress point. False
// when cancelled or when the work volumes cannot be had (`outOfMemory` set); `data` then holds
// no result.
bool ProjectAndReconstruct(TraceVolume<float>& data, const ProjectionParameters& parameters,
                           const ProjectionGrid& grid, bool& cancel, bool& outOfMemory);

}  // namespace processing
