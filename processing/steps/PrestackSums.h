#pragma once
// The sums of the prestack migration: every sample of an output column receives, from every
// input trace, the input sample at the two-way time shot -> image point -> receiver along
// straight rays, with Kirchhoff weights, a smoothing window, offset limits and an angle
// aperture, below a flat surface or a topography; then the fold normalises the column and the
// semblance may weigh it. Each output sample is summed alone, in the order of the input traces,
// so parts of a column may be summed apart and give the same values.
#include <cstdint>
#include <span>
#include <vector>

#include "processing/steps/KirchhoffSums.h"

namespace processing {

// The output axis (depth or time) and the input's time axis.
struct PrestackAxis {
  int32_t Samples = 0;
  double Start = 0;
  double Increment = 1;
  int32_t InputSamples = 0;
  double InputStart = 0;
  double InputIncrement = 1;
  bool TimeMigration = false;
};

// The grid of the output columns and the rules every contribution follows.
struct PrestackRules {
  double X0 = 0;
  double Dx = 1;
  bool Kirchhoff = false;
  bool Semblance = false;
  int32_t Window = 0;  // smoothing window W in output samples
  float Stretch = 1;   // input samples per output sample of the window
  int32_t OffsetRestriction = 0;
  double MinOffset = 0;
  double MaxOffset = 0;
  bool AdaptWidth = false;
  double MaxAngle = 0;  // radians
  // With topography: the surface height and dip of columns 1..N (index 0 unused), else empty.
  std::span<const float> Heights;
  std::span<const float> Dips;
};

// One input trace: its samples (index 0 and beyond the trace read as 0), the surface columns
// of its shot and receiver as slots of PrestackSurfaceColumns, their grid positions, and whether
// its shot-receiver offset is summed at all.
struct PrestackInput {
  const float* Samples = nullptr;
  int32_t ShotSlot = 0;
  int32_t ReceiverSlot = 0;
  double ShotX = 0;
  double ReceiverX = 0;
  bool OffsetAccepted = true;
};

// Output column w: its velocities[1..Samples] (distance per time unit) and its sums.
struct PrestackColumn {
  int32_t Number = 0;
  double X = 0;
  const float* Velocities = nullptr;
  std::vector<float> Out;
  std::vector<int32_t> Fold;
  std::vector<float> S1;  // semblance: sum of the samples added at q = 0, and of their squares
  std::vector<float> S2;
  // Along curved rays: the one-way times, in input samples, from shot source slot s (receiver
  // source slot s) to output sample F of the column at s x (Samples + 1) + F, 0 where the pair
  // does not contribute; the inputs' slots name these sources. Empty along straight rays.
  std::vector<float> ShotTimes;
  std::vector<float> ReceiverTimes;

  // Clears the sums for an axis of `samples` samples.
  void Clear(int32_t samples, bool semblance);
};

// Adds every input trace, in their order, to samples part.First..part.Last of `column`; along
// straight rays the surface columns are the shot and receiver columns the inputs' slots name.
void AddToPrestackColumn(const PrestackAxis& axis, const PrestackRules& rules, std::span<const int32_t> surfaceColumns,
                         std::span<const PrestackInput> inputs, KirchhoffSpan part, PrestackColumn& column);

// The column's output once every trace is added: the semblance window, the fold normalisation
// (samples of a fold above 1) and the semblance weights.
void FinishPrestackColumn(const PrestackAxis& axis, const PrestackRules& rules, PrestackColumn& column);

}  // namespace processing
