#pragma once
// The pieces of the time slices from parallel 2D lines that work on one trace or one raster
// cell: where a trace lies, which samples a slice window takes of it, the value it condenses to,
// how it joins its cell, and the interpolation weights of the neighbourhood of a cell. The 3D
// window's generation of 3D-files from 2D lines uses TraceXYCoordinates and InterpolationWeight
// as well.
#include <cstdint>
#include <string>

namespace threed {

// The largest number of raster points in either direction.
inline constexpr int32_t MaxSliceRasterPoints = 65500;

// Raster points over start..end at `increment`: |nearest((end - start) / increment)| + 1, as a
// real so that a huge range can be refused before it is counted in an integer.
double SliceRasterPoints(double start, double end, float increment);

// The offsets (in raster cells) of the interpolation neighbourhood of a full width of
// `interpolation` distance units: w := nearest(interpolation / increment), Low := (-w) div 2,
// High := w div 2. A negative width gives Low > High, an empty neighbourhood.
struct SliceOffsetRange {
  int32_t Low = 0;
  int32_t High = 0;
};
SliceOffsetRange SliceHalfWidths(float interpolation, float increment);

// The weight of a raster cell dx, dy cells away: 1 / d with d the distance in cells, or with
// TimeSliceParameters.Weighting 1 ("square weight") 1 / d^2; d below 1 counts as 1, so the cell
// itself and its four direct neighbours weigh 1.
float InterpolationWeight(int32_t dx, int32_t dy);

// Position of trace `traceIndex` (from 0) of the current profile whose trace header was read
// last, by TimeSliceParameters.Sorting: along the header's profile line from the start of the
// axes named `direction` and `constant` in steps of TraceIncrement, or the receiver, the midpoint
// between shot and receiver, or the CMP x/y of the trace header.
void TraceXYCoordinates(int32_t traceIndex, const std::string& direction, const std::string& constant, double& x,
                        double& y);

// Samples first..last (from 1) of a trace that a slice window begin..end takes: rounded to the
// sample grid and clamped to 1..sampleCount, so a window wholly after the trace takes its last
// sample alone.
struct SliceSampleWindow {
  int32_t First = 1;
  int32_t Last = 1;
};
SliceSampleWindow SliceSamplesOf(double begin, double end, double startTime, float timeIncrement,
                                 int32_t sampleCount);

// The value of samples[first..last] (1-based array) by `summing`: the mean of the absolute
// samples (SumAbsAmplitude and any unknown code), the largest absolute sample (from 0), the mean
// of the samples, or the first sample alone (NoSumming). Sums run in single precision.
float CondensedTraceValue(const float* samples, SliceSampleWindow window, int32_t summing);

// A trace value joining its raster cell: an empty cell (exactly 0) takes it, a filled one becomes
// the mean of its value and the new one, so later traces weigh more.
inline void AddTraceToCell(float& cell, float value) { cell = cell == 0 ? value : (cell + value) / 2; }

}  // namespace threed
