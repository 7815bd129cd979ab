/*
 * Filters 2D cuts of amplitudes, either by comparing each point with its neighbourhood or by
 * scaling it with its gradient or its own magnitude. FilterBlockSlices takes a 3D block apart into
 * cuts of constant third index, runs the chosen filters on each and writes the result back. Both
 * cut filters read from a copy taken at the start, so points already changed never influence their
 * neighbours. Grids and blocks are indexed from 1.
 */
#include "threed/CutFilters.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "shell/numeric/NumericRoutines.h"
#include "signal/TraceScans.h"

namespace threed {
namespace {

// The largest magnitude of a squared value.
constexpr double kLargestSquaredValue = 32000;

struct Neighbourhood {
  int32_t Reach = 1;     // the box -Reach..Reach in both directions
  int32_t Distance = 1;  // |dk| + |dv| at most this
};

// {1, 2} is the full 3 x 3 square, {2, 2} a diamond of 13 points and {1, 1} a cross of 5, which
// any other size gets too.
Neighbourhood NeighbourhoodOf(int32_t size) {
  switch (size) {
    case SquareFilterSize:
      return {1, 2};
    case 3:
      return {2, 2};
    default:
      return {1, 1};
  }
}

bool Inside(const CutGrid& grid, int32_t k, int32_t v) {
  return k >= 1 && k <= grid.PointsX() && v >= 1 && v <= grid.PointsY();
}

// The line dilation (larger) or erosion (smaller) of point (k, v) of `copy`.
int32_t LineMorphAt(const CutGrid& copy, int32_t k, int32_t v, const Neighbourhood& n, bool dilation) {
  // The centre changes only when both points of an opposite pair exceed it (dilation) or both fall
  // below it (erosion) in magnitude. With centre 5, the pair 9 and -12 dilates to -12, sign
  // included, while 9 and 3 leaves 5. The loops visit each pair from both ends, so testing t alone
  // for the result is enough.
  const int32_t centre = copy(k, v);
  const int32_t centreMagnitude = std::abs(centre);
  int32_t result = centre;
  for (int32_t dk = -n.Reach; dk <= n.Reach; ++dk) {
    for (int32_t dv = -n.Reach; dv <= n.Reach; ++dv) {
      // Both ends must lie inside, so on a border only pairs running along it count and a corner
      // point keeps its value.
      if (std::abs(dk) + std::abs(dv) > n.Distance || !Inside(copy, k + dk, v + dv) || !Inside(copy, k - dk, v - dv)) continue;
      const int32_t t = std::abs(copy(k + dk, v + dv));
      const int32_t u = std::abs(copy(k - dk, v - dv));
      const bool beyond = dilation ? centreMagnitude < t && centreMagnitude < u : t < centreMagnitude && u < centreMagnitude;
      if (beyond && (dilation ? t > std::abs(result) : t < std::abs(result))) result = copy(k + dk, v + dv);
    }
  }
  return result;
}

}  // namespace

void ApplyMorphFilterToCut(CutGrid& grid, int32_t filterType, int32_t size) {
  const CutGrid copy = grid;
  const Neighbourhood n = NeighbourhoodOf(size);
  const bool lineFilter = size == LineDiskFilterSize && filterType != MedianCutFilter;
  // One slot more than the box holds, because the values are stored from index 1.
  std::vector<float> values(static_cast<size_t>((2 * n.Reach + 1) * (2 * n.Reach + 1) + 1));
  for (int32_t k = 1; k <= grid.PointsX(); ++k) {
    for (int32_t v = 1; v <= grid.PointsY(); ++v) {
      if (lineFilter) {
        grid(k, v) = LineMorphAt(copy, k, v, n, filterType == DilationCutFilter);
        continue;
      }
      int32_t count = 0;
      for (int32_t dk = -n.Reach; dk <= n.Reach; ++dk) {
        for (int32_t dv = -n.Reach; dv <= n.Reach; ++dv) {
          // The centre always qualifies, so count is at least 1 and values[1] is filled.
          if (std::abs(dk) + std::abs(dv) > n.Distance || !Inside(copy, k + dk, v + dv)) continue;
          values[static_cast<size_t>(++count)] = static_cast<float>(copy(k + dk, v + dv));
        }
      }
      if (filterType == MedianCutFilter) {
        processing::ShellSortValues(values, count);
        // Five values give the third, the middle one; on the border of a cross four values also
        // give the third, and a corner's three give the second.
        grid(k, v) = shell::RoundHalfEven(values[static_cast<size_t>(count / 2 + 1)]);
        continue;
      }
      // The comparison is by magnitude but the signed value is kept; on equal magnitudes the one
      // found first stays.
      float chosen = values[1];
      for (int32_t i = 2; i <= count; ++i) {
        const float candidate = values[static_cast<size_t>(i)];
        if (filterType == DilationCutFilter ? std::abs(candidate) > std::abs(chosen) : std::abs(candidate) < std::abs(chosen)) {
          chosen = candidate;
        }
      }
      grid(k, v) = shell::RoundHalfEven(chosen);
    }
  }
}

// The arguments come as column, row while the grid is read as (row, column). A value of 10 beside
// 12, 10, 4 and 11 has differences 2, 0, 6 and 1: 2.25 for SharpenSoft, 6 for SharpenStrong.
float CutGradientAt(const CutGrid& copy, int32_t column, int32_t row, int32_t mode) {
  if (mode != SharpenSoft && mode != SharpenStrong) return 0;
  const int32_t value = copy(row, column);
  double sum = 0;
  double largest = 0;
  int32_t count = 0;
  const auto add = [&](int32_t k, int32_t v) {
    const double difference = std::abs(static_cast<double>(value) - copy(k, v));
    sum += difference;
    largest = std::max(largest, difference);
    ++count;
  };
  if (column >= 2) add(row, column - 1);
  if (column < copy.PointsY()) add(row, column + 1);
  if (row > 1) add(row - 1, column);
  if (row < copy.PointsX()) add(row + 1, column);
  // A grid of one point has no neighbours, and the mean would divide by zero.
  if (count == 0) return 0;
  return static_cast<float>(mode == SharpenSoft ? sum / count : largest);
}

// Works in passes: the first gathers sums and maxima over the whole cut, which the later ones need
// as scale factors.
void ApplyEdgeFilterToCut(CutGrid& grid, int32_t mode) {
  const CutGrid copy = grid;
  const int32_t rows = grid.PointsX();
  const int32_t columns = grid.PointsY();
  const double points = static_cast<double>(rows) * columns;
  const bool square = mode == SquareByLargest || mode == SquareByMean;
  double largestGradient = 0;
  double gradientSum = 0;
  double magnitudeSum = 0;
  double largestMagnitude = 0;
  for (int32_t k = 1; k <= rows; ++k) {
    for (int32_t v = 1; v <= columns; ++v) {
      if (!square) {
        const double g = CutGradientAt(copy, v, k, mode);
        largestGradient = std::max(largestGradient, g);
        gradientSum += g;
      }
      const double magnitude = std::abs(copy(k, v));
      magnitudeSum += magnitude;
      largestMagnitude = std::max(largestMagnitude, magnitude);
    }
  }
  if (square) {
    const double meanMagnitude = points > 0 ? magnitudeSum / points : 0;
    double factor = 1;
    if (mode == SquareByLargest && largestMagnitude > 0) factor = 1 / largestMagnitude;
    if (mode == SquareByMean && meanMagnitude > 0) factor = 1 / meanMagnitude;
    for (int32_t k = 1; k <= rows; ++k) {
      for (int32_t v = 1; v <= columns; ++v) {
        const double value = copy(k, v);
        // Multiplying by the magnitude squares the value but keeps its sign. With largest
        // magnitude 200, -100 becomes -50 and the peak stays 200. Scaling by the mean can go far
        // higher: mean 10 turns 1000 into 100000, which the clamp cuts to 32000.
        const double s = std::clamp(factor * value * std::abs(value), -kLargestSquaredValue, kLargestSquaredValue);
        grid(k, v) = shell::RoundHalfEven(s);
      }
    }
    return;
  }
  const double meanGradient = points > 0 ? gradientSum / points : 0;
  const double q = meanGradient > 0 ? largestGradient / meanGradient : 2;
  // With a positive mean this comes to 1 / meanGradient, so points of average gradient keep their
  // value and steeper ones grow.
  const double scale = largestGradient > 0 ? q / largestGradient : 0;
  double newSum = 0;
  for (int32_t k = 1; k <= rows; ++k) {
    for (int32_t v = 1; v <= columns; ++v) {
      grid(k, v) = shell::RoundHalfEven(copy(k, v) * static_cast<double>(CutGradientAt(copy, v, k, mode)) * scale);
      newSum += std::abs(grid(k, v));
    }
  }
  // When every new value is zero there is nothing to rescale, and the division below would fail.
  if (newSum <= 0) return;
  // Brings the sum of magnitudes back to what it was, apart from rounding: 1000 before and 2500
  // now gives 0.4.
  const double keep = magnitudeSum / newSum;
  for (int32_t k = 1; k <= rows; ++k) {
    for (int32_t v = 1; v <= columns; ++v) grid(k, v) = shell::RoundHalfEven(grid(k, v) * keep);
  }
}

void FilterBlockSlices(processing::T3DSmallIntArray& data, const SliceFilterChoice& choice) {
  if (!choice.Shown || !(choice.Median || choice.DilationErosion || choice.Sharpen)) return;
  // Index 0 of each dimension is unused, hence one less than the size.
  const int32_t nx = data.Size1() - 1;
  const int32_t ny = data.Size2() - 1;
  CutGrid slice;
  slice.Resize(nx, ny);
  for (int32_t z = 1; z < data.Size3(); ++z) {
    for (int32_t x = 1; x <= nx; ++x) {
      for (int32_t y = 1; y <= ny; ++y) slice(x, y) = data(x, y, z);
    }
    if (choice.Median) ApplyMorphFilterToCut(slice, MedianCutFilter, choice.Size);
    // Dilation followed by erosion fills small weak gaps between strong values; the reverse order
    // would remove small strong spots instead.
    if (choice.DilationErosion) {
      ApplyMorphFilterToCut(slice, DilationCutFilter, choice.Size);
      ApplyMorphFilterToCut(slice, ErosionCutFilter, choice.Size);
    }
    if (choice.Sharpen) ApplyEdgeFilterToCut(slice, choice.SharpenStrength == 1 ? SharpenStrong : SharpenSoft);
    for (int32_t x = 1; x <= nx; ++x) {
      // Sharpening can push values beyond 16 bits, so they are limited before the cast, which
      // could otherwise flip their sign.
      for (int32_t y = 1; y <= ny; ++y) data(x, y, z) = static_cast<int16_t>(std::clamp(slice(x, y), -32767, 32767));
    }
  }
}

}  // namespace threed
