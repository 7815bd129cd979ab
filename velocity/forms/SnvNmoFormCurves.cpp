// The travel-time curves of the CMP velocity analysis window's model over a data window: the
// reflection hyperbolas (with rays and first multiples), the refraction branches of a gradient
// model and the direct arrivals of a VSP with their differences to the loaded picks.
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <vector>

#include "pickfiles/PickRecord.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "velocity/GradientLayerRays.h"
#include "velocity/ModelTravelTimes.h"
#include "velocity/ModelViewRanges.h"
#include "velocity/forms/SnvNmoForm.h"

namespace velocity {
namespace {

// Turns the velocity model into lines on one data window, along a path chosen by the selected item
// of the curve type group. Reflection curves are first collected as CurveLines and then drawn in
// one go, while refraction and VSP curves go straight to the canvas. StartTravelTimeCurves comes
// before each of them: it refuses settings that cannot be drawn and refills the layer velocities
// and thicknesses in NmoModel that the later steps work with. CurvePixels then maps each distance
// and time to a pixel or rejects it, and CurvePieces joins the neighbours that remain. The VSP
// path also writes to the shared file header and to the window's edits, so drawing it is not free
// of side effects.
constexpr int32_t kRefractionType = 1;
constexpr int32_t kVspType = 2;
constexpr int kPixelLimit = 32000;

// Pixels of (distance, time) points of one data window; distances are along the profile.
struct CurvePixels {
  // The steps are data units per pixel and act as divisors in At, hence the defaults of 1 and the
  // zero test in StartTravelTimeCurves.
  int32_t left = 0, top = 0;
  double distanceStart = 0, timeStart = 0, distanceStep = 1, timeStep = 1;
  bool rotated = false;
  // A point `distance` along the profile (distance unit) at `time`; nullopt where the pixel would
  // lie too far away to draw.
  std::optional<platform::Point> At(double distance, double time) const {
    // With distanceStart 100 and distanceStep 2.5 a distance of 150 gives 20 pixels, which At adds
    // to `left`, or to `top` when rotated.
    const double along = std::nearbyint((distance - distanceStart) / distanceStep);
    const double down = std::nearbyint((time - timeStart) / timeStep);
    // The test is written as a negated "less than" so that NaN fails it too. It has to come before
    // the casts, because converting a NaN or an oversized double to int is undefined.
    if (!(std::fabs(along) < kPixelLimit && std::fabs(down) < kPixelLimit)) return std::nullopt;
    const int a = static_cast<int>(along);
    const int d = static_cast<int>(down);
    // In the rotated plot distance runs down the window and time runs to the right, so the two
    // offsets change places.
    return rotated ? platform::Point{left + d, top + a} : platform::Point{left + a, top + d};
  }
};

// The right and bottom edges are outside, so a rectangle from 0 to 100 takes in the pixels 0 to
// 99.
bool InsideClip(const platform::Rect& r, platform::Point p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// The pieces of one curve through the points, broken where a point cannot be drawn; with
// `clipped` a piece is kept only when both its ends lie inside the clip rectangle.
std::vector<platform::LineSegment> CurvePieces(const std::vector<std::optional<platform::Point>>& points,
                                               const platform::Rect& clip, bool clipped) {
  std::vector<platform::LineSegment> pieces;
  pieces.reserve(points.size());
  for (size_t i = 1; i < points.size(); ++i) {
    // A missing point removes the piece before it and the piece after it. Of five points with the
    // third missing, the pieces 1-2 and 4-5 remain, and the gap is not bridged.
    if (!points[i - 1] || !points[i]) continue;
    // Pieces are not cut at the border: one that crosses it is dropped whole, so a clipped curve
    // can end up to one point spacing short of the edge.
    if (clipped && (!InsideClip(clip, *points[i - 1]) || !InsideClip(clip, *points[i]))) continue;
    pieces.push_back({*points[i - 1], *points[i]});
  }
  return pieces;
}

// One curve through the points as CurvePieces gives it, in one call: each piece is a line of its
// own, as with MoveTo and LineTo.
void DrawCurve(platform::Canvas& canvas, const std::vector<std::optional<platform::Point>>& points,
               const platform::Rect& clip, bool clipped) {
  const std::vector<platform::LineSegment> pieces = CurvePieces(points, clip, clipped);
  if (!pieces.empty()) canvas.Segments(pieces);
}

// A stored pen size of zero or less is raised to 1.
platform::Pen CurvesPen() {
  const shell::GlobalSettingsState& settings = shell::GlobalSettings;
  return {settings.CMPCurvesColor, std::max(1, settings.CMPCurvesPenSize), platform::PenStyle::Solid};
}

// The canvas pen and brush are put back at the end because DrawRefractionCurves sets its curve pen
// once and draws circles between the curves. Radius 3 gives a box from p.x - 3 to p.x + 4, seven
// wide with p in the middle.
void Circle(platform::Canvas& canvas, platform::Point p, int radius, platform::Color colour) {
  const platform::Pen pen = canvas.pen;
  const platform::Brush brush = canvas.brush;
  canvas.pen = {colour, 1, platform::PenStyle::Solid};
  canvas.brush = {platform::clWhite, platform::BrushStyle::Clear};
  canvas.Ellipse(p.x - radius, p.y - radius, p.x + radius + 1, p.y + radius + 1);
  canvas.pen = pen;
  canvas.brush = brush;
}

// The unit text is handed over as a local copy, so the header keeps its own whatever the call does
// to its argument. A factor of 0 is replaced by 1, so callers get a usable number.
float DisplayVelocityFactor() {
  float f1 = 1, f2 = 1;
  shell::ShortString unit = shell::FileHeader.VelocityDimension;
  plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
  return f2 != 0 ? f2 : 1;
}

}  // namespace

// The common gate of all curve types. An empty result means that nothing can be drawn with the
// present settings or model; on success NmoModel holds fresh layer velocities and thicknesses, so
// callers run this before they compute any times.
std::optional<TSnvNmoForm::TravelTimeCurveStart> TSnvNmoForm::StartTravelTimeCurves(int32_t window,
                                                                                   double distanceStep,
                                                                                   double timeStep) {
  const shell::GlobalSettingsState& settings = shell::GlobalSettings;
  if (distanceStep == 0 || timeStep == 0 || settings.CMPCurvesSize <= 1) return std::nullopt;
  const NmoWindowState& w = NmoWindow;
  const plot::SectionWindowState& view = Win[static_cast<size_t>(window)];
  double shot = w.CurveShotPosition;
  // Window 9 can have a shot position of its own, which counts only while its check box is on;
  // otherwise both lines share CurveShotPosition.
  if (window == 9 && ReadSecondShotPosition->isChecked()) shot = w.SecondLineShotPosition;
  const int32_t points = CurvePointCount(settings.CMPCurvesSize, window == 9, view.ShownXMax - view.ShownXMin,
                                         Win[8].ShownXMax - Win[8].ShownXMin);
  // ReflectionCurveLines divides by points - 1, so a single point would be a division by zero.
  if (points < 2) return std::nullopt;
  if (!FillLayerVelocitiesAndThicknesses(NmoModel, DisplayVelocityFactor(),
                                         static_cast<float>(plot::GetDistanceUnitPerBaseUnit()))) {
    return std::nullopt;
  }
  return TravelTimeCurveStart{shot, points};
}

// ReflectionCurveLines answers in two ways that must be kept apart: nullopt means that another
// curve type is selected, while an empty CurveLines means a reflection type with nothing to draw.
// The second still ends the drawing here and does not fall through to the VSP branch.
void TSnvNmoForm::DrawTravelTimeCurves(int32_t window, platform::Canvas& canvas, const platform::Rect& clip,
                                       int32_t left, int32_t top, double distanceStep, double timeStep) {
  if (const std::optional<CurveLines> reflections =
          ReflectionCurveLines(window, clip, left, top, distanceStep, timeStep)) {
    reflections->DrawOn(canvas);
    canvas.pen = {};
    return;
  }
  const std::optional<TravelTimeCurveStart> start = StartTravelTimeCurves(window, distanceStep, timeStep);
  if (!start) return;
  canvas.pen = CurvesPen();
  if (ReflectionTypeGroupBox->ItemIndex() == kRefractionType) {
    DrawRefractionCurves(window, canvas, clip, left, top, distanceStep, timeStep, start->Shot, start->Points);
  } else {
    // For a VSP the start result serves only as a gate; DrawVSPCurves takes its shot from the file
    // header and its sampling from the receivers.
    DrawVSPCurves(window, canvas, clip, left, top, distanceStep, timeStep);
  }
}

// Computes the reflection curves without touching a canvas, so that the caller decides when they
// are drawn. It is not a pure calculation, though: it refills the layer values in NmoModel and may
// show the layer table.
std::optional<CurveLines> TSnvNmoForm::ReflectionCurveLines(int32_t window, const platform::Rect& clip, int32_t left,
                                                            int32_t top, double distanceStep, double timeStep) {
  const int32_t type = ReflectionTypeGroupBox->ItemIndex();
  if (type == kRefractionType || type == kVspType) return std::nullopt;
  CurveLines lines;
  const std::optional<TravelTimeCurveStart> start = StartTravelTimeCurves(window, distanceStep, timeStep);
  if (!start) return lines;
  NmoModelState& m = NmoModel;
  const plot::SectionWindowState& view = Win[static_cast<size_t>(window)];
  const double shot = start->Shot;
  const int32_t points = start->Points;
  const double f = plot::GetDistanceUnitPerBaseUnit();

  // Offsets of the curve points from the shot, along the line and radial (with the distance
  // between the shot and the receiver line).
  std::vector<float> offsets(static_cast<size_t>(points)), radial(static_cast<size_t>(points));
  const double d = shell::FileHeader.SRDistance;
  for (int32_t i = 0; i < points; ++i) {
    // The points are spread evenly over the shown range and measured from the shot. With 0 to 100
    // shown, the shot at 50 and 5 points, x becomes -50, -25, 0, 25 and 50.
    const double x = (view.ShownXMin - shot) + i * (view.ShownXMax - view.ShownXMin) / (points - 1);
    offsets[static_cast<size_t>(i)] = static_cast<float>(x / f);
    // The radial offset keeps the sign of x, so both sides of the shot stay distinct: with d = 40,
    // x = 30 gives 50 and x = -30 gives -50. Both offsets are divided by f to get base units for
    // the model code.
    radial[static_cast<size_t>(i)] = static_cast<float>((x < 0 ? -1 : 1) * std::sqrt(x * x + d * d) / f);
  }
  // The distance axis is shifted by the shot position because the points are given as offsets from
  // the shot.
  const CurvePixels pixel{left, top, view.ShownXMin - shot, view.ShownYMin, distanceStep, timeStep,
                          plot::PlotGlobals.Rotate90Degree};
  const bool vrms = VelocityGroupBox->ItemIndex() == 0;
  const platform::Pen pen = CurvesPen();
  // Times are computed for the radial offsets but plotted at the offsets along the line, since
  // that is where the receivers lie on the section. A curve may hold no more times than there are
  // offsets, as both are indexed by i.
  const auto addLayers = [&](const platform::Pen& layerPen, const std::vector<std::vector<float>>& curves) {
    std::vector<std::optional<platform::Point>> line;
    for (const std::vector<float>& times : curves) {
      line.clear();
      for (size_t i = 0; i < times.size(); ++i) line.push_back(pixel.At(f * offsets[i], times[i]));
      lines.Add(layerPen, CurvePieces(line, clip, false));
    }
  };
  addLayers(pen, ReflectionHyperbolaTimes(m, radial,
                                          {.Vrms = vrms, .LongOffset = SemblanceHeterCorr->isChecked(),
                                           .DipCorrect = DipCorrectButton->isChecked()}));
  if (raybasedreflections1->isChecked()) {
    platform::Pen rayPen = pen;
    rayPen.color = platform::clGreen;
    // These rays bring offsets of their own instead of the evenly spread ones. A ray that is not
    // valid or has no finite offset becomes a missing point, which breaks the line there. The
    // pieces are clipped, unlike those of the hyperbolas.
    for (const std::vector<ReflectedRay>& rays : ReflectedRayPaths(m)) {
      std::vector<std::optional<platform::Point>> line;
      for (const ReflectedRay& ray : rays) {
        line.push_back(ray.Valid && std::isfinite(ray.Offset) ? pixel.At(f * ray.Offset, ray.Time) : std::nullopt);
      }
      lines.Add(rayPen, CurvePieces(line, clip, true));
    }
  }
  if (CalculateMultiples->isChecked()) {
    platform::Pen multiplePen = pen;
    // Multiples are red unless the curves themselves are, in which case lime keeps the two apart.
    multiplePen.color = pen.color == platform::clRed ? platform::clLime : platform::clRed;
    addLayers(multiplePen, FirstMultipleTimes(m, radial, vrms));
  }
  // StartTravelTimeCurves has refilled the layer values by now, so a table that is open is shown
  // again.
  if (ModelSpreadsheet->isVisible()) ShowLayerTable();
  return lines;
}

// Traces rays through the gradient segments and draws one branch for each group of raysPerSegment
// rays, with a blue circle where the distance begins to grow and a red one at the last ray.
// Distances are measured from the shot, and a sign of -1 gives the branch on its other side.
void TSnvNmoForm::DrawRefractionCurves(int32_t window, platform::Canvas& canvas, const platform::Rect& clip,
                                       int32_t left, int32_t top, double distanceStep, double timeStep, double shot,
                                       int32_t points) {
  const NmoModelState& m = NmoModel;
  const plot::SectionWindowState& view = Win[static_cast<size_t>(window)];
  // The upper limit keeps segments + 1, the highest model index read below, within
  // MaxVelocityPoints.
  const int32_t segments = std::clamp(m.ModelPointCount, 1, MaxVelocityPoints - 1);
  // The integer division keeps all segments together within MaxGradientRays. With 4 segments and
  // room for 1000 rays a segment gets at most 250.
  const int32_t raysPerSegment = std::min(points, MaxGradientRays / segments);
  // The model is worked on in copies: its bottom point goes to twice the depth of the
  // half-space top, so that the half-space is one more segment.
  std::vector<double> depths(static_cast<size_t>(segments) + 1), velocities(static_cast<size_t>(segments) + 1);
  for (int32_t j = 1; j <= segments + 1; ++j) {
    // Model points count from 1 and the copies from 0, hence the shift by one.
    depths[static_cast<size_t>(j - 1)] = m.ModelDepths[static_cast<size_t>(j)];
    velocities[static_cast<size_t>(j - 1)] = m.ModelVelocities[static_cast<size_t>(j)];
  }
  depths[static_cast<size_t>(segments)] = 2 * depths[static_cast<size_t>(segments - 1)];
  // The half-space keeps the velocity of its top, so the added segment has no gradient. This and
  // the line above replace the last values copied by the loop, so they must follow it.
  velocities[static_cast<size_t>(segments)] = velocities[static_cast<size_t>(segments - 1)];
  const std::string timeUnit = shell::FileHeader.TimeDimension.Str();
  const bool nanoseconds = timeUnit == "ns" || timeUnit == "ps";
  // Unless times are in ns or ps, depths and velocities are both scaled by 0.001 and the traced
  // distances and times are multiplied by 1000 afterwards. A depth of 20 becomes 0.02 and a
  // velocity of 2000 becomes 2; their ratio 0.01 then comes back as a time of 10. The two scalings
  // must be changed together.
  const double scale = nanoseconds ? 1 : 0.001;
  const double f = plot::GetDistanceUnitPerBaseUnit();
  for (size_t i = 0; i < depths.size(); ++i) {
    depths[i] = depths[i] * scale / f;
    velocities[i] *= scale;
  }
  int32_t rayCount = 0;
  std::vector<GradientRay> rays = TraceGradientLayerRays(depths, velocities, segments, raysPerSegment, false, rayCount);
  if (!nanoseconds) {
    for (GradientRay& ray : rays) {
      ray.Distance *= 1000;
      ray.Time *= 1000;
    }
  }
  const CurvePixels pixel{left, top, view.ShownXMin - shot, view.ShownYMin, distanceStep, timeStep,
                          plot::PlotGlobals.Rotate90Degree};
  const bool distanceStartNegative = view.ShownXMin < 0;
  const bool mirrored = view.ShownXMin - shot < 0;
  // The rays lie one group after another, and the integer division leaves out an incomplete last
  // group. The zero test is needed when there are more segments than rays to share out.
  const int32_t groups = raysPerSegment > 0 ? rayCount / raysPerSegment : 0;
  for (int32_t group = 0; group < groups; ++group) {
    std::vector<GradientRay> branch;
    for (int32_t j = 0; j < raysPerSegment; ++j) {
      const size_t index = static_cast<size_t>(group * raysPerSegment + j);
      const GradientRay ray = index < rays.size() ? rays[index] : GradientRay{};
      branch.push_back({ray.Distance, ray.Time - ray.Distance / 9999999});
    }
    const auto at = [&](const GradientRay& ray, double sign) { return pixel.At(sign * f * ray.Distance, ray.Time); };
    // Only the first ray whose successor lies farther out is marked. Distances of 50, 40, 45 and
    // 60 put the blue circle at 40, where the branch turns outwards.
    for (size_t j = 0; j + 1 < branch.size(); ++j) {
      if (branch[j + 1].Distance <= branch[j].Distance) continue;
      if (const auto p = at(branch[j], 1)) Circle(canvas, *p, 3, platform::clBlue);
      if (distanceStartNegative) {
        if (const auto p = at(branch[j], -1)) Circle(canvas, *p, 1, platform::clBlue);
      }
      break;
    }
    // The branch cannot be empty here, because a group exists only when raysPerSegment is above
    // zero.
    if (const auto p = at(branch.back(), 1); p && InsideClip(clip, *p)) Circle(canvas, *p, 3, platform::clRed);
    if (distanceStartNegative) {
      if (const auto p = at(branch.back(), -1); p && InsideClip(clip, *p)) Circle(canvas, *p, 1, platform::clRed);
    }
    std::vector<std::optional<platform::Point>> line, mirror;
    for (const GradientRay& ray : branch) {
      line.push_back(at(ray, 1));
      mirror.push_back(at(ray, -1));
    }
    DrawCurve(canvas, line, clip, false);
    if (mirrored) DrawCurve(canvas, mirror, clip, false);
  }
  canvas.pen = {};
}

// Draws the direct arrival times against receiver depth, with the picks used for the difference
// table. Without a data file the receivers are derived from the picks and written into the shared
// file header, which must happen before the offsets and the edit texts are taken from it.
void TSnvNmoForm::DrawVSPCurves(int32_t window, platform::Canvas& canvas, const platform::Rect& clip, int32_t left,
                                int32_t top, double distanceStep, double timeStep) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  NmoWindowState& w = NmoWindow;
  const NmoModelState& m = NmoModel;
  const plot::SectionWindowState& view = Win[static_cast<size_t>(window)];
  const int32_t count = picks::ValidPickCount(w.TravelTimePickCount, w.LoadedTravelTimes);
  const auto& values = w.LoadedTravelTimes.LineGraphValues;
  const bool depthInZ = h.DataType == 7;
  const auto depthOf = [depthInZ](const picks::LineGraphValueRecord& p) {
    return depthInZ ? static_cast<double>(p.ReceiverZ) : static_cast<double>(p.ReceiverY);
  };
  bool byX = false;
  // When the depth does not increase from the first pick to the last, the picks are placed by
  // ReceiverX instead. First and last depths of 12 and 12 therefore lead to X.
  if (count >= 2 && !(depthOf(values[static_cast<size_t>(count - 1)]) > depthOf(values[0]))) byX = true;
  const auto pickDepth = [&](const picks::LineGraphValueRecord& p) {
    return byX ? static_cast<double>(p.ReceiverX) : depthOf(p);
  };

  // The receivers, sampled finer than the gather or the picks.
  const int32_t receiverCount = h.DataFileNames[8].empty() ? count : h.NumberOfTraces;
  // Small data sets are refined more: 30 receivers give q = 4, 70 give 2, and 100 or more are used
  // as they are.
  const int32_t q = receiverCount < 50 ? 4 : receiverCount < 100 ? 2 : 1;
  int32_t traces = 0;
  double increment = 0;
  if (h.DataFileNames[8].empty()) {
    if (count < 2) return;
    const picks::LineGraphValueRecord& first = values[0];
    const picks::LineGraphValueRecord& last = values[static_cast<size_t>(count - 1)];
    h.ConstantStart = first.ReceiverX;
    h.ShotPosition = static_cast<float>(static_cast<double>(first.SourceX));
    h.ProfileStart = depthOf(first);
    h.ShotOffset = static_cast<float>(depthInZ ? static_cast<double>(first.SourceZ) : static_cast<double>(first.SourceY));
    h.DataType = 6;
    traces = q * count;
    // Eleven picks from depth 10 to 60 with q = 4 give 50 / (10 * 4) = 1.25. If the depth does not
    // grow, the same is tried with ReceiverX, and when that does not grow either there is no line
    // to sample.
    increment = (depthOf(last) - depthOf(first)) / ((count - 1) * q);
    if (increment <= 0) increment = (static_cast<double>(last.ReceiverX) - first.ReceiverX) / ((count - 1) * q);
    if (increment <= 0) return;
  } else {
    traces = q * h.NumberOfTraces;
    increment = h.TraceIncrement / q;
  }
  if (traces < 2) return;
  // This has to be read after the branch above, which sets the type to 6 when the receivers come
  // from picks. Other types get zero offsets.
  const bool vsp = h.DataType == 6 || h.DataType == 7;
  const double horizontal = vsp ? h.ConstantStart - h.ShotPosition : 0;
  const double vertical = vsp ? h.ProfileStart - h.ShotOffset : 0;
  VSPShotStart->setText(platform::FromWin1252("shot start: " + shell::FormatGeneral(h.ShotOffset, 7)));
  VSPShotRecOffset->setText(platform::FromWin1252("shot/rec offset: " + shell::FormatGeneral(horizontal, 7)));
  // setText emits textChanged, so the flag is up while the program fills the edits, to tell this
  // from typing.
  w.FillingEdits = true;
  ShotPositionEdit->setText(platform::FromWin1252(shell::FormatGeneral(h.ShotPosition, 7)));
  ModelPositionEdit->setText(platform::FromWin1252(shell::FormatGeneral(h.ConstantStart, 7)));
  w.FillingEdits = false;

  std::vector<VspPick> vspPicks;
  for (int32_t k = 0; k < count; ++k) {
    vspPicks.push_back({pickDepth(values[static_cast<size_t>(k)]), values[static_cast<size_t>(k)].Time});
  }
  const double f = plot::GetDistanceUnitPerBaseUnit();
  const VspDirectArrivals arrivals = ComputeVspDirectArrivals(
      m, {h.ProfileStart, increment, traces, h.ShotOffset, horizontal, vertical},
      {.Vrms = VelocityGroupBox->ItemIndex() == 0, .VelocityFactor = DisplayVelocityFactor(),
       .DistancePerBase = static_cast<float>(f)},
      vspPicks);
  // The shot is not subtracted here, unlike in the other curve types: receiver depths are
  // positions along the profile and not offsets from the shot.
  const CurvePixels pixel{left, top, view.ShownXMin, view.ShownYMin, distanceStep, timeStep,
                          plot::PlotGlobals.Rotate90Degree};
  std::vector<std::optional<platform::Point>> line;
  for (size_t r = 0; r < arrivals.Depths.size(); ++r) line.push_back(pixel.At(f * arrivals.Depths[r], arrivals.Times[r]));
  DrawCurve(canvas, line, clip, true);
  if (VSPtraveltimedifferences1->isChecked()) ShowVSPDifferenceTable(arrivals.Layers);

  // The layer boundaries across the time range.
  canvas.pen = {platform::clBlack, 1, platform::PenStyle::Dot};
  canvas.brush.style = platform::BrushStyle::Clear;
  for (int32_t k = 1; k <= ModelLayerCount(m); ++k) {
    // Each layer has two model points, and the even one is its bottom: boundary 3 is read from
    // ModelDepths[6]. Model depths are already in the distance unit, so f is not applied as it is
    // to the arrivals.
    const double depth = m.ModelDepths[static_cast<size_t>(2 * k)];
    const auto from = pixel.At(depth, view.ShownYMin);
    const auto to = pixel.At(depth, view.ShownYMax);
    // The end at the last shown time must lie inside the clip rectangle, while the start only has
    // to be drawable.
    if (!from || !to || !InsideClip(clip, *to)) continue;
    canvas.MoveTo(from->x, from->y);
    canvas.LineTo(to->x, to->y);
  }
  canvas.pen = {};
  canvas.brush = {};
}

// Fills the grid with one row for each layer and fits it into the upper right corner of the data
// window. Row 0 holds the titles because the grid's own headers are hidden, so layer k of the
// vector, counted from 0, goes to row k + 1.
void TSnvNmoForm::ShowVSPDifferenceTable(const std::vector<VspLayerDifference>& layers) {
  QTableWidget& grid = *StringGrid1;
  grid.clear();
  grid.setRowCount(static_cast<int>(layers.size()) + 1);
  grid.setColumnCount(4);
  grid.horizontalHeader()->hide();
  grid.verticalHeader()->hide();
  const auto put = [&grid](int row, int column, const std::string& text) {
    // The table takes ownership of the item, and clear() above deletes those of the previous
    // filling.
    grid.setItem(row, column, new QTableWidgetItem(platform::FromWin1252(text)));
  };
  const char* const headers[] = {"layer", "difference", "abs.diff.", "rms diff."};
  for (int c = 0; c < 4; ++c) put(0, c, headers[c]);
  const int width = SizeColumnsToHeaders(grid, {35, 70, 70, 70});
  for (size_t k = 0; k < layers.size(); ++k) {
    const int row = static_cast<int>(k) + 1;
    put(row, 0, std::to_string(row));
    put(row, 1, shell::FormatGeneral(layers[k].Mean, 7));
    put(row, 2, shell::FormatGeneral(layers[k].MeanAbsolute, 7));
    put(row, 3, shell::FormatGeneral(layers[k].Rms, 7));
  }
  // The frame counts twice, at top and bottom, so that the last row is not cut off when the grid
  // fits.
  int height = 2 * grid.frameWidth();
  for (int r = 0; r < grid.rowCount(); ++r) height += grid.rowHeight(r);
  const QRect data = DataImage1ScrollBox->geometry();
  grid.resize(std::min(width, std::max(1, data.width())),
              std::min(height, std::max(1, data.height())));
  // QRect::right() is the last column inside, so 1 is added to reach the edge. A data box from 100
  // with width 400 has right() 499, and a grid 250 wide starts at 250. The grid must have its new
  // size before this line.
  grid.move(data.right() + 1 - grid.width(), data.top());
  grid.show();
  grid.raise();
}

}  // namespace velocity
