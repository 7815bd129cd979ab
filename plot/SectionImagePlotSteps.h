#pragma once
// The steps of PlotSectionToImage and the state of one call they share.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/RecordFile.h"
#include "plot/PlotOptionSetup.h"
#include "plot/SectionImagePlot.h"

namespace plot {

// Nearest integer (halves to even), limited to the range of int32_t.
inline int32_t RoundToInt32(double value) {
  const double r = std::nearbyint(value);
  if (!(r > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (!(r < std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(r);
}
// Truncated toward zero, limited to the range of int32_t.
inline int32_t TruncToInt32(double value) { return RoundToInt32(std::trunc(value)); }

struct ImagePlotCall {
  int32_t Mode = 0;
  int32_t Slot = 1;
  platform::Picture& Image;
  ImageHost& Host;
  const std::string& FileName;

  // Trace numbers of the plot are FirstTraceIndex + i, i = 1..Traces.
  int32_t FirstTraceIndex = 0;
  int32_t LastTraceIndex = 0;
  int32_t FirstSample = 0;
  int32_t LastSample = 0;
  int32_t Traces = 0;
  int32_t Samples = 0;
  float YMin = 0;  // the slot's time range
  float YMax = 0;
  platform::Rect PlotRect{};  // plot area in image pixels
  int32_t ImageWidth = 0;   // PlotRect width and height
  int32_t ImageHeight = 0;

  // Whether the plot leaves its bitmaps in the dummy files. The magnifier's plot (mode 3), made
  // on every cursor move, keeps them in memory only and leaves the file of the section view
  // that shares its slot as it is.
  bool KeepsDummyFiles() const { return Mode != 3; }
  // Modes 3 and 10 leave repainting to the caller.
  void Repaint() const {
    if (Mode != 3 && Mode != 10) Image.Repaint();
  }
  // Pixel column of trace t (unlimited; its row on a rotated display), from the profile start and
  // the trace increment.
  int64_t TraceColumn(int64_t t) const;
  bool ColumnInPlot(int64_t x) const {
    return PlotGlobals.Rotate90Degree ? x >= PlotRect.top && x <= PlotRect.bottom
                                      : x >= PlotRect.left && x <= PlotRect.right;
  }
  // Trace number t is in the file.
  bool InFile(int64_t t) const;
  // Positions `data` at the first trace of the plot that lies in the file.
  void SeekFirstTrace(platform::RecordFile& data) const;
};

// Sizes the image and lays out the plot area (pixel mode or relative scales), fills it with the
// background; false after a message.
bool PrepareImageBitmap(ImagePlotCall& call);

// Comment markers of the traces of the plot (read from `data`) and the trace-jump markers of
// the edit-point table.
void DrawImageMarkers(const ImagePlotCall& call, platform::RecordFile& data);

// The overlays of modes 1 and 2: isolines and pick sets.
void DrawImageModeOverlays(const ImagePlotCall& call);

// Margins and axes.
void DrawImageAxes(const ImagePlotCall& call);

}  // namespace plot
