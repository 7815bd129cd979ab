/*
 * Lays the picks of a set out along a single x axis by replacing receiver and source coordinates
 * with signed distances from an origin receiver, and returns a text table of the new receiver
 * positions beside the old coordinates. The origin and the line's direction are read before the
 * loop, which overwrites the entries they come from.
 */
#include "modelling/TravelTimeProjection.h"

#include <cmath>

#include "shell/text/FieldTexts.h"

namespace modelling {
namespace {

// Zero counts as positive, so a point level with the origin gets +1.
double ProjectionSign(double v) { return v >= 0 ? 1.0 : -1.0; }

// Index of the receiver the origin lies at: the first of equal values.
std::size_t ProjectionOriginEntry(const picks::TotalLineGraphRecord& set, int32_t n, ProjectionOrigin origin) {
  // For FirstReceiver none of the comparisons below applies, and entry 0 stays the origin.
  std::size_t best = 0;
  for (std::size_t i = 1; i < static_cast<std::size_t>(n); ++i) {
    const picks::LineGraphValueRecord& e = set.LineGraphValues[i];
    const picks::LineGraphValueRecord& b = set.LineGraphValues[best];
    const bool better = (origin == ProjectionOrigin::MinX && e.ReceiverX < b.ReceiverX) ||
                        (origin == ProjectionOrigin::MinY && e.ReceiverY < b.ReceiverY) ||
                        (origin == ProjectionOrigin::MaxX && e.ReceiverX > b.ReceiverX) ||
                        (origin == ProjectionOrigin::MaxY && e.ReceiverY > b.ReceiverY);
    if (better) best = i;
  }
  return best;
}

// The sign of a point's distance for the origins other than the first receiver.
double ExtremeOriginSign(ProjectionOrigin origin, double x, double y, double x0, double y0) {
  switch (origin) {
    case ProjectionOrigin::MinX: return ProjectionSign(x - x0);
    case ProjectionOrigin::MinY: return ProjectionSign(y - y0);
    // Reversed for the maximum origins, so receivers get distances of 0 or more, while a source
    // beyond the origin gets a negative one: with x0 = 200, a source at x = 210 yields -1.
    case ProjectionOrigin::MaxX: return ProjectionSign(x0 - x);
    case ProjectionOrigin::MaxY: return ProjectionSign(y0 - y);
    case ProjectionOrigin::FirstReceiver: break;
  }
  return 1.0;
}

}  // namespace

std::string ProjectTravelTimesOnX(picks::TotalLineGraphRecord& set, int32_t count, const ProjectionRequest& request) {
  const int32_t n = picks::ValidPickCount(count, set);
  std::string dst;
  if (n == 0) return dst;
  const picks::LineGraphValueRecord& originEntry = set.LineGraphValues[ProjectionOriginEntry(set, n, request.Origin)];
  // Copied as values, because the loop sets the origin entry's own coordinates anew while later
  // entries still need the old ones.
  const double x0 = originEntry.ReceiverX;
  const double y0 = originEntry.ReceiverY;
  const picks::LineGraphValueRecord& last = set.LineGraphValues[static_cast<std::size_t>(n - 1)];
  // The signs of the direction from the origin to the last receiver, used only when the origin is
  // the first receiver.
  const double sx = ProjectionSign(last.ReceiverX - x0);
  const double sy = ProjectionSign(last.ReceiverY - y0);
  const bool fromFirst = request.Origin == ProjectionOrigin::FirstReceiver;
  for (int32_t i = 0; i < n; ++i) {
    picks::LineGraphValueRecord& e = set.LineGraphValues[static_cast<std::size_t>(i)];
    // Full distance in the xy plane, so on a bent line it is the direct way to the origin, not the
    // length along the receivers.
    const double receiverDistance = std::hypot(e.ReceiverX - x0, e.ReceiverY - y0);
    const double sourceDistance = std::hypot(e.SourceX - x0, e.SourceY - y0);
    const double f = fromFirst ? 1.0 : ExtremeOriginSign(request.Origin, e.ReceiverX, e.ReceiverY, x0, y0);
    // Behind the first receiver only when the source lies back from it in x and in y.
    const double o = fromFirst ? (ProjectionSign(e.SourceX - x0) != sx && ProjectionSign(e.SourceY - y0) != sy ? -1.0 : 1.0)
                               : ExtremeOriginSign(request.Origin, e.SourceX, e.SourceY, x0, y0);
    const double receiverX = request.StartDistance + f * receiverDistance;
    // The row must be built before the assignments below, since it lists the entry's old
    // coordinates after the new receiver position.
    dst += shell::IntegerField(i + 1, 6);
    for (const double v : {receiverX, double(e.SourceX), double(e.SourceY), double(e.ReceiverX), double(e.ReceiverY),
                           double(e.SourceZ), double(e.ReceiverZ)}) {
      shell::AppendFixedField(dst, v, request.Places, request.Decimals);
    }
    dst += "\r\n";
    e.ReceiverX = receiverX;
    e.ReceiverY = 0.0;
    // With the first receiver at (0, 0), the last at (30, 40) and a source at (-3, -4), o is -1
    // and the distance 5, so StartDistance 100 puts the source at 95.
    e.SourceX = request.StartDistance + o * sourceDistance;
    e.SourceY = 0.0;
  }
  return dst;
}

}  // namespace modelling
