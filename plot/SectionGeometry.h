#pragma once
// The arithmetic of a section plot in a display slot: snapping times to the sample grid, the
// trace and sample decimation steps of a region, and the bitmap columns of traces.
#include <cstdint>

#include "platform/Picture.h"

namespace plot {

// Decimation of one drawing pass: every TS-th trace gets a point column, every PS-th sample a
// point cell and every WS-th sample a wiggle point.
struct SectionSteps {
  int32_t TS = 1;
  int32_t PS = 1;
  int32_t WS = 1;
  friend bool operator==(const SectionSteps&, const SectionSteps&) = default;
};

// Steps for `traces` traces and `samples` samples drawn into a region of regionWidth x
// regionHeight pixels (distance along the width, or along the height when rotated). TS is
// only raised without pixel mode; WS follows PS unless every data point is to be shown.
SectionSteps ComputeSectionSteps(int32_t traces, int32_t samples, int32_t regionWidth, int32_t regionHeight,
                                 bool rotated, bool pixelsPerTrace, bool showAllDataPoints);

// A time moved onto the sample grid of step dt: k = Round(t / dt), one less for negative t,
// gives k * dt (so -2.6 dt becomes -4 dt and -2.4 dt becomes -3 dt). Unchanged for dt <= 0.
double SnapTimeToSampleGrid(double time, float dt);

// 1-based sample at a time: Round((time - StartTime) / TimeIncrement) + 1.
int32_t SampleNumberAtTime(double time);

// Distance of trace i from the header globals: ProfileStart + (i - 1) * TraceIncrement.
double TraceDistance(int32_t trace);

// Bitmap column of a distance in point mode (truncated) and in wiggle mode (rounded, halves to
// even); far-off values are held at +-2^30.
int32_t PointColumnOf(double distance, double shownXMin, float xPerPixel);
int32_t WiggleColumnOf(double distance, double shownXMin, float xPerPixel);

// The plot mode of the header globals is "Pointmode".
bool IsPointModePlot();
// Fills the picture with the section background: white in point mode, else BackgroundColor.
void FillSectionBackground(platform::Picture& picture);

}  // namespace plot
