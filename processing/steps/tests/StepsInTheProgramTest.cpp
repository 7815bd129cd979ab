// The step routines from the running program: the filter window's Start shows a step's output
// in the 2D window, and a flow runs them through the sequence runner.
#include <QLineEdit>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/tests/DataAnalysisFixture.h"
#include "plot/PlotState.h"
#include "processing/ProcessingState.h"
#include "processing/StepParameters.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequenceRunner.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/steps/StepRoutineInstall.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "shell/profile/ProcessingHistory.h"

namespace processing::steptest {
namespace {

class StepsFromTheFilterWindowTest : public analysis::testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    InstallStepRoutines();
    OneDProcessing = &filterWindow_;
    SequenceProcessing = &sequence_;
  }
  void TearDown() override {
    filterWindow_.hide();
    OneDProcessing = nullptr;
    SequenceProcessing = nullptr;
    DataAnalysisTest::TearDown();
  }
  // Opens `input` in window 1 and starts from the filter window, with label 1, the step that
  // `setStep` puts in CurrentStep as the step's panel does; returns window 1's background colour.
  QRgb StartOn(const std::string& input, const std::function<void(shell::ProcessingStep&)>& setStep) {
    Open(window_.procdata1, {input});
    const QRgb background = Picture(1).pixel(PixelOf(1, 3, 5));
    window_.N2DFilter1->trigger();
    EXPECT_TRUE(filterWindow_.isVisible());
    setStep(shell::StepGlobals.CurrentStep);
    filterWindow_.ProcessingLabelSpinEdit->setText(QStringLiteral("1"));
    filterWindow_.StartClick();
    return background;
  }

  // The output SPIKE.01T shown in window 2 without a message, the spike's trace reaching trace 12
  // (as `why` says) but neither trace 13 nor sample 30.
  void ExpectSpikeOutputReachingTrace12(QRgb background, const char* why) {
    ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/SPIKE.01T") << prompter_.LastMessageText();
    EXPECT_TRUE(prompter_.Messages().empty());
    EXPECT_NE(Picture(2).pixel(PixelOf(2, 12, 20)), background) << why;
    EXPECT_EQ(Picture(2).pixel(PixelOf(2, 13, 20)), background);
    EXPECT_EQ(Picture(2).pixel(PixelOf(2, 10, 30)), background);
  }

  TOneDProcessing filterWindow_;
  TSequenceProcessing sequence_;
};

TEST_F(StepsFromTheFilterWindowTest, ARunningAverageStartedThereShowsTheSmoothedSpikeInWindowTwo) {
  // A 3 x 3 block of 30000 around trace 10, sample 20 in a profile of zeros.
  // The step as the filter window's panel sets it: 3 traces over the whole time range.
  const QRgb background = StartOn(Profile("SPIKE.00T", 20, 40, Spike), [](shell::ProcessingStep& step) {
    step.StepName = "running average";
    step.FloatParams = {0, 3, 0, 40, 0};
  });
  ASSERT_EQ(Picture(1).pixel(PixelOf(1, 12, 20)), background);
  ExpectSpikeOutputReachingTrace12(background, "a third of the block reaches trace 12");
}

TEST_F(StepsFromTheFilterWindowTest, AnAverage3DFilterStartedThereShowsTheSmoothedSpikeInWindowTwo) {
  // One line of a 3D-file: a 3 x 3 block of 30000 around trace 10, sample 20 in zeros.
  // The step as the filter window's panel sets it: 3 voxels in time and inline, 1 crossline.
  const QRgb background = StartOn(Profile("SPIKE.00T", 20, 40, Spike), [](shell::ProcessingStep& step) {
    step.StepName = "average 3D-filter";
    step.FloatParams = {0, 3, 3, 1, 0};
  });
  ExpectSpikeOutputReachingTrace12(background, "the box around trace 12 reaches trace 11");
}

TEST_F(StepsFromTheFilterWindowTest, A3DSemblanceStartedThereShowsTheCoherentSpikeInWindowTwo) {
  // Two lines of 10 traces (ensembles 1 and 2): the 3 x 3 block of 30000 around trace 10,
  // sample 20 lies on traces 9 and 10 of line 1 and trace 1 of line 2.
  const std::string input = Profile("SPIKE.00T", 20, 40, Spike, "Pointmode", 0,
                                    [](int32_t t, shell::TTraceRecord& record) { record.EnsembleNumber = (t + 9) / 10; });
  // The step as the filter window's panel sets it: semblance along flat hyperbolae one trace to
  // each side, scaled to the input's peak.
  const QRgb background = StartOn(input, [](shell::ProcessingStep& step) {
    step.StepName = "3D-semblance";
    step.IntParams[SemblanceParams::ThreeD] = 1;
    step.FloatParams[SemblanceParams::Velocity] = 1e9F;
    step.FloatParams[SemblanceParams::Width] = 2;
  });
  ExpectSpikeOutputReachingTrace12(background, "a third of the window around trace 12 is coherent");
}

// A filter-window step by its name, real parameters 1..4 and first integer parameter.
struct FlowEntry {
  const char* name;
  std::array<float, 5> floats;
  int32_t kind;
};

class StepFlowTest : public StepTest {};

TEST_F(StepFlowTest, AFlowOfSubtractingAverageAndMedianXYFilterGivesTheTwoStepsOneAfterTheOther) {
  const std::string input =
      Input(30, 16, [](int32_t t, int32_t s) { return static_cast<float>(std::sin(t * 0.7 + s) * 50 + t); });
  const FlowEntry entries[] = {{"subtracting average", {0, 5, 0, 15, 0}, 1}, {"median xy-filter", {0, 3, 3, 0, 15}, 0}};

  // The two steps one after the other, with labels 5 and 6.
  std::vector<OutputTrace> expected;
  std::string intermediate = input;
  Sequence.ProcessingLabel = 5;
  for (const FlowEntry& entry : entries) {
    PrepareStep(intermediate, entry.name);
    Step().FloatParams = entry.floats;
    Step().IntParams[1] = entry.kind;
    ASSERT_FALSE(RunFilter().failed) << prompter_.LastMessageText();
    intermediate = shell::Globals.OutputFileName;
    expected = ReadOutput();
    ++Sequence.ProcessingLabel;
  }

  Sequence.ProcessingLabel = 1;
  for (size_t k = 1; k <= 2; ++k) {
    shell::ProcessingStepRecord& record = Sequence.SequenceList[k];
    const FlowEntry& entry = entries[k - 1];
    record.StepName = entry.name;
    record.MenuCode = shell::FilterWindowMenuCode;
    for (size_t i = 1; i <= 4; ++i) record.FloatParams[i] = entry.floats[i];
    record.IntParams[1] = static_cast<int16_t>(entry.kind);
  }
  Sequence.SequenceStepCount = 2;
  PrepareStep(input, "");
  bool keepLabel = false;
  bool failed = false;
  SequenceRunOptions options;
  RunProcessingSequence(keepLabel, failed, platform::CancelProcessing, true, options);
  ASSERT_FALSE(failed) << prompter_.LastMessageText();
  EXPECT_EQ(shell::Globals.OutputFileName, PathOf("PROCDATA/LINE1.01T"));
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), expected.size());
  for (size_t t = 0; t < output.size(); ++t) EXPECT_EQ(output[t].samples, expected[t].samples) << t;
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "subtracting average");
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[2].StepName, "median xy-filter");
}

TEST_F(StepFlowTest, ASemblanceInAFlowGivesTheStepsOutput) {
  const std::string input =
      Input(12, 32, [](int32_t t, int32_t s) { return static_cast<float>(std::sin(t * 0.4 + s * 0.9) * 80 + s); });
  shell::ProcessingStepRecord record;
  record.StepName = "semblance";
  record.MenuCode = shell::FilterWindowMenuCode;
  record.IntParams[SemblanceParams::NormToOne] = 1;
  record.FloatParams[SemblanceParams::Velocity] = 0.1F;
  record.FloatParams[SemblanceParams::Width] = 4;

  Sequence.ProcessingLabel = 5;
  PrepareStep(input, "semblance");
  Step().IntParams[SemblanceParams::NormToOne] = 1;
  Step().FloatParams[SemblanceParams::Velocity] = 0.1F;
  Step().FloatParams[SemblanceParams::Width] = 4;
  ASSERT_FALSE(RunFilter().failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> expected = ReadOutput();

  Sequence.ProcessingLabel = 1;
  Sequence.SequenceList[1] = record;
  Sequence.SequenceStepCount = 1;
  PrepareStep(input, "");
  bool keepLabel = false;
  bool failed = false;
  SequenceRunOptions options;
  RunProcessingSequence(keepLabel, failed, platform::CancelProcessing, true, options);
  ASSERT_FALSE(failed) << prompter_.LastMessageText();
  EXPECT_EQ(shell::Globals.OutputFileName, PathOf("PROCDATA/LINE1.01T"));
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 12U);
  for (size_t t = 0; t < output.size(); ++t) EXPECT_EQ(output[t].samples, expected[t].samples) << t;
  EXPECT_EQ(shell::FileHeader.DataFormat, 1);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "semblance");
}

}  // namespace
}  // namespace processing::steptest
