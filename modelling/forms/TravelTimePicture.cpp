/*
 * Turns travel-time picks into pixels and draws them shot by shot as crosses and joined lines,
 * then paints white margins and the axes over them. RedrawTravelTimePicture clears the canvas,
 * works out the length of the time axis and runs DrawTravelTimesAndRays for the calculated and the
 * data set as the view flags ask. Ranges and scales live in the shared ModelPlot. The draw call
 * derives TimeScale there before the first pick is mapped, because the pixel mapping and the axes
 * both read it.
 */
#include "modelling/forms/TravelTimePicture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "modelling/LayerParameters.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/CalculatedRays.h"
#include "modelling/forms/ModelPixels.h"
#include "plot/Axis.h"
#include "plot/AxisTitles.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

using Pick = picks::LineGraphValueRecord;

// Points of one drawn line at most.
constexpr std::size_t MaxPolylinePoints = 15000;

// A projection other than y or z falls back to the receiver's x.
double ProjectedCoordinate(const Pick& p, int32_t projection) {
  if (projection == YProjection) return p.ReceiverY;
  if (projection == ZProjection) return p.ReceiverZ;
  return p.ReceiverX;
}

// Takes off the time that the reduction velocity needs for the horizontal source-receiver
// distance: an offset of 100 at velocity 2000 shortens the time by 0.05. A velocity of 0 leaves
// the time as it is and avoids the division; a negative one acts like its absolute value.
double ReducedTime(const Pick& p) {
  double t = p.Time;
  const float v = ModelPlot.ReductionVelocity;
  if (plot::PlotGlobals.UseReductionVelocity && v != 0) {
    t -= std::fabs(std::hypot(p.ReceiverX - p.SourceX, p.ReceiverY - p.SourceY) / v);
  }
  return t;
}

// Time runs down in the x-projection and across in the others. Scales are units per pixel, so they
// divide and must not be 0; DrawTravelTimeAxes has to pair the axes the same way.
platform::Point ModelTravelTimePixel(const Pick& p, const ModelMargins& m) {
  const ModelPlotState& v = ModelPlot;
  const int32_t projection = ModelView.TravelTimeProjection;
  const int32_t time = RoundToPixel((ReducedTime(p) - v.TimeMin) / v.TimeScale);
  if (projection == XProjection) {
    return {std::min(m.Left + RoundToPixel((p.ReceiverX - v.PlotXMin) / v.PlotXScale), 32000), m.Top + time};
  }
  return {std::min(m.Left + time, 32000), m.Top + RoundToPixel((ProjectedCoordinate(p, projection) - v.PlotZMin) / v.PlotZScale)};
}

// A line ends at a new shot number, at a receiver gap above TravelTimeLineMaxDistance, or where
// the coordinate turns back: after receivers at 10, 15 and 20 a pick at 12 begins a new line,
// while a second pick at 20 continues it.
bool StartsNewLine(const Pick& p, const Pick& previous, int32_t projection) {
  if (p.ProfileNumber != previous.ProfileNumber) return true;
  const double gap = std::hypot(p.ReceiverX - previous.ReceiverX, p.ReceiverY - previous.ReceiverY);
  if (gap > shell::GlobalSettings.TravelTimeLineMaxDistance) return true;
  return ProjectedCoordinate(p, projection) < ProjectedCoordinate(previous, projection);
}

struct Titles {
  std::string Time;
  std::string Coordinate;
};

Titles TravelTimeTitles() {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const bool german = g.AxisLanguage == 1;
  const std::string unit = ModelledTimeDimension(FDParameters.ModelType);
  Titles titles{(german ? "Zeit [" : "time [") + unit + "]", ""};
  const int32_t projection = ModelView.TravelTimeProjection;
  const char* english = projection == YProjection ? "y-axis [" : projection == ZProjection ? "depth [" : "distance [";
  const char* germanTitle = projection == YProjection ? "y-Achse [" : projection == ZProjection ? "Tiefe [" : "Entfernung [";
  titles.Coordinate = (german ? germanTitle : english) + ModelDistanceUnit() + "]";
  // A manual name replaces the whole coordinate title, unit included, in whichever projection is
  // shown.
  if (g.XAxisNameManual) titles.Coordinate = plot::PlotOptionControls.XAxisEdit.Text;
  if (g.UseReductionVelocity) plot::AppendReductionVelocityText(titles.Time);
  return titles;
}

void DrawTravelTimeAxes(platform::Canvas& canvas, const TravelTimePictureLayout& layout) {
  const ModelPlotState& v = ModelPlot;
  const ModelMargins& m = layout.Margins;
  const Titles titles = TravelTimeTitles();
  const int32_t gap = plot::PlotGlobals.AxisGap;
  const int32_t width = layout.ImageWidth - m.Left - m.Right;
  const int32_t height = layout.ImageHeight - m.Top;
  plot::AxisRequest across{.X0 = m.Left, .Y0 = m.Top - gap, .Width = width, .Height = height, .Side = -1,
                           .Horizontal = true, .MarginX = m.Left, .MarginY = m.Top};
  plot::AxisRequest down{.X0 = m.Left - gap, .Y0 = m.Top, .Width = width, .Height = height, .Side = 1,
                         .Horizontal = false, .MarginX = m.Left, .MarginY = m.Top};
  // These start values fit the y- and z-projection, where time runs across. Range, title and scale
  // of an axis must change together, or its labels no longer match the picks.
  float acrossScale = v.TimeScale;
  float downScale = v.PlotZScale;
  if (ModelView.TravelTimeProjection == XProjection) {
    across.MinValue = v.PlotXMin, across.MaxValue = v.PlotXMax, across.Title = titles.Coordinate;
    down.MinValue = v.TimeMin, down.MaxValue = v.TimeMax, down.Title = titles.Time;
    acrossScale = v.PlotXScale;
    downScale = v.TimeScale;
  } else {
    across.MinValue = v.TimeMin, across.MaxValue = v.TimeMax, across.Title = titles.Time;
    down.MinValue = v.PlotZMin, down.MaxValue = v.PlotZMax, down.Title = titles.Coordinate;
  }
  float acrossIncrement = 0;
  float downIncrement = 0;
  plot::DrawAxis(canvas, across, acrossScale, acrossIncrement);
  plot::DrawAxis(canvas, down, downScale, downIncrement);
}

// The picks of one set walked into lines of shots.
class TravelTimeLines {
 public:
  TravelTimeLines(platform::Canvas& canvas, bool calculated, platform::Color setColor)
      : canvas_(canvas), calculated_(calculated), setColor_(setColor) {
    const ModelViewState& view = ModelView;
    showLines_ = calculated ? view.ShowCalcTravelTimeLines : view.ShowDataTravelTimeLines;
    showPoints_ = calculated ? view.ShowCalcTravelTimePoints : view.ShowDataTravelTimePoints;
  }

  // The finished line is drawn before the pen changes, as it would otherwise take the new shot's
  // colour and width. With shot 5 highlighted and HideOtherShots set, shot 7 leaves shown_ false
  // and Add ignores its points.
  void StartLine(int32_t shot) {
    DrawLine();
    const ModelViewState& view = ModelView;
    canvas_.pen.color = calculated_ ? ShotColorOf(shot) : setColor_;
    const bool highlighted = view.HighlightedShot > 0 && shot == view.HighlightedShot;
    shown_ = highlighted || !view.HideOtherShots;
    extra_ = SetTravelTimePen(highlighted, 3, canvas_);
  }

  // Beyond the point limit the line stops growing, while crosses are still drawn.
  void Add(platform::Point p, int32_t half) {
    if (!shown_) return;
    if (showPoints_) DrawCross(canvas_, p, half, extra_);
    if (points_.size() < MaxPolylinePoints) points_.push_back(p);
  }

  // A single point gives no line. The points are cleared even when nothing is drawn, so that they
  // cannot run into the next shot's line.
  void DrawLine() {
    if (showLines_ && shown_ && points_.size() > 1) canvas_.Polyline(points_);
    points_.clear();
  }

 private:
  platform::Canvas& canvas_;
  bool calculated_;
  platform::Color setColor_;
  bool showLines_ = true;
  bool showPoints_ = true;
  bool shown_ = false;
  int32_t extra_ = 1;
  std::vector<platform::Point> points_;
};

// Points on the edges count as inside. There is no bottom margin, in step with the axis height in
// DrawTravelTimeAxes.
bool InsidePicture(platform::Point p, const TravelTimePictureLayout& layout) {
  const ModelMargins& m = layout.Margins;
  return p.x >= m.Left && p.y >= m.Top && p.x <= layout.ImageWidth - m.Right && p.y <= layout.ImageHeight;
}

}  // namespace

int32_t SetTravelTimePen(bool highlighted, int32_t highlightedWidth, platform::Canvas& canvas) {
  const bool bold = shell::Globals.SymbolFont.HasStyle(platform::fsBold);
  // StartLine passes highlighted only when HighlightedShot is above 0, so its calls that reach
  // this branch get width 2 and no extra pixel.
  if (bold && ModelView.HighlightedShot <= 0) {
    canvas.pen.width = highlighted ? 1 : 2;
    return highlighted ? 1 : 0;
  }
  canvas.pen.width = highlighted ? highlightedWidth : 1;
  return highlighted ? 0 : 1;
}

void DrawTravelTimesAndRays(platform::Canvas& modelCanvas, platform::Canvas& travelTimeCanvas,
                            const picks::TotalLineGraphRecord& set, int32_t count,
                            const TravelTimePictureLayout& layout, bool calculated) {
  ModelPlotState& v = ModelPlot;
  // A time range of 200 over 400 pixels gives 0.5 per pixel. With a length of 0 the scale set
  // earlier stays in force.
  if (layout.DrawingLength > 0) v.TimeScale = (v.TimeMax - v.TimeMin) / static_cast<float>(layout.DrawingLength);
  // The negated comparisons also catch NaN. Returning here leaves out the axes and the rays as
  // well.
  if (!(v.PlotXScale > 0) || !(v.TimeScale > 0)) return;
  platform::Canvas& canvas = travelTimeCanvas;
  const MarkSize mark = SymbolMarkSize(canvas);
  canvas.pen = {platform::clBlack, 1};
  TravelTimeLines lines(canvas, calculated, static_cast<platform::Color>(set.LineGraphHeader.PickColor));
  const std::vector<Pick>& picks = set.LineGraphValues;
  const int32_t n = picks::ValidPickCount(count, set);
  const int32_t projection = ModelView.TravelTimeProjection;
  for (int32_t i = 0; i < n; ++i) {
    const Pick& p = picks[static_cast<std::size_t>(i)];
    // The comparison uses the previous pick of the set even if that one lay outside the picture. A
    // clipped pick therefore does not split a line by itself; its visible neighbours are joined
    // across it.
    if (i == 0 || StartsNewLine(p, picks[static_cast<std::size_t>(i - 1)], projection)) lines.StartLine(p.ProfileNumber);
    const platform::Point pixel = ModelTravelTimePixel(p, layout.Margins);
    if (InsidePicture(pixel, layout)) lines.Add(pixel, mark.Half);
  }
  // No later shot follows to flush the last line.
  lines.DrawLine();

  const ModelMargins& m = layout.Margins;
  canvas.pen = {platform::clBlack, 1};
  canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
  // The margins are filled after the picks so that crosses reaching over the edge are covered, and
  // before the axes, which stand in these strips. Starting at PictureTop spares a model picture
  // above it on the same page.
  canvas.FillRect({0, layout.PictureTop, m.Left, layout.ImageHeight});
  canvas.FillRect({0, layout.PictureTop, layout.ImageWidth, m.Top});
  if (plot::PlotGlobals.ShowAxis) DrawTravelTimeAxes(canvas, layout);
  if (calculated && ModelView.CalcRays) DrawCalculatedRays(modelCanvas, layout.RayMargins);
}

void RedrawTravelTimePicture(platform::Canvas& modelCanvas, platform::Canvas& travelTimeCanvas,
                             const ModelMargins& margins) {
  // The values follow the member order of the layout: the first 0 is DrawingLength, set just
  // below, the second is PictureTop.
  TravelTimePictureLayout layout{margins, 0, travelTimeCanvas.Width(), travelTimeCanvas.Height(),
                                 modelCanvas.Width(), modelCanvas.Height(), 0, margins};
  layout.DrawingLength = ModelView.TravelTimeProjection == XProjection ? layout.ImageHeight - margins.Top
                                                                        : layout.ImageWidth - margins.Left - margins.Right;
  travelTimeCanvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
  travelTimeCanvas.FillRect({0, 0, layout.ImageWidth, layout.ImageHeight});
  const ModelTravelTimeState& sets = ModelTravelTimes;
  // The calculated set goes first, so data marks lie on top of it. With both flags off the picture
  // stays white, without axes.
  if (ModelView.CalcTravelTimes) {
    DrawTravelTimesAndRays(modelCanvas, travelTimeCanvas, sets.CalcTravelTimes, sets.CalcTravelTimeCount, layout, true);
  }
  if (ModelView.DataTravelTimes) {
    DrawTravelTimesAndRays(modelCanvas, travelTimeCanvas, sets.DataTravelTimes, sets.DataTravelTimeCount, layout, false);
  }
}

}  // namespace modelling
