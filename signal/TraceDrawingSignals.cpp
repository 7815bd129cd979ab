/*
 * Draws preview curves and supplies headers, single traces and peak amplitudes to the processing
 * code. The routines work on shared state: TracePreviewScales holds the zoom and read-out values
 * of the previews, while FileHeader and Traces describe and receive the trace being read. Reading
 * a trace or scanning a file therefore replaces the contents of the shared trace buffer.
 */
#include "signal/TraceDrawingSignals.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace processing {
namespace {

// A scale of 0 stands for a flat trace or an empty time range and gives a read-out step of 0
// instead of infinity.
float ReciprocalOrZero(float x) { return x == 0 ? 0.0F : 1.0F / x; }

// A sample that is not a number (a filter that divided by zero) is drawn on the axis.
int PreviewPixel(double x) { return std::isnan(x) ? 0 : static_cast<int>(std::nearbyint(std::clamp(x, -1e8, 1e8))); }

}  // namespace

void PlotTraceInImage(const FilterArray& samples, platform::Canvas& image, float startTime, float interval,
                      int32_t count, int32_t horizontal, int32_t preview, bool oneSided, bool computeMax,
                      float& maxAbs) {
  count = std::clamp<int32_t>(count, 0, shell::MaxNumberOfSamples);
  // This precedes the preview checks, so the caller gets maxAbs even when nothing is drawn.
  if (computeMax) {
    maxAbs = 0;
    for (int32_t i = 1; i <= count; ++i) maxAbs = std::max(maxAbs, std::fabs(samples[i]));
    // The scale below divides by twice maxAbs, so halving it lets a one-sided curve use the full
    // height: for 210 pixels and a peak of 4, a = 50 and the peak lies 200 pixels from the axis.
    if (oneSided) maxAbs *= 0.5F;
  }
  auto& scales = TracePreviewScales;
  if (scales.PreviewsDisabled || preview < 1 || preview > 6) return;
  const int w = image.Width();
  const int h = image.Height();
  const bool timeDown = horizontal == 0;
  const float total = static_cast<float>(count) * interval;
  const float a = maxAbs <= 1e-20F ? 0.0F : static_cast<float>((timeDown ? w : h) - 10) / (2 * maxAbs);
  const float s = total <= 0 ? 0.0F : static_cast<float>((timeDown ? h : w) - 10) / total * scales.Zoom[preview];
  const int32_t first = scales.FirstSample[preview];
  // The time at the 5-pixel margin: start 0, interval 0.5 and FirstSample 101 give 50.
  const float t0 = startTime + static_cast<float>(first - 1) * interval;
  if (timeDown) {
    scales.XUnitsPerPixel[preview] = ReciprocalOrZero(a);
    scales.YUnitsPerPixel[preview] = ReciprocalOrZero(s);
    scales.XOriginValue[preview] = 0;
    scales.YOriginValue[preview] = t0;
    scales.XOriginPixel[preview] = oneSided ? 5.0F : static_cast<float>(w / 2);
    scales.YOriginPixel[preview] = 5;
  } else {
    scales.XUnitsPerPixel[preview] = ReciprocalOrZero(s);
    // Negative because pixel rows count downwards while amplitude is drawn upwards.
    scales.YUnitsPerPixel[preview] = -ReciprocalOrZero(a);
    scales.XOriginValue[preview] = t0;
    scales.YOriginValue[preview] = 0;
    scales.XOriginPixel[preview] = 5;
    scales.YOriginPixel[preview] = oneSided ? static_cast<float>(h - 5) : static_cast<float>(h / 2);
  }
  image.pen.color = platform::clBlack;
  image.brush.color = platform::clAqua;
  image.brush.style = platform::BrushStyle::Solid;
  image.FillRect({0, 0, w, h});

  const auto limit = static_cast<size_t>(std::clamp(scales.MaxPolylinePoints, 0, shell::MaxNumberOfSamples));
  std::vector<platform::Point> curve;
  curve.reserve(std::min(limit, static_cast<size_t>(count)));
  for (int32_t i = 1; i <= count && curve.size() < limit; ++i) {
    const int amplitude = PreviewPixel(static_cast<double>(samples[i]) * a);
    // Samples before FirstSample get a negative distance and fall ahead of the margin.
    const int time = PreviewPixel(static_cast<double>(i - first) * interval * s) + 5;
    if (timeDown) {
      curve.push_back({oneSided ? amplitude + 5 : w / 2 + amplitude, time});
    } else {
      curve.push_back({time, oneSided ? (h - 5) - amplitude : h / 2 - amplitude});
    }
  }
  image.Polyline(curve);
}

void BuildTraceHeader(shell::TTraceHeader& header, int32_t traceNo, uint16_t marker) {
  // Every field before the reserved bytes comes from the current trace header.
  std::memcpy(&header, &shell::Traces.TraceHeader, shell::TraceHeaderFieldBytes);
  // These three fields must be set after the copy, which would otherwise overwrite them.
  header.TraceNumber = traceNo;
  header.NumberOfSamples = shell::FileHeader.NumberOfSamples;
  header.Marker = marker;
}

void ReadTraceOfListedFile(bool& error, int32_t index, int32_t traceNo) {
  error = false;
  auto& header = shell::FileHeader;
  if (index < 1 || index > shell::NumberOfDataSlots || header.DataFileNames[index].empty()) {
    error = true;
    return;
  }
  // The copy keeps the name available whatever the header read below does to the shared
  // FileHeader.
  const std::string dataFile = header.DataFileNames[index];
  if (traceNo <= 0) traceNo = 1;
  // A file with no traces turns traceNo into 0 here; the maximum in the seek below brings it back
  // to the first record.
  if (traceNo > header.NumberOfTraces) traceNo = header.NumberOfTraces;
  shell::ReadDataFileHeader(dataFile, 1);
  platform::RecordFile file;
  if (!shell::OpenTraceFileQuietly(file, dataFile)) {
    platform::ShowError("error during reading file " + dataFile);
    error = true;
    return;
  }
  shell::SeekRecord64(file, std::max(traceNo, 1) - 1);
  auto& buffer = shell::Traces.TraceBuffer;
  // The whole sample range is cleared, so a shorter trace is not followed by the tail of an
  // earlier one.
  std::fill(buffer.begin() + 1, buffer.begin() + 1 + shell::MaxNumberOfSamples, 0.0F);
  shell::ReadTrace(file, buffer, header.NumberOfSamples);
  file.Close();
}

void GetFileMaxAbsAmplitude(const std::string& fileName, float& maxAbs) {
  maxAbs = 0;
  platform::RecordFile file;
  if (!shell::OpenTraceFileQuietly(file, fileName)) return;
  const int32_t samples = shell::FileHeader.NumberOfSamples;
  auto& buffer = shell::Traces.TraceBuffer;
  for (int32_t j = 1; j <= shell::FileHeader.NumberOfTraces; ++j) {
    // A trace that cannot be read ends the scan, and maxAbs then covers the traces before it.
    if (!shell::ReadTrace(file, buffer, samples)) break;
    for (int32_t i = 1; i <= samples; ++i) maxAbs = std::max(maxAbs, std::fabs(buffer[i]));
  }
  file.Close();
}

}  // namespace processing
