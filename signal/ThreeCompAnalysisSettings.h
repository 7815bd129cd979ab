#pragma once
// The options of the 3-component panel of the 2D window that the polarisation analysis and the
// hodogram read: the plane, the start of the analysis window and the dipole/frame mode.
#include <cstdint>

namespace processing {

// Items of the 3-component panel's "planes" group.
inline constexpr int32_t ThreeCompPlaneXY = 0;
inline constexpr int32_t ThreeCompPlaneXZ = 1;
inline constexpr int32_t ThreeCompPlaneYZ = 2;
inline constexpr int32_t ThreeCompPlaneXYZ = 3;

// Items of the panel's window-start group: the window of d samples starts at the sample itself
// ("act.time"), d div 2 samples before it ("-wind./2") or d samples before it ("-window").
inline constexpr int32_t ThreeCompStartAtSample = 0;
inline constexpr int32_t ThreeCompStartHalfWindowBefore = 1;
inline constexpr int32_t ThreeCompStartWindowBefore = 2;

// The options of the 3-component panel that the analysis and the hodogram read.
struct ThreeCompAnalysisSettings {
  int32_t Plane = ThreeCompPlaneXY;                // ThreeCompPlanes
  int32_t AnalysisStart = ThreeCompStartAtSample;  // ThreeCompAnalysisStart
  bool DipoleFrame = false;                        // ThreeCompGPR, "dipole/frame"
  bool AngleOnYCoord = false;                      // ThreeCompYCoord, "angle on y-coord."
};

// The components (1 x, 2 y, 3 z) of a plane: the first (horizontal) and second (vertical) one
// and the one outside it; all 0 for "xyz" or another item.
struct PlaneComponents {
  int32_t First = 0;
  int32_t Second = 0;
  int32_t Outside = 0;
};
PlaneComponents ComponentsOfPlane(int32_t plane);

// The first sample of the analysis window of sample l relative to l: 0, -(d div 2) or -d.
int32_t AnalysisWindowShift(int32_t analysisStart, int32_t d);

}  // namespace processing
