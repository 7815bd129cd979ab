#pragma once
// The plane projective (8-parameter) transform that maps four control points of a
// trace-header coordinate table onto four target points.
//
// T[1..9] (index 0 unused) is a 3 x 3 matrix stored row by row with T9 = 1:
//   x' = (T1*x + T2*y + T3) / (T7*x + T8*y + T9),  y' = (T4*x + T5*y + T6) / (T7*x + T8*y + T9).
#include <array>

namespace shell {

using ProjectiveTransform = std::array<double, 10>;
// Coordinates of the four control points, [1..4] (index 0 unused).
using ControlPointCoordinates = std::array<double, 5>;

// Fits t so that t maps (srcX[l], srcY[l]) onto (dstX[l], dstY[l]) for l = 1..4 by solving
// the 8 x 8 system of the parameters through LU inversion. When no such transform exists (a
// singular system: coinciding or three collinear control points, or a source origin that
// would map to infinity), singular is set and t is left untouched.
void ProjectiveTransformFromPoints(const ControlPointCoordinates& srcX, const ControlPointCoordinates& srcY,
                                   const ControlPointCoordinates& dstX, const ControlPointCoordinates& dstY,
                                   ProjectiveTransform& t, bool& singular);

// (xOut, yOut) := t applied to (x, y); an output whose denominator is 0 is left unchanged.
void ApplyProjectiveTransform(const ProjectiveTransform& t, double x, double y, double& xOut, double& yOut);

}  // namespace shell
