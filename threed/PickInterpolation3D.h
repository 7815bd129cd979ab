#pragma once
// The picks of a horizon spread onto every column of the 3D grid: each grid point takes the
// kernel-weighted mean time of the five support points nearest to it. The nearest points are
// found through a bucket index over the support points; ties in distance go to the earlier
// support point, so the result is that of comparing every support point in list order.
#include <cstdint>
#include <vector>

namespace threed {

struct PickSupportPoint {
  double X = 0;
  double Y = 0;
  double Time = 0;
};

enum class PickKernel { Linear, Gauss };

// The kernel factor of the "smoothing" choice: 0 "weak" 1.7, 1 "middle" 1.5, 2 "strong" 1.2.
double PickSmoothingFactor(int32_t choice);

// The grid points: x = OriginX + (ix - 1) x IncrementX for ix in FirstX..LastX, y likewise.
struct PickGridSpan {
  double OriginX = 0;
  double OriginY = 0;
  double IncrementX = 1;
  double IncrementY = 1;
  int32_t FirstX = 1;
  int32_t LastX = 0;
  int32_t FirstY = 1;
  int32_t LastY = 0;
};

// The grid indices from 1 of the extent xmin..xmax, ymin..ymax of the picks ("restrict to pick
// area"): Trunc((c - origin) / increment) + 1 at both ends.
PickGridSpan PickAreaSpan(PickGridSpan grid, double xmin, double xmax, double ymin, double ymax);

// The support points nearest to a point, by Euclidean distance in x and y.
class NearestSupportPoints {
 public:
  explicit NearestSupportPoints(const std::vector<PickSupportPoint>& points);
  struct Neighbour {
    int32_t Index = 0;  // into the points, from 0
    double Distance = 0;
  };
  // The min(k, count) nearest to (x, y), nearest first, equal distances in list order.
  void Find(double x, double y, int32_t k, std::vector<Neighbour>& nearest) const;

 private:
  const std::vector<PickSupportPoint>& points_;
  double x0_ = 0, y0_ = 0, cellWidth_ = 1, cellHeight_ = 1;
  int32_t columns_ = 1, rows_ = 1;
  std::vector<int32_t> cellStart_;  // columns_ x rows_ + 1 offsets into cellPoints_
  std::vector<int32_t> cellPoints_;  // the points of each cell in list order
};

// The estimate at one grid point from its nearest support points (nearest first), with the
// kernel factor s: "Gauss" exp(-(s d / mean d)^2), "linear" 1 - d / (mean d x s) where positive;
// a mean distance of 0 counts as 0.001; 0 when no linear weight is positive.
double EstimatePickTime(const std::vector<PickSupportPoint>& points,
                        const std::vector<NearestSupportPoints::Neighbour>& nearest, PickKernel kernel, double s);

struct GridPickEstimate {
  double X = 0;
  double Y = 0;
  double Time = 0;
};

// Every point of the span, x index outer and y index inner, with its estimate from the 5
// nearest support points; nothing without support points.
std::vector<GridPickEstimate> InterpolateSupportPointsOnGrid(const std::vector<PickSupportPoint>& points,
                                                             const PickGridSpan& span, PickKernel kernel, double s);

}  // namespace threed
