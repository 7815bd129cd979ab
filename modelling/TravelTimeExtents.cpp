/*
 * Maps picks to plot coordinates and derives the plot ranges from a set. ComputeTravelTimeRanges
 * fixes the receiver line's start and DistanceOrigin in the view, and the two distance functions
 * read them back, so distances are meaningful only once the view holds them. Reduced times feed
 * the time range, so the same reduce flag and velocity should be used for drawing and for the
 * ranges.
 */
#include "modelling/TravelTimeExtents.h"

#include <cmath>

namespace modelling {

float EntryLineDistance(const picks::LineGraphValueRecord& entry, const TravelTimeWindowState& view) {
  return PointLineDistance(entry.ReceiverX, entry.ReceiverY, view);
}

// The distance from the line start carries no sign, so a point before the start lands on the same
// side as one after it.
float PointLineDistance(double x, double y, const TravelTimeWindowState& view) {
  const float dx = static_cast<float>(x) - view.ReceiverLineStartX;
  const float dy = static_cast<float>(y) - view.ReceiverLineStartY;
  return view.DistanceOrigin + std::sqrt(dx * dx + dy * dy);
}

float ReducedTravelTime(const picks::LineGraphValueRecord& entry, bool reduce, float reductionVelocity) {
  const float time = static_cast<float>(entry.Time);
  if (!reduce || reductionVelocity == 0) return time;
  const float dx = static_cast<float>(static_cast<double>(entry.SourceX) - entry.ReceiverX);
  const float dy = static_cast<float>(static_cast<double>(entry.SourceY) - entry.ReceiverY);
  // The absolute value makes a negative velocity act like a positive one: offsets 30 and 40 give
  // distance 50, and with velocity 5 a time of 12 becomes 2.
  return time - std::abs(std::sqrt(dx * dx + dy * dy) / reductionVelocity);
}

void ComputeTravelTimeRanges(const picks::TotalLineGraphRecord& set, int32_t count, bool reset, bool reduce,
                             TravelTimeWindowState& view) {
  const int32_t n = picks::ValidPickCount(count, set);
  // They stay 0 when no entry lowers the extremes of an extended range; the start coordinate of
  // the other axis is then kept.
  int32_t ix = 0;  // entries (1-based) that set the smallest receiver x and y here
  int32_t iy = 0;
  if (reset) {
    view.ReceiverLineStartX = view.ReceiverMaxX = view.ReceiverLineStartY = view.ReceiverMaxY = 0;
    view.PlotTimeStart = view.PlotTimeEnd = 0;
    if (n > 0) {
      const picks::LineGraphValueRecord& first = set.LineGraphValues[0];
      view.ReceiverLineStartX = view.ReceiverMaxX = static_cast<float>(first.ReceiverX);
      view.ReceiverLineStartY = view.ReceiverMaxY = static_cast<float>(first.ReceiverY);
      view.PlotTimeStart = view.PlotTimeEnd = ReducedTravelTime(first, reduce, view.ReductionVelocity);
      ix = iy = 1;
    }
  }
  for (int32_t i = 1; i <= n; ++i) {
    const picks::LineGraphValueRecord& e = set.LineGraphValues[static_cast<std::size_t>(i - 1)];
    const float t = ReducedTravelTime(e, reduce, view.ReductionVelocity);
    if (t < view.PlotTimeStart) view.PlotTimeStart = t;
    if (t > view.PlotTimeEnd) view.PlotTimeEnd = t;
    const float x = static_cast<float>(e.ReceiverX);
    const float y = static_cast<float>(e.ReceiverY);
    if (x < view.ReceiverLineStartX) {
      view.ReceiverLineStartX = x;
      ix = i;
    }
    if (x > view.ReceiverMaxX) view.ReceiverMaxX = x;
    if (y < view.ReceiverLineStartY) {
      view.ReceiverLineStartY = y;
      iy = i;
    }
    if (y > view.ReceiverMaxY) view.ReceiverMaxY = y;
  }
  if (view.PlotTimeStart > 0) view.PlotTimeStart = 0;

  const float yr = view.ReceiverMaxY - view.ReceiverLineStartY;
  const float xr = view.ReceiverMaxX - view.ReceiverLineStartX;
  // For receivers spanning x 0 to 30 and y 0 to 40 the line starts at the smallest y. The distance
  // range is 0 to 50, the diagonal of the spreads, and -0.5 to 50.5 with its margins.
  if (std::abs(yr) > std::abs(xr)) {
    view.PlotDistanceStart = view.ReceiverLineStartY;
    if (iy > 0) view.ReceiverLineStartX = static_cast<float>(set.LineGraphValues[static_cast<std::size_t>(iy - 1)].ReceiverX);
  } else {
    view.PlotDistanceStart = view.ReceiverLineStartX;
    if (ix > 0) view.ReceiverLineStartY = static_cast<float>(set.LineGraphValues[static_cast<std::size_t>(ix - 1)].ReceiverY);
  }
  // Stored before the margin is taken off, so the receiver at the line start plots at its own
  // coordinate.
  view.DistanceOrigin = view.PlotDistanceStart;
  view.PlotDistanceEnd = view.PlotDistanceStart + std::sqrt(xr * xr + yr * yr);
  float width = view.PlotDistanceEnd - view.PlotDistanceStart;
  if (width == 0) width = 1;
  float span = view.PlotTimeEnd - view.PlotTimeStart;
  if (span == 0) span = 1;
  view.PlotDistanceStart -= 0.01F * width;
  view.PlotDistanceEnd += 0.01F * width;
  // Without reset the time range already holds earlier margins, and adding more would widen it on
  // each call; the distance range is rebuilt from the receiver extremes each time.
  if (reset) {
    view.PlotTimeStart -= 0.01F * span;
    view.PlotTimeEnd += 0.01F * span;
  }
  view.FullDistanceStart = view.PlotDistanceStart;
  view.FullDistanceEnd = view.PlotDistanceEnd;
  view.FullTimeStart = view.PlotTimeStart;
  view.FullTimeEnd = view.PlotTimeEnd;
}

}  // namespace modelling
