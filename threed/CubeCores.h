#pragma once
// The cores (borehole logs) of the core table in the 3D window's cube: the base of each layer in
// the data's vertical unit (layers without a velocity take the window's adaptation velocity,
// which stays in the table), the colour slot of a layer code, and the pieces of a layer's line
// that the cube shows (inside the cube's range and in front of the samples drawn).
#include <cstdint>
#include <vector>

#include "platform/Canvas.h"
#include "threed/CubePicks.h"
#include "velocity/CoreData.h"

namespace threed {

// How the layer bases are taken.
struct CoreLayerRules {
  float AdaptVelocity = 0;       // for layers of velocity 0
  float VelocityFactor = 1;      // the first factor of the velocity unit
  bool UseCode2 = false;         // the core option "use f.colors": the layer's second code
  bool DepthAxis = false;        // the core's z counts to the first layer
  bool ElevationAxis = false;    // ... as the elevation reference less z
  double ElevationReference = 0;
  bool TimeAxis = true;          // the data's vertical axis is a time: bases in two-way time
  bool UseReductionVelocity = false;
  float ReductionVelocity = 0;   // the depth axis velocity
  double ShotPosition = 0;
};

// The colour slot of a layer code: the code limited to 1..100.
int32_t CoreLayerSlot(int32_t code);

struct CoreLayerBase {
  double Base = 0;
  int32_t Slot = 1;
};
// The bases of layers 1..NumberOfLayers. Writes back each layer's velocity (0 replaced), its
// mean (average) velocity down to the base and the base's two-way time.
std::vector<CoreLayerBase> CoreLayerBases(velocity::CoreDataRecord& core, const CoreLayerRules& rules);

// The line from world point `from` to `to` walked in one-pixel steps: the steps that lie inside
// the cube's range (z limited to it first) and in front of the depth buffer, as image segments.
struct CubeWorldPoint {
  double X = 0, Y = 0, Z = 0;
};
std::vector<platform::LineSegment> CubeCoreSegments(const CubeProjection& cube, const CubeImagePlace& place,
                                                    const CubeBuffers& buffers, const CubeWorldFrame& frame,
                                                    CubeWorldPoint from, CubeWorldPoint to);

}  // namespace threed
