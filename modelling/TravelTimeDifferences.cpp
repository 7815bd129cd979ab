/*
 * Pairs measured picks with calculated ones by linear search and reduces the differences of their
 * times to statistics. Both statistics functions walk the data picks in the outer loop, stop at
 * the first calculated pick that fits and turn running sums into means at the end; they differ in
 * which picks they skip and how they compare coordinates. The ray lookup instead searches each set
 * separately for given end positions and subtracts the two hits. Counts pass through
 * ValidPickCount before they bound a loop.
 */
#include "modelling/TravelTimeDifferences.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace modelling {
namespace {

using Pick = picks::LineGraphValueRecord;

// The bound is inclusive, so a tolerance of 0 still matches equal coordinates, while a NaN on
// either side matches nothing.
bool Near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

// Any projection other than 1 or 2 falls back to x without an error.
double Projected(const Pick& p, bool source, int32_t projection) {
  if (projection == 1) return source ? p.SourceY : p.ReceiverY;
  if (projection == 2) return source ? p.SourceZ : p.ReceiverZ;
  return source ? p.SourceX : p.ReceiverX;
}

// Without AllCoordinates, projection 1 leaves z out of the test and projection 2 leaves out y;
// with 0 the second pair of tests repeats x.
bool SameEnds(const Pick& a, const Pick& b, const PickMatching& m) {
  const double t = m.Tolerance;
  if (m.AllCoordinates) {
    return Near(a.SourceX, b.SourceX, t) && Near(a.SourceY, b.SourceY, t) && Near(a.SourceZ, b.SourceZ, t) &&
           Near(a.ReceiverX, b.ReceiverX, t) && Near(a.ReceiverY, b.ReceiverY, t) && Near(a.ReceiverZ, b.ReceiverZ, t);
  }
  return Near(a.SourceX, b.SourceX, t) && Near(a.ReceiverX, b.ReceiverX, t) &&
         Near(Projected(a, true, m.Projection), Projected(b, true, m.Projection), t) &&
         Near(Projected(a, false, m.Projection), Projected(b, false, m.Projection), t);
}

// Compared exactly, without the tolerance: a tiny offset in one coordinate is enough to count as
// different.
bool SourceDiffersFromReceiver(const Pick& p) {
  return p.SourceX != p.ReceiverX || p.SourceY != p.ReceiverY || p.SourceZ != p.ReceiverZ;
}

// Returns the first hit in entry order as a pointer into the set's vector, valid only until that
// vector changes. The coordinate not chosen by secondIsY is ignored.
const Pick* FindPick(const picks::TotalLineGraphRecord& set, int32_t count, double tolerance, bool secondIsY,
                     double sourceX, double sourceSecond, double receiverX, double receiverSecond) {
  const std::vector<Pick>& picks = set.LineGraphValues;
  const int32_t n = picks::ValidPickCount(count, set);
  for (int32_t i = 0; i < n; ++i) {
    const Pick& p = picks[static_cast<std::size_t>(i)];
    const double source2 = secondIsY ? p.SourceY : p.SourceZ;
    const double receiver2 = secondIsY ? p.ReceiverY : p.ReceiverZ;
    if (Near(p.SourceX, sourceX, tolerance) && Near(source2, sourceSecond, tolerance) &&
        Near(p.ReceiverX, receiverX, tolerance) && Near(receiver2, receiverSecond, tolerance)) {
      return &p;
    }
  }
  return nullptr;
}

}  // namespace

TravelTimeDifferenceRange CalcTravelTimeDifferenceRange(const picks::TotalLineGraphRecord& data, int32_t dataCount,
                                                        const picks::TotalLineGraphRecord& calculated,
                                                        int32_t calculatedCount, const PickMatching& matching) {
  TravelTimeDifferenceRange range;
  const int32_t nData = picks::ValidPickCount(dataCount, data);
  const int32_t nCalc = picks::ValidPickCount(calculatedCount, calculated);
  double sum = 0, sumAbsolute = 0, sumSquares = 0;
  for (int32_t i = 0; i < nData; ++i) {
    const Pick& d = data.LineGraphValues[static_cast<std::size_t>(i)];
    for (int32_t j = 0; j < nCalc; ++j) {
      const Pick& c = calculated.LineGraphValues[static_cast<std::size_t>(j)];
      // The zero-offset test is on the calculated pick here; one that fails it is passed over and
      // the search goes on for the same data pick.
      if (!SourceDiffersFromReceiver(c) || !SameEnds(d, c, matching)) continue;
      const double difference = static_cast<double>(d.Time) - c.Time;
      // The extremes use absolute values while sum keeps the sign: differences 3 and -1 give
      // Minimum 1, Maximum 3, Mean 1, MeanAbsolute 2 and Rms sqrt(5), about 2.24.
      range.Minimum = std::min(range.Minimum, std::fabs(difference));
      range.Maximum = std::max(range.Maximum, std::fabs(difference));
      sum += difference;
      sumAbsolute += std::fabs(difference);
      sumSquares += difference * difference;
      ++range.Count;
      // Stopping here counts a data pick at most once, though one calculated pick may serve
      // several data picks.
      break;
    }
  }
  // Without a match the division by zero is avoided and the means keep their initial 0.
  if (range.Count > 0) {
    range.Mean = sum / range.Count;
    range.MeanAbsolute = sumAbsolute / range.Count;
    range.Rms = std::sqrt(sumSquares / range.Count);
  }
  return range;
}

TravelTimeDifferenceRange CalcTravelTimeStatistics(const picks::TotalLineGraphRecord& data, int32_t dataCount,
                                                   const picks::TotalLineGraphRecord& calculated,
                                                   int32_t calculatedCount, double tolerance, bool allCoordinates,
                                                   int32_t projection, int32_t highlightedShot) {
  TravelTimeDifferenceRange statistics;
  const int32_t nData = picks::ValidPickCount(dataCount, data);
  const int32_t nCalc = picks::ValidPickCount(calculatedCount, calculated);
  const PickMatching all{tolerance, true, 0};
  double sum = 0, sumAbsolute = 0, sumSquares = 0;
  for (int32_t i = 0; i < nData; ++i) {
    const Pick& d = data.LineGraphValues[static_cast<std::size_t>(i)];
    // Here the zero-offset test is on the data pick, so such a pick is dropped before any search;
    // calculated picks are not tested for it.
    if (!SourceDiffersFromReceiver(d)) continue;
    if (highlightedShot > 0 && d.ProfileNumber != highlightedShot) continue;
    for (int32_t j = 0; j < nCalc; ++j) {
      const Pick& c = calculated.LineGraphValues[static_cast<std::size_t>(j)];
      // The projected case compares a single coordinate per end, unlike SameEnds, which also
      // requires x: with projection 2, picks at different x but equal z match.
      const bool match = allCoordinates ? SameEnds(d, c, all)
                                        : Near(Projected(d, true, projection), Projected(c, true, projection), tolerance) &&
                                              Near(Projected(d, false, projection), Projected(c, false, projection), tolerance);
      if (!match) continue;
      const double difference = static_cast<double>(d.Time) - c.Time;
      sum += difference;
      sumAbsolute += std::fabs(difference);
      sumSquares += difference * difference;
      ++statistics.Count;
      break;
    }
  }
  if (statistics.Count > 0) {
    statistics.Mean = sum / statistics.Count;
    statistics.MeanAbsolute = sumAbsolute / statistics.Count;
    statistics.Rms = std::sqrt(sumSquares / statistics.Count);
  }
  return statistics;
}

std::optional<double> FindRayTravelTimeDifference(const picks::TotalLineGraphRecord& data, int32_t dataCount,
                                                  const picks::TotalLineGraphRecord& calculated,
                                                  int32_t calculatedCount, double tolerance, bool secondIsY,
                                                  double sourceX, double sourceSecond, double receiverX,
                                                  double receiverSecond) {
  const Pick* d = FindPick(data, dataCount, tolerance, secondIsY, sourceX, sourceSecond, receiverX, receiverSecond);
  const Pick* c = FindPick(calculated, calculatedCount, tolerance, secondIsY, sourceX, sourceSecond, receiverX,
                           receiverSecond);
  if (d == nullptr || c == nullptr) return std::nullopt;
  return static_cast<double>(d->Time) - c->Time;
}

}  // namespace modelling
