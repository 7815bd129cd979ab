#pragma once
// Adaptation curves drawn over a plotted profile: diffraction hyperbolas (target radius,
// crossing angle, antenna separation), CMP reflection hyperbolas, lines of a velocity, segments
// between two points and velocity labels. A stored entry is drawn with a 2-pixel pen and its
// velocity label, the curve that follows the mouse with a 1-pixel pen and no label.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "shell/profile/ShortString.h"
#include "velocity/AdaptationTable.h"

namespace velocity {

// How a window shows its profile: distance and time units per pixel, the distance at the left
// edge and the times at the top and bottom edge of the plot area, the margins, the rectangle a
// curve's vertices must lie in (bounds included), the profile's units and display options.
struct AdaptationWindowView {
  float XScale = 0;
  float YScale = 0;
  double XStart = 0;
  double YStart = 0;
  double YEnd = 0;  // the time at the top edge with a flipped y axis
  float TraceIncrement = 0;
  int32_t MarginLeft = 0;
  int32_t MarginTop = 0;
  platform::Rect Bounds;
  shell::ShortString TimeDimension;
  float VelocityFactor = 1;  // display velocity unit into distance per time unit of the profile
  bool Rotate90Degree = false;
  bool FlipYAxis = false;
  float ReductionVelocity = 0;  // profile units; 0 shows the times unreduced
  double ShotPosition = 0;
  float SRDistance = 0;
  bool UseSRDistance = false;  // diffraction curves of separated antennas
  platform::Color BackgroundColor = platform::clWhite;
};

// One curve: the apex or end point (Position, Time), velocity in the display unit, angle and
// radius (start time and position of a segment), width in traces and the entry's number.
struct AdaptationCurve {
  int32_t Kind = DiffractionKind;
  float Position = 0;
  float Time = 0;
  float Velocity = 0;
  float Angle = 90;
  float Radius = 0;
  int32_t Width = 0;
  int32_t Number = 0;
};

// The points of a curve in profile distance and (reduced) time: 2 x Width + 1 vertices of a
// hyperbola or line, the two ends of a segment, none for a core label or what is not drawn.
struct CurvePoint {
  double X = 0;
  double T = 0;
};
std::vector<CurvePoint> AdaptationCurvePoints(const AdaptationWindowView& view, const AdaptationCurve& curve);

// The velocity label: fixed point with 0 decimals from 1000 up, 2 above 10, else 4, at least 6
// characters wide.
std::string AdaptationLabel(float velocity);

// The picture pixel of (x, t); none when it lies more than 100000 pixels away.
std::optional<platform::Point> AdaptationPixel(const AdaptationWindowView& view, double x, double t);

// A stored entry with its label (stored) or the active curve.
void DrawAdaptationCurve(platform::Canvas& canvas, const AdaptationWindowView& view, const AdaptationCurve& curve,
                         bool stored);

// One edit of the table and the redraw of every entry: the entries set in window 1 (View 1) or
// window 2 (View 2) on ImageA, all others on ImageB. ViewOf gives the view of a window and
// makes its units the current profile's units.
struct AdaptationRedraw {
  AdaptationEdit Edit;  // Edit.Window: the window clicked (1, 2; 10 and 11 the fixed-array windows)
  platform::Picture* ImageA = nullptr;
  platform::Picture* ImageB = nullptr;
  int32_t View = 1;
  std::function<AdaptationWindowView(int32_t window)> ViewOf;
};
void UpdateAndPlotAdaptations(const AdaptationRedraw& request);

}  // namespace velocity
