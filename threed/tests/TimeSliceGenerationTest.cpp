// Time slices from parallel 2D lines: how traces fill their cells, the reach of the
// interpolation, the slice schedule of "no summing", the sample windows, the checks before a
// run, the report, the pure x/y passes, and the slices against a slow reference of the gridding.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "shell/project/ProjectState.h"
#include "shell/text/TextRoutines.h"
#include "threed/TimeSliceGeometry.h"
#include "threed/TimeSliceRaster.h"
#include "threed/tests/TimeSliceTestLines.h"

namespace threed {
namespace {

using testsupport::SliceTrace;

// Drives GenerateTimeSlices over small line files made on disk and reads the results back from
// disk. Each test starts from the fixture's raster of 5 x 4 cells with one window over samples
// 2..4, changes fields of the global TimeSliceParameters, and then calls Run, which returns the
// failure flag, so false means success. SliceSamples follows the global name of the processed file
// and so sees just the last slice written; messages and questions are collected by prompter_. A
// few tests call the window, interpolation and coordinate routines directly, without a run.
class TimeSliceGenerationTest : public testsupport::TimeSliceTest {
 protected:
  std::string Report() const { return Contents(PathOf("TIMESLIC.REP")); }
};

// A cell keeps a running value: the first non-zero trace sets it and each later trace is averaged
// with it in equal parts. The result depends on the order: 2, 4, 6 gives (2 + 4) / 2 = 3, then (3
// + 6) / 2 = 4.5, not the mean 4. A zero after a 2 halves it to 1, while a 2 after a zero finds
// the cell still empty and stays 2.
TEST_F(TimeSliceGenerationTest, TracesJoinTheirCellWhereAZeroCountsAsNoData) {
  struct Case {
    std::vector<float> values;  // traces of cell (2, 2), in order
    float expected;
  };
  for (const Case& c : {Case{{0}, 0}, Case{{2, 0}, 1}, Case{{0, 2}, 2}, Case{{2, 4}, 3}, Case{{2, 4, 6}, 4.5F}}) {
    std::vector<SliceTrace> traces;
    for (const float v : c.values) traces.push_back({2, 2, v});
    // A trace outside the raster is neither gridded nor drawn.
    traces.push_back({100, 2, 50});
    ASSERT_FALSE(Run({Line("L.DAT", traces)})) << prompter_.LastMessageText();
    const std::vector<float> slice = SliceSamples();
    ASSERT_EQ(slice.size(), 20U);
    EXPECT_EQ(At(slice, 2, 2), c.expected) << ::testing::PrintToString(c.values);
    // The absolute sum over all 20 cells must equal the one expected value, which proves that
    // nothing reached another cell, neither from the traces in (2, 2) nor from the trace at X =
    // 100.
    float others = 0;
    for (const float v : slice) others += std::fabs(v);
    EXPECT_EQ(others, std::fabs(c.expected));
  }
}

// YInterpolation stays 0 throughout, so the value must stay in row 2 whatever the x range is; the
// check of cell (3, 1) holds this. With the range -4 even the cell that holds the trace comes out
// as 0.
TEST_F(TimeSliceGenerationTest, TheInterpolationReachesAsFarAsItsRangeInRasterCells) {
  const std::string line = Line("L.DAT", {{4, 2, 10}});  // column 3, row 2
  struct Case {
    float xInterpolation;
    std::vector<float> columns;  // row 2 of columns 1..5
  };
  // 2.9 of increment 2 rounds to one cell: the cell's own column only; 3.1 to two cells: one
  // column either side; a negative range takes nothing.
  for (const Case& c : {Case{2.9F, {0, 0, 10, 0, 0}}, Case{3.1F, {0, 10, 10, 10, 0}}, Case{-4, {0, 0, 0, 0, 0}}}) {
    TimeSliceParameters.XInterpolation = c.xInterpolation;
    ASSERT_FALSE(Run({line}));
    const std::vector<float> slice = SliceSamples();
    std::vector<float> row2;
    for (int32_t column = 1; column <= 5; ++column) row2.push_back(At(slice, column, 2));
    EXPECT_EQ(row2, c.columns) << c.xInterpolation;
    EXPECT_EQ(At(slice, 3, 1), 0);
  }
}

// Without summing, SliceCount is the step in samples and not the number of slices. The begin time
// 10.05 lies at 50.25 increments of 0.2 and snaps to sample 50, which is time 10. Steps of 5 from
// sample 50 to sample 100 then give 11 slices. The snapped times are written back to the global
// parameters, while SliceCount keeps its 5.
TEST_F(TimeSliceGenerationTest, NoSummingSnapsTheTimesToTheSamplesAndStepsBySliceCountSamples) {
  // 200 samples of 0.2, sample s holding s.
  const std::string line = Line("L.DAT", {{2, 2, 0}}, 200, 0.2F, [](size_t, int32_t s) { return float(s); });
  TimeSliceParameterSet& p = TimeSliceParameters;
  p.Summing = NoSumming;
  p.SliceCount = 5;
  p.TimeBegin = 10.05F;
  p.TimeEnd = 20;
  ASSERT_FALSE(Run({line})) << prompter_.LastMessageText();
  EXPECT_EQ(p.TimeBegin, 10);
  EXPECT_EQ(p.TimeEnd, 20);
  EXPECT_EQ(p.SliceCount, 5);
  const std::string report = Report();
  EXPECT_NE(report.find("11. timeslice: "), std::string::npos) << report;
  EXPECT_EQ(report.find("12. timeslice: "), std::string::npos);
  EXPECT_NE(report.find("time range: 20 - 20 ["), std::string::npos) << report;
  // The last slice takes the sample at 20, sample 100.
  EXPECT_EQ(At(SliceSamples(), 2, 2), 100);
}

// With a start of 0 and an increment of 1, times equal sample numbers, so 3.4 to 3.6 rounds to
// samples 3 and 4. A window wholly before or after the trace still gives one sample, the first or
// the last, so a window is not empty in these cases.
TEST(TimeSliceWindows, SliceWindowsAreClampedToTheTrace) {
  struct Case {
    double begin, end;
    int32_t first, last;
  };
  for (const Case& c : {Case{-5, 2, 1, 2}, Case{3.4, 3.6, 3, 4}, Case{6, 20, 6, 8}, Case{30, 40, 8, 8},
                        Case{-9, -3, 1, 1}}) {
    const SliceSampleWindow w = SliceSamplesOf(c.begin, c.end, 0, 1, 8);
    EXPECT_EQ(w.First, c.first) << c.begin;
    EXPECT_EQ(w.Last, c.last) << c.begin;
  }
}

// A refused parameter set fails the run but leaves SliceBatchAbort false; an empty file list fails
// it and sets the flag. Callers can tell the two kinds of failure apart by this.
TEST_F(TimeSliceGenerationTest, TheChecksRefuseABadSetBeforeAnythingIsWritten) {
  const std::string line = Line("L.DAT", {{2, 2, 3}});
  struct Case {
    std::function<void(TimeSliceParameterSet&)> change;
    std::string message;
  };
  const std::vector<Case> cases{
      {[](TimeSliceParameterSet& p) { p.RasterXEnd = p.RasterXStart; }, "error for defining the xy-range of the timeslices"},
      {[](TimeSliceParameterSet& p) { p.TimeBegin = 30; }, "error for defining the time-range of the timeslices"},
      {[](TimeSliceParameterSet& p) { p.SliceCount = 0; }, "error for defining the time-range of the timeslices"},
      {[](TimeSliceParameterSet& p) { p.YRasterIncrement = 0; },
       "error for defining the rasterincrement in x- or y-direction"},
      {[](TimeSliceParameterSet& p) { p.RasterXEnd = 1e12; },
       "max. size of the raster field reached (4290250000)- please decrease xy-range or increase xy-rasterincrements"}};
  for (const Case& c : cases) {
    // Each change is undone after its case, so that every case breaks exactly one rule of an
    // otherwise valid set and its message can come from that rule alone.
    const TimeSliceParameterSet kept = TimeSliceParameters;
    c.change(TimeSliceParameters);
    prompter_.Clear();
    EXPECT_TRUE(Run({line}));
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    EXPECT_FALSE(TimeSliceRun.SliceBatchAbort);
    TimeSliceParameters = kept;
  }
  // Checked once after all five refusals: the report and the slice folder are both untouched, so
  // the checks come before the first output.
  EXPECT_FALSE(platform::FileExists(PathOf("TIMESLIC.REP")));
  EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*").empty());

  prompter_.Clear();
  EXPECT_TRUE(Run({}));
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"no files loaded"});
  EXPECT_TRUE(TimeSliceRun.SliceBatchAbort);
}

// 80 % of 64 bytes is 51.2, against the 100 bytes of the raster, so the run has to ask. The answer
// "no" must be queued before Run, and it ends the run as a failure without any slice.
TEST_F(TimeSliceGenerationTest, ARasterBeyondTheMemoryIsAskedForAndRefused) {
  const std::string line = Line("L.DAT", {{2, 2, 3}});
  window_.PhysicalMemory = 64;  // bytes: 80 % is less than the 5 x 5 x 4 of the raster
  prompter_.QueueYesNo(false);
  EXPECT_TRUE(Run({line}));
  ASSERT_EQ(prompter_.Questions().size(), 1U);
  EXPECT_NE(prompter_.Questions()[0].find("exceeds 80 % of physical memory"), std::string::npos);
  EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*").empty());
}

// The file count is passed by reference and comes back as 5000, which the fixture keeps in
// fileCount_. The report then has 2 heading lines, one line per file used and 2 lines for the
// single slice, so the slice line stands at index 2 + 5000 = 5002.
TEST_F(TimeSliceGenerationTest, MoreThan5000FilesWarnAndTheFirst5000AreUsed) {
  const std::string line = Line("L.DAT", {{2, 2, 3}});
  ASSERT_FALSE(Run(std::vector<std::string>(5001, line)));
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"max. number of files is restricted to 5000"});
  EXPECT_EQ(fileCount_, 5000);
  const std::vector<std::string> report = shell::SplitTextLines(Report());
  ASSERT_EQ(report.size(), 2U + 5000U + 2U);
  EXPECT_EQ(report[0], "report output on " + PathOf("TIMESLIC.REP"));
  EXPECT_EQ(report[1], "timeslice calculation based on the following files: ");
  EXPECT_EQ(report[5002], "1. timeslice: " + shell::FileNaming.ProcessedDataFileName);
  EXPECT_EQ(report[5003], "time range: 2 - 4 []");
}

TEST_F(TimeSliceGenerationTest, ShowLinesDrawsNoSliceButRewritesTheReport) {
  const std::string line = Line("L.DAT", {{2, 2, 3}});
  // An older report is put in place first, so that the test can tell a rewritten report from one
  // that was appended to.
  ASSERT_EQ(platform::WriteFileAtomically(PathOf("TIMESLIC.REP"), "old report\r\n"), 0);
  TimeSliceParameters.SliceCount = 3;
  ASSERT_FALSE(Run({line}, false));
  EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*").empty());
  const std::string report = Report();
  EXPECT_EQ(report.find("old report"), std::string::npos);
  EXPECT_NE(report.find("1. timeslice: "), std::string::npos);
  EXPECT_EQ(report.find("2. timeslice: "), std::string::npos) << "the first slice only";
}

// Each scan direction feeds its own pass. The 8 in column 3 appears in column 2, which sees it at
// x offset +1, and the 6 in row 4 appears in row 3 at y offset +1. The total of 14 = 8 + 6 leaves
// nothing for the cells that hold the traces themselves.
TEST_F(TimeSliceGenerationTest, PureXYInterpolationAddsItsTwoPassesThroughTheScratchSlice) {
  // An x-line trace in cell (3, 2) and a y-line trace in cell (5, 4). Pass 1 takes the x offset
  // +1 alone, pass 2 the y offset +1 alone; the slice is their sum.
  const std::string line = Line("L.DAT", {{4, 2, 8, 1}, {8, 6, 6, 2}});
  ASSERT_FALSE(Run({line}, true, {false, true, false, false})) << prompter_.LastMessageText();
  const std::vector<float> slice = SliceSamples();
  EXPECT_EQ(At(slice, 2, 2), 8);
  EXPECT_EQ(At(slice, 5, 3), 6);
  float total = 0;
  for (const float v : slice) total += v;
  EXPECT_EQ(total, 14);
  EXPECT_TRUE(platform::FileExists(PathOf("DUMMY1.DAT")));
  EXPECT_TRUE(platform::FileExists(PathOf("DUMMY1.PAR")));
  EXPECT_EQ(At(shell::testprofile::ReadProfileSamples(PathOf("DUMMY1.DAT")), 2, 2), 8) << "pass 1 alone";
  const std::string report = Report();
  // The first and the last place of the same text differ only if it occurs at least twice, once
  // for each pass.
  EXPECT_NE(report.find("1. timeslice: "), report.rfind("1. timeslice: ")) << "a report line per pass";
}

// The traces fill columns 1, 3 and 5 and rows 1, 3 and 4; the other cells get their value from
// neighbours alone. They come out as 7 only if the weighted sum is divided by the sum of the same
// weights, for either weighting.
TEST_F(TimeSliceGenerationTest, AConstantFieldStaysConstant) {
  std::vector<SliceTrace> traces;
  for (double x = 0; x <= 8; x += 4) {
    for (double y = 0; y <= 6; y += 3) traces.push_back({x, y, 7});
  }
  TimeSliceParameters.XInterpolation = 9;
  TimeSliceParameters.YInterpolation = 9;
  for (const int32_t weighting : {0, 1}) {
    TimeSliceParameters.Weighting = weighting;
    ASSERT_FALSE(Run({Line("L.DAT", traces)}));
    for (const float v : SliceSamples()) EXPECT_FLOAT_EQ(v, 7) << weighting;
  }
}

// The gridding written out plainly: every trace condensed over its window, averaged into its
// cell, every cell of the slice the 1/d or 1/d^2 weighted mean of the filled cells around it.
std::vector<double> ReferenceSlice(const std::vector<std::vector<SliceTrace>>& lines,
                                   const std::function<float(size_t, size_t, int32_t)>& sample, int32_t first,
                                   int32_t last) {
  // The summing, weighting and ranges are read from the global parameters at the time of the call,
  // so the reference must be worked out while the settings of the run it is compared with are
  // still in place.
  const TimeSliceParameterSet& p = TimeSliceParameters;
  // These sizes repeat the fixture's raster, 0..8 and 0..6 in steps of 2. The cell index below is
  // not checked, so every trace passed in has to round to a column in 0..4 and a row in 0..3.
  const int nx = 5, ny = 4;
  std::vector<double> cells(nx * ny, 0.0);
  for (size_t l = 0; l < lines.size(); ++l) {
    for (size_t t = 0; t < lines[l].size(); ++t) {
      const int c = static_cast<int>(std::lround(lines[l][t].X / 2));
      const int r = static_cast<int>(std::lround(lines[l][t].Y / 2));
      double v = 0;
      for (int32_t s = first; s <= last; ++s) {
        const double x = sample(l, t, s);
        if (p.Summing == SumAbsAmplitude) v += std::fabs(x);
        if (p.Summing == SumAmplitude) v += x;
        if (p.Summing == MaxAbsAmplitude) v = std::max(v, std::fabs(x));
      }
      if (p.Summing == NoSumming) v = sample(l, t, first);
      if (p.Summing == SumAbsAmplitude || p.Summing == SumAmplitude) v /= (last - first + 1);
      double& cell = cells[c * ny + r];
      cell = cell == 0 ? v : (cell + v) / 2;
    }
  }
  // The offset ranges come from SliceHalfWidths and are not derived here again; the test of the
  // interpolation's reach pins them with expected columns of its own.
  const SliceOffsetRange rx = SliceHalfWidths(p.XInterpolation, p.XRasterIncrement);
  const SliceOffsetRange ry = SliceHalfWidths(p.YInterpolation, p.YRasterIncrement);
  std::vector<double> slice(nx * ny, 0.0);
  for (int c = 0; c < nx; ++c) {
    for (int r = 0; r < ny; ++r) {
      double sum = 0, weights = 0;
      for (int dx = rx.Low; dx <= rx.High; ++dx) {
        for (int dy = ry.Low; dy <= ry.High; ++dy) {
          if (c + dx < 0 || c + dx >= nx || r + dy < 0 || r + dy >= ny || cells[(c + dx) * ny + r + dy] == 0) continue;
          // The distance is at least 1, which avoids a division by zero at the cell itself and
          // gives it the same weight as its direct neighbours. A diagonal neighbour weighs 1 /
          // 1.414 = 0.707, or 1 / 2 with weighting 1.
          double d = std::max(1.0, std::hypot(dx, dy));
          if (p.Weighting == 1) d = std::max(1.0, dx * dx + dy * dy + 0.0);
          sum += cells[(c + dx) * ny + r + dy] / d;
          weights += 1 / d;
        }
      }
      slice[c * ny + r] = weights > 0 ? sum / weights : 0;
    }
  }
  return slice;
}

TEST_F(TimeSliceGenerationTest, EverySummingAndWeightingAgreesWithAPlainReference) {
  const std::vector<std::vector<SliceTrace>> lines{
      {{0, 0, 0}, {2.4, 0.3, 0}, {4.2, 1.1, 0}, {5.6, 2.2, 0}, {8.1, 2.6, 0}},
      {{0.5, 4, 0}, {3, 4.9, 0}, {3.1, 5.2, 0}, {6, 6, 0}, {7.6, 5.1, 0}}};
  // The values run from -4 to 4 in steps of 0.5, with both signs, so that the kinds of summing
  // differ. The first trace of the first line holds -2.5 and 0 at samples 4 and 5: the mean is
  // -1.25, the mean of absolutes 1.25 and the largest absolute 2.5.
  const auto sample = [](size_t l, size_t t, int32_t s) {
    return float((int(l * 37 + t * 11 + size_t(s) * 5) % 17) - 8) * 0.5F;
  };
  std::vector<std::string> files;
  for (size_t l = 0; l < lines.size(); ++l) {
    files.push_back(Line("L" + std::to_string(l) + ".DAT", lines[l], 8, 1,
                         [&, l](size_t t, int32_t s) { return sample(l, t, s); }));
  }
  TimeSliceParameterSet& p = TimeSliceParameters;
  p.XInterpolation = 7;  // offsets -2..2
  p.YInterpolation = 4;  // offsets -1..1
  // Two slices of 1.5: 2..3.5 and 3.5..5, samples 2..4 and 4..5 (halves to even).
  p.TimeEnd = 5;
  p.SliceCount = 2;
  for (const int32_t summing : {SumAbsAmplitude, MaxAbsAmplitude, SumAmplitude, NoSumming}) {
    for (const int32_t weighting : {0, 1}) {
      p.Summing = summing;
      p.Weighting = weighting;
      // Times and count are set again before every run, because a run without summing writes its
      // snapped times back into these parameters.
      p.TimeBegin = 2;
      p.TimeEnd = 5;
      p.SliceCount = 2;
      ASSERT_FALSE(Run(files)) << prompter_.LastMessageText();
      const std::vector<float> slice = SliceSamples();
      // "no summing" steps by 2 samples from 2 to 6: its last slice takes sample 6 alone.
      const std::vector<double> expected =
          summing == NoSumming ? ReferenceSlice(lines, sample, 6, 6) : ReferenceSlice(lines, sample, 4, 5);
      ASSERT_EQ(slice.size(), expected.size());
      for (size_t i = 0; i < slice.size(); ++i) {
        // The reference computes in double and the slice is stored as float, so the tolerance
        // grows with the size of the expected value.
        EXPECT_NEAR(slice[i], expected[i], 1e-5 * (1 + std::fabs(expected[i])))
            << "summing " << summing << " weighting " << weighting << " cell " << i;
      }
    }
  }
}

TEST(TimeSliceInterpolation, AllCoresGiveTheColumnByColumnResult) {
  TimeSliceRaster raster;
  raster.Allocate(37, 23);
  for (int32_t c = 1; c <= 37; ++c) {
    // Cells where 7c + 3r is divisible by 5 are holes, such as (1, 1) with 10. The others are a
    // whole number minus 4.5 and cannot be 0 by chance, so the holes alone count as empty.
    for (int32_t r = 1; r <= 23; ++r) raster.Cell(c, r) = (c * 7 + r * 3) % 5 == 0 ? 0.0F : float(c * r % 11) - 4.5F;
  }
  const SliceNeighbourhood around({-3, 3}, {-2, 4}, raster);
  std::vector<float> parallel;
  InterpolateSliceColumns(raster, around, 1, 37, parallel);
  // Rows count from 1, so a column of 23 rows takes 24 places and place 0 is not compared. The
  // joint result uses the same stride: column 2, row 1 lies at 1 * 24 + 1 = 25.
  std::vector<float> serial(24);
  for (int32_t c = 1; c <= 37; ++c) {
    InterpolateSliceColumn(raster, around, c, serial.data());
    // The comparison is exact, without a tolerance: sharing out the columns must not change a
    // single value.
    for (int32_t r = 1; r <= 23; ++r) ASSERT_EQ(parallel[size_t(c - 1) * 24 + size_t(r)], serial[size_t(r)]) << c;
  }
}

// Every source of coordinates holds different numbers, so a mix-up shows. From the file header,
// trace 3 lies 3 * 2 = 6 along the line that starts at y = 0, with x fixed at 5. The midpoint is
// halfway between receiver and shot: (1 + 5) / 2 = 3 and (2 + 8) / 2 = 5.
TEST_F(TimeSliceGenerationTest, TracePositionsFollowTheSortingChoice) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.XStart = h.XEnd = 5;  // a line along y
  h.YStart = 0;
  h.YEnd = 10;
  h.TraceIncrement = 2;
  shell::TTraceRecord& t = shell::Traces.TraceHeader;
  t.RecX = 1;
  t.RecY = 2;
  t.ShotX = 5;
  t.ShotY = 8;
  t.CMPX = 30;
  t.CMPY = 40;
  struct Case {
    int32_t sorting;
    double x, y;
  };
  for (const Case& c : {Case{FileHeaderCoordinates, 5, 6}, Case{ReceiverCoordinates, 1, 2},
                        Case{MidpointCoordinates, 3, 5}, Case{CmpCoordinates, 30, 40}}) {
    TimeSliceParameters.Sorting = c.sorting;
    double x = 0, y = 0;
    TraceXYCoordinates(3, "X", "Y", x, y);
    EXPECT_NEAR(x, c.x, 1e-9) << c.sorting;
    EXPECT_NEAR(y, c.y, 1e-9) << c.sorting;
  }
}

}  // namespace
}  // namespace threed
