/*
 * Runs the named trace-header updates on small profiles and checks the resulting headers against
 * values worked out from the known input geometry. A large table covers most types on the sloped
 * line; further tests take up smoothing, scan directions, equal times, prompts and failures, and
 * the file header derived from the traces. Input reaches an update through its parameters, queued
 * prompt answers and the header, distance and dialog globals. A test therefore writes its profile
 * first, then changes the globals and only then runs the update. The saved copy of the file is the
 * reference for unchanged bytes and must be renewed before a second update is judged.
 */
#include <cmath>
#include <functional>
#include <numbers>

#include "headers/IoState.h"
#include "headers/imports/FileHeaderCoordinates.h"
#include "headers/imports/tests/HeaderUpdateTestProfile.h"
#include "shell/profile/ProcessingHistory.h"

namespace headerimport::geometrytest {
namespace {

using NamedHeaderUpdateTest = HeaderUpdateTest;
using HeaderList = std::vector<TTraceHeader>;

using Point = TrackPoint;
// Repeats the receiver formula of WriteSlopedLine and must change together with it, as must the
// shot below.
Point Rec(int32_t t) { return {2.0 * t, 10.0 + t}; }
Point Shot(int32_t t) { return {2.0 * t + 1, 10.0 + t}; }

void ExpectRec(const TTraceHeader& h, double x, double y) {
  EXPECT_NEAR(h.RecX, x, 1e-9);
  EXPECT_NEAR(h.RecY, y, 1e-9);
}
void ExpectShot(const TTraceHeader& h, double x, double y) {
  EXPECT_NEAR(h.ShotX, x, 1e-9);
  EXPECT_NEAR(h.ShotY, y, 1e-9);
}
// Compares the midpoint with the shot and receiver of the same header, so it says nothing about
// whether those two are right.
void ExpectMidpoint(const TTraceHeader& h) {
  EXPECT_NEAR(h.CMPX, (h.ShotX + h.RecX) / 2, 1e-9);
  EXPECT_NEAR(h.CMPY, (h.ShotY + h.RecY) / 2, 1e-9);
}
// Tests for exact zeros, which suits fields that were cleared and not calculated. The collection
// time is not included and is checked beside it.
bool AllPositionsZero(const TTraceHeader& h) {
  return h.ShotX == 0 && h.ShotY == 0 && h.RecX == 0 && h.RecY == 0 && h.CMPX == 0 && h.CMPY == 0 && h.ShotZ == 0 &&
         h.RecZ == 0;
}

// Each type on the sloped line of the fixture: what trace t holds afterwards. Every row checks
// too that no other field and no sample changed.
TEST_F(NamedHeaderUpdateTest, EveryTypeChangesItsFieldsOnly) {
  // Receivers advance by (2, 1) per trace, so neighbours lie the root of 5 apart.
  const double root5 = std::sqrt(5.0);
  // In each row setUp runs after the profile is written and before its header is saved, so it can
  // change header globals or queue an answer. The field bits in allowed are a limit: any field
  // outside them must keep its bytes. Most rows use 12 traces, which makes three ensembles of
  // four.
  const struct Case {
    const char* type;
    HeaderUpdateParameters p;
    int32_t traces;
    std::function<void()> setUp;
    unsigned allowed;
    std::function<void(int32_t t, const TTraceHeader& h)> expect;
  } cases[] = {
      {"EnsembleNo", {}, 12, [] {}, FieldEnsemble,
       [](int32_t t, const TTraceHeader& h) { EXPECT_EQ(h.EnsembleNumber, t <= 10 ? 1 : t - 9); }},
      {"insert markers", {}, 300, [] {}, FieldMarker,
       [](int32_t t, const TTraceHeader& h) { EXPECT_EQ(h.Marker, t == 1 || t == 300 ? 1 : 7); }},
      {"exchange xy-coordinates", {}, 12, [] {}, FieldShotXY | FieldRecXY | FieldCmp,
       [](int32_t t, const TTraceHeader& h) {
         ExpectRec(h, Rec(t).y, Rec(t).x);
         ExpectShot(h, Shot(t).y, Shot(t).x);
         // The stored midpoint is swapped like the other positions: its old y, 10 + t, is now x.
         EXPECT_DOUBLE_EQ(h.CMPX, 10.0 + t);
         EXPECT_DOUBLE_EQ(h.CMPY, 2.0 * t + 0.5);
       }},
      {"exchange rec. -> distance", {}, 12, [] {}, FieldDistance | FieldRecXY | FieldCmp,
       [](int32_t t, const TTraceHeader& h) {
         // The old receiver x moves into the distance and the receiver moves onto the shot. Trace
         // 3 with receiver (6, 13) and shot (7, 13) ends with distance 6 and receiver and midpoint
         // x at 7.
         EXPECT_DOUBLE_EQ(h.Distance, Rec(t).x);
         ExpectRec(h, Shot(t).x, Shot(t).y);
         EXPECT_DOUBLE_EQ(h.CMPX, Shot(t).x);
       }},
      {"subtract constant value", {.P2 = 1, .P3 = 2}, 12, [] {}, FieldShotXY | FieldRecXY | FieldCmp,
       [](int32_t t, const TTraceHeader& h) {
         // P2 is taken from x and P3 from y.
         ExpectRec(h, Rec(t).x - 1, Rec(t).y - 2);
         ExpectShot(h, Shot(t).x - 1, Shot(t).y - 2);
         ExpectMidpoint(h);
       }},
      {"multiply by constant value", {}, 12, [this] { prompter_.QueueText("2.5"); }, FieldShotXY | FieldRecXY | FieldCmp,
       [](int32_t t, const TTraceHeader& h) {
         ExpectRec(h, Rec(t).x * 2.5, Rec(t).y * 2.5);
         ExpectShot(h, Shot(t).x * 2.5, Shot(t).y * 2.5);
         ExpectMidpoint(h);
       }},
      {"CopyCMPCoordToShotRecCoord", {}, 12, [] {}, FieldShotXY | FieldRecXY,
       [](int32_t t, const TTraceHeader& h) {
         ExpectRec(h, 2.0 * t + 0.5, 10.0 + t);
         ExpectShot(h, 2.0 * t + 0.5, 10.0 + t);
       }},
      {"correct lateral offset", {}, 12, [] {}, FieldShotXY | FieldRecXY,
       [](int32_t t, const TTraceHeader& h) {
         // The line is laid on y = 0 with the shot's x kept and the receiver at its old offset of
         // 1. The midpoint is not among the allowed fields and keeps its old y.
         ExpectRec(h, Shot(t).x - 1, 0);  // the receiver lay behind the shot
         ExpectShot(h, Shot(t).x, 0);
       }},
      {"circle", {.P1 = 10, .P2 = 1, .P3 = 2}, 12, [] { shell::FileHeader.SRDistance = 0.5F; },
       FieldShotXY | FieldRecXY | FieldCmp | FieldDistance,
       [](int32_t t, const TTraceHeader& h) {
         // The angle is rounded to single precision as the stored result requires; a double angle
         // would miss the 1e-9 tolerance at radius 10. Trace 3 of 12 stands at a quarter turn, so
         // with the centre (1, 2) its receiver is at (11, 2).
         const double a = static_cast<float>(t * 2 * std::numbers::pi / 12);
         ExpectRec(h, 10 * std::sin(a) + 1, 10 * std::cos(a) + 2);
         ExpectShot(h, h.RecX + 0.5, h.RecY);
         ExpectMidpoint(h);
         // The distance counts traces and is not the length along the circle.
         EXPECT_DOUBLE_EQ(h.Distance, t - 1.0);
       }},
      {"fileheader 3D", {}, 12,
       [] {
         shell::FileHeader.XStart = 1, shell::FileHeader.YStart = 5;
         shell::FileHeader.TraceIncrement = 0.5F, shell::FileHeader.LineIncrement = 2;
       },
       FieldShotXY | FieldRecXY | FieldCmp | FieldDistance | FieldScan,
       [](int32_t t, const TTraceHeader& h) {
         // Four traces make a line. Trace 6 is the second trace of the second line: receiver (1 +
         // 0.5, 5 + 2) = (1.5, 7) and distance 1.5.
         const int32_t inLine = (t - 1) % 4, line = (t - 1) / 4;
         ExpectRec(h, 1 + 0.5 * inLine, 5 + 2.0 * line);
         EXPECT_DOUBLE_EQ(h.Distance, 1 + 0.5 * inLine);
         EXPECT_EQ(h.ScanDirection, 1);
         ExpectMidpoint(h);
       }},
      {"no such update", {}, 12, [] {}, FieldShotXY | FieldRecXY | FieldCmp | FieldDistance | FieldScan,
       [](int32_t t, const TTraceHeader& h) {  // taken as "fileheader"
         ExpectRec(h, t - 1.0, 0);
         EXPECT_DOUBLE_EQ(h.Distance, t - 1.0);
         EXPECT_EQ(h.ScanDirection, 1);
       }},
      {"calculate distancies", {}, 12,
       [] {
         // With the restart, trace 4 has 5 + 3 * root5 and trace 5 is back at 5.
         shell::FileHeader.DataType = 3;  // a 3D file: every line starts again
         DistanceCalculation.DistanceCalcStart = 5;
       },
       FieldDistance,
       [root5](int32_t t, const TTraceHeader& h) { EXPECT_NEAR(h.Distance, 5 + ((t - 1) % 4) * root5, 1e-9); }},
      {"calculate distancies", {}, 12,
       [] {
         // With z included a step is (2, 1, -2), whose length is the root of 4 + 1 + 4 = 3. The
         // sum runs on across the ensembles, so trace 5 has 5 + 12 = 17.
         DistanceCalculation.DistanceCalcStart = 5;
         io::TraceHeaderDialog.CalculateDistanciesUseZCoordinate = true;
       },
       FieldDistance, [](int32_t t, const TTraceHeader& h) { EXPECT_NEAR(h.Distance, 5 + 3.0 * (t - 1), 1e-9); }},
      {"calculate distancies", {}, 12, [] { shell::FileHeader.DataType = 1; }, FieldDistance,
       [](int32_t t, const TTraceHeader& h) { EXPECT_DOUBLE_EQ(h.Distance, Rec(t).x); }},
      {"calculate distancies", {}, 12,
       [] {
         // The distance is now the receiver's own z and not a running sum, so the start distance
         // plays no part: trace 4 gets -8.
         shell::FileHeader.DataType = 5;
         io::TraceHeaderDialog.CalculateDistanciesUseZCoordinate = true;
       },
       FieldDistance, [](int32_t t, const TTraceHeader& h) { EXPECT_DOUBLE_EQ(h.Distance, -2.0 * t); }},
      {"project on x-coord.", {}, 12, [this] { prompter_.QueueText("3"); },
       FieldDistance | FieldRecXY | FieldShotXY,
       [root5](int32_t t, const TTraceHeader& h) {
         // The queued 3 is the start distance. Trace 2 gets 3 + 2.236 = 5.236 for its receiver,
         // and its shot, (3, 1) away from the first receiver, gets 3 + 3.162 = 6.162.
         const double d = 3 + (t - 1) * root5;
         EXPECT_NEAR(h.Distance, d, 1e-9);
         ExpectRec(h, d, 0);
         // Every shot lies at 1 from its receiver: trace 1 is the reference (receiver (2, 11)).
         ExpectShot(h, 3 + std::hypot(2.0 * t - 1, t - 1.0), 0);
       }},
      {"correct latency", {}, 12, [] {}, FieldShotXY | FieldShotZ | FieldRecXY | FieldRecZ | FieldCmp | FieldTime,
       [](int32_t t, const TTraceHeader& h) {
         // Even without a latency the first and last trace lose their positions and time, while
         // those between keep their own.
         if (t == 1 || t == 12) {
           EXPECT_TRUE(AllPositionsZero(h));
           EXPECT_EQ(h.TimeCollect, 0);
         } else {
           ExpectRec(h, Rec(t).x, Rec(t).y);
           EXPECT_EQ(h.TimeCollect, 50.0 * t);
         }
       }},
      // Half a trace's time: trace t lies midway between t - 1 and t and takes the earlier.
      {"correct latency", {.P1 = 25}, 12, [] {}, FieldShotXY | FieldShotZ | FieldRecXY | FieldRecZ | FieldCmp | FieldTime,
       [](int32_t t, const TTraceHeader& h) {
         // Trace 1 looks for time 25, before the first stored time 50. Trace 2 looks for 75 and is
         // cleared as well. Trace 12 looks for 575, between 550 and 600, and now gets a position.
         if (t <= 2) {
           EXPECT_TRUE(AllPositionsZero(h));
           EXPECT_EQ(h.TimeCollect, 0);
         } else {
           ExpectRec(h, Rec(t - 1).x, Rec(t - 1).y);
           ExpectShot(h, Shot(t - 1).x, Shot(t - 1).y);
           EXPECT_EQ(h.RecZ, -2.0 * (t - 1));
           // The stored time is the shifted one and not the neighbour's. Trace 3 holds 150 - 25 =
           // 125 with the position of trace 2.
           EXPECT_EQ(h.TimeCollect, 50.0 * t - 25);
         }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    SetUp();
    // Removes an answer an earlier row may have left, so it cannot feed this row's prompt. It must
    // come before setUp, which queues the new one.
    prompter_.Clear();
    WriteSlopedLine(c.traces);
    c.setUp();
    // Puts the globals changed by setUp into the header on disk before the update is given the
    // path.
    SaveHeader();
    ASSERT_TRUE(Run(c.type, c.p));
    EXPECT_TRUE(Messages().empty());
    ExpectOnlyFieldsChanged(c.allowed);
    const HeaderList headers = HeadersNow();
    ASSERT_EQ(headers.size(), static_cast<size_t>(c.traces));
    for (int32_t t = 1; t <= c.traces; ++t) {
      SCOPED_TRACE(t);
      c.expect(t, headers[static_cast<size_t>(t - 1)]);
    }
    EXPECT_TRUE(FilesOtherThan({"LINE.DAT", "LINE.PAR"}).empty());
  }
}

TEST_F(NamedHeaderUpdateTest, SmoothingTakesTheMeanOfTheStoredNeighbours) {
  // RecX t^2, RecZ -t^3 over 9 traces; shots of constant-offset data are smoothed too.
  path_ = WriteProfile("LINE.DAT", {.traces = 9, .samples = 3}, [](int32_t t, TTraceRecord& h, shell::SampleArray& s) {
    h.RecX = t * t, h.RecY = 1, h.ShotX = t * t + 1.0, h.RecZ = -t * t * t;
    s[1] = static_cast<float>(t), s[2] = -static_cast<float>(t);
  });
  // This profile is not written through WriteTrack, so the reference copy has to be taken by hand.
  before_ = Contents(path_);
  // The window of 5 reaches two traces to each side. Trace 4 gets (4 + 9 + 16 + 25 + 36) / 5 = 18;
  // had it used the already smoothed 11 of trace 3, it would get 18.4.
  ASSERT_TRUE(Run("smooth xy-receiver coordinates", {.P1 = 5}));
  ExpectOnlyFieldsChanged(FieldRecXY | FieldShotXY);
  // Traces 2 and 8 keep their own (half of the one trace left on one side), 3 to 7 the mean of 5.
  const double expected[] = {1, 4, 11, 18, 27, 38, 51, 64, 81};
  HeaderList headers = HeadersNow();
  for (int32_t t = 1; t <= 9; ++t) {
    EXPECT_NEAR(headers[static_cast<size_t>(t - 1)].RecX, expected[t - 1], 1e-9) << t;
    EXPECT_NEAR(headers[static_cast<size_t>(t - 1)].ShotX, expected[t - 1] + 1, 1e-9) << t;
  }

  shell::FileHeader.DataType = 2;  // shots stay
  SaveHeader();
  before_ = Contents(path_);
  ASSERT_TRUE(Run("smooth z-receiver coordinates", {.P1 = 3.4F}));  // h = 1
  ExpectOnlyFieldsChanged(FieldRecZ);
  headers = HeadersNow();
  EXPECT_DOUBLE_EQ(headers[0].RecZ, -1);
  // Window 3.4 takes one neighbour on each side, (1 + 8 + 27) / 3 = 12. The first and last trace
  // have a neighbour on one side only and keep their values.
  EXPECT_DOUBLE_EQ(headers[1].RecZ, -(1 + 8 + 27) / 3.0);
  EXPECT_DOUBLE_EQ(headers[8].RecZ, -729);

  // A window longer than the file stays within it: trace 3 of 3 keeps its own position.
  WriteTrack({{0, 0}, {3, 0}, {9, 0}});
  ASSERT_TRUE(Run("smooth xy-receiver coordinates", {.P1 = 11}));
  headers = HeadersNow();
  // Trace 2 has one neighbour on each side, and half of one rounds down to 0, so it keeps 3
  // instead of the mean 4.
  EXPECT_DOUBLE_EQ(headers[1].RecX, 3);
  EXPECT_DOUBLE_EQ(headers[2].RecX, 9);
}

TEST_F(NamedHeaderUpdateTest, ScanDirectionsAndLinesFollowTheReceiverTrack) {
  // Two lines along x (y = 0 and y = 5), then one along y at x = 10.
  WriteTrack({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 5}, {1, 5}, {2, 5}, {3, 5}, {10, 0}, {10, 1}, {10, 2}});
  // All ensemble numbers start at 0. A new line begins at the jumps to trace 5 and trace 9, and
  // direction 1 stands for x, 2 for y.
  ASSERT_TRUE(Run("generate scandirection"));
  ExpectOnlyFieldsChanged(FieldEnsemble | FieldScan);
  const HeaderList headers = HeadersNow();
  for (int32_t t = 1; t <= 11; ++t) {
    const TTraceHeader& h = headers[static_cast<size_t>(t - 1)];
    EXPECT_EQ(h.ScanDirection, t <= 8 ? 1 : 2) << t;
    EXPECT_EQ(h.EnsembleNumber, (t - 1) / 4 + 1) << t;
  }
  before_ = Contents(path_);
  // Deriving both fields from the coordinates again must give the values already stored, byte for
  // byte.
  ASSERT_TRUE(Run("get ensemble/scandir.from coord."));
  EXPECT_TRUE(FileUnchanged());
}

TEST_F(NamedHeaderUpdateTest, EqualTimesAllTakeTheFirstTrace) {
  WriteTrack({{1, 1}, {2, 2}, {3, 3}});  // TimeCollect 0 everywhere
  // Set beforehand so that the last check shows the update itself clears the flag.
  io::TraceHeaderDialog.TraceHeaderEditsPending = true;
  ASSERT_TRUE(Run("correct latency", {.P1 = 0.5F}));
  for (const TTraceHeader& h : HeadersNow()) {
    // With all stored times equal no two traces enclose a shifted time, and each position and time
    // comes out as zero.
    EXPECT_TRUE(AllPositionsZero(h));
    EXPECT_EQ(h.TimeCollect, 0);
  }
  EXPECT_FALSE(io::TraceHeaderDialog.TraceHeaderEditsPending);
}

TEST_F(NamedHeaderUpdateTest, QuestionsAndFailuresLeaveTheFileAsItWas) {
  WriteSlopedLine(6, shell::DataFormatNew16Bit);
  // An empty optional stands for a cancelled prompt, which ends the update without setting the
  // failure flag, unlike the unreadable number "two" below.
  prompter_.QueueText(std::nullopt);
  EXPECT_TRUE(Run("multiply by constant value"));  // cancelled: nothing done, no failure
  EXPECT_TRUE(FileUnchanged());
  prompter_.QueueText("two");
  EXPECT_FALSE(Run("multiply by constant value"));
  EXPECT_EQ(prompter_.LastMessageText(), "'two' is not a valid floating point value");
  EXPECT_TRUE(FileUnchanged());

  bool failed = false;
  // Called directly because Run always passes the path of the written profile.
  UpdateTraceHeaders("", "fileheader", failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(prompter_.LastMessageText(), "no file loaded");

  // Cancelling the start distance keeps the last one.
  DistanceCalculation.DistanceCalcStart = 7;
  prompter_.QueueText(std::nullopt);
  ASSERT_TRUE(Run("project on x-coord."));
  // Trace 1 is the origin of the projection, so it shows the start distance itself, both as
  // distance and as receiver x.
  EXPECT_DOUBLE_EQ(HeadersNow()[0].Distance, 7);
  EXPECT_DOUBLE_EQ(HeadersNow()[0].RecX, 7);

  // 16-bit samples come back byte for byte.
  before_ = Contents(path_);
  // The projection above has changed the headers, so the comparison relies on the copy taken just
  // before this run.
  ASSERT_TRUE(Run("exchange xy-coordinates"));
  ExpectOnlyFieldsChanged(FieldShotXY | FieldRecXY | FieldCmp);
  EXPECT_TRUE(FilesOtherThan({"LINE.DAT", "LINE.PAR"}).empty());
}

TEST_F(NamedHeaderUpdateTest, TheFileHeaderTakesItsGeometryFromTheTraces) {
  WriteTrack({{4, 3}, {1, 3.5}, {7, 4}});
  // Starts as true so that the false checked below must come from the call.
  bool failed = true;
  UpdateFileHeaderFromTraceHeaders(path_, failed);
  ASSERT_FALSE(failed);
  ASSERT_TRUE(OpenTargetProfile(path_));
  // A reference to the global, so after the second reopening the same name shows the newly read
  // header.
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // Start and end in x are the smallest and largest receiver x, not those of the first and last
  // trace. The increment is (7 - 1) / 2 = 3, the range over the two steps between three traces,
  // while y comes from trace 1.
  EXPECT_DOUBLE_EQ(h.XStart, 1);
  EXPECT_DOUBLE_EQ(h.XEnd, 7);
  EXPECT_DOUBLE_EQ(h.YStart, 3);
  EXPECT_FLOAT_EQ(h.TraceIncrement, 3);
  EXPECT_DOUBLE_EQ(h.ZStart, 5);  // the shot of trace 1
  EXPECT_DOUBLE_EQ(h.ZEnd, 3);
  EXPECT_FLOAT_EQ(h.ShotPosition, 5);
  EXPECT_FLOAT_EQ(h.ShotOffset, 3);

  // Along y the roles change: y now gives the range 3 to 4 with an increment of 1 / 2, and x is
  // that of trace 1.
  shell::FileHeader.DataType = 6;  // along y
  SaveHeader();
  UpdateFileHeaderFromTraceHeaders(path_, failed);
  ASSERT_FALSE(failed);
  ASSERT_TRUE(OpenTargetProfile(path_));
  EXPECT_DOUBLE_EQ(h.YStart, 3);
  EXPECT_DOUBLE_EQ(h.YEnd, 4);
  EXPECT_DOUBLE_EQ(h.XStart, 4);
  EXPECT_FLOAT_EQ(h.TraceIncrement, 0.5F);

  UpdateFileHeaderFromTraceHeaders("", failed);
  EXPECT_TRUE(failed);
  UpdateFileHeaderFromTraceHeaders(PathOf("NONE.DAT"), failed);
  EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace headerimport::geometrytest
