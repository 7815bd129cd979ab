#include "velocity/StandardGeometry.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/Prompter.h"
#include "shell/numeric/GeometryRoutines.h"
#include "shell/profile/ProfileState.h"
#include "velocity/VelocityState.h"

namespace velocity {

namespace {

// The nearest integer (halves to the even one), held within the integers' range.
int32_t NearestCount(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int32_t>(std::clamp(std::nearbyint(v), -1e9, 1e9));
}

// The refusals and warnings before anything is set; false when the geometry is not applied.
bool AcceptStandardGeometry(const StandardGeometry& v) {
  if (v.ChannelCount < 1 || (v.Kind != MovingLine && v.Kind != FixedLine)) {
    platform::ShowError("error - channel nr <= 0");
    return false;
  }
  if (v.ShotIncrement == 0 && v.Direction != GpsPositions) return platform::AskYesNo("shot increment = 0");
  if (v.ReceiverIncrement == 0) return platform::AskYesNo("receiver increment = 0");
  return true;
}

// The two groups of an equidistant moving spread, counted in the direction of the receiver
// increment: from FirstReceiver to the first group's end, and from the second group's start to
// LastReceiver (increment 0 or above: Left and Right, below 0: Right and Left). Corrects them to
// ChannelCount receivers in all, with the warning, and returns the first group's count.
int32_t CheckMovingSpread(StandardGeometry& v) {
  const int32_t c = v.ChannelCount;
  const double dR = v.ReceiverIncrement;
  if (dR == 0) return c;  // every receiver lies at FirstReceiver
  const bool rising = dR > 0;
  float& firstEnd = rising ? v.LeftReceiver : v.RightReceiver;
  float& secondStart = rising ? v.RightReceiver : v.LeftReceiver;
  float& last = v.LastReceiver;
  const double f = v.FirstReceiver;
  if (rising ? firstEnd <= f : f <= firstEnd) firstEnd = static_cast<float>(f - dR);  // no first group
  const int32_t nL = std::max(0, NearestCount((firstEnd - f) / dR) + 1);
  const int32_t nR = NearestCount((static_cast<double>(last) - secondStart) / dR) + 1;
  const bool lastBeyond = rising ? firstEnd < last : last < secondStart;
  bool changed = true;
  if (c < nL) {
    firstEnd = secondStart = last = static_cast<float>(f + (c - 1) * dR);
  } else if (nL == c) {
    changed = nR > 0 && lastBeyond;
    if (changed) secondStart = last = firstEnd;
  } else if (c < nL + nR) {
    firstEnd = static_cast<float>(f + (nL - 1) * dR);
    last = static_cast<float>(secondStart + (c - nL - 1) * dR);
  } else if (nL + nR < c) {
    last = static_cast<float>(secondStart + (c - nL - 1) * dR);
  } else {
    changed = false;
  }
  if (changed) platform::ShowWarning("receiver position in moving line geometry have been changed");
  return nL;
}

void CheckFixedSpread(StandardGeometry& v) {
  const double span = v.ChannelCount > 1 ? (v.ChannelCount - 1) * static_cast<double>(v.ReceiverIncrement) : 0.0;
  if (std::fabs(static_cast<double>(v.LastReceiver) - v.FirstReceiver - span) <= 0.000001) return;
  platform::ShowWarning("last receiver position in fixed line geometry has been changed");
  v.LastReceiver = static_cast<float>(v.FirstReceiver + span);
}

// The rotation of the along-line and lateral positions (a, c) by the angle of the line.
struct LineFrame {
  double Cos = 1, Sin = 0;
  std::pair<double, double> Place(double originX, double originY, double a, double c) const {
    return {originX + a * Cos - c * Sin, originY + a * Sin + c * Cos};
  }
};

// The shot points of the traces before the geometry is applied: the line of GPS positions.
class GpsLine {
 public:
  GpsLine(const CMPGeometryArrayState& g, const StandardGeometry& v)
      : x_(g.GeometryShotX), y_(g.GeometryShotY), n_(g.TraceCount),
        span_(int64_t{std::max(1, NearestCount(v.ShotIncrement))} * v.ChannelCount) {}
  double X(int32_t t) const { return x_[static_cast<size_t>(t)]; }
  double Y(int32_t t) const { return y_[static_cast<size_t>(t)]; }
  // The frame of trace t, whose shot's first trace is shotFirst.
  LineFrame FrameAt(int32_t t, int64_t shotFirst) const {
    int64_t from = 1, to = t;
    if (t <= span_) {
      to = std::min<int64_t>(span_, n_);
    } else {
      from = std::max<int64_t>(shotFirst - span_, 1);  // a reference before trace 1 is trace 1
    }
    double r = 0, angle = 0;
    shell::CartesianToPolar(X(static_cast<int32_t>(to)) - X(static_cast<int32_t>(from)),
                            Y(static_cast<int32_t>(to)) - Y(static_cast<int32_t>(from)), r, angle);
    return {std::cos(angle), std::sin(angle)};
  }

 private:
  std::vector<double> x_, y_;  // copies: the traces' shot points change as the geometry is set
  int32_t n_;
  int64_t span_;  // the traces of the shots back to the reference
};

}  // namespace

void ApplyStandardGeometry(StandardGeometry& values, bool nonEquidistant, const std::vector<float>& receiverTable,
                           bool meandering, bool& error) {
  error = true;
  CMPGeometryArrayState& g = CMPGeometryArrays;
  if (!AcceptStandardGeometry(values)) return;
  error = false;
  const int32_t n = g.CMPGeometryAllocated ? g.TraceCount : 0;
  values.FirstTrace = std::clamp(values.FirstTrace, 1, std::max(n, 1));
  values.LastTrace = std::min(values.LastTrace, n);
  const bool moving = values.Kind == MovingLine;
  int32_t firstGroup = 0;
  if (!nonEquidistant) {
    if (moving) {
      firstGroup = CheckMovingSpread(values);
    } else {
      CheckFixedSpread(values);
    }
  }
  const StandardGeometry& v = values;
  const double secondStart = v.ReceiverIncrement >= 0 ? v.RightReceiver : v.LeftReceiver;
  const auto table = [&receiverTable](int32_t k) {
    return static_cast<size_t>(k) < receiverTable.size() ? static_cast<double>(receiverTable[static_cast<size_t>(k)])
                                                          : 0.0;
  };
  std::optional<GpsLine> gps;
  if (v.Direction == GpsPositions) gps.emplace(g, v);
  // A meandering fixed line turns at every shot: working copies of the spread.
  double dR = v.ReceiverIncrement, firstReceiver = v.FirstReceiver, lastReceiver = v.LastReceiver;
  const double so = v.ShotOffset, ro = v.ReceiverOffset;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  for (int32_t t = v.FirstTrace; t <= v.LastTrace; ++t) {
    const int32_t k = (t - v.FirstTrace) % v.ChannelCount;
    const int32_t s = (t - v.FirstTrace) / v.ChannelCount;
    if (meandering && !moving && k == 0 && s > 0) {
      dR = -dR;
      std::swap(firstReceiver, lastReceiver);
    }
    const double p = v.Direction == GpsPositions ? v.ShotStart : v.ShotStart + s * static_cast<double>(v.ShotIncrement);
    double r = 0;
    if (moving) {
      r = p + (nonEquidistant ? table(k)
                              : (k < firstGroup ? firstReceiver + k * dR : secondStart + (k - firstGroup) * dR));
    } else {
      r = nonEquidistant ? table(k) : firstReceiver + k * dR;
    }
    double shotX = p, shotY = so, recX = r, recY = ro;
    switch (v.Direction) {
      case YDirectionShotsRec:
        shotX = so, shotY = p, recX = ro, recY = r;
        break;
      case YDirectionShots:
        shotX = so, shotY = p;
        break;
      case YDirectionRec:
        recX = ro, recY = r;
        break;
      case GpsPositions: {
        const LineFrame frame = gps->FrameAt(t, int64_t{v.FirstTrace} + int64_t{s} * v.ChannelCount);
        std::tie(shotX, shotY) = frame.Place(gps->X(t), gps->Y(t), p, so);
        std::tie(recX, recY) = frame.Place(gps->X(t), gps->Y(t), r, ro);
        break;
      }
      default:
        break;
    }
    const auto i = static_cast<size_t>(t);
    g.GeometryShotX[i] = shotX;
    g.GeometryShotY[i] = shotY;
    g.GeometryReceiverX[i] = recX;
    g.GeometryReceiverY[i] = recY;
    g.GeometryCmpX[i] = (shotX + recX) / 2;
    g.GeometryCmpY[i] = (shotY + recY) / 2;
    const double offset = std::sqrt((r - p) * (r - p) + (ro - so) * (ro - so));
    g.GeometryOffset[i] = (r - p) + (ro - so) < 0 ? -offset : offset;
    g.GeometryDistance[i] = h.ProfileStart + (t - 1) * static_cast<double>(h.TraceIncrement);
  }
}

}  // namespace velocity
