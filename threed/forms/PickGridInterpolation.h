#pragma once
// "interpolate to 3D": the actual picks replaced by one pick per grid column, estimated from the
// nearest picks, for all picks at once or code after code.
#include <cstdint>
#include <functional>
#include <span>

#include "pickfiles/PickRecord.h"
#include "threed/PickInterpolation3D.h"

namespace threed {

struct PickInterpolationChoice {
  int32_t NthPick = 1;  // "n. pick": every n-th pick of the list is a support point
  PickKernel Kernel = PickKernel::Gauss;
  int32_t Smoothing = 1;  // "weak", "middle", "strong"
  bool RestrictToPickArea = false;
  bool UsePickCode = false;
};

struct PickInterpolationGrid {
  double OriginX = 0, OriginY = 0;
  double IncrementX = 1, IncrementY = 1;
  int32_t CountX = 0, CountY = 0;
};

// The smallest and largest code of the picks (10000 and 0 without picks).
void GetPickCodeRange(std::span<const picks::LineGraphValueRecord> picks, int32_t& lowest, int32_t& highest);
int32_t CountSourcePicksWithCode(std::span<const picks::LineGraphValueRecord> picks, int32_t code);

// Called with the count of picks made so far at every tenth pick, and the whole grid's count of
// picks over all codes.
using PickInterpolationProgress = std::function<void(int32_t made, int64_t total)>;

// The grid picks of `code` (of every pick without "use pick code") from the source picks,
// appended to entries 1..count of `picks`, which `first` empties first. A code without support
// points adds nothing.
void InterpolatePicksToGrid(std::span<const picks::LineGraphValueRecord> source, bool first, int32_t code,
                            int32_t codeCount, const PickInterpolationChoice& choice,
                            const PickInterpolationGrid& grid, picks::TotalLineGraphRecord& picks, int32_t& count,
                            const PickInterpolationProgress& progress);

// The whole run on entries 1..count of `picks`: with "use pick code" every code from the lowest
// to the highest in turn, else all picks with `actualCode`.
void InterpolatePickSetOntoGrid(picks::TotalLineGraphRecord& picks, int32_t& count, int32_t actualCode,
                                const PickInterpolationChoice& choice, const PickInterpolationGrid& grid,
                                const PickInterpolationProgress& progress);

}  // namespace threed
