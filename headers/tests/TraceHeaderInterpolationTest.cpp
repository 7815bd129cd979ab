#include "headers/TraceHeaderInterpolation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/testing/FileSizeLimit.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace io {
namespace {

using shell::SampleArray;
using shell::TTraceHeader;
using shell::TTraceRecord;

// Header values of one trace as the tests give and expect them.
struct Point {
  double Distance = 0, ShotX = 0, ShotY = 0, ShotZ = 0, RecX = 0, RecY = 0, RecZ = 0, TimeCollect = 0;
  uint16_t Marker = 0;
  int32_t TraceNumber = 0;
};

class TraceHeaderInterpolationTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
  }

  // LINE.DAT with one trace per point; CMPX/CMPY are the midpoints; samples t and -t.
  std::string Write(const std::vector<Point>& points) {
    data_ = WriteProfile("LINE.DAT", {.traces = static_cast<int32_t>(points.size()), .samples = 2},
                         [&](int32_t t, TTraceRecord& h, SampleArray& s) {
                           const Point& p = points[t - 1];
                           h.Distance = p.Distance;
                           h.ShotX = p.ShotX;
                           h.ShotY = p.ShotY;
                           h.ShotZ = p.ShotZ;
                           h.RecX = p.RecX;
                           h.RecY = p.RecY;
                           h.RecZ = p.RecZ;
                           h.CMPX = (p.ShotX + p.RecX) / 2;
                           h.CMPY = (p.ShotY + p.RecY) / 2;
                           h.TimeCollect = p.TimeCollect;
                           h.Marker = p.Marker;
                           h.TraceNumber = p.TraceNumber;
                           s[1] = static_cast<float>(t);
                           s[2] = static_cast<float>(-t);
                         });
    return data_;
  }

  // Runs the interpolation on LINE.DAT, expecting success without a message.
  void Run(bool byMarker, bool zeroData, bool equalData, int32_t mode) {
    bool failed = true;
    InterpolateTraceHeaderCoordinates(data_, byMarker, zeroData, equalData, failed, mode);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(prompter_.Messages().empty());
    EXPECT_TRUE(StrayFiles().empty());
  }

  // The trace headers of LINE.DAT; the samples are checked to be unchanged.
  std::vector<TTraceHeader> Headers() {
    std::vector<TTraceHeader> headers;
    shell::ForEachTrace(data_, shell::FileHeader.NumberOfTraces, [&](int32_t t) {
      headers.push_back(shell::Traces.TraceHeader);
      EXPECT_EQ(shell::Traces.TraceBuffer[1], static_cast<float>(t));
      EXPECT_EQ(shell::Traces.TraceBuffer[2], static_cast<float>(-t));
    });
    return headers;
  }
  std::vector<double> Values(double TTraceHeader::*field) {
    std::vector<double> values;
    // The header is packed: copy the field's bytes.
    for (const TTraceHeader& h : Headers()) {
      double v = 0;
      std::memcpy(&v, &(h.*field), sizeof v);
      values.push_back(v);
    }
    return values;
  }
  std::vector<int32_t> TraceNumbers() {
    std::vector<int32_t> values;
    for (const TTraceHeader& h : Headers()) values.push_back(h.TraceNumber);
    return values;
  }

  std::vector<std::string> StrayFiles() const { return FilesOtherThan({"LINE.DAT", "LINE.PAR"}); }

  std::string data_;
};

void ExpectValues(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << "trace " << i + 1;
}

// Without flags the anchors are the traces with marker 10; traces after the last anchor follow
// the line through the last two anchors; TraceNumber stays.
TEST_F(TraceHeaderInterpolationTest, MarkerAnchorsWithoutFlags) {
  std::vector<Point> points(12, Point{.Distance = 999, .RecX = 999, .RecZ = 5, .TimeCollect = 7});
  for (int t = 1; t <= 12; ++t) points[t - 1].TraceNumber = 500 + t;
  points[0].RecX = 0, points[0].Distance = 0, points[0].Marker = 10;
  points[4].RecX = 40, points[4].Distance = 4, points[4].Marker = 10;
  points[8].RecX = 120, points[8].Distance = 8, points[8].Marker = 10;
  points[2].Marker = 11;  // not an anchor
  Write(points);
  Run(false, false, false, 0);
  ExpectValues(Values(&TTraceHeader::RecX), {0, 10, 20, 30, 40, 60, 80, 100, 120, 140, 160, 180});
  ExpectValues(Values(&TTraceHeader::CMPX), {0, 5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90});
  ExpectValues(Values(&TTraceHeader::Distance), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  ExpectValues(Values(&TTraceHeader::RecZ), std::vector<double>(12, 5));
  EXPECT_EQ(TraceNumbers(), (std::vector<int32_t>{501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512}));
  EXPECT_EQ(platform::FileNameOfPath(shell::Globals.OutputFileName).substr(0, 5), "DUMMY");
}

// Zero-data anchors at traces 3 and 7: the traces before are extrapolated backwards, and every
// trace is numbered by its position.
TEST_F(TraceHeaderInterpolationTest, ZeroDataExtrapolatesBeforeTheFirstAnchor) {
  std::vector<Point> points(9);
  points[2] = {.Distance = 3, .ShotX = 1, .RecX = 30, .RecZ = 3, .TraceNumber = 77};
  points[6] = {.Distance = 7, .ShotX = 1, .RecX = 70, .RecZ = 7};
  Write(points);
  Run(false, true, false, 0);
  ExpectValues(Values(&TTraceHeader::RecX), {10, 20, 30, 40, 50, 60, 70, 80, 90});
  ExpectValues(Values(&TTraceHeader::Distance), {1, 2, 3, 4, 5, 6, 7, 8, 9});
  ExpectValues(Values(&TTraceHeader::RecZ), {1, 2, 3, 4, 5, 6, 7, 8, 9});
  ExpectValues(Values(&TTraceHeader::ShotX), std::vector<double>(9, 1));
  EXPECT_EQ(TraceNumbers(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// A trace with only a time is an anchor of the zero-data interpolation unless times are ignored.
TEST_F(TraceHeaderInterpolationTest, TimeOnlyTraceCountsUnlessTimesAreIgnored) {
  for (const bool ignore : {false, true}) {
    SCOPED_TRACE(ignore);
    std::vector<Point> points(9);
    points[0].RecX = 10;
    points[4].TimeCollect = 50;
    points[8].RecX = 90;
    Write(points);
    TraceHeaderDialog.IgnoreTimeCollect = ignore;
    Run(false, true, false, 0);
    const std::vector<double> recX = Values(&TTraceHeader::RecX);
    EXPECT_NEAR(recX[2], ignore ? 30 : 5, 1e-9);
    EXPECT_NEAR(recX[4], ignore ? 50 : 0, 1e-9);
  }
}

// Mode 10 fills only the times between traces that have one; mode 11 everything but the times;
// modes 0 and 2 everything.
TEST_F(TraceHeaderInterpolationTest, ModesChooseTheValues) {
  struct Case {
    int32_t mode;
    std::vector<double> times;
    std::vector<double> recX;
  };
  const std::vector<double> givenTimes{0, 100, 0, 0, 160, 0};
  const std::vector<double> givenRecX{0, 20, 0, 0, 50, 0};
  for (const Case& c : {Case{10, {80, 100, 120, 140, 160, 180}, givenRecX},
                        Case{11, givenTimes, {10, 20, 30, 40, 50, 60}},
                        Case{0, {80, 100, 120, 140, 160, 180}, {10, 20, 30, 40, 50, 60}},
                        Case{2, {80, 100, 120, 140, 160, 180}, {10, 20, 30, 40, 50, 60}}}) {
    SCOPED_TRACE(c.mode);
    // Traces 2 and 5 have times and positions; in mode 10, where only times count, every trace
    // has a position too.
    std::vector<Point> points(6);
    for (int t = 1; t <= 6; ++t) points[t - 1].ShotZ = c.mode == 10 || t == 2 || t == 5 ? t * t : 0;
    points[1].TimeCollect = 100, points[1].RecX = 20;
    points[4].TimeCollect = 160, points[4].RecX = 50;
    Write(points);
    Run(false, true, false, c.mode);
    ExpectValues(Values(&TTraceHeader::TimeCollect), c.times);
    ExpectValues(Values(&TTraceHeader::RecX), c.recX);
    if (c.mode == 10) ExpectValues(Values(&TTraceHeader::ShotZ), {1, 4, 9, 16, 25, 36});
    EXPECT_EQ(TraceNumbers(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  }
}

// A GPS track that repeats positions: the first run (mode 0) replaces the repeated x values, the
// second (mode 1) the repeated y values; z is interpolated in both.
TEST_F(TraceHeaderInterpolationTest, EqualDataRunsReplaceRepeatedPositions) {
  const double x[] = {0, 0, 0, 30, 30, 30, 60};
  const double y[] = {0, 0, 10, 10, 10, 20, 20};
  const double z[] = {1, 1, 1, 4, 4, 4, 7};
  std::vector<Point> points(7);
  for (int i = 0; i < 7; ++i) {
    points[i] = {.ShotX = x[i], .ShotY = y[i], .ShotZ = z[i], .RecX = x[i], .RecY = y[i]};
  }
  Write(points);
  Run(false, false, true, 0);
  ExpectValues(Values(&TTraceHeader::RecX), {0, 10, 20, 30, 40, 50, 60});
  ExpectValues(Values(&TTraceHeader::ShotX), {0, 10, 20, 30, 40, 50, 60});
  ExpectValues(Values(&TTraceHeader::RecY), {0, 0, 10, 10, 10, 20, 20});
  ExpectValues(Values(&TTraceHeader::ShotZ), {1, 2, 3, 4, 5, 6, 7});

  Run(false, false, true, 1);
  ExpectValues(Values(&TTraceHeader::RecY), {0, 5, 10, 40.0 / 3, 50.0 / 3, 20, 70.0 / 3});
  ExpectValues(Values(&TTraceHeader::CMPY), {0, 5, 10, 40.0 / 3, 50.0 / 3, 20, 70.0 / 3});
  ExpectValues(Values(&TTraceHeader::RecX), {0, 10, 20, 30, 40, 50, 60});
  ExpectValues(Values(&TTraceHeader::ShotZ), {1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(TraceNumbers(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
}

// With the marker flag the anchors are the traces whose TraceNumber is 1.
TEST_F(TraceHeaderInterpolationTest, ByMarkerUsesTheTieFlags) {
  std::vector<Point> points(6, Point{.RecX = 999});
  points[1] = {.RecX = 20, .TraceNumber = 1};
  points[3].TraceNumber = 7;  // not a tie
  points[4] = {.RecX = 50, .TraceNumber = 1};
  Write(points);
  Run(true, false, false, 0);
  ExpectValues(Values(&TTraceHeader::RecX), {10, 20, 30, 40, 50, 60});
  EXPECT_EQ(TraceNumbers(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
}

// No anchor, or only the last trace as one: the file stays as it is.
TEST_F(TraceHeaderInterpolationTest, OnlyTheLastTraceAsAnchorChangesNothing) {
  struct Case {
    bool byMarker, zeroData;
    Point last;
  };
  for (const Case& c : {Case{false, false, {.RecX = 5, .Marker = 10}}, Case{false, true, {.RecX = 5}},
                        Case{true, false, {.RecX = 5, .TraceNumber = 1}}, Case{false, true, {}}}) {
    std::vector<Point> points(4, Point{.TraceNumber = 3});
    points[3] = c.last;
    const std::string before = Contents(Write(points));
    Run(c.byMarker, c.zeroData, false, 0);
    EXPECT_EQ(Contents(data_), before);
  }
}

TEST_F(TraceHeaderInterpolationTest, FailingWriteKeepsTheOriginal) {
  std::vector<Point> points(60);
  points[0] = {.RecX = 1, .Marker = 10};
  points[59] = {.RecX = 60, .Marker = 10};
  const std::string before = Contents(Write(points));
  ASSERT_GT(before.size(), 9000U);
  bool failed = false;
  {
    platform::testsupport::FileSizeLimit limit(3000);
    InterpolateTraceHeaderCoordinates(data_, false, false, false, failed, 0);
  }
  EXPECT_TRUE(failed);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"disk full"});
  EXPECT_EQ(Contents(data_), before);
  EXPECT_TRUE(StrayFiles().empty());
}

TEST_F(TraceHeaderInterpolationTest, OpeningFailuresAreReported) {
  std::vector<Point> points(3);
  points[0].Marker = points[2].Marker = 10;
  const std::string before = Contents(Write(points));
  bool failed = false;
  InterpolateTraceHeaderCoordinates(PathOf("NONE.DAT"), false, false, false, failed, 0);
  EXPECT_TRUE(failed);
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening inputdatafile " + PathOf("NONE.DAT"));

  shell::Globals.ProjectDir = folder_ / "gone";
  failed = false;
  InterpolateTraceHeaderCoordinates(data_, false, false, false, failed, 0);
  EXPECT_TRUE(failed);
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening outputdatafile " + folder_ / "gone/DUMMY??????.DAT");
  EXPECT_EQ(Contents(data_), before);
  EXPECT_EQ(prompter_.Messages().size(), 2U);
}

}  // namespace
}  // namespace io
