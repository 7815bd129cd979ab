// The scans of the tomography data file (extents, apparent velocities, second coordinates), the
// x offset of large coordinates, the top nodes of a start raster and the tomography batch table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "modelling/ModellingState.h"
#include "modelling/TomographyBatchFile.h"
#include "modelling/TomographyDataScans.h"
#include "modelling/tests/ModelProjectFixture.h"

namespace modelling {
namespace {

// Feeds small hand-made text files to the scanning and batch readers and compares the results with
// values that can be worked out by hand. The files are written through the inherited project
// fixture, which also supplies the prompter that holds the messages. The readers signal trouble in
// different ways, so the tests pin down the form of a failure as well as the values: an empty
// optional, a false return, a cleared flag or a result of zeros. The expected numbers rest on the
// field order of a data line: time, class, then x, y, z of the source and of the receiver.
class TomographyDataScansTest : public testing::ModelProjectTest {};

// Two rays: (1000010, y 2, z 3) -> (1000014, 5, 7) in 5 units of time, and (1000000, 0, 1) ->
// (1000020, 0, 1) in 10, with an empty line between them.
constexpr const char* kTwoRays =
    "5 1 1000010 2 3 1000014 5 7\r\n"
    "\r\n"
    "10 1 1000000 0 1 1000020 0 1\r\n";

TEST_F(TomographyDataScansTest, TheScanFindsExtentsAndVelocitiesOnTheChosenAxes) {
  const std::string file = project_.Write("rays.tom", kTwoRays);
  struct Case {
    const char* what;
    // The first flag asks for 3D; without it the second flag takes y instead of z as the second
    // axis. The chosen coordinate fills the Z extent and the Y extent stays 0, so the y values 2,
    // 5 and 0 show up as ZMin 0 and ZMax 5.
    TomographyDataAxes axes;
    int32_t modelType;
    double yMin, yMax, zMin, zMax, firstVelocity;
  };
  // 3D: distance sqrt(16 + 9 + 16); 2D "y-coord.": sqrt(16 + 9); 2D "z-coord.": sqrt(16 + 16).
  const Case cases[] = {
      {"3D", {true, false}, 0, 0, 5, 1, 7, std::sqrt(41.0) / 5},
      {"2D on y", {false, true}, 0, 0, 0, 0, 5, 1.0},
      {"2D on z, seismic", {false, false}, 11, 0, 0, 1, 7, std::sqrt(32.0) / 5 * 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The last argument is the x offset, taken off before the extents are formed: 1000000 to
    // 1000020 becomes 0 to 20.
    const auto s = SummarizeTomographyData(file, c.axes, c.modelType, 1000000);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->Lines, 2) << "the empty line is skipped";
    EXPECT_DOUBLE_EQ(s->XMin, 0);
    EXPECT_DOUBLE_EQ(s->XMax, 20);
    EXPECT_DOUBLE_EQ(s->YMin, c.yMin);
    EXPECT_DOUBLE_EQ(s->YMax, c.yMax);
    EXPECT_DOUBLE_EQ(s->ZMin, c.zMin);
    EXPECT_DOUBLE_EQ(s->ZMax, c.zMax);
    const double second = 2.0 * (c.modelType >= 10 ? 1000 : 1);  // 20 units in 10
    EXPECT_NEAR(s->MinVelocity, std::min(c.firstVelocity, second), 1e-9);
    EXPECT_NEAR(s->MaxVelocity, std::max(c.firstVelocity, second), 1e-9);
    // The mean is taken over the velocities of the rays, not as total distance over total time: on
    // y, 1 and 2 give 1.5, where 25 units in 15 would give 1.67.
    EXPECT_NEAR(s->MeanVelocity, (c.firstVelocity + second) / 2, 1e-9);
  }

  TTomographyRecord record{};
  ASSERT_TRUE(ScanTomographyData(record, file, {false, false}, 11, 1000000));
  EXPECT_FLOAT_EQ(record.DataXMax, 20);
  EXPECT_FLOAT_EQ(record.DataZMax, 7);
  EXPECT_FLOAT_EQ(record.ShowRayMaxVel, 2000);
  // A marker value that no scan here could produce, so a failed scan that still wrote to the
  // record would show.
  record.DataXMax = 99;
  EXPECT_FALSE(ScanTomographyData(record, project_ / "missing.tom", {}, 0, 0));
  EXPECT_FALSE(ScanTomographyData(record, project_.Write("empty.tom", "\r\n"), {}, 0, 0));
  EXPECT_FLOAT_EQ(record.DataXMax, 99) << "nothing read, nothing changed";
}

TEST_F(TomographyDataScansTest, AZeroTimeGivesVelocityZeroAndABadLineEndsTheScan) {
  // The first ray has time 0 and must not be divided by; the second gives 4 / 2 = 2. The line
  // after the text would raise XMax to 90 and the count to 3 if the scan went on.
  const std::string file = project_.Write("rays.tom", "0 1 0 0 0 4 0 0\r\n2 1 0 0 0 4 0 0\r\nend of data\r\n9 1 0 0 0 90 0 0\r\n");
  const auto s = SummarizeTomographyData(file, {false, false}, 0, 0);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->Lines, 2);
  EXPECT_DOUBLE_EQ(s->MinVelocity, 0);
  EXPECT_DOUBLE_EQ(s->MaxVelocity, 2);
  EXPECT_DOUBLE_EQ(s->XMax, 4);
}

TEST_F(TomographyDataScansTest, SecondCoordinatesAreTestedForZeroOnEveryLine) {
  // The second line has y 0 at both ends, so a scan that kept just the result of its last line
  // would wrongly call y always zero.
  const std::string yOnly = project_.Write("y.tom", "1 1 0 2 0 5 3 0\r\n1 1 0 0 0 5 0 0\r\n");
  const std::string none = project_.Write("none.tom", "1 1 0 0 0 5 0 0\r\n");
  SecondCoordinateZeros z = ScanSecondCoordinates(yOnly, false);
  EXPECT_TRUE(z.Read);
  EXPECT_TRUE(z.ChosenAlwaysZero) << "z is 0 everywhere";
  EXPECT_FALSE(z.OtherAlwaysZero);
  z = ScanSecondCoordinates(yOnly, true);
  EXPECT_FALSE(z.ChosenAlwaysZero);
  EXPECT_TRUE(z.OtherAlwaysZero);
  z = ScanSecondCoordinates(none, true);
  EXPECT_TRUE(z.ChosenAlwaysZero && z.OtherAlwaysZero);
  EXPECT_FALSE(ScanSecondCoordinates(project_ / "missing.tom", true).Read);
}

TEST_F(TomographyDataScansTest, OnlyWholeMillionsBeyondAMillionBecomeTheOffset) {
  // The fraction of a million is cut toward zero, so -2500000 gives -2000000 and not -3000000.
  // Exactly 1000000 still gives 0, because the limit itself does not count as beyond.
  const std::pair<double, double> cases[] = {
      {4512345.6, 4000000}, {-2500000, -2000000}, {999999, 0}, {-999999, 0}, {1000000, 0}, {1000000.5, 1000000}};
  for (const auto& [x, offset] : cases) EXPECT_DOUBLE_EQ(TomographyXOffsetOf(x), offset) << x;
}

TEST_F(TomographyDataScansTest, TheTopNodeOfAColumnIsItsDeepestNodeAtOrBelowTheAirValue) {
  // Two columns of six nodes (NZ 5), ten 12-character values a line: an electromagnetic column
  // 0, 0, 0, 4.5, 0, 6 and one without air.
  std::string raster;
  for (const char* value : {"0.0000", "0.0000", "0.0000", "4.5000", "0.0000", "6.0000"}) {
    // Values are found by their position, so each is padded on the left to the full 12 characters.
    raster += std::string(12 - std::string(value).size(), ' ') + value;
  }
  raster += "\r\n";
  for (int i = 0; i < 6; ++i) raster += "      9.0000";
  raster += "\r\n";
  const std::string path = WriteModelFolderFile("START.FDP", raster);
  // With air value 0 the last 0 in column 1 is node 5, below the 4.5 of node 4; stopping at the
  // first value above the limit would give 3. Column 2 is filled although 1 is passed, since the
  // grid has one node more than that count in both directions.
  std::vector<int32_t> top = ReadStartRasterTopIndices(path, 1, 5, 0);
  ASSERT_EQ(top.size(), static_cast<std::size_t>(MaxStartRasterColumns) + 1);
  EXPECT_EQ(top[1], 5);
  EXPECT_EQ(top[2], 0);
  top = ReadStartRasterTopIndices(path, 2, 5, 0);
  EXPECT_EQ(top[3], 0) << "a column the file does not hold";
  top = ReadStartRasterTopIndices(path, 1, 5, 5);
  EXPECT_EQ(top[1], 5) << "4.5 is at or below 5, 6 is not";
  top = ReadStartRasterTopIndices(ModelPath("MISSING.FDP"), 1, 5, 0);
  EXPECT_EQ(top[1], 0);
}

TEST_F(TomographyDataScansTest, TheBatchTableMapsItsRowsToTheRecordRunByRun) {
  // Rows 1..15 hold four runs, row 16 three: three runs.
  std::string text;
  const char* rows[] = {"iter 2.5 3.5 4 5",     "thr 0.1 0.2 0.3 0.4", "a 1 2 3 4",     "b 0.5 0.5 0.5 0.5",
                        "conv 1.5 2 2 2",       "def 10 20 30 40",     "best 0 1 0 1",  "var 0.01 0.02 0.03 0.04",
                        "beam 7.5 8 8 8",       "ax 0 1 2 3",          "az 3;2;1;0",    "stat 0 0 1 1",
                        "noray\t1\t0\t1\t0",    "b 0 1 0 1",           "bw 1,0,1,0",    "force 0 0 2"};
  for (const char* row : rows) text += std::string(row) + "\r\n";
  // The label in front of a row is no key: "b" stands in rows 4 and 14 with different meanings, so
  // the order of the rows decides. Blanks, tabs, commas and semicolons all separate values.
  const auto table = ReadTomographyBatchFile(project_.Write("tomo1.txt", text));
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->Runs, 3);
  TTomographyRecord r{};
  TakeTomographyBatchRun(*table, 0, r);
  EXPECT_EQ(r.MaxIterations, 2) << "halves round to even";
  EXPECT_FLOAT_EQ(r.Threshold, 0.1F);
  EXPECT_EQ(r.ConvergenceSearch, 2);
  EXPECT_EQ(r.MaxBeamWidth, 8);
  EXPECT_EQ(r.AverageZ, 3);
  EXPECT_EQ(r.MaxChangeForNewBestModel, 0);
  EXPECT_EQ(r.CheckNoRayArea, 1);
  EXPECT_EQ(r.BeamWeight, 1);
  // Runs count from 0 and the same record is filled again, so values of the run before must be
  // overwritten. Here 3.5 rounds to 4, while 2.5 gave 2 in run 0.
  TakeTomographyBatchRun(*table, 1, r);
  EXPECT_EQ(r.MaxIterations, 4);
  EXPECT_FLOAT_EQ(r.ModelChangeA, 2);
  EXPECT_FLOAT_EQ(r.DefaultModelChange, 20);
  EXPECT_FLOAT_EQ(r.DefaultDataVariance, 0.02F);
  EXPECT_EQ(r.MaxChangeForNewBestModel, 1);
  EXPECT_EQ(r.Beam, 1);
  EXPECT_EQ(r.StatCriterium, 0);
  TakeTomographyBatchRun(*table, 2, r);
  EXPECT_EQ(r.ForceIteration, 1) << "any value but 0 switches on";
  EXPECT_EQ(r.AverageX, 2);
}

TEST_F(TomographyDataScansTest, TheBatchFileEndsAtItsFirstEmptyLineAndRefusesAValueThatIsNoNumber) {
  // The run count comes from the last line before the empty one, not from the longest line. The 6
  // of the first line is still stored, though it lies beyond the single run.
  auto table = ReadTomographyBatchFile(project_.Write("tomo2.txt", "iter 5 6\r\nthr 1\r\n\r\na 1 2 3 4\r\n"));
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->Runs, 1) << "the last line read holds one value";
  EXPECT_DOUBLE_EQ(table->Values[0][1], 6);
  EXPECT_DOUBLE_EQ(table->Values[1][1], 0) << "a run missing on a line gets 0";
  EXPECT_DOUBLE_EQ(table->Values[2][0], 0) << "nothing after the empty line";

  // A missing file is not an error: it gives a table without runs. A value that cannot be read
  // gives no table at all, so callers must tell the two apart.
  table = ReadTomographyBatchFile(project_ / "missing.txt");
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->Runs, 0);
  EXPECT_FALSE(ReadTomographyBatchFile(project_.Write("tomo3.txt", "iter 5 x6\r\n")).has_value());
  EXPECT_EQ(prompter_.LastMessageText(), "wrong value x6 in tomography batch file " + (project_ / "tomo3.txt"));
}

}  // namespace
}  // namespace modelling
