#pragma once
// The traces of a yo-yo section: which input traces it takes and how one output trace is
// composed of the two wavefields.
#include <cstdint>
#include <vector>

#include "signal/TraceFilters.h"

namespace processing {

struct YoYoPositions {
  double ShotX = 0;
  double ShotY = 0;
  double RecX = 0;
  double RecY = 0;
};

// The traces (numbers from 1) whose mean of shot y and receiver y lies within `bin` of the
// midpoint, edge included; a trace with the shot y of the one selected before it is left out.
std::vector<int32_t> SelectYoYoTraces(const std::vector<YoYoPositions>& positions, float midpoint, float bin);

// One output trace of m = 2n - shift samples (from index 1) from the up trace `a` and the down
// trace `b` of n samples each: `a` reversed in time above sample n - shift / 2 and `b` below it,
// the slant times reduced by the shift; a sample left 0 becomes the mean of its neighbours.
void ComposeYoYoTrace(const FilterArray& a, const FilterArray& b, int32_t n, int32_t shift, int32_t m,
                      FilterArray& out);

}  // namespace processing
