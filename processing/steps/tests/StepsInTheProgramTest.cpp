// The step routines from the running program: the filter window's Start shows a step's output
// in the 2D window, and a flow runs them through the sequence runner.
#include <QLineEdit>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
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
  TOneDProcessing filterWindow_;
  TSequenceProcessing sequence_;
};

TEST_F(StepsFromTheFilterWindowTest, ARunningAverageStartedThereShowsTheSmoothedSpikeInWindowTwo) {
  // A 3 x 3 block of 30000 around trace 10, sample 20 in a profile of zeros.
  const std::string input = Profile("SPIKE.00T", 20, 40, Spike);
  Open(window_.procdata1, {input});
  const QRgb background = Picture(1).pixel(PixelOf(1, 3, 5));
  ASSERT_EQ(Picture(1).pixel(PixelOf(1, 12, 20)), background);

  window_.N2DFilter1->trigger();
  ASSERT_TRUE(filterWindow_.isVisible());
  // The step as the filter window's panel sets it: 3 traces over the whole time range.
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.StepName = "running average";
  step.FloatParams = {0, 3, 0, 40, 0};
  filterWindow_.ProcessingLabelSpinEdit->setText(QStringLiteral("1"));
  filterWindow_.StartClick();

  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/SPIKE.01T") << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_NE(Picture(2).pixel(PixelOf(2, 12, 20)), background) << "a third of the block reaches trace 12";
  EXPECT_EQ(Picture(2).pixel(PixelOf(2, 13, 20)), background);
  EXPECT_EQ(Picture(2).pixel(PixelOf(2, 10, 30)), background);
}

TEST_F(StepsFromTheFilterWindowTest, AnAverage3DFilterStartedThereShowsTheSmoothedSpikeInWindowTwo) {
  // One line of a 3D-file: a 3 x 3 block of 30000 around trace 10, sample 20 in zeros.
  const std::string input = Profile("SPIKE.00T", 20, 40, Spike);
  Open(window_.procdata1, {input});
  const QRgb background = Picture(1).pixel(PixelOf(1, 3, 5));

  window_.N2DFilter1->trigger();
  ASSERT_TRUE(filterWindow_.isVisible());
  // The step as the filter window's panel sets it: 3 voxels in time and inline, 1 crossline.
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.StepName = "average 3D-filter";
  step.FloatParams = {0, 3, 3, 1, 0};
  filterWindow_.ProcessingLabelSpinEdit->setText(QStringLiteral("1"));
  filterWindow_.StartClick();

  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/SPIKE.01T") << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_NE(Picture(2).pixel(PixelOf(2, 12, 20)), background) << "the box around trace 12 reaches trace 11";
  EXPECT_EQ(Picture(2).pixel(PixelOf(2, 13, 20)), background);
  EXPECT_EQ(Picture(2).pixel(PixelOf(2, 10, 30)), background);
}

TEST_F(StepsFromTheFilterWindowTest, ADeconvolutionStartedThereShowsTheWhitenedBlockInWindowTwo) {
  const std::string input = Profile("SPIKE.00T", 20, 40, Spike);
  Open(window_.procdata1, {input});
  const QRgb background = Picture(1).pixel(PixelOf(1, 3, 5));

  window_.Deconvolution1->trigger();
  ASSERT_TRUE(filterWindow_.isVisible());
  // The step as the filter window's panel sets it: "0 lag spike", one run, the whole trace as
  // design window, a filter of 10 samples.
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.StepName = "deconvolution/shap.";
  step.IntParams = {0, 1, 0, 0, 1, 0, 0, 0, 0};
  step.FloatParams = {0, 0, 39, 10, 0};
  filterWindow_.ProcessingLabelSpinEdit->setText(QStringLiteral("1"));
  filterWindow_.StartClick();

  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/SPIKE.01T") << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_NE(Picture(2).pixel(PixelOf(2, 10, 20)), background) << "the block keeps its energy";
  EXPECT_EQ(Picture(2).pixel(PixelOf(2, 3, 20)), background) << "a trace of zeros stays zeros";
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

}  // namespace
}  // namespace processing::steptest
