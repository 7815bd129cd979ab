#include "headers/imports/GpsTimeMatching.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace headerimport {
namespace {

// A track of points (time, x) with y = 2x and z = x + 100.
GpsTrack Track(const std::vector<std::pair<double, double>>& points) {
  GpsTrack track;
  for (const auto& [time, x] : points) track.Points.push_back(GpsTrackPoint{time, x, 2 * x, x + 100});
  return track;
}

// Traces with the given times (ensemble 1, old position 0).
std::vector<GpsTimeTrace> Traces(const std::vector<double>& times, const std::vector<int32_t>& ensembles = {}) {
  std::vector<GpsTimeTrace> traces(1);
  for (size_t i = 0; i < times.size(); ++i) {
    traces.push_back(GpsTimeTrace{times[i], ensembles.empty() ? 1 : ensembles[i], 0, 0, 0});
  }
  return traces;
}

std::vector<double> XOf(const GpsTimeMatch& match) {
  std::vector<double> x;
  for (size_t i = 1; i < match.Traces.size(); ++i) x.push_back(match.Traces[i].X);
  return x;
}

void ExpectX(const GpsTimeMatch& match, const std::vector<double>& expected) {
  const std::vector<double> x = XOf(match);
  ASSERT_EQ(x.size(), expected.size());
  for (size_t i = 0; i < x.size(); ++i) {
    SCOPED_TRACE("trace " + std::to_string(i + 1));
    EXPECT_NEAR(x[i], expected[i], 1e-9);
    EXPECT_NEAR(match.Traces[i + 1].Y, 2 * expected[i], 1e-9);
    EXPECT_NEAR(match.Traces[i + 1].Z, expected[i] + 100, 1e-9);
  }
}

TEST(GpsTraceTimeTest, TimeCollectOrTheStampReducedToTheSecondOfTheDay) {
  struct Case {
    int32_t stamp;
    double collect;
    double expected;
  };
  for (const Case& c : {Case{-1, 0, 8873},           // 42949672.95 s, 497 days on
                        Case{-1, 36000.5, 36000.5},  // a usable TimeCollect wins
                        Case{0, 36004.25, 36004.25},
                        Case{0, 0, 0},
                        Case{360045, 0, 3600},        // 3600.45 s to the whole second
                        Case{8640150, 1e-6, 2},       // the next day's 1.5 s, halves to even
                        Case{4500, 100.5, 100.5}}) {
    SCOPED_TRACE(std::to_string(c.stamp) + " " + std::to_string(c.collect));
    EXPECT_DOUBLE_EQ(TraceTime(c.stamp, c.collect), c.expected);
  }
  EXPECT_DOUBLE_EQ(SecondsOfDayRounded(86400 * 3 + 10.5), 10);
}

TEST(GpsTimeMatchingTest, TracesTakeThePositionAtTheirTime) {
  const GpsTrack track = Track({{36000, 0}, {36010, 10}});
  const GpsTimeMatch match = MatchTracesToGpsTrack(track, Traces({35990, 36004, 36010, 36015}), {});
  EXPECT_FALSE(match.NoTraceTimes);
  // Before the track backwards, after it forwards from the two points nearest.
  ExpectX(match, {-10, 4, 10, 15});
  EXPECT_FALSE(match.AllOutside);
  EXPECT_FALSE(match.Dropped);
  for (size_t i = 1; i <= 4; ++i) EXPECT_TRUE(match.Traces[i].ByOwnTime);
}

TEST(GpsTimeMatchingTest, DeviationCheckAndMissingTimesDropTraces) {
  const GpsTrack track = Track({{36000, 0}, {36010, 10}, {36020, 20}});
  GpsTimeMatchOptions options;
  options.CheckDeviation = true;
  // 35990 lies 10 s before the first point, 36005.5 4.5 s after the point before it.
  GpsTimeMatch match = MatchTracesToGpsTrack(track, Traces({35990, 36000.5, 36005.5, 36011, 36019.5}), options);
  EXPECT_TRUE(match.Dropped);
  EXPECT_EQ(match.InterpolationMode, 11);
  std::vector<bool> dropped;
  for (size_t i = 1; i < match.Traces.size(); ++i) dropped.push_back(match.Traces[i].Dropped);
  EXPECT_EQ(dropped, (std::vector<bool>{true, false, true, false, true}));
  EXPECT_EQ(match.Traces[1].X, 0);
  EXPECT_NEAR(match.Traces[2].X, 0.5, 1e-9);
  EXPECT_NEAR(match.Traces[4].X, 11, 1e-9);

  // A trace without time is dropped also without the check, and the mode stays 0.
  match = MatchTracesToGpsTrack(track, Traces({0, 36004, 36012}), {});
  EXPECT_TRUE(match.Traces[1].Dropped);
  EXPECT_FALSE(match.Traces[2].Dropped);
  EXPECT_EQ(match.InterpolationMode, 0);
}

TEST(GpsTimeMatchingTest, TheLastSegmentBeforeTheEndOfTheRecordingIsExtended) {
  // The point after 12 s (at 20 s) lies beyond the last trace: the segment 0-10 s is extended.
  const GpsTrack track = Track({{0.5, 0}, {10.5, 10}, {20.5, 40}});
  ExpectX(MatchTracesToGpsTrack(track, Traces({5.5, 12.5}), {}), {5, 12});
  // Not while the recording goes on past that point.
  ExpectX(MatchTracesToGpsTrack(track, Traces({5.5, 12.5, 25.5}), {}), {5, 16, 55});
}

TEST(GpsTimeMatchingTest, AllTracesOutsideTheTrackAreReported) {
  const GpsTrack track = Track({{100, 0}, {110, 10}});
  const GpsTimeMatch match = MatchTracesToGpsTrack(track, Traces({120, 130}), {});
  ExpectX(match, {20, 30});
  EXPECT_TRUE(match.AllOutside);
}

TEST(GpsTimeMatchingTest, SingleTrackPointGivesEveryTraceItsPosition) {
  const GpsTrack track = Track({{100, 7}});
  ExpectX(MatchTracesToGpsTrack(track, Traces({90, 100, 130}), {}), {7, 7, 7});
}

// Traces without usable times are spread evenly over the track (20 s, four traces: one every
// 5 s) and moved along it by the speed model: segment speeds 1 and 2 (or 1.5) m/s.
TEST(GpsTimeMatchingTest, TracesWithoutTimesAreSpreadAlongTheTrack) {
  struct Case {
    const char* name;
    double x3;  // x of the third track point
    GpsTimeMatchOptions options;
    std::vector<double> expected;
  };
  GpsTimeMatchOptions linear;
  linear.LinearOnly = true;
  GpsTimeMatchOptions checked;
  checked.CheckAccelerations = true;
  for (const Case& c : {
           // Constant speed per segment.
           Case{"linear", 30, linear, {0, 5, 10, 20}},
           // From rest with 0.2 m/s2 to 2 m/s at 10 s, then on at 2 m/s.
           Case{"accelerating", 30, {}, {0, 2.5, 10, 20}},
           // Arriving at 2 m/s in a 1.5 m/s segment: braking at 0.1 m/s2.
           Case{"braking", 25, {}, {0, 2.5, 10, 18.75}},
           // Against the rising trend of the segment speeds: enter at 1.25 m/s, then 0.05 m/s2.
           Case{"checked", 25, checked, {0, 2.5, 10, 16.875}},
       }) {
    SCOPED_TRACE(c.name);
    const GpsTimeMatch match =
        MatchTracesToGpsTrack(Track({{0, 0}, {10, 10}, {20, c.x3}}), Traces({50, 50, 50, 50}), c.options);
    EXPECT_TRUE(match.NoTraceTimes);
    EXPECT_FLOAT_EQ(match.SecondsPerTrace, 5);
    EXPECT_FLOAT_EQ(match.CalcScansPerSecond, 0.2f);
    ExpectX(match, c.expected);
    EXPECT_FALSE(match.Traces[1].ByOwnTime);
  }
}

TEST(GpsTimeMatchingTest, EveryLinePartStartsOnTheTrackAnew) {
  GpsTimeMatchOptions options;
  options.UseLineParts = true;
  // Seven traces, 20/7 s each; the first part reaches the second segment, the second part
  // starts at rest on the first segment again.
  const GpsTimeMatch match = MatchTracesToGpsTrack(Track({{0, 0}, {10, 10}, {20, 30}}),
                                                   Traces({7, 7, 7, 7, 7, 7, 7}, {1, 1, 1, 1, 1, 2, 2}), options);
  const std::vector<double> x = XOf(match);
  ASSERT_EQ(x.size(), 7U);
  const double step = 20.0 / 7;
  EXPECT_NEAR(x[1], 0.1 * step * step, 1e-5);      // from rest at 0.2 m/s2
  EXPECT_NEAR(x[4], 10 + 2 * (4 * step - 10), 1e-5);  // on at 2 m/s in the second segment
  EXPECT_NEAR(x[5], x[0], 1e-9);
  EXPECT_NEAR(x[6], x[1], 1e-9);
}

}  // namespace
}  // namespace headerimport
