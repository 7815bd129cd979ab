#pragma once
// The start of the wavefront inversion in the travel-time window: the first-layer model built
// from the layer-1 picks (one or two velocities a shot from line fits of the direct-wave times,
// placed as points of layer boundary 1, optionally on the surface topography of the receivers),
// and the checks the window makes before it. The travel-time window's "wavefront-inversion"
// calls them and then shows the model in the modelling window.
#include <cstdint>

#include "modelling/ModelRecord.h"
#include "modelling/ModellingState.h"
#include "pickfiles/PickRecord.h"

namespace modelling {

// The layer-1 options of the travel-time window's combine panel and the unit conversion.
struct FirstLayerOptions {
  bool Topography = false;        // layer boundary 1 is the surface from the receiver elevations
  bool Altitude = false;          // elevations are altitudes: depth := AltitudeReference - elevation
  float AltitudeReference = 0;
  bool MeanTopography = false;    // "average topography" over MeanTopographyHalfWidth points
  int32_t MeanTopographyHalfWidth = 0;
  bool SmoothInversion = false;   // start velocity and vertical gradient from a gradient fit
  bool OneVelocityPerShot = false;
  float VelocityFactor = 1;       // data velocities (distance per time unit) to model velocities
  bool Electromagnetic = false;   // radar times (ns): the values become relative permittivities
};

// Points a layer boundary takes from the shots: forward points while fewer than 249 exist,
// reverse points while fewer than 248.
inline constexpr int32_t MaxForwardShotPoints = 249;
inline constexpr int32_t MaxReverseShotPoints = 248;

// Every s-th shot is used so that the points fit into one layer boundary: lastShotNumber div
// 250 + 1 with one velocity a shot, else 2 * lastShotNumber div 250 + 1.
int32_t FirstLayerShotStep(int32_t lastShotNumber, bool oneVelocityPerShot);

// Whether a receiver's y differs by 1e-5 or more from that of entry 1 (the model is a line in x).
bool ReceiverYCoordinatesDiffer(const picks::TotalLineGraphRecord& set, int32_t count);

struct FirstLayerOutcome {
  int32_t PointCount = 0;         // points of layer boundary 1
  // Used shots of which a point found layer boundary 1 full and was left out.
  int32_t ShotsDroppedBoundaryFull = 0;
};

// Writes the head and layer boundary 1 of `model` (cleared before) from the layer-1 picks of
// entries 1..count of `set`, sorted by shot: of every shotStep-th shot one point on the forward
// and one on the reverse side (or one point a shot), at the middle pick of the side, with the
// velocity of a line fit over its picks; positions along the receiver line of `view`, whose
// ReceiverLineStartX and ReceiverMaxX become the model's x range. With topography the points are
// then placed on the receivers' surface (SetSurfaceFromReceivers); without, the last point is
// repeated at the end.
FirstLayerOutcome BuildFirstLayerModel(TModelRecord& model, const picks::TotalLineGraphRecord& set, int32_t count,
                                       const TravelTimeWindowState& view, const FirstLayerOptions& options,
                                       int32_t shotStep);

// In layer boundary 1 a point of velocity 0 takes the previous point's; the first point takes
// the first non-zero velocity after it.
void FillZeroLayerVelocities(TModelRecord& model);

// Rebuilds layer boundary 1 from the distinct receiver positions of entries 1..count (in entry
// order, thinned to at most 250 with the last kept) and their elevations (as depths below
// altitudeReference with altitude); the parameters and gradients interpolated by distance from
// the old boundary. An elevation above the model's z maximum raises it to 1.1 times that
// elevation. The actual layer becomes 1.
void SetSurfaceFromReceivers(TModelRecord& model, const picks::TotalLineGraphRecord& set, int32_t count,
                             const TravelTimeWindowState& view, bool altitude, float altitudeReference);

}  // namespace modelling
