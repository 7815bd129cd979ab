/*
 * Finds which layer boundaries cross a raster column, orders them from the top and reads the
 * parameters they carry there. ComputeBoundaryDepthsAtX gives every record a depth at x and passes
 * the list to SortBoundaryDepths, which moves depths and record numbers together, so that a list
 * position leads back to its layer. InterpolateBoundaryParameter uses the same neighbour search
 * and segment part as the depths, so both follow the same pair of points. No state is kept between
 * calls.
 */
#include "modelling/RasterBoundaries.h"

#include <cmath>
#include <limits>

#include "modelling/LayerPoints.h"

namespace modelling {
namespace {

constexpr double RasterFarDistance = 9999999.0;
constexpr double RasterSegmentFloor = 0.0001;
constexpr double RasterShortSegment = 0.001;

// The nearest points left (x of the point <= x) and right (>= x) of x; 0 where there is none.
struct NeighbourPoints {
  int32_t Left = 0;
  int32_t Right = 0;
};

// A point exactly at x counts on both sides, so Left and Right then name the same point. Points
// 9999999 or more away from x are not found.
NeighbourPoints FindNeighbourPoints(const TLayerRecord& layer, int32_t count, double x) {
  NeighbourPoints found;
  double bestLeft = RasterFarDistance;
  double bestRight = RasterFarDistance;
  for (int32_t p = 1; p <= count; ++p) {
    const double xp = layer.Points[p].X;
    const double distance = std::fabs(xp - x);
    if (xp <= x && distance < bestLeft) {
      bestLeft = distance;
      found.Left = p;
    }
    if (xp >= x && distance < bestRight) {
      bestRight = distance;
      found.Right = p;
    }
  }
  return found;
}

// The part of the segment from xb to xc at x, never below 1/10,000.
double SegmentPart(double x, double xb, double xc) {
  // The test for equal ends avoids a division by zero. With xb = 0 and xc = 10, x = 2.5 gives
  // 0.25, while x = 0.0005 gives 0.00005 and is raised to 0.0001.
  double t = xc == xb ? 0.0 : (x - xb) / (xc - xb);
  if (std::fabs(t) <= RasterSegmentFloor) t = RasterSegmentFloor;
  if (std::fabs(xc - xb) <= RasterShortSegment) t = RasterSegmentFloor;
  return t;
}

// Minimum tree over the positions of a boundary list, leaves padded with +infinity.
class BoundaryMinimumTree {
 public:
  explicit BoundaryMinimumTree(const std::array<float, BoundaryRecordCount>& depth) {
    // The 501 records fill leaves 512 to 1012; infinity in the others is not below any value, so a
    // search cannot end on a padded leaf.
    tree_.fill(std::numeric_limits<float>::infinity());
    for (int32_t i = 0; i < BoundaryRecordCount; ++i) tree_[static_cast<std::size_t>(Leaves + i)] = depth[static_cast<std::size_t>(i)];
    for (int32_t node = Leaves - 1; node >= 1; --node) Refresh(node);
  }
  void Set(int32_t position, float value) {
    int32_t node = Leaves + position;
    tree_[static_cast<std::size_t>(node)] = value;
    for (node /= 2; node >= 1; node /= 2) Refresh(node);
  }
  // The first position >= from whose value is below `value`; -1 when there is none.
  int32_t FirstBelow(int32_t from, float value) const { return Find(1, 0, Leaves - 1, from, value); }

 private:
  static constexpr int32_t Leaves = 512;
  void Refresh(int32_t node) {
    const auto n = static_cast<std::size_t>(node);
    tree_[n] = std::min(tree_[2 * n], tree_[2 * n + 1]);
  }
  int32_t Find(int32_t node, int32_t low, int32_t high, int32_t from, float value) const {
    // A subtree is dropped when it ends before from or its minimum is not below value; trying the
    // left half first makes the leaf found the lowest position.
    if (high < from || !(tree_[static_cast<std::size_t>(node)] < value)) return -1;
    if (low == high) return low;
    const int32_t middle = (low + high) / 2;
    const int32_t left = Find(2 * node, low, middle, from, value);
    return left >= 0 ? left : Find(2 * node + 1, middle + 1, high, from, value);
  }
  std::array<float, 2 * Leaves> tree_{};
};

}  // namespace

void ComputeBoundaryDepthsAtX(const TModelRecord& model, double x, BoundaryList& list) {
  for (int32_t r = 0; r < BoundaryRecordCount; ++r) {
    const TLayerRecord& layer = model.Layers[r];
    const int32_t count = PointCount(layer);
    float depth = UnreachedBoundaryDepth;
    if (count >= 1) {
      NeighbourPoints n = FindNeighbourPoints(layer, count, x);
      // Point 1 stands in for a missing side. When all points lie beyond x, the test of xb and xc
      // below fails and the record stays unreached.
      if (n.Left == 0) n.Left = 1;
      if (n.Right == 0) n.Right = 1;
      const TLayerPoint& b = layer.Points[n.Left];
      const TLayerPoint& c = layer.Points[n.Right];
      const double xb = b.X;
      const double xc = c.X;
      if (xb <= x && x <= xc) {
        const double zb = b.Z;
        depth = static_cast<float>(zb + SegmentPart(x, xb, xc) * (static_cast<double>(c.Z) - zb));
        // Comparisons with a NaN are false, which would break the order the sort and its tree rely
        // on.
        if (std::isnan(depth)) depth = UnreachedBoundaryDepth;
      }
    }
    list.Depth[static_cast<std::size_t>(r)] = depth;
    list.Record[static_cast<std::size_t>(r)] = static_cast<int16_t>(r);
  }
  SortBoundaryDepths(list);
}

void SortBoundaryDepths(BoundaryList& list) {
  BoundaryMinimumTree tree(list.Depth);
  // Depths 5, 3, 4, 1 become 1, 5, 4, 3 in the first pass: 3 replaces 5, which moves to position
  // 1, then 1 replaces 3, which moves to position 3.
  for (int32_t i = 0; i + 1 < BoundaryRecordCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    float current = list.Depth[at];
    int16_t currentRecord = list.Record[at];
    // The pass keeps the smallest value met so far at i and leaves the one it replaces where
    // the smaller one stood.
    for (int32_t q = tree.FirstBelow(i + 1, current); q >= 0; q = tree.FirstBelow(q + 1, current)) {
      const auto qq = static_cast<std::size_t>(q);
      const float smaller = list.Depth[qq];
      const int16_t smallerRecord = list.Record[qq];
      list.Depth[qq] = current;
      list.Record[qq] = currentRecord;
      tree.Set(q, current);
      current = smaller;
      currentRecord = smallerRecord;
    }
    list.Depth[at] = current;
    list.Record[at] = currentRecord;
    tree.Set(i, current);
  }
}

void CheckRasterParameterValue(int32_t j, float& value, int32_t modelType, bool zeroDefaults,
                               RasterParameterWarnings& warnings) {
  if (j == 3 && modelType < 5 && value >= 100) {
    value = 99.9999F;
    warnings.SigmaCapped = true;
  }
  // The negated test also catches NaN, which a plain value < 1e-8F would let through.
  if (!(value >= 1e-8F)) {
    if (j == 1) warnings.DefaultsAssumed = true;
    static constexpr float ElectromagneticDefaults[] = {1, 1, 0};
    static constexpr float RadarVelocityDefaults[] = {0.1F, 0, 0};
    static constexpr float SeismicDefaults[] = {1000, 500, 1};
    const float* defaults = modelType < 5 ? ElectromagneticDefaults
                            : modelType < 10 ? RadarVelocityDefaults
                                             : SeismicDefaults;
    value = zeroDefaults ? 0.0F : defaults[j - 1];
  }
}

void InterpolateBoundaryParameter(const TLayerRecord& layer, int32_t j, double x, int32_t modelType, bool zeroDefaults,
                                  RasterParameterWarnings& warnings, float& value, float& gradient) {
  const int32_t count = PointCount(layer);
  const NeighbourPoints n = FindNeighbourPoints(layer, count, x);
  // With both sides or none found the code goes on to interpolate; with none, b and c are both
  // point 1 and its checked value results.
  if ((n.Left != 0) != (n.Right != 0)) {
    const TLayerPoint& only = layer.Points[n.Left != 0 ? n.Left : n.Right];
    value = only.Par[j];
    gradient = only.Grad[j];
    CheckRasterParameterValue(j, value, modelType, zeroDefaults, warnings);
    return;
  }
  const TLayerPoint& b = layer.Points[n.Left != 0 ? n.Left : 1];
  const TLayerPoint& c = layer.Points[n.Right != 0 ? n.Right : 1];
  const auto t = static_cast<float>(SegmentPart(x, b.X, c.X));
  float pc = c.Par[j];
  float pb = b.Par[j];
  // Both ends are checked before the interpolation, so a default takes part in it: for parameter 1
  // of a seismic type, 0 on the left and 2000 on the right give 1000 + 0.5 * (2000 - 1000) = 1500
  // halfway.
  CheckRasterParameterValue(j, pc, modelType, zeroDefaults, warnings);
  CheckRasterParameterValue(j, pb, modelType, zeroDefaults, warnings);
  value = pb + t * (pc - pb);
  const float gb = b.Grad[j];
  const float gc = c.Grad[j];
  gradient = gb + t * (gc - gb);
}

}  // namespace modelling
