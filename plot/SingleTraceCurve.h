#pragma once
// One trace drawn as a curve between two times into a picture: time down the picture (or
// across it), amplitude about the middle (or from one edge with one-sided values).
#include <cstdint>
#include <span>
#include <string>

#include "platform/Picture.h"

namespace plot {

struct SingleTraceCurveRequest {
  float T1 = 0;     // time of sample 1
  float TFrom = 0;  // the time range drawn
  float TTo = 0;
  float Dt = 0;     // sample interval
  int32_t N = 0;    // samples 1..N hold the trace
  int32_t Orientation = 0;  // 0: time down the picture; otherwise across it
  bool OneSided = false;    // values drawn from the left (bottom) edge instead of the middle
  bool ComputeMax = false;  // the largest |sample| (halved when one-sided) becomes the scale
  std::string Caption{};    // at most 20 characters are shown, in the top margin
  bool Clear = false;       // the picture is filled aqua first; else the curve is red
};

// Draws samples[i1..i2] (the samples of TFrom and TTo, 1-based) as one polyline of at most
// 65500 points in WiggleFillColor (red without Clear): the full width less 10 pixels (height
// when across) spans -maxAbs..maxAbs; the time axis starts at PlotMarginTop. A sample outside
// 1..N, or every sample when maxAbs is not positive, lies on the centre line. Nothing is drawn
// when TFrom >= TTo, Dt <= 0 or the range holds a single sample. Called by the velocity analysis
// window's data and model images (not built yet); the tests reach it directly.
void PlotSingleTraceCurve(std::span<const float> samples, platform::Picture& image, const SingleTraceCurveRequest& r,
                          float& maxAbs);

}  // namespace plot
