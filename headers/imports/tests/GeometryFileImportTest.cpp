/*
 * Checks the two importers that put shot and receiver geometry from a text file into the trace
 * headers of a profile, along with the number reader and the interpolation routine. Most tests
 * write a profile with WriteLine and a geometry text with WriteText, run an importer on both paths
 * and compare the headers read back. The values WriteLine gives trace t, such as ShotX t and ShotZ
 * -t, differ from the imported ones, so a field the importer left alone can be told from one it
 * wrote. The flag passed as failed starts at the opposite of the expected result, so the importer
 * has to set it itself.
 */
#include "headers/imports/GeometryFileImport.h"

#include <cmath>

#include "headers/imports/ImportNumberReader.h"
#include "headers/imports/tests/GeometryImportTestProfile.h"
#include "velocity/CmpGeometry.h"

namespace headerimport::geometrytest {
namespace {

using GeometryFileImportTest = GeometryImportTest;

TEST_F(GeometryFileImportTest, NumberReaderTakesLeadingNumbersAndKnowsLineEnds) {
  // A token gives its leading number and the rest of it is dropped: "1,5" reads as 1 with ",5"
  // skipped, "abc" as 0 and "+2.5e1" as 25. One call therefore takes one column even when the
  // column holds no number.
  const std::string path = WriteText("n.txt", "1,5 abc +2.5e1\r\n  7  \n-8 x\n\n\n  ");
  ImportNumberReader reader;
  // The file was written as n.txt, so Open has to find it regardless of the case of its name.
  ASSERT_TRUE(reader.Open(PathOf("N.TXT")));
  EXPECT_EQ(reader.ReadNumber(), 1.0);
  EXPECT_EQ(reader.ReadNumber(), 0.0);
  EXPECT_EQ(reader.ReadNumber(), 25.0);
  EXPECT_TRUE(reader.AtLineEnd());
  reader.SkipLine();
  EXPECT_EQ(reader.ReadNumber(), 7.0);
  EXPECT_FALSE(reader.AtLineEnd());  // blanks after the last number leave the line open
  int32_t value = 0;
  EXPECT_TRUE(reader.ReadInteger(value));  // from the next line
  EXPECT_EQ(value, -8);
  // ReadInteger reports a token that is no integer, here "x", while ReadNumber would turn it into
  // 0.
  EXPECT_FALSE(reader.ReadInteger(value));
  // The empty lines and blanks that remain count as the end of the file, and a further ReadNumber
  // gives 0 there.
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.ReadNumber(), 0.0);
  EXPECT_FALSE(reader.Open(PathOf("missing.txt")));
}

TEST_F(GeometryFileImportTest, LinesGoToTheTracesTheyName) {
  const std::string data = WriteLine(6);
  // The columns are trace, distance, shot x and y, receiver x and y, shot z, receiver z, and a
  // line may stop early. Traces 9 and 0 lie outside the six traces of the profile, so those lines
  // change no header. The last line names trace 1 again; if it were read, the distance of trace 1
  // would be 99 instead of 0.5.
  const std::string geometry = WriteText("LINE.DST",
                                         "1 0.5 10 20 30 40 1 2\r\n"
                                         "4 10 100 200\r\n"
                                         "5 12.5\r\n"
                                         "9 3 1 1\r\n"
                                         "2.6 7 1,5 x\r\n"
                                         "0 1\r\n"
                                         "1 99\r\n");
  bool failed = true;
  // The fourth argument asks for the trace headers to be written, the fifth for the traces between
  // the named ones to be interpolated.
  UpdateTraceHeadersFromGeometryFile(failed, data, PathOf("line.dst"), true, false);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(Messages().empty());
  const auto h = Headers(data);
  ASSERT_EQ(h.size(), 6U);
  // Trace 1: every column; the seventh line is beyond the trace count and not read.
  EXPECT_EQ(h[0].Distance, 0.5);
  EXPECT_EQ(h[0].ShotX, 10);
  EXPECT_EQ(h[0].ShotY, 20);
  EXPECT_EQ(h[0].RecX, 30);
  EXPECT_EQ(h[0].RecY, 40);
  EXPECT_EQ(h[0].ShotZ, 1);
  EXPECT_EQ(h[0].RecZ, 2);
  // The midpoint is derived, not read: (10 + 30) / 2 = 20 in x and (20 + 40) / 2 = 30 in y.
  EXPECT_EQ(h[0].CMPX, 20);
  EXPECT_EQ(h[0].CMPY, 30);
  // Traces 4 and 5: receiver from the shot, shot kept from the line before, no elevations.
  for (size_t i : {3U, 4U}) {
    EXPECT_EQ(h[i].ShotX, 100);
    EXPECT_EQ(h[i].ShotY, 200);
    EXPECT_EQ(h[i].RecX, 100);
    EXPECT_EQ(h[i].RecY, 200);
    // A line without elevation columns must not clear the elevation, so the -4 and -5 from
    // WriteLine remain.
    EXPECT_EQ(h[i].ShotZ, -(static_cast<double>(i) + 1));
  }
  EXPECT_EQ(h[3].Distance, 10);
  EXPECT_EQ(h[4].Distance, 12.5);
  // Trace 3 (2.6 to the nearest integer): "1,5" reads as 1, "x" as 0.
  EXPECT_EQ(h[2].Distance, 7);
  EXPECT_EQ(h[2].ShotX, 1);
  EXPECT_EQ(h[2].ShotY, 0);
  EXPECT_EQ(h[2].RecX, 1);
  // Traces 2 and 6 are named by no line; markers and trace numbers stay.
  for (size_t i : {1U, 5U}) {
    EXPECT_EQ(h[i].Distance, 100.0 * (static_cast<double>(i) + 1));
    EXPECT_EQ(h[i].ShotX, static_cast<double>(i) + 1);
  }
  for (const TTraceHeader& header : h) {
    EXPECT_EQ(header.Marker, 7);
    // Trace numbers are assigned only when traces are interpolated; here they keep the 0 of the
    // profile.
    EXPECT_EQ(header.TraceNumber, 0);
  }
}

TEST_F(GeometryFileImportTest, AllZeroDistancesBecomeShotReceiverDistances) {
  const std::string data = WriteLine(2);
  // The replacement applies when the distance column is 0 throughout. Trace 1 has both elevations,
  // so its distance is the root of 9 + 16 + 144, which is 13. Trace 2 has none and gets the
  // horizontal distance from (1, 1) to (4, 5), which is 5.
  const std::string geometry = WriteText("g.dst", "1 0 0 0 3 4 0 12\n2 0 1 1 4 5\n");
  bool failed = true;
  UpdateTraceHeadersFromGeometryFile(failed, data, geometry, true, false);
  EXPECT_FALSE(failed);
  const auto h = Headers(data);
  EXPECT_EQ(h[0].Distance, 13);  // three-dimensional 3-4-12
  EXPECT_EQ(h[1].Distance, 5);   // horizontal 3-4-5
}

TEST_F(GeometryFileImportTest, TiedTracesAreInterpolatedBetween) {
  const std::string data = WriteLine(5);
  // Four steps lie between traces 1 and 5, so each trace adds 40 / 4 = 10 to the distance, 1 to
  // the shot x and 2 to the receiver x.
  const std::string geometry = WriteText("g.dst", "1 0 0 0 0 0\n5 40 4 0 8 0\n");
  bool failed = true;
  UpdateTraceHeadersFromGeometryFile(failed, data, geometry, true, true);
  EXPECT_FALSE(failed);
  const auto h = Headers(data);
  ASSERT_EQ(h.size(), 5U);
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(h[i].Distance, 10.0 * i);
    EXPECT_DOUBLE_EQ(h[i].ShotX, 1.0 * i);
    EXPECT_DOUBLE_EQ(h[i].RecX, 2.0 * i);
    // Interpolating also numbers the traces from 1, where WriteLine left 0.
    EXPECT_EQ(h[i].TraceNumber, i + 1);
  }
}

TEST_F(GeometryFileImportTest, WithoutWriteHeadersFillsTheCmpGeometry) {
  const std::string data = WriteLine(3);
  const std::string before = Contents(data);
  bool error = false;
  // The arrays have to be allocated before the import fills them, and are released at the end of
  // the test.
  velocity::AllocCMPGeometry(error);
  ASSERT_FALSE(error);
  const std::string geometry = WriteText("g.dst", "2 0 1 2 5 6\n3 0 1 2 5\n");
  bool failed = true;
  UpdateTraceHeadersFromGeometryFile(failed, data, geometry, false, false);
  EXPECT_FALSE(failed);
  const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  // The arrays are indexed by the trace number of the line, so the first line of the file lands at
  // index 2.
  EXPECT_EQ(g.GeometryShotX[2], 1);
  EXPECT_EQ(g.GeometryShotY[2], 2);
  EXPECT_EQ(g.GeometryReceiverX[2], 5);
  EXPECT_EQ(g.GeometryReceiverY[2], 6);
  EXPECT_EQ(g.GeometryCmpX[2], 3);
  EXPECT_EQ(g.GeometryCmpY[2], 4);
  // The offset comes from the positions, not from the 0 in the distance column: 4 in x and 4 in y
  // give the root of 32.
  EXPECT_DOUBLE_EQ(g.GeometryOffset[2], std::sqrt(32.0));
  EXPECT_EQ(g.GeometryShotX[3], 0);  // no receiver y: not stored
  EXPECT_EQ(Contents(data), before);
  velocity::FreeCMPGeometry();
}

// Points along a 3-4-5 line: distance d lies at (0.6 d, 0.8 d).
constexpr const char* kThreeFourFive = "1 0 0 0 0 0\n2 5 3 4 3 4\n3 5 9 9 9 9\n4 10 6 8 6 8\n";

TEST_F(GeometryFileImportTest, InterpolatedGeometryFollowsTheLineExactly) {
  const std::string data = WriteLine(7, -2.5, 2.5);
  // The third line repeats distance 5 with position (9, 9) and has to be dropped; the trace at 5
  // would otherwise leave the line through (3, 4).
  const std::string geometry = WriteText("g.dst", kThreeFourFive);
  bool failed = true;
  UpdateTraceHeadersFromGeometryFileInterpolated(failed, data, geometry);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(Messages().empty());
  const auto h = Headers(data);
  ASSERT_EQ(h.size(), 7U);
  for (int i = 0; i < 7; ++i) {
    const double d = -2.5 + 2.5 * i;  // before, on, between and after the points
    EXPECT_EQ(h[i].Distance, d);
    // The factor d / 5 is a multiple of 0.5 and so exact in a double, which allows a comparison
    // without tolerance; 0.6 * d would not be exact. Outside the points the end segments are
    // extended: d = -2.5 gives (-1.5, -2).
    EXPECT_EQ(h[i].ShotX, 3 * (d / 5)) << i;
    EXPECT_EQ(h[i].ShotY, 4 * (d / 5)) << i;
    EXPECT_EQ(h[i].RecX, h[i].ShotX);
    EXPECT_EQ(h[i].CMPX, h[i].ShotX);
    EXPECT_EQ(h[i].CMPY, h[i].ShotY);
    EXPECT_EQ(h[i].ShotZ, -(i + 1.0));  // the last line has no receiver z
    EXPECT_EQ(h[i].Marker, 7);
  }
}

TEST_F(GeometryFileImportTest, InterpolatedTracesOnAPointGetTheGpsMarker) {
  // With this setting the importer replaces the marker of a trace on a point; the test before
  // expects all markers to stay 7.
  shell::GlobalSettings.CommentMarkerUpdateGPSFile = 1;
  const std::string data = WriteLine(7, -2.5, 2.5);
  bool failed = true;
  UpdateTraceHeadersFromGeometryFileInterpolated(failed, data, WriteText("g.dst", kThreeFourFive));
  EXPECT_FALSE(failed);
  const auto h = Headers(data);
  // Traces at 0, 5 and 10 lie on points; the others are half a segment away.
  EXPECT_GT(h[1].Marker, 100);
  for (size_t i : {3U, 5U}) EXPECT_EQ(h[i].Marker, h[1].Marker);
  for (size_t i : {0U, 2U, 4U, 6U}) EXPECT_EQ(h[i].Marker, 7);
}

TEST_F(GeometryFileImportTest, InterpolatedElevationsOnlyWhenTheLastLineHasThem) {
  // The traces lie at 0, 2, 4, 6 and 8, so trace 2 is halfway between the first two points.
  const std::string data = WriteLine(5, 0, 2);
  const std::string geometry = WriteText("g.dst", "1 0 0 0 0 0 10 20\n2 4 0 0 0 0 30\n3 8 0 0 0 0 50 60\n");
  bool failed = true;
  UpdateTraceHeadersFromGeometryFileInterpolated(failed, data, geometry);
  EXPECT_FALSE(failed);
  const auto h = Headers(data);
  EXPECT_EQ(h[0].ShotZ, 10);
  // (10 + 0) / 2 = 5 for the shot and (20 + 0) / 2 = 10 for the receiver. The lone 30 of the
  // middle line is not used, because its receiver z is absent.
  EXPECT_EQ(h[1].ShotZ, 5);  // the middle point has no elevations: 0
  EXPECT_EQ(h[1].RecZ, 10);
  EXPECT_EQ(h[4].ShotZ, 50);
  EXPECT_EQ(h[4].RecZ, 60);
  // Without a receiver z on the last line nothing is written.
  WriteText("g.dst", "1 0 0 0 0 0 10 20\n2 8 0 0 0 0\n");
  // The second run works on the profile as the first left it, so 10 and 50 staying in place shows
  // that no elevation was written.
  UpdateTraceHeadersFromGeometryFileInterpolated(failed, data, geometry);
  EXPECT_FALSE(failed);
  EXPECT_EQ(Headers(data)[0].ShotZ, 10);
  EXPECT_EQ(Headers(data)[4].ShotZ, 50);
}

TEST_F(GeometryFileImportTest, InterpolationCoreHandlesEitherDirectionAndMarksNearTraces) {
  GeometryPointTable points;
  points.Add(0, 0, 0, 0, 0, 0, 0);
  points.Add(5, 3, 4, 0, 3, 4, 0);
  points.Add(10, 6, 8, 0, 6, 8, 0);
  // Positions in steps of 5/8 make every factor a multiple of 1/8, so the results are exact.
  for (double increment : {0.625, -0.625}) {
    TraceUpdateTables tables(21);
    // Both directions cover -1.25 to 11.25 in 21 traces, reaching beyond the points at either end.
    const double start = increment > 0 ? -1.25 : 11.25;
    InterpolateGeometryOntoTraces(points, false, start, increment, tables);
    for (int32_t i = 1; i <= 21; ++i) {
      const double p = start + (i - 1) * increment;
      EXPECT_EQ(tables.Distance[i], p);
      EXPECT_EQ(tables.ShotX[i], 3 * (p / 5)) << p;
      EXPECT_EQ(tables.RecY[i], 4 * (p / 5)) << p;
      // The second argument of the call said there are no elevations, so these entries stay unset,
      // which the header update can tell from a 0.
      EXPECT_FALSE(IsSet(tables.ShotZ[i]));
      // On a point, or within half an increment of one (which a negative increment never is).
      const double half = increment / 2;
      const bool onPoint = p == 0 || p == 5 || p == 10;
      // Neighbouring traces are 0.625 apart, more than half an increment, so on this grid the
      // marked traces are the ones exactly at 0, 5 and 10.
      const bool near = onPoint || std::fabs(p) < half || std::fabs(p - 5) < half || std::fabs(p - 10) < half;
      EXPECT_EQ(tables.Tie[i] != 0, near) << p;
    }
  }
}

TEST_F(GeometryFileImportTest, ErrorsLeaveTheDataFileAlone) {
  const std::string data = WriteLine(3);
  const std::string before = Contents(data);
  struct Case {
    const char* content;  // nullptr: no geometry file
    bool interpolated;
    std::string message;
  };
  const std::string missing = PathOf("none.dst");
  // Points count only while the distance increases. In the last case 5 repeats and 4 goes back, so
  // one point is left, too few for a segment.
  const Case cases[] = {
      {nullptr, false, "error during opening geometry file " + missing},
      {nullptr, true, "error during opening geometry file " + missing},
      {"1 0 1 1\n2 0 2 2\n", true, "all distancies within ASCII-file are 0"},
      {"1 5 1 1\n2 5 2 2\n3 4 2 2\n", true, "number of lines within geometry file must be grreater than 1"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, since the check below expects exactly one message.
    prompter_.Clear();
    const std::string source = c.content ? WriteText("g.dst", c.content) : missing;
    bool failed = false;
    if (c.interpolated) {
      UpdateTraceHeadersFromGeometryFileInterpolated(failed, data, source);
    } else {
      UpdateTraceHeadersFromGeometryFile(failed, data, source, true, false);
    }
    EXPECT_TRUE(failed) << c.message;
    ASSERT_EQ(prompter_.Messages().size(), 1U) << c.message;
    EXPECT_EQ(prompter_.Messages()[0].kind, platform::MessageKind::Error);
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    EXPECT_EQ(Contents(data), before);
  }
}

}  // namespace
}  // namespace headerimport::geometrytest
