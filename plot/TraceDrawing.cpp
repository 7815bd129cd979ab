/*
 * Draws one trace as a line, as filled lobes or as coloured cells. The three routines share
 * TracePlacement, which turns trace numbers, sample values and times into pixels of an upright
 * plot; rotation or mirroring is applied last. Sample values come from the shared DisplayTrace,
 * and scales, colours and options from other globals, so these must belong to the current trace
 * before a call. The line and the filled lobes use the same wiggle positions and therefore
 * coincide.
 */
#include "plot/TraceDrawing.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <span>
#include <vector>

#include "plot/ColorMapping.h"
#include "plot/PlotState.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotOptionSetup.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace plot {
namespace {

using platform::Canvas;
using platform::Point;

// Largest number of points that one buffer of a trace holds.
constexpr size_t kTracePointLimit = std::min<size_t>(PolylineChunkSize, shell::MaxNumberOfSamples);
// Scaled amplitudes beyond this count as 0.
constexpr double kWiggleOverflow = 1e10;

// Nearest pixel (halves to even); values beyond the integer range are held at its ends.
int32_t RoundTracePixel(double value) {
  if (std::isnan(value)) return 0;
  // The limits are half the integer range, which leaves room to add the plot area's edge
  // afterwards without overflow.
  return static_cast<int32_t>(std::nearbyint(std::clamp<double>(value, INT_MIN / 2, INT_MAX / 2)));
}

// Reads 0 outside the trace, so callers may look at the neighbours of the first and last sample
// without a check.
float ShownSample(int64_t k) {
  const shell::SampleArray& trace = DisplayProcessing.DisplayTrace;
  return k >= 0 && static_cast<size_t>(k) < trace.size() ? trace[static_cast<size_t>(k)] : 0.0F;
}

// Zero has a sign of its own, so a zero sample ends a lobe.
int32_t SampleSign(float v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// The placement rules shared by the three routines.
class TracePlacement {
 public:
  TracePlacement(const Canvas& canvas, const TraceGeometry& g) : g_(g) {
    const double position = static_cast<double>(int64_t{g.trace} + g.traceOffset - 1);
    const double distance = PlotGlobals.TraceHeaderDistances ? shell::Traces.TraceHeader.Distance
                                                             : static_cast<double>(g.xStart) + position * g.dx;
    // With xStart 0, dx 2 and no offset, trace 11 lies at distance 20; with xMin 10, 0.5 per pixel
    // and left 40 that is pixel 60.
    x0_ = g.left + RoundTracePixel((distance - g.xMin) / g.xPerPixel);
    // Mirrors within the plot area, on printers only: with left 40 and width 200, pixel 60 becomes
    // 220.
    if (IsChecked(PlotOptionControls.FlipXAxis) && canvas.IsPrinter()) x0_ = g.left + g.width - (x0_ - g.left);
    // On a rotated printout distance runs along the height, so that is where the trace must stop.
    xLimit_ = g.left + (PlotGlobals.Rotate90Degree && canvas.IsPrinter() ? g.height : g.width);
  }

  // The trace position, unclamped and clamped into the plot area.
  int32_t X0() const { return x0_; }
  int32_t ClampedX(int64_t x) const {
    // The inner max keeps the limits ordered, as clamp requires, even if the plot area has a
    // negative extent.
    return static_cast<int32_t>(std::clamp<int64_t>(x, g_.left, std::max(g_.left, xLimit_)));
  }
  // The wiggle position of a sample value.
  int32_t WiggleX(float v) const { return ClampedX(int64_t{x0_} + WiggleOffset(v)); }

  // Pixel row of a time measured from the first sample.
  int32_t YAtTime(double time) const {
    return g_.top + RoundTracePixel((static_cast<double>(g_.tStart) - g_.yMin + time) / g_.yPerPixel);
  }
  // Time of sample k from the first sample.
  double SampleTime(double k) const { return (k - 1) * g_.dt * g_.step; }
  int32_t YOfSample(int64_t k) const { return YAtTime(SampleTime(static_cast<double>(k))); }
  double SampleStep() const { return static_cast<double>(g_.dt) * g_.step; }

  // Takes upright coordinates, so it has to be the last step. Rotation wins over flipY. With top
  // 20 and height 100, a flipped row 20 becomes 120.
  Point Output(int32_t x, int32_t y) const {
    if (PlotGlobals.Rotate90Degree) return {y, x};
    if (g_.flipY) return {x, 2 * g_.top + g_.height - y};
    return {x, y};
  }

 private:
  static int32_t WiggleOffset(float v) {
    const shell::FileHeaderGlobals& header = shell::FileHeader;
    if (PlotGlobals.TraceNormalize) {
      // Here WiggleClip is a percentage of the normalized scale: scale 20 and clip 150 allow 30
      // pixels, so a sample of 2 is cut from 40 to 30.
      const double limit = header.WiggleScaleNorm * 0.01 * header.WiggleClip;
      double a = static_cast<double>(v) * header.WiggleScaleNorm;
      a = std::clamp(a, -std::fabs(limit), std::fabs(limit));
      return std::fabs(a) > kWiggleOverflow ? 0 : RoundTracePixel(a);
    }
    double a = static_cast<double>(v) * header.WiggleScale;
    if (std::fabs(a) > kWiggleOverflow) a = 0;
    const int32_t r = RoundTracePixel(a);
    // Without normalization WiggleClip counts pixels: with scale 4 and clip 10, a sample of -5
    // gives -20 and is cut to -10.
    const int32_t clip = std::abs(header.WiggleClip);
    return std::abs(r) > clip ? (r > 0 ? clip : -clip) : r;
  }

  // Kept as a reference, so the geometry must outlive the placement.
  const TraceGeometry& g_;
  int32_t x0_ = 0;
  int32_t xLimit_ = 0;
};

// The layer-show colour of a trace: layer (trace mod 100), 0 counting as 100.
platform::Color LayerShowColorOfTrace(int32_t trace) {
  constexpr int32_t layers = shell::LayerShowLayerCount;
  // The second remainder brings negative trace numbers into range: with 100 layers, trace -1 gives
  // 99.
  const int32_t layer = ((trace % layers) + layers) % layers;
  return shell::LayerShow.LayerShowColors[static_cast<size_t>(layer == 0 ? layers : layer)];
}

// The wiggle colour of the trace.
platform::Color WiggleColorOf(int32_t trace) {
  platform::Color color = PlotGlobals.WiggleColor;
  if (IsChecked(PlotOptionControls.UseSecColorForIkomp2) && shell::Traces.TraceHeader.FieldRecordNumber == 2) {
    color = PlotGlobals.SecWiggleColor;
  }
  // Tested last, so the layer colour replaces the secondary colour when both options are checked.
  if (IsChecked(PlotOptionControls.UseLayerShowColors)) color = LayerShowColorOfTrace(trace);
  return color;
}

// Pen and brush get the same colour, so a filled shape shows no separate outline.
void SetTraceFillColor(Canvas& canvas, platform::Color color) {
  canvas.pen.color = color;
  canvas.brush.color = color;
  canvas.brush.style = platform::BrushStyle::Solid;
}

ColorMappingTrace CurrentColorTrace(const TraceGeometry& geometry) {
  return {DisplayProcessing.DisplayTrace, geometry.thirdComponent, DisplayProcessing.TraceNormalizationMax};
}

}  // namespace

void DrawWiggleTrace(Canvas& canvas, const TraceGeometry& geometry) {
  const TracePlacement place(canvas, geometry);
  canvas.pen.color = WiggleColorOf(geometry.trace);
  const bool crosses = IsChecked(PlotOptionControls.ShowSinglePoints);
  std::vector<Point> points;
  points.reserve(kTracePointLimit);
  for (int32_t i = 1; i <= geometry.n; ++i) {
    const int64_t k = int64_t{i} + geometry.first - 1;
    if (k < 1) continue;
    const Point p = place.Output(place.WiggleX(ShownSample(k)), place.YOfSample(k));
    if (points.size() >= kTracePointLimit) {
      // Draw what is buffered; the next chunk starts at its last point.
      canvas.Polyline(points);
      // Keeping one point joins the chunks; without it a gap would show between them.
      points.erase(points.begin(), points.end() - 1);
    }
    points.push_back(p);
    if (crosses) {
      canvas.MoveTo(p.x, p.y - 2);
      canvas.LineTo(p.x, p.y + 2);
      canvas.MoveTo(p.x - 2, p.y);
      canvas.LineTo(p.x + 2, p.y);
    }
  }
  canvas.Polyline(points);
}

// Walks along the samples. A pass either skips one sample or collects a whole lobe, draws it as
// one polygon and continues behind it.
void DrawWiggleTraceFilled(Canvas& canvas, const TraceGeometry& geometry) {
  const TracePlacement place(canvas, geometry);
  const int32_t fill = shell::FileHeader.WiggleFill;
  // Fill sign: positive lobes, negative lobes, or both ("colors" and "pos./neg.").
  const int32_t sign = fill == 0 || fill == 2 ? 0 : (fill > 0 ? 1 : -1);
  SetTraceFillColor(canvas, IsChecked(PlotOptionControls.UseLayerShowColors) ? LayerShowColorOfTrace(geometry.trace)
                                                                     : PlotGlobals.WiggleFillColor);
  const int32_t samples = shell::FileHeader.NumberOfSamples;
  const auto usable = [&](int32_t i) {
    const int64_t position = int64_t{i} + (int64_t{geometry.first} - 1) * geometry.step;
    return i <= geometry.n && position >= 1 && position <= samples;
  };
  const int32_t x0 = place.ClampedX(place.X0());
  const double sampleStep = place.SampleStep();
  std::vector<Point> polygon;
  polygon.reserve(kTracePointLimit);
  const auto add = [&](int32_t x, int32_t y) {
    const Point p = place.Output(x, y);
    // Once the buffer is full, the newest point replaces the last one, so a very long lobe remains
    // a single polygon.
    if (polygon.size() < kTracePointLimit) {
      polygon.push_back(p);
    } else {
      polygon.back() = p;
    }
  };

  int32_t i = 1;
  while (i <= geometry.n) {
    const int64_t k = int64_t{i} + geometry.first - 1;
    const float v = ShownSample(k);
    // With sign 0 the product is 0, so lobes on both sides pass; with sign 1 or -1 samples on the
    // other side are skipped.
    if (!usable(i) || v == 0 || v * static_cast<float>(sign) < 0) {
      ++i;
      continue;
    }
    polygon.clear();
    // Start on the trace line at the zero crossing before the lobe.
    int32_t startY = place.YOfSample(k);
    const float previous = ShownSample(k - 1);
    if (k > 1 && std::fabs(v) + std::fabs(previous) > 0) {
      // Linear interpolation of the crossing: a previous sample of -1 and a value of 3 give f =
      // 0.75, so the lobe starts three quarters of a sample step before sample k.
      const double f = std::fabs(v) / (std::fabs(v) + std::fabs(previous));
      startY = place.YAtTime(place.SampleTime(static_cast<double>(k)) - f * sampleStep);
      add(x0, startY);
    }
    // The lobe: this sample and the following ones of the same sign.
    const int32_t lobeSign = SampleSign(v);
    int64_t largest = k;
    int32_t lastI = i;
    const auto addLobeSample = [&](int32_t j) {
      const int64_t kj = int64_t{j} + geometry.first - 1;
      const float vj = ShownSample(kj);
      add(place.WiggleX(vj), place.YOfSample(kj));
      if (std::fabs(vj) > std::fabs(ShownSample(largest))) largest = kj;
    };
    addLobeSample(i);
    // lastI + first is the array index of sample lastI + 1, the one being tested.
    while (usable(lastI + 1) && SampleSign(ShownSample(int64_t{lastI} + geometry.first)) == lobeSign) {
      ++lastI;
      addLobeSample(lastI);
    }
    // End on the trace line at the zero crossing after it, then back to the start.
    const int64_t lastK = int64_t{lastI} + geometry.first - 1;
    const float lastV = ShownSample(lastK);
    const float nextV = ShownSample(lastK + 1);
    int32_t endY = place.YOfSample(lastK);
    // If the samples run out while the sign still holds, the lobe closes straight at its last
    // sample. Otherwise values of 3 and then -1 put the end 0.75 of a step after it.
    if (SampleSign(nextV) != SampleSign(lastV) && std::fabs(lastV) + std::fabs(nextV) > 0) {
      const double f = std::fabs(lastV) / (std::fabs(lastV) + std::fabs(nextV));
      endY = place.YAtTime((static_cast<double>(lastK) - 1 + f) * sampleStep);
    }
    add(x0, endY);
    add(x0, startY);
    if (fill == 0) {
      // largest is already an index into DisplayTrace, hence the first sample of 1. The colour can
      // be set only now, when the whole lobe has been searched.
      const int32_t colorIndex =
          SampleToColorIndex(CurrentColorTrace(geometry), static_cast<int32_t>(largest), 1, 0, 0, false);
      SetTraceFillColor(canvas, Palettes.ColorTable.Entry(colorIndex + 1));
    }
    canvas.Polygon(polygon);
    i = lastI + 1;
  }
  canvas.pen.color = platform::clBlack;
  canvas.brush.color = platform::clWhite;
}

void DrawPointTraceRectangles(Canvas& canvas, const TraceGeometry& geometry, int32_t cellWidth, int32_t cellHeight) {
  const TracePlacement place(canvas, geometry);
  if (cellWidth % 2 == 0) ++cellWidth;
  // Half sizes are rounded up: a width of 4 becomes 5, and the cell reaches 3 pixels to either
  // side of the trace.
  const int32_t hw = (cellWidth + 1) / 2;
  const int32_t hh = (cellHeight + 1) / 2;
  canvas.pen.color = IsChecked(PlotOptionControls.UseLayerShowColors) ? LayerShowColorOfTrace(geometry.trace)
                                                                        : PlotGlobals.WiggleColor;
  const int32_t x = std::clamp(place.X0(), geometry.left, std::max(geometry.left, geometry.left + geometry.width));
  // The same mirror axis as in TracePlacement::Output, applied here to the rows of both corners.
  const int32_t mirror = 2 * geometry.top + geometry.height;
  bool firstCell = true;
  Point corner;
  for (int32_t i = 1; i <= geometry.n; ++i) {
    const int64_t k = int64_t{i} + geometry.first - 1;
    if (k < 1) continue;
    // Centred on the time of the following sample.
    const int32_t yc = place.YAtTime(static_cast<double>(k) * place.SampleStep());
    const Point ownCorner{x - hw, yc - hh};
    // The first cell has no predecessor and starts at its own corner. A later one starts at the
    // corner of the cell before it: with centres at rows 10 and 20 and a half height of 2, the
    // second cell covers 8 to 22 instead of 18 to 22.
    if (firstCell) corner = ownCorner;
    firstCell = false;
    const int32_t colorIndex = SampleToColorIndex(CurrentColorTrace(geometry), i, geometry.first, 0, 0, false);
    SetTraceFillColor(canvas, Palettes.ColorTable.Entry(colorIndex + 1));
    if (PlotGlobals.Rotate90Degree) {
      canvas.Rectangle(corner.y, corner.x, yc + hh, x + hw);
    } else if (geometry.flipY) {
      canvas.Rectangle(corner.x, mirror - corner.y, x + hw, mirror - (yc + hh));
    } else {
      canvas.Rectangle(corner.x, corner.y, x + hw, yc + hh);
    }
    // Stores this cell's own corner, not the extended one, so a cell reaches back by one sample
    // only.
    corner = ownCorner;
  }
}

}  // namespace plot
