// The frame of the step routines through a small step that halves every sample: refusals, the
// trace loop's Cancel, the history entry, the previews, the memory check and the scratch pairs.
#include "processing/steps/StepFrame.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/qt/QtCanvas.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/steps/StepMemoryCheck.h"
#include "processing/steps/StepScratchProfile.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "shell/profile/ProcessingHistory.h"
#include "signal/ProcessingState.h"

namespace processing::steptest {
namespace {

// File-local: whether HalvingStep checks its memory once its files are open, the memory it
// needs and what the machine reports.
bool checkMemory = false;
int64_t neededKilobytes = 0;
MemoryLimit memoryLimit = MemoryLimit::Available;
MemorySizes memorySizes;

// Stands in for a real step routine and uses the frame in its required order: refuse, open, check
// memory, loop over the traces, finish. Both early returns leave before Finish. Samples are halved
// at indices 1 to NumberOfSamples, as the arrays are used from 1.
void HalvingStep(StepRoutineCall& call) {
  StepRun run(call);
  if (run.RefuseInputAsOutput() || !run.Open()) return;
  // Passing call.Failed on lets a declined question reach the caller as a failure, unlike the
  // input-as-output refusal, which only sets the cancel flag.
  if (checkMemory && !StepMemoryAccepted(neededKilobytes, memoryLimit, call.Failed, memorySizes)) return;
  auto in = std::make_unique<FilterArray>();
  auto out = std::make_unique<FilterArray>();
  for (int32_t n = 1; n <= shell::FileHeader.NumberOfTraces; ++n) {
    if (!run.Read(*in)) break;
    for (int32_t i = 1; i <= shell::FileHeader.NumberOfSamples; ++i) (*out)[i] = (*in)[i] / 2;
    run.Write(*out, shell::Traces.TraceHeader, n);
    // Comes after Write, so trace n is already in the output when a cancel ends the loop: a cancel
    // seen at n = 150 leaves 150 traces, not 149.
    if (!run.AfterTrace(n, *in, *out)) break;
  }
  // Reached after a break as well, so a cancelled run still gets its trace count and history
  // entry.
  run.Finish();
}

class StepFrameTest : public StepTest {
 protected:
  void SetUp() override {
    StepTest::SetUp();
    // The flag is at file scope and outlives a test, so without this reset the memory test would
    // leave the check on for the tests after it. The other three values are read only while the
    // flag is set.
    checkMemory = false;
  }
  // LINE1.DAT of `traces` traces of 16 samples with a spike of 100 at sample 8.
  std::string SpikeInput(int32_t traces) {
    return Input(traces, 16, [](int32_t, int32_t s) { return s == 8 ? 100.0F : 0.0F; });
  }
  static std::string OutputBytes() {
    std::string bytes;
    platform::ReadWholeFile(shell::Globals.OutputFileName, bytes);
    return bytes;
  }
};

TEST_F(StepFrameTest, InputAsOutputIsRefusedByFileNotByTextAndNothingIsWritten) {
  platform::CreateFolder(PathOf("PROCDATA"));
  WriteProfile("PROCDATA/LINE1.00T", {4, 16, 3, 1.0F, 1.0F, 0.0},
               [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) { s[8] = 100; });
  const std::string before = Contents(PathOf("PROCDATA/LINE1.00T"));
  // The output name built from label 0 is the input under another spelling of its folder.
  PrepareStep(PathOf("PROCDATA/../PROCDATA/LINE1.00T"), "running average");
  const RunResult result = RunRoutine(&HalvingStep);
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"inputfile name = output file name - please change processing label"});
  EXPECT_TRUE(platform::CancelProcessing);
  // Comparing the bytes shows that the refusal came before anything opened the shared file for
  // writing.
  EXPECT_EQ(Contents(PathOf("PROCDATA/LINE1.00T")), before);
  EXPECT_EQ(platform::FindEntries(PathOf("PROCDATA"), "*").size(), 2U) << "the input pair alone";
  // A refusal counts as a cancel, not as a failure, so callers have to look at both flags.
  EXPECT_FALSE(result.failed);
}

TEST_F(StepFrameTest, ACancelAfterTrace120Of500KeepsTheFirst150TracesWithTheStepInTheHistory) {
  PrepareStep(SpikeInput(500), "running average");
  // A click on Cancel after trace 120 is seen where the pending window messages are handled next.
  progress_.CancelAtPosition(150);
  const RunResult result = RunRoutine(&HalvingStep);
  EXPECT_FALSE(result.failed);
  EXPECT_TRUE(platform::CancelProcessing);
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 150U);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 150);
  EXPECT_EQ(output[149].number, 150);
  // The samples read back are indexed from 0, so index 7 is sample 8, where the spike of 100
  // became 50.
  EXPECT_EQ(output[149].samples[7], 50);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "running average");
  // The text keeps the total of 500 with which the run began, although the header now says 150.
  EXPECT_EQ(progress_.Texts().back(), "processing trace no: 150 of 500 traces");
}

TEST_F(StepFrameTest, AFullHistoryGetsTheStepAsEntry40WithItsIntegersCutTo16Bits) {
  for (int32_t k = 1; k <= shell::MaxProcessingSteps; ++k) {
    shell::FileHeader.ProcessingHistory[static_cast<size_t>(k)].StepName = "meanfilter";
  }
  PrepareStep(SpikeInput(3), "running average");
  Step().IntParams[1] = 40000;
  Step().FloatParams[1] = 2.5F;
  ASSERT_FALSE(RunRoutine(&HalvingStep).failed);
  ASSERT_EQ(ReadOutput().size(), 3U);
  const shell::ProcessingFlow& history = shell::FileHeader.ProcessingHistory;
  // Entry 39 stays as it was: a full list is not shifted, its last entry is overwritten.
  EXPECT_EQ(history[39].StepName, "meanfilter");
  EXPECT_EQ(history[40].StepName, "running average");
  // 40000 does not fit into 16 signed bits and wraps to 40000 - 65536 = -25536.
  EXPECT_EQ(history[40].IntParams[1], -25536);
  EXPECT_EQ(history[40].FloatParams[1], 2.5F);
}

// Largest horizontal distance of a black pixel from the middle of a time-down preview.
int CurveWidth(const QImage& image) {
  // -1 means no black pixel at all, which differs from 0, a curve lying exactly on the middle
  // line.
  int widest = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The mask drops the alpha byte, so opaque black compares equal to 0.
      if ((image.pixel(x, y) & 0xFFFFFF) == 0) widest = std::max(widest, std::abs(x - image.width() / 2));
    }
  }
  return widest;
}

TEST_F(StepFrameTest, PreviewsShowInputAndOutputAtTheInputsScaleUnlessDisabled) {
  QImage inputImage(110, 120, QImage::Format_RGB32);
  QImage outputImage(110, 120, QImage::Format_RGB32);
  platform::QtCanvas inputCanvas(inputImage);
  platform::QtCanvas outputCanvas(outputImage);
  int repaints = 0;
  // The canvases and the counter are locals of this test, so runs that draw through these pointers
  // must stay inside its body.
  filter_.PreviewImages = {&inputCanvas, &outputCanvas, [&repaints] { ++repaints; }};
  const std::string input = SpikeInput(100);
  PrepareStep(input, "running average");
  ASSERT_FALSE(RunRoutine(&HalvingStep).failed);
  const std::string drawnRun = OutputBytes();
  EXPECT_EQ(repaints, 2) << "traces 50 and 100";
  EXPECT_EQ(QColor(inputImage.pixel(2, 2)), QColor(0, 255, 255));
  // The middle of 110 pixels is x = 55, so a reach of 50 leaves 5 pixels to the edge.
  EXPECT_EQ(CurveWidth(inputImage), 50) << "the spike spans the image less its margins";
  // Scaled to its own peak, the output would reach 50 too; 25 shows that the input's scale is used
  // for both.
  EXPECT_EQ(CurveWidth(outputImage), 25) << "the halved spike at the input's scale";

  // Two separate ways to switch the previews off: first the flag with no main form name, then the
  // flag cleared but the run started under the name Snv3DScanForm.
  for (const bool disabled : {true, false}) {
    // Wiping both images first removes the curves of the earlier run, so any black found below
    // would come from this one.
    inputImage.fill(Qt::white);
    outputImage.fill(Qt::white);
    TracePreviewScales.PreviewsDisabled = disabled;
    PrepareStep(input, "running average");
    ASSERT_FALSE(RunRoutine(&HalvingStep, disabled ? "" : "Snv3DScanForm").failed);
    // The same bytes as in the run with previews: drawing has no influence on the output.
    EXPECT_EQ(OutputBytes(), drawnRun);
    EXPECT_EQ(CurveWidth(inputImage), -1);
    EXPECT_EQ(QColor(outputImage.pixel(55, 60)), QColor(Qt::white));
  }
}

TEST_F(StepFrameTest, BothMemoryLimitsAskTheirQuestionAndNoWritesNothing) {
  // The sizes are in bytes and the need in kilobytes. 1 << 20 bytes are 1024 kilobytes, so 1025
  // asks and 1024, exactly at the limit, does not. 80 % of 1024 is 819.2, so 820 asks and 819 does
  // not.
  const struct {
    MemoryLimit limit;
    MemorySizes sizes;
    int64_t kilobytes;
    const char* question;  // none: within the limit
  } cases[] = {
      {MemoryLimit::Available, {1 << 20, 0}, 1025,
       "needed memory of 1025 kybte exceeds virtual availabe memory - do you want to proceed nevertheless?"},
      {MemoryLimit::Available, {1 << 20, 0}, 1024, nullptr},
      {MemoryLimit::PhysicalShare, {0, 1 << 20}, 820,
       "needed memory of 820 kybte exceeds 80 % of physical memory - do you want to proceed nevertheless?"},
      {MemoryLimit::PhysicalShare, {0, 1 << 20}, 819, nullptr},
  };
  const std::string input = SpikeInput(3);
  checkMemory = true;
  for (const auto& c : cases) {
    for (const bool yes : {false, true}) {
      // Removes the output of the previous pass; otherwise the FileExists check below could find
      // an old file.
      platform::DeleteFile(PathOf("PROCDATA/LINE1.00T"));
      prompter_.Clear();
      // An answer is queued only where a question is expected; without one, both values of yes
      // must give the same run.
      if (c.question != nullptr) prompter_.QueueYesNo(yes);
      memoryLimit = c.limit;
      memorySizes = c.sizes;
      neededKilobytes = c.kilobytes;
      PrepareStep(input, "running average");
      const RunResult result = RunRoutine(&HalvingStep);
      const bool runs = yes || c.question == nullptr;
      EXPECT_EQ(prompter_.Questions(), c.question ? std::vector<std::string>{c.question} : std::vector<std::string>{});
      EXPECT_EQ(result.failed, !runs) << c.kilobytes;
      EXPECT_EQ(platform::FileExists(PathOf("PROCDATA/LINE1.00T")), runs) << c.kilobytes;
      // The need is logged in every case, whether or not a question was asked.
      EXPECT_EQ(ProcessingStatus.LogLines.back(), "needed memory: " + std::to_string(c.kilobytes) + " kybte");
    }
  }
}

TEST_F(StepFrameTest, AnUnopenableInputOrOutputIsReportedAndFails) {
  const std::string input = SpikeInput(3);
  PrepareStep(input, "running average");
  // Deleted only after the step is prepared, so the error arises when the routine opens its files.
  platform::DeleteFile(input);
  RunResult result = RunRoutine(&HalvingStep);
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening inputfile " + input);

  // Writes the input again under the same path, so that this time only the output can fail.
  SpikeInput(3);
  PrepareStep(input, "running average");
  // This call removes a folder only if it is empty and throws otherwise, so it also relies on the
  // failed first run having left nothing there.
  std::filesystem::remove(PathOf("PROCDATA"));  // the output's folder is gone
  result = RunRoutine(&HalvingStep);
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening output file " + PathOf("PROCDATA/LINE1.00T"));
}

TEST_F(StepFrameTest, EachRunGetsItsOwnScratchPairsRemovedAtItsEndUnlessKept) {
  std::string first;
  std::string kept;
  {
    // The inner block ends the lives of the three objects before the checks below, since the pairs
    // are removed on destruction.
    StepScratchProfile one;
    StepScratchProfile two;
    StepScratchProfile three;
    ASSERT_TRUE(one.Create(folder_.Path()) && two.Create(folder_.Path()) && three.Create(folder_.Path()));
    EXPECT_NE(one.DataPath(), two.DataPath());
    EXPECT_EQ(platform::FolderOfPath(one.DataPath()), platform::FolderOfPath(PathOf("x")));
    EXPECT_EQ(one.HeaderPath().substr(one.HeaderPath().size() - 4), ".PAR");
    // Written by the test so that the removal has a header file to delete as well as the data
    // file.
    ASSERT_EQ(platform::WriteFileAtomically(one.HeaderPath(), "header"), 0);
    // The paths are copied out because the objects are gone when they are checked.
    first = one.DataPath();
    kept = three.DataPath();
    three.Keep();
    // Nothing here wrote this file, so Create itself makes the data file, which reserves the name.
    EXPECT_TRUE(platform::FileExists(first));
  }
  EXPECT_FALSE(platform::FileExists(first));
  // Swaps the three-letter extension for PAR to get the header's path.
  EXPECT_FALSE(platform::FileExists(first.substr(0, first.size() - 3) + "PAR"));
  EXPECT_TRUE(platform::FileExists(kept));
  StepScratchProfile nowhere;
  // Create reports a folder that does not exist by returning false.
  EXPECT_FALSE(nowhere.Create(PathOf("missing")));
}

}  // namespace
}  // namespace processing::steptest
