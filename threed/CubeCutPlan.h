#pragma once
// Which cuts the 3D window's cube draws inside its box, and in what order: the x, y and z cuts
// of the typed lists (with the scrolling cut of "scroll"), every cut of one direction ("full"),
// or the three planes of the carved block when a corner is cut away from the filled faces.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "threed/CubeCuts.h"
#include "threed/CubeGeometry.h"
#include "threed/CubeVoxelPlotter.h"

namespace threed {

// The plane buttons of the cube panel (one group; all may be up).
enum class CubePlaneMode { None, Front, Back, Scroll, Single, Full };

struct CubeCutRequest {
  CubePlaneMode Mode = CubePlaneMode::Front;
  CubeRange Range;
  CubeScales Scales;
  // Set when the corner block is cut away: a cut corner, "active" and all three sizes above 0.
  bool CutComplete = false;
  CubeCarvedBlock Carved;
  std::array<std::string, 3> Lists{"0", "0", "0"};  // "x-cuts", "y-cuts", "z-cuts"
  int32_t ListStep = 1;
  int32_t FullKind = 1;    // "full": 1 x, 2 y, 3 z
  int32_t ScrollCut = 0;   // "scroll": the sample of the scrolling cut
  int32_t ScrollKind = 3;  // and the axis it runs across
};

// One cut: its kind (1 x, 2 y, 3 z, 4 the scrolling cut), the axis it fixes and its box.
struct PlannedCubeCut {
  int32_t Kind = 1;
  int32_t Axis = 1;
  CubePlotBox Box;
};

// False when only the filled faces are drawn ("front" or "back" without a complete cut).
bool CubeDrawsCuts(const CubeCutRequest& request);

// The cuts in drawing order; empty when CubeDrawsCuts is false.
std::vector<PlannedCubeCut> PlanCubeCuts(const CubeCutRequest& request);

}  // namespace threed
