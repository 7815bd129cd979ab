// The files of the 2D tomography: the names of a run, the class lists, the start rasters, the
// data lines, the sort into shots, the final rasters and the report, each result replacing its
// old file only when it is written completely.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modelling/ModellingState.h"
#include "modelling/TomographyDataSort.h"
#include "modelling/TomographyInputs.h"
#include "modelling/TomographyResults.h"
#include "modelling/tests/ModelProjectFixture.h"
#include "modelling/tests/TomographyRunFixture.h"
#include "shell/text/FieldTexts.h"
#include "shell/text/TextRoutines.h"

namespace modelling {
namespace {

using testing::MakeTomographyRun;

// Exercises the file side of a tomography run, from names and input lists to the written results,
// with runs small enough to check by hand. The tests build a run, hand its readers lines in memory
// or files in the model folder, and compare the grids, ray fields and texts that come out. Reading
// state lives in two places: the run takes the converted values, while the input files object
// holds the lines and the position of the next data line. Failures are checked through return
// values, error texts and the last message of the prompter.
class TomographyFilesTest : public testing::ModelProjectTest {
 protected:
  // A raster of the run's grid in the column layout, values of width 12 from `value(i, k)`.
  template <typename Value>
  std::string RasterText(const TomographyRun& run, Value value) const {
    std::string text;
    for (int32_t i = 1; i <= run.Nx; ++i) {
      for (int32_t k = 1; k <= run.Nz; ++k) {
        text += value(i, k);
        // A line ends after ten values and at the end of a column, so a new column starts on a new
        // line. With Nz 12 a column takes two lines, of ten and of two values; with Nz 10 both
        // conditions meet and still give one break.
        if (k % 10 == 0 || k == run.Nz) text += "\r\n";
      }
    }
    return text;
  }
  // Reads `dataLines` as the data file of `run` and returns the error texts of its lines.
  std::vector<std::string> ReadLines(TomographyRun& run, const std::vector<std::string>& dataLines, int32_t second) {
    TomographyInputFiles files;
    files.DataLines = dataLines;
    std::vector<std::string> errors;
    // One read more than there are lines, so that the last text is the one for the end of the
    // data.
    for (std::size_t m = 0; m <= dataLines.size(); ++m) {
      std::string error;
      ReadTravelTimeLine(run, files, second, error);
      errors.push_back(error);
    }
    return errors;
  }
};

TEST_F(TomographyFilesTest, RunNamesWithOrWithoutTheRasterExtensionAreTheSame) {
  TTomographyRecord p{};
  p.StartModelName = "START";
  p.FinalModelName = "TOMO";
  TomographyFileNames plain, withExtension;
  ASSERT_TRUE(MakeTomographyFileNames(p, plain));
  p.FinalModelName = "TOMO.FDP";
  ASSERT_TRUE(MakeTomographyFileNames(p, withExtension));
  EXPECT_EQ(plain.StartRaster, ModelPath("START.FDP"));
  // The class raster, an input, carries the final model's name just like the results, so both
  // spellings of that name must lead to the same four files.
  for (const auto& names : {plain, withExtension}) {
    EXPECT_EQ(names.FinalRaster, ModelPath("TOMO.FDP"));
    EXPECT_EQ(names.ClassRaster, ModelPath("TOMO.FDI"));
    EXPECT_EQ(names.CoverageRaster, ModelPath("TOMO.CON"));
    EXPECT_EQ(names.Report, ModelPath("TOMO.INF"));
  }
  // A name that would lead out of the model folder is refused.
  p.FinalModelName = "../TOMO";
  EXPECT_FALSE(MakeTomographyFileNames(p, plain));
}

TEST_F(TomographyFilesTest, ClassListsTakeValidLinesAndTheDefaultsOtherwise) {
  TomographyRun run = MakeTomographyRun(3, 3, 1.0F);
  run.Parameters.DefaultModelChange = 30;
  run.Parameters.DefaultDataVariance = 0.5F;
  // Neither list file has been written yet, so all 100 classes take the defaults of the
  // parameters.
  ReadModelClassLists(run);
  EXPECT_EQ(run.ModelClassCount, 100);
  EXPECT_EQ(run.DataClassCount, 100);
  for (std::size_t c = 1; c <= 100; ++c) {
    EXPECT_EQ(run.ModelClassChange[c], 30.0F);
    EXPECT_EQ(run.DataClassSigma[c], 0.5F);
  }
  // A change limit must lie below 100, so 99.9 is taken while 100, -1 and the text fall back to
  // 30. A refused line still keeps its place; dropping it would shift the numbers of the classes
  // after it.
  WriteModelFolderFile("F1.MCL", "100\r\n99.9\r\n-1\r\nabc\r\n 12 \r\n");
  // These lines end in a bare line feed, unlike the list above. A sigma of 0 is replaced by the
  // default 0.5.
  WriteModelFolderFile("F1.DCL", "0.2\n0\n");
  ReadModelClassLists(run);
  EXPECT_EQ(run.ModelClassCount, 5);
  EXPECT_EQ(run.ModelClassChange[1], 30.0F);
  EXPECT_FLOAT_EQ(run.ModelClassChange[2], 99.9F);
  EXPECT_EQ(run.ModelClassChange[3], 30.0F);
  EXPECT_EQ(run.ModelClassChange[4], 30.0F);
  EXPECT_EQ(run.ModelClassChange[5], 12.0F);
  EXPECT_EQ(run.DataClassCount, 2);
  EXPECT_FLOAT_EQ(run.DataClassSigma[1], 0.2F);
  EXPECT_EQ(run.DataClassSigma[2], 0.5F);
}

TEST_F(TomographyFilesTest, StartRastersGiveSlownessAndChangeLimitsAndABadValueEndsTheReading) {
  TomographyRun run = MakeTomographyRun(3, 12, 1.0F);
  // The class limits must be read before the rasters, because ReadStartRasters looks them up to
  // fill ChangeLimit for each node.
  WriteModelFolderFile("F1.MCL", "10\n20\n");
  ReadModelClassLists(run);
  run.Parameters.FixFirstLayer = 1;
  TomographyInputFiles files;
  // Permittivity 9 + i (relative), classes: node 1 class 1 (fixed), node 2 class 2, others 7.
  files.StartRasterLines = shell::SplitTextLines(RasterText(run, [](int32_t i, int32_t) {
    return shell::FixedField(9 + i, 12, 4);
  }));
  files.ClassRasterLines = shell::SplitTextLines(RasterText(run, [](int32_t, int32_t k) {
    return shell::IntegerField(k == 1 ? 1 : k == 2 ? 2 : 7, 12);
  }));
  ASSERT_TRUE(ReadStartRasters(run, files));
  for (int32_t i = 1; i <= 3; ++i) {
    for (int32_t k = 1; k <= 12; ++k) {
      // Slowness is the root of the relative permittivity over the speed of light, 0.3 m/ns:
      // column 1 holds 10, which gives 3.162 / 0.3 = 10.54.
      EXPECT_NEAR(run.StartSlowness(i, k), std::sqrt(9.0 + i) / 0.3, 1e-4);
      EXPECT_EQ(run.Slowness(i, k), run.StartSlowness(i, k));
    }
    // Fixing the first layer replaces the limit of class 1 nodes by the mark -1. Node 11 borrows
    // the limit of class 1 but not the fixing, so it stays at 10.
    EXPECT_EQ(run.ChangeLimit(i, 1), -1.0F);
    EXPECT_EQ(run.ChangeLimit(i, 2), 20.0F);
    EXPECT_EQ(run.ChangeLimit(i, 11), 10.0F);  // class 7 beyond the list: class 1
  }
  // Seismic: m/s.
  run.Parameters.ModelType = 10;
  files.StartRasterLines = shell::SplitTextLines(RasterText(run, [](int32_t, int32_t) {
    return shell::FixedField(2000, 12, 4);
  }));
  ASSERT_TRUE(ReadStartRasters(run, files));
  // A seismic raster holds m/s, and 1000 / 2000 gives 0.5. The class lines from before are read
  // again from their start.
  EXPECT_FLOAT_EQ(run.StartSlowness(2, 5), 0.5F);
  // A 0, or a raster that ends early.
  for (const std::string& bad : {std::string("0"), std::string()}) {
    prompter_.Clear();
    std::vector<std::string> lines = shell::SplitTextLines(RasterText(run, [](int32_t, int32_t) {
      return shell::FixedField(2000, 12, 4);
    }));
    // The last line holds nodes 11 and 12 of column 3. Either node 11 becomes 0, which has no
    // slowness, or both values are missing; the two cases end in the same message.
    lines.back() = bad.empty() ? "" : shell::FixedField(0, 12, 4) + lines.back().substr(12);
    files.StartRasterLines = lines;
    EXPECT_FALSE(ReadStartRasters(run, files));
    EXPECT_EQ(prompter_.LastMessageText(), "wrong velocity value found in rasterfile - please check model");
  }
}

TEST_F(TomographyFilesTest, DataLinesGiveGridPositionsClassesAndTheErrorTexts) {
  TomographyRun run = MakeTomographyRun(11, 6, 2.0F);  // x 0..20, z 0..10
  run.DataClassCount = 2;
  run.DataClassSigma[1] = 0.1F;
  run.DataClassSigma[2] = 0.3F;
  // The offset is shared state outside the run, and ReadTravelTimeLine takes it off the x values:
  // 1000004 becomes 4.
  TomographyDataXOffset = 1000000;
  const std::vector<std::string> lines{
      "12.5 2 1000004 3 7 1000016 9 1 rest of the line",
      "-3\t0 1000000 0 0 1000020 10 0",
      "",
      "1 3 1000000 0 0 1000020 10",
      "1 1 1000021.5 0 0 1000004 2 0",
      "1 1 1000002 0 0 1000004 11.5 0",
  };
  const std::vector<std::string> errors = ReadLines(run, lines, 0);
  // The fourth line has seven of the eight numbers needed and counts as blank. After the offset
  // the fifth has its source at x 21.5, past 20, and the sixth its receiver at y 11.5, past 10.
  EXPECT_EQ(errors, (std::vector<std::string>{"", "", "blank line found", "blank line found", "source outside model",
                                              "receiver outside model", "End of File"}));
  // The first line (class 2, y as second axis) and the second read again (class 0 takes class 1).
  TomographyInputFiles files;
  files.DataLines = lines;
  std::string error;
  ASSERT_TRUE(ReadTravelTimeLine(run, files, 0, error));
  EXPECT_FLOAT_EQ(run.Ray.Time, 12.5F);
  EXPECT_FLOAT_EQ(run.Ray.Variance, 0.09F);
  // Positions are in node units counted from 1, that is coordinate / spacing + 1: x 4 gives 3, y 3
  // gives 2.5, and the receiver's 16 and 9 give 9 and 5.5. The variance is the squared sigma of
  // class 2, 0.3 * 0.3.
  EXPECT_FLOAT_EQ(run.Ray.Sx, 3.0F);
  EXPECT_FLOAT_EQ(run.Ray.Sz, 2.5F);
  EXPECT_FLOAT_EQ(run.Ray.Rx, 9.0F);
  EXPECT_FLOAT_EQ(run.Ray.Rz, 5.5F);
  ASSERT_TRUE(ReadTravelTimeLine(run, files, 1, error));
  // The time of -3 in the file is raised to 0.
  EXPECT_EQ(run.Ray.Time, 0.0F);
  EXPECT_FLOAT_EQ(run.Ray.Variance, 0.01F);
  // z as the second axis; a source in the air moves to the first node below it.
  files.NextDataLine = 0;
  ModellingControls.TopographyBox = true;
  run.TopographyIndex[3] = 4;
  ASSERT_TRUE(ReadTravelTimeLine(run, files, 1, error));
  EXPECT_FLOAT_EQ(run.Ray.Sz, 5.0F);   // z 7 is node 4.5, the air reaches node 4
  EXPECT_FLOAT_EQ(run.Ray.Rz, 1.5F);   // column 9 has no air
  // A class beyond the list takes class 1.
  run.DataClassCount = 1;
  // The line still names class 2, now past the end of the list, so the variance falls from 0.09 to
  // 0.1 * 0.1.
  files.NextDataLine = 0;
  ASSERT_TRUE(ReadTravelTimeLine(run, files, 0, error));
  EXPECT_FLOAT_EQ(run.Ray.Variance, 0.01F);
}

TEST_F(TomographyFilesTest, TheSortPutsTheLinesOfOneShotTogetherWithTheirTextsUnchanged) {
  TomographyRun run = MakeTomographyRun(11, 6, 1.0F);
  const std::vector<std::string> lines{
      "1.0 1 5 2 0 9 0 0 c", "2.0\t1\t3\t1\t0\t8\t0\t0\td", "3.0,1,5,2,0,1,0,0,a", "4.0 1 3 1 0 2 0 0 b",
      "5.0 1 5 3 0 4 0 0 e"};
  std::string content;
  for (const std::string& line : lines) content += line + "\r\n";
  const std::string path = WriteModelFolderFile("DATA.TOM", content);
  TomographyInputFiles files;
  ASSERT_TRUE(SortTravelTimeFile(run, files, path, 5, 0));
  const std::vector<std::string> sorted{lines[3], lines[1], lines[2], lines[0], lines[4]};
  EXPECT_EQ(files.DataLines, sorted);
  std::string expected;
  for (const std::string& line : sorted) expected += line + "\r\n";
  EXPECT_EQ(ReadModelFile("DATA.TOM"), expected);
  EXPECT_EQ(run.ShotCount, 3);
  EXPECT_EQ(run.ShotStart, (std::vector<int32_t>{0, 1, 3, 5}));

  // Fewer lines than counted: unsorted, no shot.
  ASSERT_TRUE(SortTravelTimeFile(run, files, path, 9, 0));
  EXPECT_EQ(prompter_.LastMessageText(), "error during reading tomography data");
  EXPECT_EQ(run.ShotCount, 0);
  EXPECT_EQ(ReadModelFile("DATA.TOM"), expected);
  EXPECT_FALSE(SortTravelTimeFile(run, files, ModelPath("MISSING.TOM"), 1, 0));
  EXPECT_EQ(prompter_.LastMessageText(), "error during reading tomography datafile - please check");
}

TEST_F(TomographyFilesTest, ResultsAreWrittenOnlyWhenCompleteAndTheReportListsEveryIteration) {
  TomographyRun run = MakeTomographyRun(2, 11, 1.0F, 10);  // a spacing of 0.001 with LengthScale 1000
  LengthScale = 1000;
  run.Slowness.Fill(0.5F);
  run.Coverage.Fill(0.0F);
  run.Coverage(2, 11) = 0.0123F;
  // Slowness 0.5 is written as 2000 m/s, the reverse of the conversion made when a seismic start
  // raster is read.
  EXPECT_EQ(FinalRasterText(run).substr(0, 26), "   2000.0000   2000.0000  ");
  const std::string coverage = CoverageRasterText(run);
  // The 22 nodes take 12 characters each, and the four lines add two characters each for their
  // ends.
  EXPECT_EQ(coverage.size(), 4 * 2 + 12 * 22u);  // two lines of ten and one for each column
  EXPECT_EQ(coverage.substr(coverage.size() - 14), "        1230\r\n");  // 0.0123 * 100 / 0.001

  run.Iteration = 2;
  run.RayCounter = 7;
  run.ElapsedSeconds = 3;
  run.Statistics.BestIteration[2] = 1;
  run.LowerMisfitBound = 3.26;
  run.UpperMisfitBound = 10.74;
  run.Statistics.Misfit[1] = 12.5;
  run.Statistics.Misfit[2] = 0;
  run.Statistics.RayCount[1] = 4;
  // The report divides the sums by the ray count 4: 2 / 4 = 0.5, -1 / 4 = -0.25 and the root of 4
  // / 4 = 1. Iteration 2 has no rays counted and a misfit of 0, and its line ends after the
  // misfit.
  run.Statistics.AbsResidualSum[1] = 2;
  run.Statistics.ResidualSum[1] = -1;
  run.Statistics.SquaredResidualSum[1] = 4;
  const std::vector<std::string> report = shell::SplitTextLines(TomographyReportText(run));
  EXPECT_EQ(report, (std::vector<std::string>{
                        "StopOfIteration       : TRUE", "Number Of Iterations  : 2", "Duration Of Iterations: 3",
                        "Number of Rays        : 7", "Best Model in Step    : 1", "",
                        "Desired Statistical Range of Data Residuals: ",
                        "Minimum   : " + shell::ScientificField(3.26, 14),
                        "Maximum   : " + shell::ScientificField(10.74, 14), "",
                        "Iteration :    1 Data Residuals:  1.25000000000000E+0001 absolute diff.:    0.50000"
                        " total diff.:   -0.25000 rms diff.:    1.00000",
                        "Iteration :    2 Data Residuals:  0.00000000000000E+0000"}));

  // A failing run leaves the old results; a complete one replaces them.
  TTomographyRecord p{};
  p.StartModelName = "START";
  p.FinalModelName = "TOMO";
  TomographyFileNames names;
  ASSERT_TRUE(MakeTomographyFileNames(p, names));
  WriteModelFolderFile("TOMO.FDP", "old raster");
  WriteModelFolderFile("TOMO.INF", "old report");
  TomographyInputFiles files;
  // Inputs are looked for in a fixed order: start raster, class raster, data file. The first one
  // missing ends the opening, so creating them one at a time moves the message on to the next.
  EXPECT_FALSE(OpenTomographyFiles(names, ModelPath("DATA.TOM"), files));
  EXPECT_EQ(prompter_.LastMessageText(), "error during assigning modelfile " + ModelPath("START.FDP"));
  WriteModelFolderFile("START.FDP", "1\r\n");
  EXPECT_FALSE(OpenTomographyFiles(names, ModelPath("DATA.TOM"), files));
  EXPECT_EQ(prompter_.LastMessageText(), "error during assigning modelclass file " + ModelPath("TOMO.FDI"));
  WriteModelFolderFile("TOMO.FDI", "1\r\n");
  EXPECT_FALSE(OpenTomographyFiles(names, ModelPath("DATA.TOM"), files));
  EXPECT_EQ(prompter_.LastMessageText(), "error during assigning datafile " + ModelPath("DATA.TOM"));
  EXPECT_EQ(ReadModelFile("TOMO.FDP"), "old raster");
  // Velocity and coverage rasters are written by one call and the report by another, so both are
  // needed to replace the full set of results.
  ASSERT_TRUE(WriteFinalRasters(run, names));
  ASSERT_TRUE(WriteTomographyReport(run, names));
  EXPECT_EQ(ReadModelFile("TOMO.FDP"), FinalRasterText(run));
  EXPECT_EQ(ReadModelFile("TOMO.CON"), coverage);
  EXPECT_EQ(ReadModelFile("TOMO.INF"), TomographyReportText(run));
  // A result that cannot be written is reported.
  names.Report = project_ / "NOFOLDER/TOMO.INF";
  EXPECT_FALSE(WriteTomographyReport(run, names));
  EXPECT_EQ(prompter_.LastMessageText(), "error during saving tomography result " + names.Report);
}

}  // namespace
}  // namespace modelling
