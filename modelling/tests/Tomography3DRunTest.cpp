// The 3D tomography run from its files: the refusals before it starts, the data-line checks of
// its first pass, its iterations with their stop tests and cancel, and its result files.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "modelling/ModellingState.h"
#include "modelling/Tomography3D.h"
#include "modelling/Tomography3DResults.h"
#include "modelling/tests/ModelProjectFixture.h"
#include "modelling/tests/Tomography3DFixture.h"
#include "platform/FileSystem.h"
#include "platform/RecordingProgress.h"
#include "platform/qt/QtPicture.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotChecks.h"
#include "plot/PlotHeaderServices.h"
#include "plot/PlotOptionSetup.h"
#include "plot/SectionImagePlot.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/FieldTexts.h"
#include "signal/ProcessingState.h"

namespace modelling {
namespace {

using Velocity3D = std::function<double(int32_t i, int32_t j, int32_t k)>;

// The values of a raster text in file order.
std::vector<double> RasterValues(const std::string& text) {
  std::istringstream in(text);
  std::vector<double> values;
  // Numbers are split at white space, not by field width, so line breaks do not matter. Reading
  // ends at the first text that is no number, which gives an empty list for a file without any.
  for (double v = 0; in >> v;) values.push_back(v);
  return values;
}

// Sets up a model project for whole runs. A test first calls Parameters, which writes the start
// raster and the class raster, then WriteData or WriteFaceRays, which also points the global data
// file name at the new file, and last Run. The results are read back from the project folder.
class Tomography3DRunTest : public testing::ModelProjectTest {
 protected:
  void SetUp() override {
    ModelProjectTest::SetUp();
    platform::CreateFolder(project_ / "ROHDATA");
    // The tests look for the model data under this name, as ROHDATA/TOMO3D.DAT.
    ModellingControls.FinalModelEdit = "TOMO3D";
  }
  void TearDown() override {
    // The hook is global and the image test fills it with a function that refers to its own local
    // variables. It must be emptied before another test could call it.
    processing::ImageWindowHandOver = {};
    ModelProjectTest::TearDown();
  }

  // A seismic run of n x n x n nodes 1 m apart from (0, 0, 0), with START.FDP as start raster of
  // `velocity` (m/s) and every cell of class 1.
  TTomographyRecord Parameters(int32_t n, const Velocity3D& velocity) {
    TTomographyRecord p{};
    // The record holds the node count less one on each axis, so 4 nodes are entered as 3.
    p.NX = p.NY = p.NZ = n - 1;
    p.SpaceIncrement = 1;
    p.ModelType = 10;
    p.MaxIterations = 10;
    p.ConvergenceSearch = 10;
    p.DefaultModelChange = 50;
    p.ModelChangeA = 1;
    p.ModelChangeB = 0.5F;
    p.MaxTime = 1000;
    p.DefaultDataVariance = 0.01F;
    p.StartModelName = "START";
    p.FinalModelName = "FINAL";
    std::string start, classes;
    // The order of the loops is the order of the file: z runs fastest, then x, then y. The checks
    // of FINAL.FDP rely on the same order when they compute an index.
    for (int32_t j = 1; j <= n; ++j) {
      for (int32_t i = 1; i <= n; ++i) {
        for (int32_t k = 1; k <= n; ++k) {
          shell::AppendFixedField(start, velocity(i, j, k), 12, 4);
          classes += shell::IntegerField(1, 12);
          // A line ends after ten values and at the end of each z column. A column of 11 nodes
          // takes a line of ten and a line of one, and one of exactly ten gets a single break.
          // Both rasters must break alike, hence the comma under one condition.
          if (k % 10 == 0 || k == n) start += "\r\n", classes += "\r\n";
        }
      }
    }
    WriteModelFolderFile("START.FDP", start);
    WriteModelFolderFile("FINAL.FDI", classes);
    return p;
  }

  // Run takes the data file from this global, so the data must be written before the run.
  void WriteData(const std::string& content) { TomographyDataFileName = project_.Write("times.txt", content); }

  // Rays between the nodes of opposite faces of the n-node cube, each pair of faces, with times
  // through `velocity` from the exact cell intersection.
  void WriteFaceRays(int32_t n, const Velocity3D& velocity) {
    std::ostringstream data;
    // One pass per axis, each joining all n * n nodes of one face to all n * n of the opposite
    // one: 3 * n^4 rays, which is 768 for 4 nodes and 12288 for 8.
    for (int axis = 0; axis < 3; ++axis) {
      for (int32_t a = 1; a <= n; ++a) {
        for (int32_t b = 1; b <= n; ++b) {
          for (int32_t c = 1; c <= n; ++c) {
            for (int32_t e = 1; e <= n; ++e) {
              std::array<double, 3> s{}, r{};
              s[axis] = 1;
              r[axis] = n;
              // The remainder picks the two other axes in turn: for axis 2 they are 0 and 1.
              s[(axis + 1) % 3] = a, s[(axis + 2) % 3] = b;
              r[(axis + 1) % 3] = c, r[(axis + 2) % 3] = e;
              double time = 0;
              for (const testing::ExactCellPiece& piece : testing::ExactCellPieces(s, r, 1)) {
                // Length in metres times 1000 over m/s gives milliseconds: 1 m at 800 m/s adds
                // 1.25 ms.
                time += piece.Length * 1000 / velocity(piece.Cell[0], piece.Cell[1], piece.Cell[2]);
              }
              // The stream's default of 6 digits would round the times more coarsely, and that
              // rounding would show up as residuals even in the true model.
              data.precision(9);
              // Grid coordinates begin at 1 and the file's metres at 0; with a spacing of 1 m,
              // taking off 1 is the whole conversion.
              data << time << " 1 " << s[0] - 1 << ' ' << s[1] - 1 << ' ' << s[2] - 1 << ' ' << r[0] - 1 << ' '
                   << r[1] - 1 << ' ' << r[2] - 1 << "\r\n";
            }
          }
        }
      }
    }
    WriteData(data.str());
  }

  std::vector<std::string> Run(const TTomographyRecord& p, bool& error) {
    std::vector<std::string> memo;
    // The flag is cleared here, so whatever a test put into it is lost and a true afterwards comes
    // from this run.
    error = false;
    Run3DTomography(p, error, memo);
    return memo;
  }

  // Traces and samples count from 1. A record is 158 bytes followed by 4 bytes a sample, so with 4
  // samples it takes 174 bytes, and sample 3 of trace 2 starts at 174 + 158 + 8 = 340. The bytes
  // are copied because a float may not be aligned there. Nothing checks the range, so the caller
  // must first make sure of the size of the data.
  static float SampleOf(const std::string& data, int32_t trace, int32_t k, int32_t samples) {
    float v = 0;
    std::memcpy(&v, data.data() + (trace - 1) * (158 + 4 * samples) + 158 + 4 * (k - 1), sizeof v);
    return v;
  }
};

const Velocity3D Uniform1000 = [](int32_t, int32_t, int32_t) { return 1000.0; };

TEST_F(Tomography3DRunTest, BadDataLinesEndTheFirstPassWithTheirMessage) {
  // Three nodes reach from 0 to 2 m. The coordinates -0.6 and 2.6 in the cases lie more than half
  // a cell beyond them.
  const TTomographyRecord p = Parameters(3, Uniform1000);
  const std::string good = "2 1 0 0 0 2 0 0\r\n";
  const struct {
    // Each bad line comes after at least one good line, so it is met while the pass is already
    // running. A line of eight zeros counts as blank, and so does an empty line at the very end.
    std::string data;
    std::string message;
  } cases[] = {
      {good + "0 0 0 0 0 0 0 0\r\n" + good, "blank line found - tomography will be cancelled"},
      {good + "\r\n" + good, "blank line found - tomography will be cancelled"},
      {good + good + "\r\n", "blank line found - tomography will be cancelled"},
      {good + "-0.5 1 0 0 0 2 0 0\r\n", "traveltime <= 0 - tomography will be cancelled"},
      {good + "2 1 0 0 -0.6 2 0 0\r\n", "source outside model - tomography will be cancelled"},
      {good + "2 1 0 0 0 2 2.6 0\r\n", "receiver outside model - tomography will be cancelled"},
      {good + "2 1 0 0 0 2 0\r\n", "error found in traveltime data - tomography will be cancelled"},
      {good + "2 1 0 0 0 2 0 x\r\n", "error found in traveltime data - tomography will be cancelled"},
  };
  for (const auto& c : cases) {
    prompter_.Clear();
    WriteData(c.data);
    bool error = true;
    EXPECT_TRUE(Run(p, error).empty()) << c.data;
    // A refused data line ends the run with its message and an empty memo, but does not raise the
    // error flag.
    EXPECT_FALSE(error) << c.data;
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.message}) << c.data;
  }
  // A time of 0 is a measurement.
  prompter_.Clear();
  // A zero time alone does not make a line blank, because the other fields are not all zero.
  WriteData("0 1 0 0 0 2 0 0\r\n" + good);
  bool error = true;
  EXPECT_EQ(Run(p, error).size(), 3u);
  EXPECT_FALSE(error);
  EXPECT_TRUE(prompter_.MessageTexts().empty());
}

TEST_F(Tomography3DRunTest, AMillionRaysRunAndOneMoreEndsTheRun) {
  // The smallest cube keeps a million rays quick. Each ray is 1 m long and takes 1 ms at 1000 m/s,
  // so the start model fits exactly and cannot be beaten.
  TTomographyRecord p = Parameters(2, Uniform1000);
  p.MaxIterations = 1;
  p.ConvergenceSearch = 1;
  std::string data;
  // A line has 15 characters and its two line end characters, 17 bytes in all. Reserving them at
  // once spares the string from growing step by step.
  data.reserve(17 * 1000001);
  for (int32_t m = 0; m < 1000000; ++m) data += "1 1 0 0 0 1 0 0\r\n";
  WriteData(data);
  bool error = true;
  // Iteration 1 stays the best, and MaxIterations 1 still runs two iterations.
  EXPECT_EQ(Run(p, error), (std::vector<std::string>{"tomography finished after", "2 iterations",
                                                      "no better model than the start model found"}));
  EXPECT_FALSE(error);
  EXPECT_TRUE(prompter_.MessageTexts().empty());

  // This is ray 1000001. The limit itself is still allowed, and going over it ends the run with a
  // message but without the error flag.
  WriteData(data + "1 1 0 0 0 1 0 0\r\n");
  EXPECT_TRUE(Run(p, error).empty());
  EXPECT_FALSE(error);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"max. number 1000000 of rays reached"});
}

TEST_F(Tomography3DRunTest, AGridTooLargeIsRefusedBeforeAnyFileIsOpened) {
  TTomographyRecord p{};
  p.SpaceIncrement = 1;
  // 450 nodes a side make 91,125,000 cells.
  p.NX = p.NY = p.NZ = 449;  // 2552 MB
  // The file does not exist. A run that tried to open it before asking about the memory would have
  // something to complain about, and the check for no messages would fail.
  TomographyDataFileName = project_ / "missing.txt";
  prompter_.QueueYesNo(false);
  bool error = false;
  EXPECT_TRUE(Run(p, error).empty());
  EXPECT_TRUE(error);
  EXPECT_EQ(prompter_.Questions(), std::vector<std::string>{"program needs more than 2 Bbyte memory - go on?"});
  EXPECT_TRUE(prompter_.MessageTexts().empty());

  // A grid far beyond the physical memory is refused after the first question, also when it is
  // answered Yes.
  p.NX = p.NY = p.NZ = 19999;
  // Clearing drops the question of the first run, so the count of two below belongs to this run
  // alone.
  prompter_.Clear();
  prompter_.QueueYesNo(true);
  // Yes to the first question leads to a second one, and only the No given there refuses the grid.
  prompter_.QueueYesNo(false);
  EXPECT_TRUE(Run(p, error).empty());
  EXPECT_TRUE(error);
  ASSERT_EQ(prompter_.Questions().size(), 2u);
  EXPECT_TRUE(prompter_.MessageTexts().empty());

  // A grid whose cell arrays cannot be created is refused with a message.
  p.NX = -1;
  p.NY = p.NZ = 0;
  prompter_.Clear();
  EXPECT_TRUE(Run(p, error).empty());
  EXPECT_TRUE(error);
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"tomography grid of 0 x 1 x 1 nodes cannot be created"});
}

TEST_F(Tomography3DRunTest, TheTrueModelKeepsThePreviousResults) {
  TTomographyRecord p = Parameters(4, Uniform1000);
  p.MaxIterations = 0;  // the stop tests begin after iteration 2
  WriteFaceRays(4, Uniform1000);
  WriteModelFolderFile("FINAL.FDP", "OLD");
  WriteModelFolderFile("FINAL.INF", "OLD REPORT");
  bool error = true;
  const std::vector<std::string> memo = Run(p, error);
  EXPECT_FALSE(error);
  EXPECT_EQ(memo, (std::vector<std::string>{"tomography finished after", "2 iterations",
                                            "no better model than the start model found"}));
  EXPECT_EQ(ReadModelFile("FINAL.FDP"), "OLD");
  EXPECT_EQ(ReadModelFile("FINAL.INF"), "OLD REPORT");
  EXPECT_FALSE(platform::FileExists(ModelPath("FINAL.CON")));
  // The model shown after the last iteration is still the true one.
  const std::string data = project_.Read("ROHDATA/TOMO3D.DAT");
  // 4 x 4 columns give 16 traces of 4 samples. The size is asserted first because SampleOf reads
  // without a range check.
  ASSERT_EQ(data.size(), 16 * (158 + 4 * 4u));
  for (int32_t trace = 1; trace <= 16; ++trace) {
    for (int32_t k = 1; k <= 4; ++k) EXPECT_NEAR(SampleOf(data, trace, k, 4), 1000, 0.01) << trace << " " << k;
  }
}

TEST_F(Tomography3DRunTest, ASlowCubeIsFoundAndTheResultsAreWritten) {
  // Eight cells in the middle of the 8-node cube, nodes 4 and 5 on each axis, have 800 m/s, which
  // is 1.25 ms/m.
  const Velocity3D truth = [](int32_t i, int32_t j, int32_t k) {
    const auto inside = [](int32_t a) { return a >= 4 && a <= 5; };
    return inside(i) && inside(j) && inside(k) ? 800.0 : 1000.0;
  };
  TTomographyRecord p = Parameters(8, Uniform1000);
  WriteFaceRays(8, truth);
  bool error = true;
  const std::vector<std::string> memo = Run(p, error);
  EXPECT_FALSE(error);
  EXPECT_EQ(memo, (std::vector<std::string>{"tomography finished after", "10 iterations",
                                            "final model has been stored under " + project_ / "ROHDATA/TOMO3D.DAT"}));
  // Half way from the start slowness 1 ms/m to the cube's 1.25 ms/m at least.
  const std::vector<double> velocities = RasterValues(ReadModelFile("FINAL.FDP"));
  ASSERT_EQ(velocities.size(), 512u);
  double cube = 0;
  for (int32_t j = 4; j <= 5; ++j) {
    for (int32_t i = 4; i <= 5; ++i) {
      // Slowness is averaged, not velocity, since the bound is given in ms/m. The index follows
      // the file order: cell (4, 4, 4) is value ((3 * 8 + 3) * 8 + 3) = 219, counted from 0.
      for (int32_t k = 4; k <= 5; ++k) cube += 1000 / velocities[static_cast<std::size_t>(((j - 1) * 8 + i - 1) * 8 + k - 1)];
    }
  }
  EXPECT_GE(cube / 8, 1.125);
  EXPECT_EQ(RasterValues(ReadModelFile("FINAL.CON")).size(), 512u);

  const std::string report = ReadModelFile("FINAL.INF");
  std::istringstream lines(report);
  std::vector<std::string> text;
  // Report lines end in a carriage return and line feed; getline takes the second and this cuts
  // the first. A line without one is kept whole.
  for (std::string line; std::getline(lines, line);) text.push_back(line.substr(0, line.find('\r')));
  // Ten lines of summary, then one for each of the ten iterations. Iteration i is therefore text[9
  // + i], which the misfit reader below relies on.
  ASSERT_EQ(text.size(), 20u);
  EXPECT_EQ(text[0], "StopOfIteration       : TRUE");
  EXPECT_EQ(text[1], "Number Of Iterations  : 10");
  EXPECT_EQ(text[3], "Number of Rays        : " + std::to_string(3 * 8 * 8 * 8 * 8));
  EXPECT_EQ(text[8].size(), std::string("Maximum   : ").size() + 23);
  const int best = std::stoi(text[4].substr(text[4].find(':') + 1));
  EXPECT_GT(best, 1);
  // Skips the 11 characters of "Residuals: " and reads the field of 23 characters behind them.
  const auto misfit = [&text](int i) { return std::stod(text[9 + i].substr(text[9 + i].find("Residuals: ") + 11, 23)); };
  EXPECT_LE(misfit(best), 0.1 * misfit(1));
}

TEST_F(Tomography3DRunTest, ACancelInTheFirstIterationLeavesNoModel) {
  const TTomographyRecord p = Parameters(4, Uniform1000);
  // One layer, x node 2, is slower than the start model, so the data would call for a change if
  // the run were allowed to go on.
  WriteFaceRays(4, [](int32_t i, int32_t, int32_t) { return i == 2 ? 900.0 : 1000.0; });
  platform::RecordingProgress progress;
  platform::ScopedProgress installed(progress);
  progress.CancelAtPosition(100);
  bool error = false;
  EXPECT_TRUE(Run(p, error).empty());
  EXPECT_TRUE(error);
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"tomography broken off before 2. iteration was finished - no new model found"});
  EXPECT_FALSE(platform::FileExists(ModelPath("FINAL.INF")));
  EXPECT_FALSE(progress.Running());
  ASSERT_FALSE(progress.Texts().empty());
  // The last text still names iteration 1, so the cancel took effect within the first pass.
  EXPECT_EQ(progress.Texts().back(), "tomography started\n\niteration: 1\nray: 20");
}

// Progress whose Cancel is clicked once the third iteration has begun.
class CancelInThirdIteration : public platform::Progress {
 public:
  void Start(const std::string&, int) override {}
  void SetText(const std::string& text) override {
    // Later ray texts of the same iteration set the flag again, which does no harm. The line break
    // keeps iterations 30 and above from matching.
    if (text.find("iteration: 3\nray: ") != std::string::npos) platform::CancelProcessing = true;
  }
  void SetPosition(int) override {}
  void Finish() override {}
  void ProcessPendingEvents() override {}
};

TEST_F(Tomography3DRunTest, ACancelAfterTheSecondIterationKeepsTheBestModelFound) {
  const TTomographyRecord p = Parameters(4, Uniform1000);
  WriteFaceRays(4, [](int32_t i, int32_t, int32_t) { return i == 2 ? 900.0 : 1000.0; });
  CancelInThirdIteration progress;
  platform::ScopedProgress installed(progress);
  bool error = true;
  const std::vector<std::string> memo = Run(p, error);
  EXPECT_FALSE(error);
  EXPECT_TRUE(prompter_.MessageTexts().empty());
  ASSERT_EQ(memo.size(), 3u);
  // The 3D memo has no line for the reason of the stop, so the count follows the heading directly.
  EXPECT_EQ(memo[1], "2 iterations");
  const std::string report = ReadModelFile("FINAL.INF");
  EXPECT_NE(report.find("Number Of Iterations  : 2\r\n"), std::string::npos);
  EXPECT_NE(report.find("Best Model in Step    : 2\r\n"), std::string::npos);
  // The sums gathered by the broken-off third pass are incomplete and must not appear as an
  // iteration of their own.
  EXPECT_EQ(report.find("Iteration :    3"), std::string::npos);
}

TEST(Tomography3DStopTests, NameTheBestIterationAndStopTheRun) {
  Tomography3DRun run = testing::MakeTomography3DRun(2, 2, 2, 1);
  // Fills in the misfits of a run and asks for the best iteration after the last of them. The
  // statistics are indexed by iteration from 1, hence the shift by one, and are cleared first so
  // that nothing of the previous call remains.
  const auto best = [&run](std::vector<double> misfits) {
    run.Statistics = {};
    for (std::size_t i = 0; i < misfits.size(); ++i) run.Statistics.Misfit[i + 1] = misfits[i];
    run.Iteration = static_cast<int32_t>(misfits.size());
    FindBestIteration(run.Statistics, run.Iteration);
    return run.Statistics.BestIteration[misfits.size()];
  };
  // No later iteration beats the first, and this is told by 0 instead of 1.
  EXPECT_EQ(best({5, 6, 7}), 0);
  // Iterations 2 and 4 tie at 3, and the earlier one stays the best.
  EXPECT_EQ(best({5, 3, 4, 3}), 2);

  // A reference, so the settings of each case reach the run that is passed to the stop test.
  TTomographyRecord& p = run.Parameters;
  p.ConvergenceSearch = 3;
  p.MaxTime = 100;
  run.RayCounter = 50;  // statistical bounds 40 and 60
  struct Case {
    const char* name;
    std::vector<double> misfits;
    // Given outright rather than searched for, so the stop tests are checked apart from
    // FindBestIteration. In the case without a new best model the 1 at iteration 4 lies
    // ConvergenceSearch = 3 iterations back, and that stops the run.
    std::vector<int32_t> bestIterations;
    int32_t maxIterations, elapsed;
    bool statCriterion;
    float threshold;
    bool stops;
  } cases[] = {
      {"going on", {900, 800}, {1, 2}, 10, 0, false, 0, false},
      {"iteration count", {900, 800}, {1, 2}, 2, 0, false, 0, true},
      {"run time", {900, 800}, {1, 2}, 10, 101, false, 0, true},
      {"no new best model", {900, 950, 960, 970}, {1, 0, 0, 1}, 10, 0, false, 0, true},
      {"changes below the threshold", {900, 800, 700, 600, 599}, {1, 2, 3, 4, 5}, 10, 0, false, 0.1F, true},
      {"changes above the threshold", {900, 800, 700, 600, 580}, {1, 2, 3, 4, 5}, 10, 0, false, 0.1F, false},
      {"misfit within the statistical range", {900, 59}, {1, 2}, 10, 0, true, 0, true},
      {"misfit above the statistical range", {900, 61}, {1, 2}, 10, 0, true, 0, false},
  };
  for (const Case& c : cases) {
    // Misfits of a longer case would otherwise remain behind the shorter ones that follow.
    run.Statistics = {};
    for (std::size_t i = 0; i < c.misfits.size(); ++i) {
      run.Statistics.Misfit[i + 1] = c.misfits[i];
      run.Statistics.BestIteration[i + 1] = c.bestIterations[i];
    }
    run.Iteration = static_cast<int32_t>(c.misfits.size());
    p.StatCriterium = c.statCriterion ? 1 : 0;
    p.Threshold = c.threshold;
    EXPECT_EQ(Tomography3DStops(run, c.maxIterations, c.elapsed), c.stops) << c.name;
  }
  // The stop test itself stores the bounds in the run, where the report later takes them from.
  // They lie 10 either side of the 50 rays, which is why 59 stops the run and 61 does not.
  EXPECT_DOUBLE_EQ(run.LowerMisfitBound, 40);
  EXPECT_DOUBLE_EQ(run.UpperMisfitBound, 60);
}

TEST(Tomography3DResults, TheReportAndRastersHoldTheRunsValues) {
  Tomography3DRun run = testing::MakeTomography3DRun(2, 2, 11, 1);
  run.Iteration = 2;
  run.RayCounter = 50;
  run.LowerMisfitBound = 40;
  run.UpperMisfitBound = 60;
  run.Statistics.Misfit[1] = 12.5;
  run.Statistics.Misfit[2] = 3;
  // The report divides the sums by these 4 rays: 2 / 4 = 0.5 absolute, -1 / 4 = -0.25 total and
  // sqrt(4 / 4) = 1 rms.
  run.Statistics.RayCount[2] = 4;
  run.Statistics.AbsResidualSum[2] = 2;
  run.Statistics.ResidualSum[2] = -1;
  run.Statistics.SquaredResidualSum[2] = 4;
  run.Statistics.BestIteration[2] = 2;
  const std::string report = Tomography3DReportText(run);
  EXPECT_EQ(report.substr(0, report.find('\r')), "StopOfIteration       : FALSE");
  EXPECT_NE(report.find("Best Model in Step    : 2\r\n"), std::string::npos);
  EXPECT_NE(report.find("Minimum   : " + shell::ScientificField(40, 14) + "\r\n"), std::string::npos);
  EXPECT_EQ(shell::ScientificField(40, 14).size(), 23u);
  EXPECT_NE(report.find("Iteration :    1 Data Residuals: " + shell::ScientificField(12.5, 14) + "\r\n"),
            std::string::npos);
  EXPECT_NE(report.find("Iteration :    2 Data Residuals: " + shell::ScientificField(3, 14) +
                        " absolute diff.:    0.50000 total diff.:   -0.25000 rms diff.:    1.00000\r\n"),
            std::string::npos);
  run.Stop = true;
  // The 29 characters take in the carriage return, so nothing can follow TRUE on the line.
  EXPECT_EQ(Tomography3DReportText(run).substr(0, 29), "StopOfIteration       : TRUE\r");

  // A zero slowness is written as 0 in a seismic model; eleven z nodes take two lines a column.
  run.Slowness(2, 1, 11) = 0;
  // The first node of the third column, at the start of lines[4]: 1000 / 0.5 = 2000 m/s.
  run.Slowness(1, 2, 1) = 0.5F;
  // This value and the next lie exactly between two whole numbers and go to the even one: 2.5
  // becomes 2 and 3.5 becomes 4.
  run.Coverage(1, 1, 2) = 2.5F;
  run.Coverage(1, 1, 3) = 3.5F;
  const std::string raster = FinalRaster3DText(run);
  std::istringstream in(raster);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 8u);
  // Ten fields of 12 characters and the carriage return that getline leaves.
  EXPECT_EQ(lines[0].size(), 10 * 12 + 1u);
  EXPECT_EQ(lines[3], "      0.0000\r");
  EXPECT_EQ(lines[4].substr(0, 12), "   2000.0000");
  const std::vector<double> coverage = RasterValues(CoverageRaster3DText(run));
  EXPECT_EQ(coverage[1], 2);
  EXPECT_EQ(coverage[2], 4);
}

TEST_F(Tomography3DRunTest, TheModelDataFileHoldsOneTraceAColumnAndIsShown) {
  // The plot services, options and palettes are global. They must be ready before the model file
  // is written, because the hook below draws the section during that call.
  plot::InstallPlotHeaderServices();
  plot::InitPlotOptionDefaults();
  plot::CreateStandardPalettes(false);
  Tomography3DRun run = testing::MakeTomography3DRun(20, 2, 30, 2);
  run.XMin = 10;
  run.YMin = 4;
  run.ZMin = 6;
  // 1000 m/s, one column of the second slice at 2000 m/s.
  for (int32_t k = 1; k <= 30; ++k) run.Slowness(10, 2, k) = 0.5F;
  platform::QtPicture picture;
  std::vector<std::string> shown;
  // Stands in for the image window: it notes the caption and draws the section into the picture.
  // It holds references to locals of this test, which is why TearDown empties the hook.
  processing::ImageWindowHandOver.ShowSection = [&](const std::string& caption, bool depthAxis) {
    shown.push_back(caption + (depthAxis ? " depth" : ""));
    std::string& file = shell::FileHeader.DataFileNames[6];
    bool failed = false;
    plot::CheckPlotRange(failed, file, 6);
    // Leaves only this function, not the test, and works here because the function returns
    // nothing.
    ASSERT_FALSE(failed);
    plot::ImageHost host{600, 300};
    plot::PlotSectionToImage(processing::ImageWindow.ImageWindowPlotCode, picture, host, true, file, 6);
  };
  ASSERT_TRUE(WriteModelDataFile3D(run));
  // One entry means that the section was shown exactly once, and without a depth axis.
  EXPECT_EQ(shown, std::vector<std::string>{"2D-velocity file"});
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_EQ(h.NumberOfTraces, 40);
  EXPECT_EQ(h.NumberOfSamples, 30);
  EXPECT_EQ(h.DataType, 3);
  EXPECT_EQ(h.SortingType.Str(), "xyz-data");
  EXPECT_FLOAT_EQ(h.LineIncrement, 2);
  // The 40 columns of both slices lie one behind the other on a single x axis, so the end is 10 +
  // 39 * 2 = 88 m although a slice ends at 48 m.
  EXPECT_NEAR(h.XEnd, 10 + 39 * 2, 1e-9);
  EXPECT_NEAR(h.YStart, 4, 1e-9);
  EXPECT_EQ(h.XAxisText, "distance [m]");
  EXPECT_EQ(h.AmplitudeZeroLevel, 0.0F);
  // 1000 .. 2000 widened to 900 .. 2200.
  EXPECT_NEAR(h.PlotScale, 4096 / 1300.0, 1e-4);
  const std::string data = project_.Read("ROHDATA/TOMO3D.DAT");
  ASSERT_EQ(data.size(), 40 * (158 + 4 * 30u));
  int32_t ensemble = 0;
  // Trace 26, counted from 1, lies in the second slice, which holds traces 21 to 40. Its record
  // starts after 25 records of 158 + 120 bytes.
  std::memcpy(&ensemble, data.data() + 25 * (158 + 120) + 12, sizeof ensemble);
  EXPECT_EQ(ensemble, 2);
  EXPECT_FLOAT_EQ(SampleOf(data, 30, 7, 30), 2000);
  EXPECT_FLOAT_EQ(SampleOf(data, 29, 7, 30), 1000);

  // The fast trace (30 of 40) has a colour of its own in the image, left of the others' end.
  const QImage& image = picture.Image();
  // One row of pixels is enough, since each column has the same velocity at all depths.
  const int y = image.height() / 2;
  std::map<QRgb, int> counts;
  for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  QRgb slow = counts.begin()->first;
  // The colour seen most often belongs to the slow traces, 39 of the 40. The lookup of slow adds
  // no entry to the map during the walk, because that key is already in it.
  for (const auto& [colour, n] : counts) {
    if (n > counts[slow]) slow = colour;
  }
  int first = -1, last = -1, fastLeft = -1, fastRight = -1;
  for (int x = 0; x < image.width(); ++x) {
    if (image.pixel(x, y) != slow) continue;
    if (first < 0) first = x;
    last = x;
  }
  // Between the outermost slow pixels, any other colour is taken for the fast trace. Margins and
  // axes lie outside this range and do not count.
  for (int x = first; x <= last; ++x) {
    if (image.pixel(x, y) == slow) continue;
    if (fastLeft < 0) fastLeft = x;
    fastRight = x;
  }
  // Also fails when no other colour was found, because fastLeft is then still -1.
  ASSERT_GT(fastLeft, first);
  const double centre = (fastLeft + fastRight) / 2.0;
  // Trace 30 covers the width from 29 / 40 to 30 / 40, so its centre is at 29.5 / 40 = 0.7375. The
  // tolerance of 0.05 is two trace widths.
  EXPECT_NEAR((centre - first) / (last - first), 29.5 / 40, 0.05);
}

}  // namespace
}  // namespace modelling
