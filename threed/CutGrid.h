#pragma once
// The cut being drawn by the 3D window: the points of one x-cut, y-cut or time slice of a block
// of 3D data, combined over neighbouring cuts, with their statistics and the "shift 3D cuts" and
// "normalize 3D cuts" corrections.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "signal/SingleArrays.h"
#include "threed/CutGeometry.h"
#include "threed/SliceSlabCache.h"
#include "threed/ThreeDState.h"

namespace threed {

// Points (k, v), k = 1..PointsX along the image x axis and v = 1..PointsY along its y axis. The
// grid holds the cut shown and no more.
class CutGrid {
 public:
  // PointsX x PointsY points: all 0 when the size changes, as they were when it stays.
  void Resize(int32_t pointsX, int32_t pointsY);
  int32_t PointsX() const { return pointsX_; }
  int32_t PointsY() const { return pointsY_; }
  int32_t& operator()(int32_t k, int32_t v) {
    range_.reset();
    return values_[Offset(k, v)];
  }
  int32_t operator()(int32_t k, int32_t v) const { return values_[Offset(k, v)]; }
  // Point k's values 1..PointsY, at [1..].
  const int32_t* Column(int32_t k) const { return values_.data() + Offset(k, 0); }
  // The least and the largest value of the points, where known: ExtractCut tells them, and any
  // writing access to a point forgets them.
  struct ValueRange {
    int32_t Min = 0;
    int32_t Max = 0;
  };
  std::optional<ValueRange> KnownValueRange() const { return range_; }
  void SetKnownValueRange(ValueRange range) { range_ = range; }

 private:
  size_t Offset(int32_t k, int32_t v) const {
    return static_cast<size_t>(k) * columnStride_ + static_cast<size_t>(v);
  }
  std::vector<int32_t> values_;
  int32_t pointsX_ = 0;
  int32_t pointsY_ = 0;
  // Values from one column to the next: an odd number of cache lines, so that the same points
  // of neighbouring columns, which the picture reads side by side, do not compete for one set
  // of the processor's cache.
  size_t columnStride_ = 0;
  std::optional<ValueRange> range_;
};

// How the cuts around the one shown are combined: the cuts cut - smoothing div 2 ..
// cut + smoothing div 2 that lie in 1..CutCount.
struct CutSmoothing {
  CutDirection Direction = CutDirection::XCuts;
  int32_t Cut = 1;
  int32_t Smoothing = 1;
  int32_t CutCount = 0;
  // Slices: the value of largest magnitude wins (the earlier cut on ties), nothing is divided.
  bool UseMaxValue = false;
};

// The mean magnitude and the extremes of every point of a grid.
struct CutStatistics {
  double MeanAbs = 0;
  double Min = 0;
  double Max = 0;
};

// The combined cut of `data` ([x][y][sample] from 1) into every point of the grid: their mean,
// truncated toward zero; points outside the block are 0. Slices come from the slab cache where
// one is given and their samples fit a slab; the grid is the same either way. Returns the
// grid's statistics, as StatisticsOf gives them.
CutStatistics ExtractCut(const processing::T3DSmallIntArray& data, const CutSmoothing& smoothing, CutGrid& grid,
                         SliceSlabCache* slabs = nullptr);

// ExtractCut begun on the worker threads while the calling thread goes on with other work:
// Finish (or the end of the extraction) takes the parts not begun yet on the calling thread,
// waits for the rest and gives the statistics. Until then the grid, the block and the slab
// cache are not to be touched.
class CutExtraction {
 public:
  CutExtraction(const processing::T3DSmallIntArray& data, const CutSmoothing& smoothing, CutGrid& grid,
                SliceSlabCache* slabs = nullptr);
  ~CutExtraction();
  CutExtraction(const CutExtraction&) = delete;
  CutExtraction& operator=(const CutExtraction&) = delete;
  CutStatistics Finish();

  // The reading under way.
  class Work {
   public:
    virtual ~Work() = default;
    virtual CutStatistics Finish() = 0;
  };

 private:
  std::unique_ptr<Work> work_;
};

// The value at point (k, v) as ExtractCut gives it, the mean taken without truncation; 0 for a
// point outside the grid's range of pointsX x pointsY.
float SmoothedCutValue(const processing::T3DSmallIntArray& data, const CutSmoothing& smoothing, int32_t pointsX,
                       int32_t pointsY, int32_t k, int32_t v);

CutStatistics StatisticsOf(const CutGrid& grid);

// The shift of a cut's measured lines along them by the entries of the cut-shift table.
struct CutShiftRequest {
  CutDirection Direction = CutDirection::XCuts;
  int32_t Cut = 1;  // the cut's number, the line's for x- and y-cuts
  bool ProfileDirectionX = false;
  bool ProfileDirectionY = false;
  bool ProfileConstantX = false;
  bool ProfileConstantY = false;
  double TraceIncrement = 0;
};

// The points line `line` moves by: Round(Shift / traceIncrement) of the first entry that holds
// it (every line of its range, or every second one from its first); 0 when none does or the
// increment is 0.
int32_t LineShiftPoints(const CutShiftState& shifts, int32_t line, double traceIncrement);

// Moves the lines the cut holds whole (slices; y-cuts of lines along x; x-cuts of lines along
// y) toward higher point numbers by their shift; points moved in from outside become 0.
void ShiftCutLines(const CutShiftState& shifts, const CutShiftRequest& request, CutGrid& grid);

// The first zone of 1..NormaliseZoneCount whose x and y ranges hold map point (x, y), 0 for none.
int32_t NormaliseZoneOf(const CutNormaliseState& zones, int32_t x, int32_t y);

// The factor of `zone` at `sample`: its constant factor (mode 0), or the reference curve over the
// zone's curve (mode 1), 1 where the zone's curve is not above 0 or missing; 1 for zone 0.
double NormaliseZoneFactor(const CutNormaliseState& zones, int32_t zone, int32_t sample);

// The samples of the trace at map point (x, y) (samples[0] is sample 1) multiplied by the factor
// of its zone, the constant one for the whole trace in mode 0, each sample's in mode 1.
void NormaliseTraceSamples(const CutNormaliseState& zones, int32_t x, int32_t y, std::span<float> samples);

// Multiplies the points of a zone of the normalise zones by the zone's factor (mode 0) or by the
// reference curve over the zone's curve at the sample (mode 1), rounded; the x and y numbers
// of a point are (cut, k) for x-cuts, (k, cut) for y-cuts and (k, v) for slices.
void NormaliseCut(const CutNormaliseState& zones, CutDirection direction, int32_t cut, CutGrid& grid);

}  // namespace threed
