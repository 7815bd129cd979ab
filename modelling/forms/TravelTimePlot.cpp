/*
 * Draws a travel-time set with a cross for each visible pick and a line and number for each shot,
 * then on request a second set and the combined curve as squares. TravelTimePixel is the single
 * mapping from pick to pixel, using the start values and per-pixel scales of the window state.
 * PlotTravelTimes walks the picks once in stored order and hands each finished shot to
 * ShotPainter, so the picks of a shot must stand together to share one line and one label. The
 * white margin strips and the axes come last, over whatever spilled out of the plot area.
 */
#include "modelling/forms/TravelTimePlot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "modelling/TravelTimeBranches.h"
#include "modelling/TravelTimeExtents.h"
#include "pickfiles/PickMarks.h"
#include "plot/Axis.h"
#include "plot/AxisTitles.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

using Entry = picks::LineGraphValueRecord;

// Points of one shot line at most.
constexpr std::size_t kMaxShotLinePoints = 15000;

// Under the default rounding mode halves go to the even pixel: 2.5 gives 2 and 3.5 gives 4.
int32_t RoundedPixel(float value) {
  // Far outside the picture a point stays far outside; no integer overflows.
  return static_cast<int32_t>(std::nearbyint(std::clamp(value, -1.0e6F, 1.0e6F)));
}

// Uses slots 1 to 100 and repeats every 100 shots: shots 7 and 107 both take slot 8, shot 100
// takes slot 1. The absolute value keeps a negative shot number from giving a negative index.
platform::Color LayerShowColorOfShot(int32_t shot) {
  return shell::LayerShow.LayerShowColors[static_cast<std::size_t>(std::abs(shot) % 100 + 1)];
}

// A manual name replaces the title together with its unit. A dimension other than FOOT is labelled
// as metres.
std::string DistanceTitle(const picks::LineGraphHeaderRecord& header) {
  if (plot::PlotGlobals.XAxisNameManual) return plot::PlotOptionControls.XAxisEdit.Text;
  const bool foot = header.DistanceDimension == "FOOT";
  const std::string head = plot::PlotGlobals.AxisLanguage == 1 ? "Entfernung" : "distance";
  return head + (foot ? " [ft]" : " [m]");
}

std::string TimeTitle(const picks::LineGraphHeaderRecord& header) {
  return (plot::PlotGlobals.AxisLanguage == 1 ? "Zeit [" : "time [") + header.TimeDimension.Str() + "]";
}

// Draws the shot line and the shot label of the finished shot entries [first, end).
class ShotPainter {
 public:
  // The painter keeps references, so canvas, request and view must outlive it.
  ShotPainter(platform::Canvas& canvas, const TravelTimePlotRequest& request, const TravelTimeWindowState& view)
      : canvas_(canvas), request_(request), view_(view) {}

  void AddPoint(platform::Point p) {
    if (points_.size() < kMaxShotLinePoints) points_.push_back(p);
  }

  // The collected points belong to the shot finished here, so this must run before the next shot's
  // first point is added. They are dropped even when no line is drawn.
  void Finish(const std::vector<Entry>& entries, std::size_t first, std::size_t end) {
    if (first >= end) return;
    const int32_t shot = entries[first].ProfileNumber;
    // In assign or combine mode PlotTravelTimes joins neighbouring picks itself, by layer code, so
    // the line through the whole shot is left out.
    if (request_.ShowLines && !request_.AssignOrCombineMode && !points_.empty()) {
      canvas_.pen.width = request_.HighlightedShot > 0 && shot == request_.HighlightedShot ? 2 : 1;
      canvas_.pen.color = request_.UseLayerShowColorsByShot ? LayerShowColorOfShot(shot) : platform::clBlack;
      canvas_.Polyline(points_);
    }
    points_.clear();
    // The label goes to the pick nearest to the source (the last of equally near ones).
    std::size_t nearest = first;
    double best = 0;
    for (std::size_t i = first; i < end; ++i) {
      const Entry& e = entries[i];
      // Compares coordinate sums, which equals the offset when source and receiver differ in one
      // coordinate only. With a source at 10 and receivers at 8 and 12 both give 2, and the later
      // pick gets the label.
      const double d = std::abs((static_cast<double>(e.ReceiverX) + e.ReceiverY) - (static_cast<double>(e.SourceX) + e.SourceY));
      if (i == first || d <= best) {
        best = d;
        nearest = i;
      }
    }
    const platform::Point p = TravelTimePixel(entries[nearest], view_, request_.MarginLeft, request_.MarginTop);
    // The clear brush keeps the text background from covering lines and symbols; the old brush is
    // put back for later drawing.
    const platform::Brush brush = canvas_.brush;
    canvas_.brush.style = platform::BrushStyle::Clear;
    canvas_.font = shell::Globals.SymbolFont;
    canvas_.TextOut(p.x, p.y, std::to_string(shot));
    canvas_.brush = brush;
  }

 private:
  platform::Canvas& canvas_;
  const TravelTimePlotRequest& request_;
  const TravelTimeWindowState& view_;
  std::vector<platform::Point> points_;
};

bool Visible(platform::Point p, const TravelTimePlotRequest& r) {
  return p.x >= r.MarginLeft && p.y >= r.MarginTop && p.x <= r.ImageWidth - r.MarginRight &&
         p.y <= r.ImageHeight - r.MarginBottom;
}

void DrawAxes(platform::Canvas& canvas, const TravelTimePlotRequest& r, const TravelTimeWindowState& view) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const picks::LineGraphHeaderRecord& header = r.TravelTimes->LineGraphHeader;
  std::string timeTitle = TimeTitle(header);
  if (g.UseReductionVelocity) plot::AppendReductionVelocityText(timeTitle);
  const int32_t gap = g.AxisGap;
  plot::AxisRequest distance{.X0 = r.MarginLeft, .Y0 = r.MarginTop - gap, .Width = view.PlotWidthPixels,
                             .Height = view.PlotHeightPixels, .MinValue = view.PlotDistanceStart,
                             .MaxValue = view.PlotDistanceEnd, .Side = -1, .Horizontal = true,
                             .Title = DistanceTitle(header), .MarginX = r.MarginLeft, .MarginY = r.MarginTop};
  plot::AxisRequest time{.X0 = r.MarginLeft - gap, .Y0 = r.MarginTop, .Width = view.PlotWidthPixels,
                         .Height = view.PlotHeightPixels, .MinValue = view.PlotTimeStart, .MaxValue = view.PlotTimeEnd,
                         .Side = 1, .Horizontal = false, .Title = timeTitle, .MarginX = r.MarginLeft,
                         .MarginY = r.MarginTop};
  // TravelTimePixel mirrors the rows when the axis is flipped, so the time axis must run the other
  // way too, and the distance axis moves to 5 pixels below the plot area.
  if (g.FlipYAxis) {
    distance.Y0 = r.MarginTop + view.PlotHeightPixels + 5;
    distance.Side = 1;
    distance.MarginY = r.MarginBottom;
    time.Direction = -1;
  }
  // DrawAxis gets local copies of the increments, not the plot options themselves.
  float xIncrement = g.AxisIncrementX[1];
  float yIncrement = g.AxisIncrementY[1];
  plot::DrawAxis(canvas, distance, view.DistancePerPixel, xIncrement);
  plot::DrawAxis(canvas, time, view.TimePerPixel, yIncrement);
}

// The fifth point repeats the first to close the outline. Around (10, 10) with s 2 and e 1 the
// square reaches from 8 to 13 in both directions.
void DrawSquare(platform::Canvas& canvas, platform::Point p, int s, int e) {
  const platform::Point square[] = {{p.x - s, p.y - s}, {p.x - s, p.y + s + e}, {p.x + s + e, p.y + s + e},
                                    {p.x + s + e, p.y - s}, {p.x - s, p.y - s}};
  canvas.Polyline(square);
}

// The combined curve's squares and read-out; false when it lacks a forward or a reverse pick.
bool DrawCombinedCurve(platform::Canvas& canvas, const TravelTimePlotRequest& r, const TravelTimeWindowState& view,
                       int s, int e) {
  const std::vector<Entry>& entries = r.CombinedTravelTimes->LineGraphValues;
  const std::size_t n = static_cast<std::size_t>(picks::ValidPickCount(r.CombinedCount, *r.CombinedTravelTimes));
  std::size_t firstForward = 0, lastForward = 0, firstReverse = 0, lastReverse = 0;  // 1-based, 0 none
  const auto take = [](std::size_t k, std::size_t& first, std::size_t& last) {
    if (first == 0) first = k;
    last = k;
  };
  for (std::size_t k = 1; k <= n; ++k) {
    const Entry& entry = entries[k - 1];
    const double side = BranchSideValue(entry);
    const int32_t shot = entry.ProfileNumber;
    // Set back for each pick, because a pick of the forward or reverse shot widens the pen to 2.
    canvas.pen.width = 1;
    // The sign of the side value picks the branch, and the shot number decides only at exactly 0.
    // If both shot numbers are equal there, reverse wins; a different shot at 0 counts for neither
    // branch.
    const bool reverse = side < 0 || (side == 0 && shot == r.ReverseShotNumber);
    const bool forward = side > 0 || (side == 0 && !reverse && shot == r.ForwardShotNumber);
    if (forward) {
      canvas.pen.color = platform::clBlack;
      if (shot == r.ForwardShotNumber) canvas.pen.width = 2;
      take(k, firstForward, lastForward);
    } else if (reverse) {
      canvas.pen.color = platform::clFuchsia;
      if (shot == r.ReverseShotNumber) canvas.pen.width = 2;
      take(k, firstReverse, lastReverse);
    }
    // The first and last picks were noted before this visibility test, so the read-out also covers
    // picks outside the picture.
    const platform::Point p = TravelTimePixel(entry, view, r.MarginLeft, r.MarginTop);
    if (Visible(p, r)) DrawSquare(canvas, p, s, e);
  }
  // The squares are already drawn by now. The false result makes the caller stop before the margin
  // fill and the axes.
  if (firstForward == 0 || firstReverse == 0) return false;
  if (r.CombineReadoutActive) {
    const auto time = [&](std::size_t k) { return static_cast<float>(entries[k - 1].Time); };
    // The maxima are taken by position, not searched for, so the picks must be ordered along the
    // line. Forward times 5, 9, 14 and reverse times 15, 8, 4 read out as maxima 14 and 15,
    // difference 1 and intercept times 5 and 4.
    const float maxForward = time(lastForward);
    const float maxReverse = time(firstReverse);
    const std::pair<const char*, float> lines[] = {{"max. forward traveltime: ", maxForward},
                                                   {"max. reverse traveltime: ", maxReverse},
                                                   {"difference: ", std::abs(maxForward - maxReverse)},
                                                   {"forward intercepttime: ", time(firstForward)},
                                                   {"reverse intercepttime: ", time(lastReverse)}};
    const int height = canvas.TextHeight("H");
    for (std::size_t k = 0; k < std::size(lines); ++k) {
      canvas.TextOut(r.MarginLeft, r.MarginTop + static_cast<int>(k + 1) * height,
                     lines[k].first + shell::FormatGeneral(lines[k].second, 7));
    }
  }
  return true;
}

}  // namespace

// Both scales must be nonzero. PlotTravelTimes checks them before it calls this; other callers
// have to do so themselves.
platform::Point TravelTimePixel(const Entry& entry, const TravelTimeWindowState& view, int32_t marginLeft,
                                int32_t marginTop) {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const float d = EntryLineDistance(entry, view);
  const float t = ReducedTravelTime(entry, g.UseReductionVelocity, view.ReductionVelocity);
  // The offset is capped before the margin is added, so that x ends at 32000 at most.
  const int32_t x = marginLeft + std::min(RoundedPixel((d - view.PlotDistanceStart) / view.DistancePerPixel), 32000 - marginLeft);
  int32_t row = RoundedPixel((t - view.PlotTimeStart) / view.TimePerPixel);
  // Mirrors the row within the plot height: with 400 pixels, row 30 becomes 370, and later times
  // stand higher.
  if (g.FlipYAxis) row = view.PlotHeightPixels - row;
  return {x, row + marginTop};
}

void PlotTravelTimes(platform::Canvas& canvas, const TravelTimePlotRequest& r, TravelTimeWindowState& view) {
  // Zero, negative and NaN scales all end here, before anything is drawn and with LastShotNumber
  // unchanged.
  if (!(view.DistancePerPixel > 0) || !(view.TimePerPixel > 0) || r.TravelTimes == nullptr) return;
  const platform::Font& symbolFont = shell::Globals.SymbolFont;
  canvas.font = symbolFont;
  // Whole-pixel division: a text height of 15 gives a half size of 2, and one below 6 gives 0.
  const int s = canvas.TextHeight("x") / 6;
  const bool bold = symbolFont.IsBoldOnly();
  const int e = bold ? 0 : 1;
  const int symbolWidth = bold ? 2 : 1;
  canvas.pen.mode = platform::PenMode::Copy;
  canvas.pen.style = platform::PenStyle::Solid;

  const std::vector<Entry>& entries = r.TravelTimes->LineGraphValues;
  const std::size_t n = static_cast<std::size_t>(picks::ValidPickCount(r.Count, *r.TravelTimes));
  ShotPainter shots(canvas, r, view);
  std::size_t shotStart = 0;
  platform::Point previous{};
  for (std::size_t i = 0; i < n; ++i) {
    const Entry& entry = entries[i];
    // Codes are compared by absolute value, so 2 and -2 belong to the same run.
    const bool sameRun = i > 0 && entry.ProfileNumber == entries[i - 1].ProfileNumber &&
                         std::abs(static_cast<int32_t>(entry.Code)) == std::abs(static_cast<int32_t>(entries[i - 1].Code));
    if (i > 0 && entry.ProfileNumber != entries[i - 1].ProfileNumber) {
      shots.Finish(entries, shotStart, i);
      shotStart = i;
    }
    const platform::Point p = TravelTimePixel(entry, view, r.MarginLeft, r.MarginTop);
    // The last pixel is remembered even for a pick that is skipped below, so a segment in assign
    // or combine mode starts at the true position of a neighbour outside the picture.
    const platform::Point from = previous;
    previous = p;
    if (!Visible(p, r) || !r.ShowTravelTimes) continue;
    if (r.ShowPoints) {
      // The change range counts picks from 1.
      const auto index = static_cast<int32_t>(i + 1);
      const bool rangeEnd = index == r.ChangeRangeFirst || index == r.ChangeRangeLast;
      if (r.UseLayerShowColorsByShot) {
        canvas.pen.color = LayerShowColorOfShot(entry.ProfileNumber);
      } else {
        canvas.pen.color = shell::LayerShow.LayerShowColors[static_cast<std::size_t>(picks::LayerShowColorIndexOfCode(entry.Code))];
      }
      canvas.pen.width = symbolWidth;
      // A highlighted shot overrides the width from the bold font: 2 for that shot, 1 for the
      // others.
      if (r.HighlightedShot > 0) canvas.pen.width = entry.ProfileNumber == r.HighlightedShot ? 2 : 1;
      const platform::LineSegment cross[] = {{{p.x - s, p.y - s}, {p.x + s + e, p.y + s + e}},
                                             {{p.x - s, p.y + s}, {p.x + s + e, p.y - s - e}}};
      // Comes after the colour choice above so that red wins for the ends of the change range.
      if (rangeEnd) canvas.pen.color = platform::clRed;
      canvas.Segments(cross);
      // The plus over the cross makes a star, which marks range ends and, in assign or combine
      // mode, the picks of the active layer.
      if (rangeEnd || (r.AssignOrCombineMode && std::abs(static_cast<int32_t>(entry.Code)) == r.ActLayerNumber)) {
        const platform::LineSegment plus[] = {{{p.x, p.y - s}, {p.x, p.y + s + e}}, {{p.x - s, p.y}, {p.x + s + e, p.y}}};
        canvas.Segments(plus);
      }
      if (r.AssignOrCombineMode && sameRun) {
        canvas.MoveTo(from.x, from.y);
        canvas.LineTo(p.x, p.y);
      }
    }
    // Collected even with ShowPoints off, so that lines can be shown without symbols.
    shots.AddPoint(p);
  }
  // The last shot has no successor to trigger Finish. An empty set has no last entry to read and
  // leaves LastShotNumber as it was.
  if (n > 0) {
    shots.Finish(entries, shotStart, n);
    view.LastShotNumber = entries[n - 1].ProfileNumber;
  }

  // The second set gets red squares only, without lines or shot labels.
  if (r.ShowSecondTravelTimes && r.SecondTravelTimes != nullptr && r.SecondCount > 0) {
    canvas.pen.color = platform::clRed;
    canvas.pen.width = 1;
    const std::vector<Entry>& second = r.SecondTravelTimes->LineGraphValues;
    const std::size_t m = static_cast<std::size_t>(picks::ValidPickCount(r.SecondCount, *r.SecondTravelTimes));
    for (std::size_t i = 0; i < m; ++i) {
      const platform::Point p = TravelTimePixel(second[i], view, r.MarginLeft, r.MarginTop);
      if (Visible(p, r)) DrawSquare(canvas, p, s, e);
    }
  }
  if (r.ShowCombined && r.CombinedTravelTimes != nullptr && r.CombinedCount > 0 &&
      !DrawCombinedCurve(canvas, r, view, s, e)) {
    return;
  }

  // Symbols and labels that spilled into the margins of the axes go.
  canvas.pen.color = platform::clBlack;
  canvas.pen.width = 1;
  canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
  // Covers the strips left of and above the plot area; the right and bottom margins are not
  // filled. The axes follow because they stand in these strips.
  canvas.FillRect({0, 0, r.MarginLeft, r.MarginTop + view.PlotHeightPixels});
  canvas.FillRect({0, 0, r.MarginLeft + view.PlotWidthPixels, r.MarginTop});
  if (plot::PlotGlobals.ShowAxis) DrawAxes(canvas, r, view);
}

}  // namespace modelling
