/*
 * Turns table entries into curves on a plotted profile. A curve is first computed as points in
 * profile distance and time, with the time reduction applied, then each point is mapped to a
 * pixel, and the usable pixels are joined on the canvas. One visibility check guards both the
 * point computation and the drawing, so the two agree on what is shown. The redraw applies an edit
 * to the shared table Adaptations first and then draws the entries from it, each with the view and
 * the picture of its window.
 */
#include "velocity/AdaptationCurves.h"

#include <cmath>
#include <numbers>

#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"
#include "velocity/VelocityState.h"

namespace velocity {
namespace {

// Keeps the rounded pixel offsets well inside the range of int.
constexpr double kPixelLimit = 100000;
constexpr size_t kMaxVertices = 65500;

// Segments use the curve's fields differently: Radius holds the position of the second end and
// Angle its time.
bool IsSegment(int32_t kind) { return kind == TwoPointLineKind || kind == SegmentKind; }

bool FrequencyDisplay(const AdaptationWindowView& view) {
  return view.TimeDimension == "MHZ" || view.TimeDimension == "HZ";
}

double Reduced(const AdaptationWindowView& view, double x, double t) {
  // Zero means no reduction and must return before the division. Otherwise a point 20 units from
  // the shot at a reduction velocity of 10 moves up by 2, on either side of the shot.
  if (view.ReductionVelocity == 0) return t;
  return t - std::abs(x - view.ShotPosition) / view.ReductionVelocity;
}

bool InsideBounds(const platform::Rect& r, platform::Point p) {
  return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// Time of a hyperbola or line vertex dx away from the apex (velocity in profile units).
double VertexTime(const AdaptationCurve& curve, const AdaptationWindowView& view, double t0, double s, double v,
                  double dx) {
  // With t0 half the entry's time and s = 0.25 this equals sqrt(T x T + dx x dx / (v x v)) for a
  // radius of 0: T = 10, v = 1 and dx = 24 give 2 x sqrt(25 + 144) = 26.
  if (curve.Kind == ReflectionKind) return 2 * std::sqrt(t0 * t0 + s * dx * dx / (v * v));
  if (curve.Kind == LineKind) {
    // A line of zero velocity is drawn flat; the return also keeps the division below from running
    // with v = 0.
    if (v == 0) return t0;
    return FrequencyDisplay(view) ? t0 + dx * v : t0 + dx / v;
  }
  double t = 0;
  if (view.UseSRDistance) {
    const double half = view.SRDistance / 2;
    // The two legs run to antennas half the separation on either side of dx, so each leg has its
    // own length.
    t = std::sqrt(t0 * t0 + s * (dx - half) * (dx - half) / (v * v)) +
        std::sqrt(t0 * t0 + s * (dx + half) * (dx + half) / (v * v));
  } else {
    t = 2 * std::sqrt(t0 * t0 + s * dx * dx / (v * v));
  }
  // The caller added Radius / v to t0 for each of the two legs. Taking both off again puts the
  // apex back on the entry's time when the antennas are not separated.
  if (v > 0) t -= 2 * curve.Radius / v;
  return t;
}

bool CurveShown(const AdaptationWindowView& view, const AdaptationCurve& curve) {
  if (FrequencyDisplay(view) && curve.Kind != LineKind) return false;
  // Hyperbolas and core labels need a positive velocity; a line may have a negative one, which
  // reverses its slope.
  if (curve.Velocity <= 0 && curve.Kind != LineKind && !IsSegment(curve.Kind)) return false;
  // Positive scales are also what AdaptationPixel relies on, as it divides by them.
  return view.XScale > 0 && view.YScale > 0 && curve.Time >= 0;
}

// Colour of a stored segment: the layer-show colour of its number, numbers above 100 taking the
// colours from 1 again.
platform::Color SegmentColor(int32_t number) {
  // The colours are numbered from 1, so the remainder is taken of number - 1; a remainder of the
  // number itself would give index 0 at each multiple of the count.
  const int32_t index = number < 1 ? 1 : (number - 1) % shell::LayerShowLayerCount + 1;
  return shell::LayerShow.LayerShowColors[static_cast<size_t>(index)];
}

}  // namespace

std::optional<platform::Point> AdaptationPixel(const AdaptationWindowView& view, double x, double t) {
  const double along = (x - view.XStart) / view.XScale;
  // In a rotated view time runs across and distance runs down, and the flip of the y axis is
  // ignored.
  const double down = view.Rotate90Degree || !view.FlipYAxis ? (t - view.YStart) / view.YScale
                                                             : (view.YEnd - t) / view.YScale;
  // Written as a negated comparison so that NaN is refused too. It has to come before the casts,
  // since converting a double outside the range of int is undefined.
  if (!(std::abs(along) <= kPixelLimit) || !(std::abs(down) <= kPixelLimit)) return std::nullopt;
  const int a = static_cast<int>(std::nearbyint(along));
  const int d = static_cast<int>(std::nearbyint(down));
  if (view.Rotate90Degree) return platform::Point{view.MarginLeft + d, view.MarginTop + a};
  return platform::Point{view.MarginLeft + a, view.MarginTop + d};
}

std::vector<CurvePoint> AdaptationCurvePoints(const AdaptationWindowView& view, const AdaptationCurve& curve) {
  std::vector<CurvePoint> points;
  if (!CurveShown(view, curve) || curve.Kind == CoreLabelKind) return points;
  if (IsSegment(curve.Kind)) {
    points.push_back({curve.Position, Reduced(view, curve.Position, curve.Time)});
    points.push_back({curve.Radius, Reduced(view, curve.Radius, curve.Angle)});
    return points;
  }
  const double v = static_cast<double>(curve.Velocity) * view.VelocityFactor;
  // The time of a hyperbola is halved here because VertexTime adds up or doubles the legs; a line
  // keeps its full time.
  double t0 = curve.Kind == LineKind ? curve.Time : curve.Time / 2.0;
  if (curve.Kind != LineKind && v > 0) t0 += curve.Radius / v;
  double s = 1;
  if (curve.Kind == ReflectionKind) {
    s = 0.25;
  } else if (curve.Kind == DiffractionKind && std::abs(curve.Angle) < 89.99F) {
    // The squared sine flattens the hyperbola of an obliquely crossed target: 30 degrees give s =
    // 0.25, as if the velocity were doubled. From 89.99 degrees on s stays 1.
    const double sine = std::sin(curve.Angle * (std::numbers::pi_v<float> / 180.0F));
    s = sine * sine;
  }
  // Offsets run symmetrically around the apex: a width of 2 gives -2 to 2, five points, and a
  // width of 0 only the apex.
  for (int32_t i = -curve.Width; i <= curve.Width; ++i) {
    const double dx = static_cast<double>(i) * view.TraceIncrement;
    const double x = curve.Position + dx;
    points.push_back({x, Reduced(view, x, VertexTime(curve, view, t0, s, v, dx))});
  }
  return points;
}

std::string AdaptationLabel(float velocity) {
  const float magnitude = std::abs(velocity);
  // The limits apply to the magnitude, so a negative velocity gets the same decimals. Exactly 10
  // still has 4 decimals, 10.5 has 2.
  return shell::FixedField(velocity, 6, magnitude >= 1000 ? 0 : magnitude > 10 ? 2 : 4);
}

void DrawAdaptationCurve(platform::Canvas& canvas, const AdaptationWindowView& view, const AdaptationCurve& curve,
                         bool stored) {
  if (!CurveShown(view, curve)) return;
  canvas.font = curve.Kind == CoreLabelKind ? shell::Globals.NumberFont : shell::Globals.SymbolFont;
  // The font must be chosen first, as its colour is the pen's default. Only a stored SegmentKind
  // entry takes a colour by number; a two-point line keeps the font's.
  canvas.pen.color = stored && curve.Kind == SegmentKind ? SegmentColor(curve.Number) : canvas.font.color;
  canvas.pen.width = stored ? 2 : 1;
  canvas.pen.mode = platform::PenMode::Copy;
  canvas.pen.style = platform::PenStyle::Solid;
  const std::vector<CurvePoint> points = AdaptationCurvePoints(view, curve);
  // Used for hyperbolas, lines and core labels; a core label has no points and consists of this
  // label alone.
  CurvePoint labelAt{curve.Position, Reduced(view, curve.Position, curve.Time)};
  if (IsSegment(curve.Kind)) {
    const std::optional<platform::Point> first = AdaptationPixel(view, points[0].X, points[0].T);
    const std::optional<platform::Point> second = AdaptationPixel(view, points[1].X, points[1].T);
    if (first && second) {
      canvas.MoveTo(first->x, first->y);
      canvas.LineTo(second->x, second->y);
    }
    labelAt = {(points[0].X + points[1].X) / 2, (points[0].T + points[1].T) / 2};
  } else if (!points.empty()) {
    std::vector<platform::Point> vertices;
    for (const CurvePoint& point : points) {
      const std::optional<platform::Point> pixel = AdaptationPixel(view, point.X, point.T);
      // Vertices outside the bounds are dropped, and the ones kept on either side of a gap are
      // joined directly.
      if (pixel && InsideBounds(view.Bounds, *pixel) && vertices.size() < kMaxVertices) vertices.push_back(*pixel);
    }
    // A polyline leaves out its last point; the curve ends on it.
    if (!vertices.empty()) vertices.push_back(vertices.back());
    if (vertices.size() >= 2) canvas.Polyline(vertices);
  }
  if (!stored) return;
  const std::optional<platform::Point> label = AdaptationPixel(view, labelAt.X, labelAt.T);
  if (!label) return;
  const std::string text = AdaptationLabel(curve.Velocity);
  canvas.brush.color = view.BackgroundColor;
  canvas.brush.style = platform::BrushStyle::Solid;
  canvas.TextOut(label->x - canvas.TextWidth(text) / 2, label->y - canvas.TextHeight(text) - 5, text);
}

void UpdateAndPlotAdaptations(const AdaptationRedraw& request) {
  AdaptationEdit edit = request.Edit;
  // The view is fetched before the edit because ViewOf also sets the current units, and the edit
  // needs the scales of the window that was clicked.
  const AdaptationWindowView clicked = request.ViewOf(edit.Window);
  edit.XScale = clicked.XScale;
  edit.YScale = clicked.YScale;
  EditAdaptationTable(edit);
  const bool fixedArray = edit.Window == 10 || edit.Window == 11;
  const AdaptationState& a = Adaptations;
  for (int32_t n = 1; n <= a.AdaptationCount; ++n) {
    const AdaptationPointRecord& p = a.AdaptationTable.Points[static_cast<size_t>(n)];
    const bool onA = (p.Window == 1 && request.View == 1) || (p.Window == 2 && request.View == 2);
    platform::Picture* image = onA ? request.ImageA : request.ImageB;
    // Called again for each entry, since entries of both windows can alternate and each call
    // switches the units to its window.
    AdaptationWindowView view = request.ViewOf(onA ? (fixedArray ? 10 : 1) : (fixedArray ? 11 : 2));
    if (image == nullptr) continue;
    // Only the right and bottom bounds follow the picture; left and top stay as ViewOf gave them.
    view.Bounds.right = image->Width();
    view.Bounds.bottom = image->Height();
    DrawAdaptationCurve(image->GetCanvas(), view,
                        {p.Kind, p.Position, p.Time, p.Velocity, p.Angle, p.Radius, p.Width, n}, true);
    image->Repaint();
  }
}

}  // namespace velocity
