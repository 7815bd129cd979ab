#include "shell/numeric/ProjectiveTransform.h"

#include <cmath>
#include <vector>

#include "shell/numeric/LinearAlgebra.h"

namespace shell {

namespace {

// Moves the centroid of four points to the origin and scales their mean distance from it to
// 1: normalised = (p - centre) * scale. Solving in these coordinates keeps the system well
// conditioned for coordinates such as UTM values far from the origin.
struct ControlPointFrame {
  double centreX = 0.0;
  double centreY = 0.0;
  double scale = 0.0;  // 0 when the four points coincide
};

ControlPointFrame ControlPointFrameOf(const ControlPointCoordinates& x, const ControlPointCoordinates& y) {
  ControlPointFrame frame;
  for (std::size_t l = 1; l <= 4; ++l) {
    frame.centreX += x[l] / 4.0;
    frame.centreY += y[l] / 4.0;
  }
  double meanDistance = 0.0;
  for (std::size_t l = 1; l <= 4; ++l) meanDistance += std::hypot(x[l] - frame.centreX, y[l] - frame.centreY) / 4.0;
  frame.scale = meanDistance > 0.0 ? 1.0 / meanDistance : 0.0;
  return frame;
}

// 3 x 3 matrices row by row, [1..9] as the transform itself.
ProjectiveTransform ProjectiveMatrixProduct(const ProjectiveTransform& left, const ProjectiveTransform& right) {
  ProjectiveTransform product{};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      double sum = 0.0;
      for (std::size_t k = 0; k < 3; ++k) sum += left[1 + 3 * row + k] * right[1 + 3 * k + column];
      product[1 + 3 * row + column] = sum;
    }
  }
  return product;
}

// True when t maps every source point onto its target within a millionth of the targets'
// spread. A system that is singular only up to rounding leaves tiny pivots instead of zero
// ones; its "solution" then misses the targets by far.
bool ReproducesTargets(const ProjectiveTransform& t, const ControlPointCoordinates& srcX,
                       const ControlPointCoordinates& srcY, const ControlPointCoordinates& dstX,
                       const ControlPointCoordinates& dstY, double targetSpread) {
  for (std::size_t l = 1; l <= 4; ++l) {
    const double q = t[7] * srcX[l] + t[8] * srcY[l] + t[9];
    const double x = (t[1] * srcX[l] + t[2] * srcY[l] + t[3]) / q;
    const double y = (t[4] * srcX[l] + t[5] * srcY[l] + t[6]) / q;
    if (!(std::hypot(x - dstX[l], y - dstY[l]) <= 1e-6 * targetSpread)) return false;
  }
  return true;
}

}  // namespace

void ProjectiveTransformFromPoints(const ControlPointCoordinates& srcX, const ControlPointCoordinates& srcY,
                                   const ControlPointCoordinates& dstX, const ControlPointCoordinates& dstY,
                                   ProjectiveTransform& t, bool& singular) {
  singular = true;
  const ControlPointFrame source = ControlPointFrameOf(srcX, srcY);
  const ControlPointFrame target = ControlPointFrameOf(dstX, dstY);
  if (source.scale == 0.0 || target.scale == 0.0) return;

  // Rows 2l - 1 and 2l: a*x + b*y + c - g*x*X - h*y*X = X and d*x + e*y + f - g*x*Y - h*y*Y = Y
  // in normalised coordinates.
  DoubleMatrix m(8);
  std::vector<double> normalisedX(9), normalisedY(9);
  for (int32_t l = 1; l <= 4; ++l) {
    const auto p = static_cast<std::size_t>(l);
    const double x = (srcX[p] - source.centreX) * source.scale;
    const double y = (srcY[p] - source.centreY) * source.scale;
    const double targetX = (dstX[p] - target.centreX) * target.scale;
    const double targetY = (dstY[p] - target.centreY) * target.scale;
    const double rowX[8] = {x, y, 1.0, 0.0, 0.0, 0.0, -targetX * x, -targetX * y};
    const double rowY[8] = {0.0, 0.0, 0.0, x, y, 1.0, -targetY * x, -targetY * y};
    for (int32_t j = 1; j <= 8; ++j) {
      m[2 * l - 1][j] = rowX[j - 1];
      m[2 * l][j] = rowY[j - 1];
    }
    normalisedX[p] = targetX;
    normalisedY[p] = targetY;
  }
  DoubleMatrix inverse(8);
  InvertMatrixLU(m, inverse, singular);
  if (singular) return;

  // Parameters (a .. h) = inverse * (X1, Y1, .., X4, Y4), then back to the given coordinates.
  ProjectiveTransform normalised{};
  for (int32_t j = 1; j <= 8; ++j) {
    double sum = 0.0;
    for (int32_t l = 1; l <= 4; ++l) {
      const auto p = static_cast<std::size_t>(l);
      sum += inverse[j][2 * l - 1] * normalisedX[p] + inverse[j][2 * l] * normalisedY[p];
    }
    normalised[static_cast<std::size_t>(j)] = sum;
  }
  normalised[9] = 1.0;
  const ProjectiveTransform toSource = {0, source.scale, 0, -source.scale * source.centreX,
                                        0, source.scale, -source.scale * source.centreY,
                                        0, 0, 1};
  const ProjectiveTransform fromTarget = {0, 1.0 / target.scale, 0, target.centreX, 0, 1.0 / target.scale,
                                          target.centreY, 0, 0, 1};
  ProjectiveTransform fitted = ProjectiveMatrixProduct(fromTarget, ProjectiveMatrixProduct(normalised, toSource));
  // T9 = 1 is impossible when the source origin maps to infinity.
  singular = !(fitted[9] != 0.0 && std::isfinite(fitted[9]));
  if (singular) return;
  const double last = fitted[9];
  for (std::size_t i = 1; i <= 9; ++i) fitted[i] /= last;
  singular = !ReproducesTargets(fitted, srcX, srcY, dstX, dstY, 1.0 / target.scale);
  if (!singular) t = fitted;
}

void ApplyProjectiveTransform(const ProjectiveTransform& t, double x, double y, double& xOut, double& yOut) {
  const double q = t[7] * x + t[8] * y + t[9];
  if (q == 0.0) return;
  xOut = (t[1] * x + t[2] * y + t[3]) / q;
  yOut = (t[4] * x + t[5] * y + t[6]) / q;
}

}  // namespace shell
