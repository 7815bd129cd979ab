/*
 * Draws traced rays as polylines over the model picture. While the cache is not complete, a redraw
 * reads the ray files, draws the rays at once and stores their model coordinates; after a reading
 * that stayed below the cache limit, later redraws use the cache alone. Colouring by time
 * differences happens only on that cached path. Both paths share RayPlotBuffers and ModelView, and
 * set the pen back to black when they finish.
 */
#include "modelling/forms/CalculatedRays.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "modelling/ModellingState.h"
#include "modelling/RayFiles.h"
#include "modelling/TravelTimeDifferences.h"
#include "modelling/forms/ModelPixels.h"
#include "modelling/forms/TravelTimePicture.h"
#include "platform/Prompter.h"

namespace modelling {
namespace {

// Points of one drawn ray at most.
constexpr std::size_t MaxRayLinePoints = 15000;

// A highlighted shot of 0 or less means that none is chosen.
bool IsHighlighted(int32_t shot) { return ModelView.HighlightedShot > 0 && shot == ModelView.HighlightedShot; }

bool InsideModelPicture(platform::Point p, const platform::Canvas& canvas, const ModelMargins& m) {
  return p.x >= m.Left && p.y >= m.Top && p.x <= canvas.Width() && p.y <= canvas.Height();
}

// Sets the pen for a ray of `shot`; false when the ray is hidden.
bool SetRayPen(platform::Canvas& canvas, int32_t shot) {
  const bool highlighted = IsHighlighted(shot);
  if (!highlighted && ModelView.HideOtherShots) return false;
  SetTravelTimePen(highlighted, 2, canvas);
  return true;
}

bool ColoringOnDifferences() { return ModelView.ColorRaysOnDt && ModelView.ColorRaysPanelVisible; }

void ReadAndDrawRayFiles(platform::Canvas& canvas, const ModelMargins& margins) {
  std::vector<RayPlotPoint>& cache = RayPlotBuffers.Points;
  cache.clear();
  const std::vector<std::string>& names = ModelTravelTimes.RayFileNames;
  // With a single file the shot number comes from each ray; with several, the file's position in
  // the list, counted from 1, is the shot.
  const bool singleFile = names.size() == 1;
  int64_t pointsMet = 0;
  // May wrap after 65535 rays: DrawCachedRays only compares neighbouring points, so successive
  // rays still get different indexes.
  uint16_t rayIndex = 0;
  std::vector<RayFileRay> rays;
  std::vector<platform::Point> line;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int32_t fileNumber = static_cast<int32_t>(i + 1);
    // An unreadable file is skipped but keeps its number, so the files after it keep their shots.
    if (!ReadRayFile(RayFilePath(names[i]), rays)) continue;
    for (const RayFileRay& ray : rays) {
      const int32_t shot = singleFile ? ray.Shot : fileNumber;
      ++rayIndex;
      line.clear();
      for (const RayFilePoint& point : ray.Points) {
        // Counted before the picture test, so points outside also count towards the limit checked
        // at the end.
        ++pointsMet;
        const platform::Point p = ModelPixel(point.X, point.Z, margins.Left, margins.Top);
        // A dropped point leaves no gap: the line joins the points on either side of it.
        if (!InsideModelPicture(p, canvas, margins)) continue;
        if (line.size() < MaxRayLinePoints) line.push_back(p);
        if (cache.size() < static_cast<std::size_t>(MaxRayPlotPoints)) {
          // Model coordinates are stored instead of pixels, so a later redraw can place them with
          // its own margins.
          cache.push_back({point.X, point.Z, static_cast<int16_t>(shot), rayIndex});
        }
      }
      canvas.pen.color = ShotColorOf(fileNumber);
      if (line.size() > 1 && SetRayPen(canvas, shot)) canvas.Polyline(line);
    }
  }
  canvas.pen = {platform::clBlack, 1};
  // Below the limit every point inside the picture found room in the cache. Otherwise Complete is
  // not set here, and the next redraw reads the files again.
  if (pointsMet < MaxRayPlotPoints) {
    RayPlotBuffers.Complete = true;
  } else if (ColoringOnDifferences()) {
    platform::ShowPlainMessage(
        "too many rays for colouring based on traveltime differences - please use higher output-scale for "
        "raytracing");
    // With the option off, the next redraw does not repeat the message.
    ModelView.ColorRaysOnDt = false;
  }
}

// The colour of a ray by the difference of its pick's times; nothing without a matching pair.
std::optional<platform::Color> DifferenceColor(const RayPlotPoint& first, const RayPlotPoint& last,
                                               const TravelTimeDifferenceRange& range, double step) {
  const ModelTravelTimeState& sets = ModelTravelTimes;
  const std::optional<double> difference = FindRayTravelTimeDifference(
      sets.DataTravelTimes, sets.DataTravelTimeCount, sets.CalcTravelTimes, sets.CalcTravelTimeCount,
      ModelView.TravelTimeTolerance, ModelView.SecondCoordinateY, last.X, last.Z, first.X, first.Z);
  // A step of 0 means that the largest and smallest differences are equal, which is treated like a
  // missing pair.
  if (!difference || step == 0) return std::nullopt;
  // The factor is a percentage of the RMS: with factor 50 and RMS 4, differences between -2 and 2
  // are green, -3 is red and 3 is blue. A difference exactly on the threshold is no longer green.
  if (std::fabs(*difference) < ModelView.ColorRaysFactor / 100.0 * range.Rms) return platform::clLime;
  return *difference < 0 ? platform::clRed : platform::clBlue;
}

}  // namespace

void DrawCachedRays(platform::Canvas& canvas, const ModelMargins& margins, bool highlightedOnly) {
  const bool coloring = ColoringOnDifferences();
  TravelTimeDifferenceRange range;
  if (coloring) {
    const ModelTravelTimeState& sets = ModelTravelTimes;
    range = CalcTravelTimeDifferenceRange(
        sets.DataTravelTimes, sets.DataTravelTimeCount, sets.CalcTravelTimes, sets.CalcTravelTimeCount,
        {ModelView.TravelTimeTolerance, !ModelView.DifferencesByProjection, ModelView.TravelTimeProjection});
  }
  const double step = (range.Maximum - range.Minimum) / 255;
  // The extra pass for the highlighted shot must not reset the totals of the full pass.
  const bool counting = coloring && !highlightedOnly;
  if (counting) RayPlotBuffers.GreenRays = RayPlotBuffers.BlueRays = RayPlotBuffers.RedRays = 0;
  bool unmatched = false;
  const std::vector<RayPlotPoint>& points = RayPlotBuffers.Points;
  std::vector<platform::Point> line;
  for (std::size_t start = 0; start < points.size();) {
    std::size_t end = start + 1;
    // A ray is a run of neighbouring points with equal shot and ray index, so the cache has to
    // stay in reading order.
    while (end < points.size() && points[end].Shot == points[start].Shot &&
           points[end].RayIndex == points[start].RayIndex) {
      ++end;
    }
    const int32_t shot = points[start].Shot;
    platform::Color color = ShotColorOf(shot);
    if (coloring) {
      const std::optional<platform::Color> byDifference = DifferenceColor(points[start], points[end - 1], range, step);
      unmatched = unmatched || !byDifference;
      color = byDifference.value_or(platform::clBlack);
      // Counted before the visibility test, so hidden rays are part of the totals too.
      if (counting && byDifference) {
        ++(color == platform::clLime ? RayPlotBuffers.GreenRays
                                     : color == platform::clRed ? RayPlotBuffers.RedRays : RayPlotBuffers.BlueRays);
      }
    }
    const bool drawn = highlightedOnly ? IsHighlighted(shot) && SetRayPen(canvas, shot) : SetRayPen(canvas, shot);
    if (drawn) {
      line.clear();
      for (std::size_t i = start; i < end && line.size() < MaxRayLinePoints; ++i) {
        line.push_back(ModelPixel(points[i].X, points[i].Z, margins.Left, margins.Top));
      }
      // Set after SetRayPen, so the ray's own colour is the one used for the line.
      canvas.pen.color = color;
      if (line.size() > 1) canvas.Polyline(line);
    }
    start = end;
  }
  canvas.pen = {platform::clBlack, 1};
  if (coloring && unmatched && ModellingControls.RayScanning != "high") {
    platform::ShowPlainMessage("Please use high ray discretization for ray tracing");
  }
}

void DrawCalculatedRays(platform::Canvas& canvas, const ModelMargins& margins) {
  if (!RayPlotBuffers.Complete) {
    ReadAndDrawRayFiles(canvas, margins);
    return;
  }
  DrawCachedRays(canvas, margins, false);
  // Drawn last, so the highlighted shot lies on top of the other rays.
  if (ModelView.HighlightedShot > 0) DrawCachedRays(canvas, margins, true);
}

}  // namespace modelling
