#include "threed/CutGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>

#include "platform/ParallelParts.h"
#include "shell/numeric/NumericRoutines.h"

namespace threed {
namespace {

// How many points ahead the walk over a slice fetches its samples.
constexpr int32_t kSlicePrefetchPoints = 32;
// The fewest image columns of a cut worth a part of their own.
constexpr int32_t kPointsPerPart = 32;
// Parts per thread: threads take parts as they come free, so a thread slowed by other work on
// the machine holds the rest up for a small part only.
constexpr int kPartsPerThread = 4;

// The cuts combined for the one shown, inside 1..CutCount.
struct CutRange {
  int32_t First = 1;
  int32_t Last = 0;
  int32_t Count() const { return std::max(0, Last - First + 1); }
};

CutRange CombinedCuts(const CutSmoothing& s) {
  const int32_t h = s.Smoothing / 2;
  return {std::max(1, s.Cut - h), std::min(s.CutCount, s.Cut + h)};
}

// The largest cut number, x and y point of `data` along the scroll and image axes.
struct BlockReach {
  int32_t Cuts = 0;
  int32_t PointsX = 0;
  int32_t PointsY = 0;
};

BlockReach ReachOf(const processing::T3DSmallIntArray& data, CutDirection direction) {
  const int32_t n1 = std::max(0, data.Size1() - 1);
  const int32_t n2 = std::max(0, data.Size2() - 1);
  const int32_t n3 = std::max(0, data.Size3() - 1);
  switch (direction) {
    case CutDirection::XCuts:
      return {n1, n2, n3};
    case CutDirection::YCuts:
      return {n2, n1, n3};
    case CutDirection::Slices:
      break;
  }
  return {n3, n1, n2};
}

// The value of point (k, v) of cut `cut`.
int32_t ValueAt(const processing::T3DSmallIntArray& data, CutDirection direction, int32_t cut, int32_t k, int32_t v) {
  switch (direction) {
    case CutDirection::XCuts:
      return data(cut, k, v);
    case CutDirection::YCuts:
      return data(k, cut, v);
    case CutDirection::Slices:
      break;
  }
  return data(k, v, cut);
}

// The statistics of some columns of a grid: integer sums, so that parts add up to the same mean
// however they are spread.
struct StatisticsPart {
  int64_t SumAbs = 0;
  int32_t Min = std::numeric_limits<int32_t>::max();
  int32_t Max = std::numeric_limits<int32_t>::min();

  void AddColumn(const int32_t* column, int32_t rows) {
    // Sums in locals, which the column cannot overlap, run in vector registers.
    int64_t sumAbs = 0;
    int32_t min = Min;
    int32_t max = Max;
    for (int32_t v = 1; v <= rows; ++v) {
      const int32_t value = column[v];
      sumAbs += std::abs(int64_t{value});
      min = std::min(min, value);
      max = std::max(max, value);
    }
    SumAbs += sumAbs;
    Min = min;
    Max = max;
  }
};

// The statistics of columns x rows points from those of their parts.
CutStatistics CombinedStatistics(const std::vector<StatisticsPart>& parts, int32_t columns, int32_t rows) {
  CutStatistics stats;
  if (columns <= 0 || rows <= 0) return stats;
  StatisticsPart all;
  for (const StatisticsPart& part : parts) {
    all.SumAbs += part.SumAbs;
    all.Min = std::min(all.Min, part.Min);
    all.Max = std::max(all.Max, part.Max);
  }
  stats.Min = all.Min;
  stats.Max = all.Max;
  stats.MeanAbs = static_cast<double>(all.SumAbs) / columns / rows;
  return stats;
}

// The sums row[1..points] over `count` cuts as their means, truncated toward zero.
void DivideByCount(int32_t* row, int32_t points, int32_t count) {
  if (count <= 1) return;
  // The quotient of two integers never rounds onto the next integer in double precision, so its
  // truncation is the integer division's; unlike that it runs in vector registers.
  const double cutCount = count;
  for (int32_t v = 1; v <= points; ++v) row[v] = static_cast<int32_t>(static_cast<double>(row[v]) / cutCount);
}

// row[1..points] := the combination of the values[1..points] of the cuts in `cuts`, values of
// cut c at columnOf(c): their mean, truncated toward zero, or the value of largest magnitude (the
// earlier cut on ties).
template <class ColumnOf>
void CombineCuts(const ColumnOf& columnOf, CutRange cuts, bool useMaxValue, int32_t points, int32_t* row) {
  const int16_t* firstCut = columnOf(cuts.First);
  for (int32_t v = 1; v <= points; ++v) row[v] = firstCut[v];
  for (int32_t c = cuts.First + 1; c <= cuts.Last; ++c) {
    const int16_t* values = columnOf(c);
    if (useMaxValue) {
      for (int32_t v = 1; v <= points; ++v) row[v] = std::abs(row[v]) < std::abs(values[v]) ? values[v] : row[v];
    } else {
      for (int32_t v = 1; v <= points; ++v) row[v] += values[v];
    }
  }
  if (!useMaxValue) DivideByCount(row, points, cuts.Count());
}

int32_t RoundedProduct(int32_t value, double factor) {
  const double product = std::nearbyint(static_cast<double>(value) * factor);
  return static_cast<int32_t>(std::clamp(product, double{std::numeric_limits<int32_t>::min()},
                                         double{std::numeric_limits<int32_t>::max()}));
}

// Moves the values at(1..n) by m places toward higher numbers; places moved in from outside
// become 0.
template <class At>
void MoveLine(int32_t n, int32_t m, At at) {
  if (m == 0) return;
  if (m >= 1) {
    for (int32_t i = n; i >= 1; --i) at(i) = i - m < 1 ? 0 : at(i - m);
  } else {
    for (int32_t i = 1; i <= n; ++i) at(i) = i - m > n ? 0 : at(i - m);
  }
}

}  // namespace

void CutGrid::Resize(int32_t pointsX, int32_t pointsY) {
  pointsX = std::max(0, pointsX);
  pointsY = std::max(0, pointsY);
  if (pointsX == pointsX_ && pointsY == pointsY_ && !values_.empty()) return;
  pointsX_ = pointsX;
  pointsY_ = pointsY;
  constexpr size_t kValuesPerCacheLine = 64 / sizeof(int32_t);
  size_t lines = (static_cast<size_t>(pointsY_) + kValuesPerCacheLine) / kValuesPerCacheLine;
  if (lines % 2 == 0) ++lines;
  columnStride_ = lines * kValuesPerCacheLine;
  const size_t size = static_cast<size_t>(pointsX_ + 1) * columnStride_;
  values_.assign(size, 0);
  range_.reset();
  // A large cut shown once does not stay resident after the view moves to smaller ones.
  if (values_.capacity() > 2 * size + 4096) values_.shrink_to_fit();
}

namespace {

// The extraction's reading of the block and its parts: each part sets whole image columns of
// its own, those outside the block to 0, and takes their statistics while they are at hand; the
// block is only read.
class ExtractionWork final : public CutExtraction::Work {
 public:
  ExtractionWork(const processing::T3DSmallIntArray& data, const CutSmoothing& smoothing, CutGrid& grid,
                 SliceSlabCache* slabs)
      : s(smoothing), grid(grid), block(data.Data()), stride1(data.Stride1()), stride2(data.Stride2()) {
    const BlockReach reach = ReachOf(data, s.Direction);
    cuts = CombinedCuts(s);
    cuts.Last = std::min(cuts.Last, reach.Cuts);
    const int32_t count = cuts.Count();
    pointsX = count > 0 ? std::min(grid.PointsX(), reach.PointsX) : 0;
    pointsY = std::min(grid.PointsY(), reach.PointsY);
    if (s.Direction == CutDirection::Slices && slabs != nullptr && count > 0) {
      slab = slabs->SlabFor(data, cuts.First, cuts.Last);
    }
    columns = grid.PointsX();
    const int parts = std::clamp(columns / kPointsPerPart, 1, kPartsPerThread * platform::ParallelWidth());
    statistics.resize(static_cast<size_t>(parts));
    run.emplace(parts, [this](int part) { FillPart(part); });
  }

  CutStatistics Finish() override {
    run->Finish();
    const CutStatistics stats = CombinedStatistics(statistics, columns, grid.PointsY());
    if (columns > 0 && grid.PointsY() > 0) {
      grid.SetKnownValueRange({static_cast<int32_t>(stats.Min), static_cast<int32_t>(stats.Max)});
    }
    return stats;
  }

 private:
  // The block is held [x][y][sample]: the loops follow its memory, samples innermost.
  void SlicePoints(int32_t k, int32_t* row) const {
    const int32_t count = cuts.Count();
    for (int32_t v = 1; v <= pointsY; ++v) {
      const int16_t* samples = block + k * stride1 + v * stride2;
      // The points of a slice lie a sample column apart: the walk fetches ahead, as the
      // processor's own prefetching stops at every page.
      if (v + kSlicePrefetchPoints <= pointsY) __builtin_prefetch(samples + kSlicePrefetchPoints * stride2 + cuts.First);
      int32_t point = 0;
      for (int32_t c = cuts.First; c <= cuts.Last; ++c) {
        const int32_t value = samples[c];
        if (!s.UseMaxValue) {
          point += value;
        } else if (std::abs(point) < std::abs(value)) {
          point = value;
        }
      }
      row[v] = count > 1 && !s.UseMaxValue ? point / count : point;
    }
  }

  // Cuts: a point's values lie side by side along the image's y axis.
  void CutPoints(int32_t k, int32_t* row) const {
    const bool xCuts = s.Direction == CutDirection::XCuts;
    const auto cutColumn = [&](int32_t c) {
      return block + (xCuts ? c * stride1 + k * stride2 : k * stride1 + c * stride2);
    };
    CombineCuts(cutColumn, cuts, false, pointsY, row);
  }

  // Slices from their slab: point v of line k at plane[k * stride + v].
  void SlabPoints(int32_t k, int32_t* row) const {
    const auto slabColumn = [&](int32_t c) { return slab->Plane(c) + k * slab->PlaneStride(); };
    CombineCuts(slabColumn, cuts, s.UseMaxValue, pointsY, row);
  }

  void FillPart(int part) {
    const auto parts = static_cast<int64_t>(statistics.size());
    const int32_t first = 1 + static_cast<int32_t>(static_cast<int64_t>(columns) * part / parts);
    const int32_t last = static_cast<int32_t>(static_cast<int64_t>(columns) * (part + 1) / parts);
    StatisticsPart& partStatistics = statistics[static_cast<size_t>(part)];
    for (int32_t k = first; k <= last; ++k) {
      int32_t* row = &grid(k, 0);
      if (k > pointsX) {
        std::fill_n(row, grid.PointsY() + 1, 0);
        partStatistics.AddColumn(row, grid.PointsY());
        continue;
      }
      row[0] = 0;
      std::fill(row + pointsY + 1, row + grid.PointsY() + 1, 0);
      if (slab != nullptr) {
        SlabPoints(k, row);
      } else if (s.Direction == CutDirection::Slices) {
        SlicePoints(k, row);
      } else {
        CutPoints(k, row);
      }
      partStatistics.AddColumn(row, grid.PointsY());
    }
  }

  const CutSmoothing s;
  CutGrid& grid;
  const int16_t* const block;
  const int64_t stride1;
  const int64_t stride2;
  CutRange cuts;
  int32_t pointsX = 0;
  int32_t pointsY = 0;
  const SliceSlabCache* slab = nullptr;
  int32_t columns = 0;
  std::vector<StatisticsPart> statistics;
  // Last, so that its parts are done before what they use goes.
  std::optional<platform::ParallelPartsRun> run;
};

}  // namespace

CutExtraction::CutExtraction(const processing::T3DSmallIntArray& data, const CutSmoothing& smoothing, CutGrid& grid,
                             SliceSlabCache* slabs)
    : work_(std::make_unique<ExtractionWork>(data, smoothing, grid, slabs)) {}

CutExtraction::~CutExtraction() = default;

CutStatistics CutExtraction::Finish() { return work_->Finish(); }

CutStatistics ExtractCut(const processing::T3DSmallIntArray& data, const CutSmoothing& s, CutGrid& grid,
                         SliceSlabCache* slabs) {
  return CutExtraction(data, s, grid, slabs).Finish();
}

float SmoothedCutValue(const processing::T3DSmallIntArray& data, const CutSmoothing& s, int32_t pointsX,
                       int32_t pointsY, int32_t k, int32_t v) {
  const BlockReach reach = ReachOf(data, s.Direction);
  if (k < 1 || v < 1 || k > std::min(pointsX, reach.PointsX) || v > std::min(pointsY, reach.PointsY)) return 0;
  CutRange cuts = CombinedCuts(s);
  cuts.Last = std::min(cuts.Last, reach.Cuts);
  double sum = 0;
  for (int32_t c = cuts.First; c <= cuts.Last; ++c) sum += ValueAt(data, s.Direction, c, k, v);
  const int32_t count = cuts.Count();
  return static_cast<float>(count >= 2 ? sum / count : sum);
}

CutStatistics StatisticsOf(const CutGrid& grid) {
  const int32_t columns = grid.PointsX();
  const int32_t rows = grid.PointsY();
  if (columns <= 0 || rows <= 0) return {};
  const int parts = std::clamp(columns / kPointsPerPart, 1, kPartsPerThread * platform::ParallelWidth());
  std::vector<StatisticsPart> results(static_cast<size_t>(parts));
  platform::RunParallelParts(parts, [&](int part) {
    const int32_t first = 1 + static_cast<int32_t>(static_cast<int64_t>(columns) * part / parts);
    const int32_t last = static_cast<int32_t>(static_cast<int64_t>(columns) * (part + 1) / parts);
    for (int32_t k = first; k <= last; ++k) results[static_cast<size_t>(part)].AddColumn(grid.Column(k), rows);
  });
  return CombinedStatistics(results, columns, rows);
}

int32_t LineShiftPoints(const CutShiftState& shifts, int32_t line, double traceIncrement) {
  if (traceIncrement == 0) return 0;
  for (int32_t i = 1; i <= CutShiftTableSize; ++i) {
    const CutShiftEntry& e = shifts.CutShiftTable[static_cast<size_t>(i)];
    if (e.FirstEnsemble <= line && line <= e.LastEnsemble &&
        ((line - e.FirstEnsemble) % 2 == 0 || e.EveryEnsemble == 1)) {
      return shell::RoundHalfEven(e.Shift / traceIncrement);
    }
  }
  return 0;
}

void ShiftCutLines(const CutShiftState& shifts, const CutShiftRequest& r, CutGrid& grid) {
  const int32_t nx = grid.PointsX();
  const int32_t ny = grid.PointsY();
  const auto alongX = [&grid, nx](int32_t v, int32_t m) {
    MoveLine(nx, m, [&grid, v](int32_t k) -> int32_t& { return grid(k, v); });
  };
  const bool wholeLine = (r.Direction == CutDirection::YCuts && r.ProfileDirectionX) ||
                         (r.Direction == CutDirection::XCuts && r.ProfileDirectionY);
  if (wholeLine) {
    const int32_t m = LineShiftPoints(shifts, r.Cut, r.TraceIncrement);
    for (int32_t v = 1; v <= ny; ++v) alongX(v, m);
    return;
  }
  if (r.Direction != CutDirection::Slices) return;
  if (r.ProfileDirectionX && r.ProfileConstantY) {
    for (int32_t v = 1; v <= ny; ++v) alongX(v, LineShiftPoints(shifts, v, r.TraceIncrement));
  } else if (r.ProfileDirectionY && r.ProfileConstantX) {
    for (int32_t k = 1; k <= nx; ++k) {
      MoveLine(ny, LineShiftPoints(shifts, k, r.TraceIncrement), [&grid, k](int32_t v) -> int32_t& { return grid(k, v); });
    }
  }
}

int32_t NormaliseZoneOf(const CutNormaliseState& zones, int32_t x, int32_t y) {
  for (int32_t z = 1; z <= NormaliseZoneCount; ++z) {
    const NormaliseZone& zone = zones.NormaliseZones[static_cast<size_t>(z)];
    if (zone.XFrom <= x && x <= zone.XTo && zone.YFrom <= y && y <= zone.YTo) return z;
  }
  return 0;
}

double NormaliseZoneFactor(const CutNormaliseState& zones, int32_t zone, int32_t sample) {
  if (zone == 0) return 1;
  const NormaliseZone& z = zones.NormaliseZones[static_cast<size_t>(zone)];
  if (zones.NormaliseMode == NormaliseConstantFactor) return z.Factor;
  const std::vector<float>& reference = zones.NormaliseZones[0].Curve;
  const auto s = static_cast<size_t>(sample);
  if (sample < 1 || s >= z.Curve.size() || z.Curve[s] <= 0) return 1;
  return s < reference.size() ? static_cast<double>(reference[s]) / z.Curve[s] : 1.0;
}

void NormaliseTraceSamples(const CutNormaliseState& zones, int32_t x, int32_t y, std::span<float> samples) {
  const int32_t zone = NormaliseZoneOf(zones, x, y);
  if (zone == 0) return;
  const bool constant = zones.NormaliseMode == NormaliseConstantFactor;
  const double factor = NormaliseZoneFactor(zones, zone, 0);
  for (size_t i = 0; i < samples.size(); ++i) {
    const double f = constant ? factor : NormaliseZoneFactor(zones, zone, static_cast<int32_t>(i) + 1);
    samples[i] = static_cast<float>(samples[i] * f);
  }
}

void NormaliseCut(const CutNormaliseState& zones, CutDirection direction, int32_t cut, CutGrid& grid) {
  if (zones.NormaliseMode != NormaliseConstantFactor && zones.NormaliseMode != NormaliseTimeCurve) return;
  const bool constant = zones.NormaliseMode == NormaliseConstantFactor;
  for (int32_t k = 1; k <= grid.PointsX(); ++k) {
    // Along an x- or y-cut a row lies in one zone.
    const int32_t rowZone = direction == CutDirection::XCuts   ? NormaliseZoneOf(zones, cut, k)
                            : direction == CutDirection::YCuts ? NormaliseZoneOf(zones, k, cut)
                                                               : 0;
    for (int32_t v = 1; v <= grid.PointsY(); ++v) {
      const bool slice = direction == CutDirection::Slices;
      const int32_t zone = slice ? NormaliseZoneOf(zones, k, v) : rowZone;
      if (zone == 0) continue;
      const int32_t sample = slice ? cut : v;
      const double factor = NormaliseZoneFactor(zones, zone, constant ? 0 : sample);
      grid(k, v) = RoundedProduct(grid(k, v), factor);
    }
  }
}

}  // namespace threed
