#pragma once
// The amplitude measurements of the cut-normalise table: the mean magnitude curve of a box of
// the block, the factor and curve of an entry against the whole block, and the reset.
#include <cstdint>
#include <vector>

#include "signal/SingleArrays.h"
#include "threed/ThreeDState.h"

namespace threed {

struct MeanCurveBox {
  int32_t XFirst = 1;
  int32_t XLast = 0;
  int32_t YFirst = 1;
  int32_t YLast = 0;
  int32_t ZFirst = 1;
  int32_t ZLast = 0;
};

// The mean magnitude over the box's columns at each of its samples into curve[1..n] (the box
// clipped to the block, the whole trace in mode 1), and the mean of those n values (0 for an
// empty box). In mode 1 the curve is then median-smoothed over w = Round(smoothRange /
// timeIncrement) + 1 samples (1..2048), that is over the offsets -(w div 2)..w div 2.
double CalcMeanCurve3D(const processing::T3DSmallIntArray& data, std::vector<float>& curve, MeanCurveBox box,
                       int32_t mode, float smoothRange, float timeIncrement);

// The median width in samples of a smoothing range.
int32_t MeanCurveSmoothingWidth(float smoothRange, float timeIncrement);

// "generate" for entry 1..NormaliseZoneCount: the whole block's curve over the entry's z range
// into entry 0 (mean A), the entry's box into its own curve (mean B), and the entry's factor
// A / B when B > 0.
void GenerateNormaliseEntry(CutNormaliseState& zones, int32_t entry, const processing::T3DSmallIntArray& data,
                            float timeIncrement);

// "reset": mode 0, every entry an empty box over the samples 1..nz with factor 1, the curves
// cleared at 0..nz; the smoothing ranges stay.
void ResetNormaliseTable(CutNormaliseState& zones, int32_t nz);

}  // namespace threed
