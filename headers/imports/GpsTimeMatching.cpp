#include "headers/imports/GpsTimeMatching.h"

#include <algorithm>
#include <cmath>

namespace headerimport {
namespace {

// Moves along the track at the speed of each segment: from rest into the first segment, then
// with a constant acceleration that carries the speed from one segment over into the next, or
// at the segment's own speed when the change is small (at most 10 %) or linear placement asks
// for it.
class TrackSpeedModel {
 public:
  TrackSpeedModel(const GpsTrack& track, const GpsTimeMatchOptions& options) : track_(track), options_(options) {
    const int32_t n = track.Count();
    speeds_.assign(static_cast<std::size_t>(std::max(n, 1)), 0.0);
    for (int32_t k = 1; k < n; ++k) {
      const double span = Point(k + 1).Time - Point(k).Time;
      if (span > 0) speeds_[k] = SegmentLength(k) / span;
    }
  }

  // Enters the first segment from rest.
  void Start() {
    length_ = span_ = startSpeed_ = acceleration_ = speed_ = previousSpeed_ = fraction_ = 0;
    if (track_.Count() < 2) return;
    length_ = SegmentLength(1);
    span_ = Point(2).Time - Point(1).Time;
    if (span_ != 0) acceleration_ = 2 * (length_ - startSpeed_ * span_) / (span_ * span_);
    if (span_ > 0) speed_ = length_ / span_;
    KeepSegmentSpeedWhenSteady();
  }

  // Leaves segment p - 1 for segment p (p < n).
  void EnterSegment(int32_t p) {
    double endSpeed = startSpeed_ + acceleration_ * span_;
    length_ = SegmentLength(p);
    span_ = Point(p + 1).Time - Point(p).Time;
    previousSpeed_ = speed_;
    if (span_ > 0) speed_ = length_ / span_;
    if (options_.CheckAccelerations &&
        ((endSpeed > speed_ && speeds_[p] > speeds_[p - 1]) || (endSpeed < speed_ && speeds_[p] < speeds_[p - 1]))) {
      // Against the trend of the segment speeds: enter halfway between the two speeds.
      endSpeed = previousSpeed_ + (speed_ - previousSpeed_) * 0.5;
    }
    if (KeepSegmentSpeedWhenSteady()) return;
    startSpeed_ = endSpeed;
    if (span_ != 0) acceleration_ = 2 * (length_ - startSpeed_ * span_) / (span_ * span_);
  }

  // Fraction of the current segment covered `s` seconds after entering it, at most 1.
  double Fraction(double s) {
    const double travelled = acceleration_ / 2 * s * s + startSpeed_ * s;
    if (length_ > 0) fraction_ = travelled / length_;
    fraction_ = std::min(fraction_, 1.0);
    return fraction_;
  }

 private:
  const GpsTrackPoint& Point(int32_t k) const { return track_.Points[k]; }
  double SegmentLength(int32_t k) const {
    return std::hypot(Point(k).X - Point(k + 1).X, Point(k).Y - Point(k + 1).Y);
  }
  bool KeepSegmentSpeedWhenSteady() {
    if (!options_.LinearOnly && std::fabs(previousSpeed_ - speed_) > 0.1 * speed_) return false;
    startSpeed_ = speed_;
    acceleration_ = 0;
    return true;
  }

  const GpsTrack& track_;
  const GpsTimeMatchOptions& options_;
  std::vector<double> speeds_;  // S[k], 1..n-1: distance over time of segment k
  double length_ = 0, span_ = 0;                  // of the current segment
  double startSpeed_ = 0, acceleration_ = 0;      // motion within it
  double speed_ = 0, previousSpeed_ = 0;          // segment speeds
  double fraction_ = 0;
};

GpsTimePosition TrackPositionBetween(const GpsTrackPoint& a, const GpsTrackPoint& b, double f) {
  GpsTimePosition position;
  position.X = a.X + f * (b.X - a.X);
  position.Y = a.Y + f * (b.Y - a.Y);
  position.Z = a.Z + f * (b.Z - a.Z);
  return position;
}

double TrackTimeRatio(double numerator, double denominator) { return denominator > 0 ? numerator / denominator : 0; }

}  // namespace

double SecondsOfDayRounded(double t) { return std::nearbyint(t - 86400 * std::trunc(t / 86400)); }

double TraceTime(int32_t timeStamp, double timeCollect) {
  if (timeStamp < 0 && timeCollect <= 1e-5) {
    return SecondsOfDayRounded(21474836.48 - std::fabs(static_cast<double>(timeStamp)) * 0.01 + 21474836.48);
  }
  if (timeStamp < 1) return timeCollect;
  if (timeCollect <= 1e-5) return SecondsOfDayRounded(timeStamp * 0.01);
  return timeCollect;
}

GpsTimeMatch MatchTracesToGpsTrack(const GpsTrack& track, const std::vector<GpsTimeTrace>& traces,
                                   const GpsTimeMatchOptions& options) {
  GpsTimeMatch match;
  const int32_t n = track.Count();
  const int32_t count = static_cast<int32_t>(traces.size()) - 1;
  const auto t = [&track](int32_t k) { return track.Points[k].Time; };
  match.Traces.assign(traces.size(), GpsTimePosition{});
  if (n < 1 || count < 1) return match;

  double minTime = traces[1].Time, maxTime = traces[1].Time;
  for (int32_t i = 2; i <= count; ++i) {
    minTime = std::min(minTime, traces[i].Time);
    maxTime = std::max(maxTime, traces[i].Time);
  }
  match.NoTraceTimes = minTime == maxTime;
  if (match.NoTraceTimes) {
    match.SecondsPerTrace = static_cast<float>((t(n) - t(1)) / count);
    if (match.SecondsPerTrace > 0) match.CalcScansPerSecond = 1 / match.SecondsPerTrace;
  }

  TrackSpeedModel speed(track, options);
  speed.Start();
  int32_t q = 0;       // position of the trace within its line part
  int32_t p = 1;       // current track segment of the placement along the track
  int32_t before = 1;  // track point before the trace; also where the search for the next starts
  for (int32_t i = 1; i <= count; ++i) {
    const GpsTimeTrace& trace = traces[i];
    GpsTimePosition& position = match.Traces[i];
    if (i == 1 || (options.UseLineParts && trace.EnsembleNumber != traces[i - 1].EnsembleNumber)) {
      q = 0;
      p = 1;
      before = 1;
      if (i > 1) speed.Start();
    }
    q = options.UseLineParts ? q + 1 : i;

    if (match.NoTraceTimes && p < n) {
      const double nominal = t(1) + (q - 1) * static_cast<double>(match.SecondsPerTrace);
      if (nominal >= t(p + 1)) {
        ++p;
        if (p < n) speed.EnterSegment(p);
      }
      if (p < n) {
        position = TrackPositionBetween(track.Points[p], track.Points[p + 1], speed.Fraction(nominal - t(p)));
      } else {  // past the last segment: the trace keeps its position
        position.X = trace.ShotX;
        position.Y = trace.ShotY;
        position.Z = trace.ShotZ;
      }
      continue;
    }

    // Placement by the trace's own time between the track points around it.
    const double time = trace.Time;
    int32_t after = 0;
    for (int32_t k = before; k <= n; ++k) {
      if (t(k) > time) {
        after = k;
        if (k > 1) before = k - 1;
        break;
      }
    }
    double f = 0;
    if (after == 1) {
      if (n > 1) {
        after = 2;
        f = TrackTimeRatio(time - t(1), t(2) - t(1));
      }
    } else if (after > 1) {
      // When the point after the trace lies beyond the last trace time, the segment before is
      // extended forward over the end of the recording (until a trace has been dropped).
      if (t(after) > maxTime && after > 2 && !match.Dropped) {
        --after;
        --before;
      }
      f = TrackTimeRatio(time - t(before), t(after) - t(before));
    } else if (n == 1) {
      after = 1;
    } else {  // at or after the last point: forward from the last two
      before = n;
      after = n - 1;
      f = TrackTimeRatio(t(n) - time, t(n) - t(n - 1));
    }
    if (time == 0 || (options.CheckDeviation && std::fabs(time - t(before)) > 1)) {
      position.Dropped = true;
      match.Dropped = true;
      if (options.CheckDeviation && time != 0) match.InterpolationMode = 11;
    } else {
      position = TrackPositionBetween(track.Points[before], track.Points[after], f);
    }
    position.ByOwnTime = true;
    if (t(before) <= time && time <= t(after)) match.AllOutside = false;
  }
  return match;
}

}  // namespace headerimport
