// The step routines from the running program: the filter window's Start shows a step's output
// in the 2D window, and a flow runs them through the sequence runner.
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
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

// --- Compress, expand, reordering, equidistant traces and split file from the windows ---------

namespace processing::steptest {
namespace {

class ResizingStepsFromTheWindowsTest : public StepsFromTheFilterWindowTest {
 protected:
  QRgb At(int32_t window, int32_t t, int32_t s) const { return Picture(window).pixel(PixelOf(window, t, s)); }
  // A 3 x 3 block of 30000 around trace 4, sample 20 in a profile of 20 traces of 40 zeros.
  static float EarlySpike(int32_t t, int32_t s) { return std::abs(t - 4) <= 1 && std::abs(s - 20) <= 1 ? 30000.0F : 0.0F; }

  // Runs `name` with `floats` from the filter window's Start with processing label 1.
  void StartFilterStep(const std::string& name, std::array<float, 5> floats) {
    window_.N2DFilter1->trigger();
    ASSERT_TRUE(filterWindow_.isVisible());
    shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
    step.StepName = name;
    step.FloatParams = floats;
    filterWindow_.ProcessingLabelSpinEdit->setText(QStringLiteral("1"));
    filterWindow_.StartClick();
  }
  // Runs `name` with `floats` from the trace-processing window's Start with processing label 1.
  void StartTraceStep(const std::string& name, std::array<float, 5> floats) {
    traceProcessing_.show();
    traceProcessing_.FormActivate(nullptr);
    shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
    step = {};
    step.StepName = name;
    step.MenuCode = shell::TraceProcessingMenuCode;
    step.FloatParams = floats;
    traceProcessing_.ProcessingLabelSpinEdit->setValue(1);
    traceProcessing_.StartClick();
    traceProcessing_.hide();
  }
};

TEST_F(ResizingStepsFromTheWindowsTest, CompressAndExpandStartedInTheFilterWindowShowTheSpikeWhereItLies) {
  // The windows place traces by distance and samples by time, so the block around distance 9,
  // time 19 shows there in both outputs. (Pixels are named by the input's trace and sample.)
  Open(window_.procdata1, {Profile("SPIKE.00T", 20, 40, Spike)});
  const QRgb background = At(1, 3, 5);
  // Every second trace and sample: input traces 9 and 11, samples 19 and 21 are kept.
  StartFilterStep("compress", {0, 2, 2, 1, 1});
  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/SPIKE.01T") << prompter_.LastMessageText();
  EXPECT_NE(At(2, 9, 19), background);
  EXPECT_EQ(At(2, 15, 19), background);
  EXPECT_EQ(At(2, 9, 31), background);

  // Two traces and samples per input one.
  StartFilterStep("expand", {0, 2, 2, 0, 0});
  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/SPIKE.01T") << prompter_.LastMessageText();
  EXPECT_NE(At(2, 10, 20), background);
  EXPECT_EQ(At(2, 4, 20), background);
  EXPECT_EQ(At(2, 10, 32), background);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(ResizingStepsFromTheWindowsTest, XFlipProfileStartedInTheTraceWindowShowsTheSpikeAtTheOtherEnd) {
  Open(window_.procdata1, {Profile("EARLY.00T", 20, 40, EarlySpike)});
  const QRgb background = At(1, 10, 5);
  ASSERT_NE(At(1, 4, 20), background);
  StartTraceStep("XFlipProfile", {});
  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/EARLY.01T") << prompter_.LastMessageText();
  EXPECT_NE(At(2, 17, 20), background);
  EXPECT_EQ(At(2, 4, 20), background);
  EXPECT_NE(At(1, 4, 20), background) << "window 1 keeps the input";
}

TEST_F(ResizingStepsFromTheWindowsTest, EquidistantTracesStartedInTheTraceWindowShowTheSpikeAtItsDistance) {
  // Traces at distances 0..19; the block around trace 10 lies at distance 9, output trace 19 of
  // 39 at an increment of 0.5.
  Open(window_.procdata1, {Profile("SPIKE.00T", 20, 40, Spike)});
  const QRgb background = At(1, 3, 5);
  StartTraceStep("make equidist.traces", {0, 0.5F, 0, 19, 0});
  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/SPIKE.01T") << prompter_.LastMessageText();
  // Pixels named by the input's trace (distance + 1): the windows place traces by distance.
  EXPECT_NE(At(2, 10, 20), background);
  EXPECT_EQ(At(2, 5, 20), background);
  EXPECT_EQ(At(2, 10, 32), background);
}

TEST_F(ResizingStepsFromTheWindowsTest, SplitFileStartedInTheTraceWindowShowsItsPartFromPROCDATA) {
  Open(window_.procdata1, {Profile("SPIKE.00T", 20, 40, Spike)});
  const QRgb background = At(1, 3, 5);
  // Split points 5 and 15 in the edit grid: one part of traces 5..14 (distances 4..13), shown
  // where they lie in the input.
  QTableWidget& grid = *traceProcessing_.StringGrid1;
  grid.setRowCount(std::max(grid.rowCount(), 3));
  grid.setColumnCount(std::max(grid.columnCount(), 3));
  for (const auto& [row, trace] : {std::pair{1, "5"}, std::pair{2, "15"}}) {
    grid.setItem(row, 1, new QTableWidgetItem(QString::fromLatin1(trace)));
    grid.setItem(row, 2, new QTableWidgetItem(QStringLiteral("0")));
  }
  prompter_.QueueText("PART");
  StartTraceStep("split file", {});
  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/PART0001.00t") << prompter_.LastMessageText();
  EXPECT_NE(At(2, 10, 20), background);
  EXPECT_EQ(At(2, 6, 20), background);
  EXPECT_EQ(At(2, 13, 20), background);
}

TEST_F(StepFlowTest, AFlowOfXFlipProfileAndCompressGivesTheTwoStepsOneAfterTheOther) {
  const std::string input = Input(30, 16, [](int32_t t, int32_t s) { return static_cast<float>(t * 100 + s); });
  std::vector<OutputTrace> expected;
  std::string intermediate = input;
  Sequence.ProcessingLabel = 5;
  PrepareStep(input, "XFlipProfile");
  Step().MenuCode = shell::TraceProcessingMenuCode;
  ASSERT_FALSE(Run().failed || platform::CancelProcessing) << prompter_.LastMessageText();
  Sequence.ProcessingLabel = 6;
  PrepareStep(shell::Globals.OutputFileName, "compress");
  Step().FloatParams = {0, 2, 2, 1, 1};
  ASSERT_FALSE(RunFilter().failed) << prompter_.LastMessageText();
  expected = ReadOutput();
  ASSERT_EQ(expected.size(), 15U);
  EXPECT_EQ(expected[0].samples[0], 3001) << "trace 30 first";

  Sequence.ProcessingLabel = 1;
  shell::ProcessingStepRecord& flip = Sequence.SequenceList[1];
  flip.StepName = "XFlipProfile";
  flip.MenuCode = shell::TraceProcessingMenuCode;
  shell::ProcessingStepRecord& compress = Sequence.SequenceList[2];
  compress.StepName = "compress";
  compress.MenuCode = shell::FilterWindowMenuCode;
  for (size_t i = 1; i <= 4; ++i) compress.FloatParams[i] = i <= 2 ? 2.0F : 1.0F;
  Sequence.SequenceStepCount = 2;
  PrepareStep(input, "");
  bool keepLabel = false;
  bool failed = false;
  SequenceRunOptions options;
  RunProcessingSequence(keepLabel, failed, platform::CancelProcessing, true, options);
  ASSERT_FALSE(failed || platform::CancelProcessing) << prompter_.LastMessageText();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), expected.size());
  for (size_t t = 0; t < output.size(); ++t) EXPECT_EQ(output[t].samples, expected[t].samples) << t;
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "XFlipProfile");
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[2].StepName, "compress");
}

}  // namespace
}  // namespace processing::steptest
