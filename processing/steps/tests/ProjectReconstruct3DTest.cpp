// "3D-project/reconstr.": cells of n wavelengths along and across the lines and of n periods in
// time; where every projection in use stands out from its mean, the output is 0.8 times the
// input's peak, elsewhere 0. The file mode writes the output profile, the window mode overwrites a
// 3D window's 16-bit data.
#include "processing/steps/ProjectReconstruct3D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/ProjectionReconstruction.h"
#include "processing/steps/tests/ThreeDStepFixture.h"
#include "shell/numeric/NumericRoutines.h"

namespace processing::steptest {
namespace {

using P = ProjectReconstruct3DParams;

constexpr int32_t kTraces = 20;
constexpr int32_t kLines = 2;
constexpr uint16_t kWorkedSamples = 200;

// A compact reflector: a tapered 100 MHz wavelet at samples 165..185 (0.5 ns apart) of traces
// 9..11 of line 1, whole numbers, 0 everywhere else.
float Reflector(int32_t s, int32_t t, int32_t l) {
  if (l != 1 || t < 9 || t > 11 || s < 165 || s > 185) return 0.0F;
  const double phase = std::numbers::pi * (s - 165) / 20.0;
  return static_cast<float>(std::round(1000.0 * std::sin(2 * phase) * std::sin(phase)));
}

float ReflectorPeak() {
  float peak = 0;
  for (int32_t s = 165; s <= 185; ++s) peak = std::max(peak, std::abs(Reflector(s, 10, 1)));
  return peak;
}

class ProjectReconstruct3DTest : public ThreeDStepTest {
 protected:
  void SetUp() override {
    ThreeDStepTest::SetUp();
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
  }

  // 2 lines of 20 traces of 200 samples of `value`, traces and lines 0.1 m apart, 0.5 ns.
  template <class Voxel>
  std::string WorkedFile(Voxel value) {
    const std::string input = ThreeDFile({kTraces, kTraces}, kWorkedSamples, value);
    shell::FileHeader.TraceIncrement = 0.1F;
    shell::FileHeader.LineIncrement = 0.1F;
    shell::FileHeader.TimeIncrement = 0.5F;
    shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(input);
    EXPECT_TRUE(shell::WriteFileHeader(false));
    return input;
  }

  // f = 100, v = 0.1, q1 = 1.5, q2 = 1 with cell size n and directions d.
  static void SetParameters(int32_t n, int32_t d) {
    Step().IntParams[P::CellSize] = n;
    Step().IntParams[P::Directions] = d;
    Step().FloatParams[P::Frequency] = 100;
    Step().FloatParams[P::Velocity] = 0.1F;
    Step().FloatParams[P::EnergyFactor] = 1.5F;
    Step().FloatParams[P::EnvelopeFactor] = 1;
  }

  RunResult Project(const std::string& input, int32_t n, int32_t d) {
    Prepare(input, "3D-project/reconstr.");
    SetParameters(n, d);
    return Run();
  }

  // The output of a run that must succeed, [trace from 0][sample from 0] in file order.
  std::vector<OutputTrace> ProjectedOutput(const std::string& input, int32_t n, int32_t d) {
    const RunResult result = Project(input, n, d);
    EXPECT_FALSE(result.failed) << prompter_.LastMessageText();
    EXPECT_TRUE(result.handled);
    return ReadOutput();
  }

  // The output sample s (from 1) at trace t, line l (from 1) of the worked file.
  static float At(const std::vector<OutputTrace>& output, int32_t s, int32_t t, int32_t l) {
    return output[static_cast<size_t>((l - 1) * kTraces + t - 1)].samples[static_cast<size_t>(s - 1)];
  }

  // Every output sample is 0 or the mark; the marked samples of trace t, line l from 1.
  static std::vector<int32_t> MarkedSamples(const std::vector<OutputTrace>& output, int32_t t, int32_t l) {
    const auto mark = static_cast<float>(0.8 * static_cast<double>(ReflectorPeak()));
    std::vector<int32_t> marked;
    for (int32_t s = 1; s <= kWorkedSamples; ++s) {
      const float v = At(output, s, t, l);
      EXPECT_TRUE(v == 0.0F || v == mark) << v << " at sample " << s;
      if (v != 0.0F) marked.push_back(s);
    }
    return marked;
  }

  static std::vector<int32_t> Range(int32_t first, int32_t last) {
    std::vector<int32_t> range;
    for (int32_t s = first; s <= last; ++s) range.push_back(s);
    return range;
  }
};

TEST_F(ProjectReconstruct3DTest, CellsAreNWavelengthsAndPeriodsOfAtLeastTenStepsWithinTheGrid) {
  struct Case {
    int32_t n;
    int32_t d;
    std::array<int32_t, 3> cells;  // traces, lines, samples
  };
  const Case cases[] = {
      {4, 0, {20, 2, 80}},  // 40 traces and lines limited to the grid
      {0, 0, {10, 2, 10}},  // below 10 raised to 10
      {4, 1, {20, 2, 1}},   // "x,y": one sample
      {4, 2, {20, 1, 80}},  // "x,time": one line
      {4, 3, {1, 2, 80}},   // "y,time": one trace
      {1, 7, {10, 2, 20}},  // any other direction as "all"
  };
  const ProjectionGrid grid{200, 20, 2, 0.5F, 0.1F, 0.1F};
  for (const Case& c : cases) {
    const ProjectionCells cells = ComputeProjectionCellSizes({c.n, c.d, 100, 0.1F, 1.5F, 2}, grid);
    EXPECT_FLOAT_EQ(cells.Wavelength, 1.0F);
    EXPECT_FLOAT_EQ(cells.Period, 10.0F);
    EXPECT_EQ((std::array{cells.Traces, cells.Lines, cells.Samples}), c.cells) << "n " << c.n << " d " << c.d;
  }
  // Centimetres: the wavelength is 100 distance units.
  shell::FileHeader.DistanceDimension = "CM";
  EXPECT_FLOAT_EQ(ComputeProjectionCellSizes({4, 0, 100, 0.1F, 1.5F, 2}, {200, 1000, 1000, 0.5F, 20, 40}).Wavelength,
                  100.0F);
  EXPECT_EQ(ComputeProjectionCellSizes({4, 0, 100, 0.1F, 1.5F, 2}, {200, 1000, 1000, 0.5F, 20, 40}).Lines, 10);
}

TEST(ProjectionCellStartsTest, WholeCellsFromTheStartAndOneAlignedToTheEndForARest) {
  EXPECT_EQ(ProjectionCellStarts(200, 80), (std::vector<int32_t>{1, 81, 121}));
  EXPECT_EQ(ProjectionCellStarts(200, 10).size(), 20U);
  EXPECT_EQ(ProjectionCellStarts(20, 20), (std::vector<int32_t>{1}));
  EXPECT_EQ(ProjectionCellStarts(25, 10), (std::vector<int32_t>{1, 11, 16}));
  EXPECT_EQ(ProjectionCellStarts(7, 1).size(), 7U);
}

TEST_F(ProjectReconstruct3DTest, TheWorkedFileMarksTheReflectorsTracesInTheTimeWindowsThatHoldIt) {
  const std::string input = WorkedFile(Reflector);
  // n = 4: time windows 1..80, 81..160 and, aligned to the end, 121..200; only the last holds the
  // reflector's energy. n = 0: windows of 10 samples, three of them hold it.
  const std::vector<OutputTrace> four = ProjectedOutput(input, 4, 0);
  ASSERT_EQ(four.size(), 40U);
  EXPECT_EQ(four[0].ensemble, 11);
  for (const int32_t t : {9, 10, 11}) EXPECT_EQ(MarkedSamples(four, t, 1), Range(121, 200)) << "trace " << t;
  for (const int32_t t : {1, 8, 12, 20}) EXPECT_TRUE(MarkedSamples(four, t, 1).empty()) << "trace " << t;
  for (int32_t t = 1; t <= kTraces; ++t) EXPECT_TRUE(MarkedSamples(four, t, 2).empty()) << "line 2 trace " << t;
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "3D-project/reconstr.");

  const std::vector<OutputTrace> zero = ProjectedOutput(input, 0, 0);
  for (const int32_t t : {9, 10, 11}) EXPECT_EQ(MarkedSamples(zero, t, 1), Range(161, 190)) << "trace " << t;
  EXPECT_TRUE(MarkedSamples(zero, 12, 1).empty());

  // "x,y": slices of one sample, the energy map ignored; the envelope reaches every slice.
  const std::vector<OutputTrace> slices = ProjectedOutput(input, 4, 1);
  EXPECT_EQ(MarkedSamples(slices, 10, 1), Range(1, 200));
  EXPECT_TRUE(MarkedSamples(slices, 12, 1).empty());
  EXPECT_TRUE(MarkedSamples(slices, 10, 2).empty());
}

TEST_F(ProjectReconstruct3DTest, TheWindowModeOverwritesTheArrayInPlaceWithTheRoundedResultInBothOrders) {
  // Values whose output mark is not whole: 0.8 * 999 = 799.2.
  const auto value = [](int32_t s, int32_t t, int32_t l) { return std::clamp(1.3F * Reflector(s, t, l), -999.0F, 999.0F); };
  const std::vector<OutputTrace> file = ProjectedOutput(WorkedFile(value), 4, 0);
  ASSERT_EQ(file.size(), 40U);
  for (const bool linesFirst : {false, true}) {
    SCOPED_TRACE(linesFirst ? "lines first" : "traces first");
    T3DSmallIntArray window;
    const auto element = [&](int32_t s, int32_t t, int32_t l) -> int16_t& {
      return linesFirst ? window(l, t, s) : window(t, l, s);
    };
    ASSERT_TRUE(linesFirst ? window.Resize(kLines + 1, kTraces + 1, kWorkedSamples + 1)
                           : window.Resize(kTraces + 1, kLines + 1, kWorkedSamples + 1));
    for (int16_t* v = window.Data(); v != window.Data() + window.Size1() * window.Stride1(); ++v) *v = -7;
    for (int32_t l = 1; l <= kLines; ++l) {
      for (int32_t t = 1; t <= kTraces; ++t) {
        for (int32_t s = 1; s <= kWorkedSamples; ++s) element(s, t, l) = static_cast<int16_t>(value(s, t, l));
      }
    }
    bool cancel = false;
    ProjectReconstructWindowRequest request{.Data = window, .LineCount = kLines, .TracesPerLine = kTraces,
                                            .LinesFirst = linesFirst, .Cancel = cancel};
    for (size_t i = 1; i <= 4; ++i) {
      request.IntParams[i] = Step().IntParams[i];
      request.FloatParams[i] = Step().FloatParams[i];
    }
    Process3DProjectReconstructWindow(request);
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(prompter_.Messages().empty());
    for (int32_t l = 1; l <= kLines; ++l) {
      for (int32_t t = 1; t <= kTraces; ++t) {
        for (int32_t s = 1; s <= kWorkedSamples; ++s) {
          ASSERT_EQ(element(s, t, l), shell::RoundHalfEven(At(file, s, t, l))) << s << " " << t << " " << l;
        }
      }
    }
    EXPECT_EQ(element(175, 10, 1), 799);
    // Index 0 of every level holds no data and stays.
    EXPECT_EQ(element(0, 10, 1), -7);
    EXPECT_EQ(element(5, 0, 1), -7);
    EXPECT_EQ(element(5, 3, 0), -7);
  }
}

TEST_F(ProjectReconstruct3DTest, ACancelLeavesNoOutputAndTheWindowArrayAsItWas) {
  const std::string input = WorkedFile(Reflector);
  // The first progress point of the attribute pass (50 attribute traces).
  progress_.CancelAtPosition(50);
  Project(input, 4, 0);
  EXPECT_TRUE(platform::CancelProcessing);
  EXPECT_FALSE(platform::FileExists(shell::Globals.OutputFileName));

  // The window's data: one line of 20 traces of 200 samples, [trace][line][sample].
  T3DSmallIntArray window;
  ASSERT_TRUE(window.Resize(kTraces + 1, 2, kWorkedSamples + 1));
  for (int32_t t = 1; t <= kTraces; ++t) {
    for (int32_t s = 1; s <= kWorkedSamples; ++s) window(t, 1, s) = static_cast<int16_t>(Reflector(s, t, 1));
  }
  const T3DSmallIntArray before = window;
  // The first progress point of the cell loop (2 time windows of one line block).
  platform::CancelProcessing = false;
  progress_.CancelAtPosition(1);
  ProjectReconstructWindowRequest request{
      .Data = window, .LineCount = 1, .TracesPerLine = kTraces, .Cancel = platform::CancelProcessing};
  request.IntParams[P::CellSize] = 4;
  request.FloatParams[P::Frequency] = 100;
  request.FloatParams[P::Velocity] = 0.1F;
  request.FloatParams[P::EnergyFactor] = 1.5F;
  request.FloatParams[P::EnvelopeFactor] = 1;
  Process3DProjectReconstructWindow(request);
  EXPECT_TRUE(platform::CancelProcessing);
  for (int32_t t = 1; t <= kTraces; ++t) {
    for (int32_t s = 1; s <= kWorkedSamples; ++s) ASSERT_EQ(window(t, 1, s), before(t, 1, s));
  }
}

TEST_F(ProjectReconstruct3DTest, GridsTheCellsCannotBeLaidOnAreRefusedBeforeAnyWork) {
  struct Case {
    const char* what;
    std::vector<int32_t> lines;
    float traceIncrement;
    float lineIncrement;
    const char* message;
  };
  const Case cases[] = {
      {"a trace increment of 0", {20, 20}, 0, 0.1F, "trace increment = 0 - the cells need a 3D-file with a trace increment"},
      {"a line increment of 0", {20, 20}, 0.1F, 0, "profile increment = 0 - the cells need a 3D-file with a profile increment"},
      {"no traces", {}, 0.1F, 0.1F, "no traces in the 3D-data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string input = ThreeDFile(c.lines, kWorkedSamples, Reflector);
    shell::FileHeader.TraceIncrement = c.traceIncrement;
    shell::FileHeader.LineIncrement = c.lineIncrement;
    shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(input);
    ASSERT_TRUE(shell::WriteFileHeader(false));
    prompter_.Clear();
    const RunResult result = Project(input, 4, 0);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    EXPECT_EQ(prompter_.Messages().size(), 1U);
    EXPECT_FALSE(platform::FileExists(shell::Globals.OutputFileName));
    EXPECT_TRUE(progress_.Texts().empty()) << progress_.Texts().front();
  }

  // A nominal frequency of 0 or below is refused by its own message as a failed run.
  const std::string input = WorkedFile(Reflector);
  prompter_.Clear();
  Prepare(input, "3D-project/reconstr.");
  SetParameters(4, 0);
  Step().FloatParams[P::Frequency] = 0;
  const RunResult result = Run();
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(prompter_.LastMessageText(), "nominal frequency <= 0");
  EXPECT_FALSE(platform::FileExists(shell::Globals.OutputFileName));
}

}  // namespace
}  // namespace processing::steptest
