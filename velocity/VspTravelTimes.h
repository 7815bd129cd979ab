#pragma once
// The direct arrivals of a VSP in the velocity analysis window's layered model: the time of a
// straight ray from the source down to each receiver with the mean velocity between them,
// compared layer by layer with picked first breaks; and the local velocities of the picks
// themselves (depth over time differences in a sliding window).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "velocity/VelocityState.h"

namespace velocity {

// A picked first break: receiver depth (distance unit) and time.
struct VspPick {
  double Depth = 0;
  double Time = 0;
};

// The receivers of the VSP: NumberOfTraces receivers from ProfileStart down in steps of
// TraceIncrement (distance unit), the source ShotOffset deep; the first receiver lies
// VerticalOffset below and HorizontalOffset beside the source (both 0 for other than VSP data).
struct VspReceivers {
  double ProfileStart = 0;
  double TraceIncrement = 0;
  int32_t NumberOfTraces = 0;
  double ShotOffset = 0;
  double HorizontalOffset = 0;
  double VerticalOffset = 0;
};

// How the model's velocities are taken: the running vrms or mean velocity, the display
// velocity factor and the distance units per base unit.
struct VspModelUnits {
  bool Vrms = false;
  float VelocityFactor = 1;
  float DistancePerBase = 1;
};

// Differences computed - picked time of one model layer.
struct VspLayerDifference {
  double Mean = 0;
  double MeanAbsolute = 0;
  double Rms = 0;
  int32_t Count = 0;
};

// The direct arrival at every receiver (its depth in base distance units and its time) and the
// differences to the picks within a tenth of a receiver step, grouped by the model layer of the
// receiver.
struct VspDirectArrivals {
  std::vector<double> Depths;
  std::vector<double> Times;
  std::vector<VspLayerDifference> Layers;  // entry k - 1 for layer k
};

VspDirectArrivals ComputeVspDirectArrivals(const NmoModelState& model, const VspReceivers& receivers,
                                           const VspModelUnits& units, std::span<const VspPick> picks);

// The local velocity at each pick, smoothed: the depth over the time difference of the picks
// half a window above and below (window: `window` over the receiver step, at least 2 picks),
// times the velocity factor (into the display unit), smoothed over the neighbours and averaged
// over the positive values of a whole window each side; none where no positive value lies in
// that window.
std::vector<std::optional<double>> VspLocalVelocities(std::span<const VspPick> picks, double window,
                                                      double receiverStep, float velocityFactor);

}  // namespace velocity
