/*
 * Measures mean magnitudes in boxes of the 3D block and derives the entries of the normalise table
 * from them. GenerateNormaliseEntry runs CalcMeanCurve3D twice, over the whole map into entry 0
 * and over the entry's own box into that entry, and the ratio of the two means becomes the factor.
 * The mode held in the table decides whether the curves cover a z range or the whole, smoothed
 * trace.
 */
#include "threed/CutNormaliseCurves.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "shell/numeric/NumericRoutines.h"
#include "signal/TraceFilters.h"

namespace threed {
namespace {

constexpr int32_t kLargestSmoothingWidth = 2048;

}  // namespace

// A range of 10 at increment 2 gives 5 + 1 = 6 samples. Clamping is done on the double, before the
// cast, so that a huge quotient cannot overflow the integer.
int32_t MeanCurveSmoothingWidth(float smoothRange, float timeIncrement) {
  if (timeIncrement <= 0) return 1;
  const double w = std::nearbyint(static_cast<double>(smoothRange) / timeIncrement) + 1;
  return static_cast<int32_t>(std::clamp(w, 1.0, double{kLargestSmoothingWidth}));
}

double CalcMeanCurve3D(const processing::T3DSmallIntArray& data, std::vector<float>& curve, MeanCurveBox box,
                       int32_t mode, float smoothRange, float timeIncrement) {
  const int32_t nx = data.Size1() - 1;
  const int32_t ny = data.Size2() - 1;
  const int32_t nz = data.Size3() - 1;
  // With the whole trace taken, the index in the curve equals the sample number; otherwise
  // curve[1] belongs to sample ZFirst.
  if (mode == NormaliseTimeCurve) {
    box.ZFirst = 1;
    box.ZLast = nz;
  }
  box.XFirst = std::max(1, box.XFirst);
  box.YFirst = std::max(1, box.YFirst);
  box.ZFirst = std::max(1, box.ZFirst);
  box.XLast = std::min(nx, box.XLast);
  box.YLast = std::min(ny, box.YLast);
  box.ZLast = std::min(nz, box.ZLast);
  const int32_t n = std::max(0, box.ZLast - box.ZFirst + 1);
  // The curve only grows, so values beyond n may be left from an earlier, longer measurement.
  if (curve.size() < static_cast<size_t>(n) + 1) curve.resize(static_cast<size_t>(n) + 1);
  std::fill_n(curve.begin() + 1, n, 0.0F);
  int64_t columns = 0;
  for (int32_t x = box.XFirst; x <= box.XLast; ++x) {
    for (int32_t y = box.YFirst; y <= box.YLast; ++y) {
      for (int32_t z = box.ZFirst; z <= box.ZLast; ++z) curve[static_cast<size_t>(z - box.ZFirst + 1)] += std::abs(data(x, y, z));
      ++columns;
    }
  }
  // An empty box leaves zeros in the curve and must return here, before the divisions by columns
  // and n.
  if (columns == 0 || n == 0) return 0;
  double sum = 0;
  for (int32_t i = 1; i <= n; ++i) {
    curve[static_cast<size_t>(i)] /= static_cast<float>(columns);
    sum += curve[static_cast<size_t>(i)];
  }
  // The sum is complete by now, so the returned mean is that of the unsmoothed curve.
  if (mode == NormaliseTimeCurve) {
    const int32_t half = MeanCurveSmoothingWidth(smoothRange, timeIncrement) / 2;
    const auto source = std::make_unique<processing::FilterArray>();
    const auto smoothed = std::make_unique<processing::FilterArray>();
    std::copy_n(curve.begin() + 1, std::min<size_t>(n, source->size() - 1), source->begin() + 1);
    int32_t first = -half;
    int32_t last = half;
    processing::MedianFilterTrace(*source, *smoothed, n, first, last, 0);
    std::copy_n(smoothed->begin() + 1, n, curve.begin() + 1);
  }
  return sum / n;
}

// Entry 0 is refused because it holds the reference, whose curve each call overwrites. Means of
// 300 for the block and 150 for the box give factor 2, which lifts the box to the level of the
// block; when the box's mean is 0 the former factor stays.
void GenerateNormaliseEntry(CutNormaliseState& zones, int32_t entry, const processing::T3DSmallIntArray& data,
                            float timeIncrement) {
  if (entry < 1 || entry > NormaliseZoneCount) return;
  NormaliseZone& e = zones.NormaliseZones[static_cast<size_t>(entry)];
  NormaliseZone& reference = zones.NormaliseZones[0];
  const int32_t mode = zones.NormaliseMode;
  const double a = CalcMeanCurve3D(data, reference.Curve, {1, data.Size1() - 1, 1, data.Size2() - 1, e.ZFrom, e.ZTo},
                                   mode, e.SmoothRange, timeIncrement);
  const double b =
      CalcMeanCurve3D(data, e.Curve, {e.XFrom, e.XTo, e.YFrom, e.YTo, e.ZFrom, e.ZTo}, mode, e.SmoothRange, timeIncrement);
  if (b > 0) e.Factor = static_cast<float>(a / b);
}

void ResetNormaliseTable(CutNormaliseState& zones, int32_t nz) {
  zones.NormaliseMode = NormaliseConstantFactor;
  for (NormaliseZone& z : zones.NormaliseZones) {
    // Map numbers start at 1, so a range ending at 0 holds no column.
    z.XFrom = z.XTo = z.YFrom = z.YTo = 0;
    z.ZFrom = 1;
    z.ZTo = nz;
    z.Factor = 1;
    std::fill(z.Curve.begin(), z.Curve.begin() + std::min<size_t>(z.Curve.size(), static_cast<size_t>(nz) + 1), 0.0F);
  }
}

}  // namespace threed
