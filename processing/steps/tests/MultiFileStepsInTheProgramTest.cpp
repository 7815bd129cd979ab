// The multi-file steps and the topography correction from the running program: the
// trace-processing window's Start runs the step its panel has set and window 2 shows the output.
#include <gtest/gtest.h>

#include <string>

#include "platform/FileSystem.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "processing/steps/tests/StepWindowsFixture.h"
#include "shell/profile/ProfileState.h"
#include "signal/ProcessingState.h"

namespace processing::steptest {
namespace {

class MultiFileStepsFromTheTraceWindowTest : public StepWindowsTest {
 protected:
  QRgb At(int32_t window, int32_t t, int32_t s) const { return Picture(window).pixel(PixelOf(window, t, s)); }
  // Runs CurrentStep as `set` makes it from the trace-processing window's Start, label 1.
  void Start(const std::function<void(shell::ProcessingStep&)>& set) {
    traceProcessing_.show();
    traceProcessing_.FormActivate(nullptr);
    shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
    step = {};
    step.StepName = "none";
    step.MenuCode = shell::TraceProcessingMenuCode;
    set(step);
    traceProcessing_.ProcessingLabelSpinEdit->setValue(1);
    traceProcessing_.StartClick();
    traceProcessing_.hide();
  }
};

TEST_F(MultiFileStepsFromTheTraceWindowTest, MergeFilesAttachesTheChosenLineBehindTheShownOne) {
  // The chosen line lies at 20..39; its block around its trace 10 comes out at distance 29.
  const std::string second = Profile("SECOND.00T", 20, 40, Spike, "Pointmode", 20,
                                     [](int32_t t, shell::TTraceRecord& r) { r.Distance = 19 + t; });
  Open(window_.procdata1, {Profile("SPIKE.00T", 20, 40, [](int32_t, int32_t) { return 0.0F; })});
  const QRgb background = At(1, 3, 5);
  TraceProcessingDialog.SecondLineFiles = {second};
  Start([](shell::ProcessingStep& step) {
    step.StepName = "merge files";
    step.IntParams[MergeFilesParams::Arrangement] = MergeFilesParams::Attach;
  });
  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/SPIKE.01T") << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_NE(At(2, 30, 20), background) << "the chosen line's block";
  EXPECT_EQ(At(2, 10, 20), background);
  EXPECT_EQ(At(2, 30, 35), background);
}

TEST_F(MultiFileStepsFromTheTraceWindowTest, TopographyCorrectionDelaysTheTraceInTheDip) {
  // The surface dips 5 m below trace 10 (0.1 m/ns, 1 ns): its block 100 samples later.
  Open(window_.procdata1, {Profile("SPIKE.00T", 20, 40, Spike)});
  const QRgb background = At(1, 3, 5);
  const auto set = [](shell::ProcessingStep& step) {
    step.StepName = "correct 3Dtopography";
    step.FloatParams[Topography3DParams::Velocity] = 0.1F;
  };
  TopographyFileName.clear();
  Start(set);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"no topography file loaded"});
  EXPECT_FALSE(platform::FileExists(folder_ / "proj/PROCDATA/SPIKE.01T"));

  TopographyFileName = folder_.Write("proj/TOPO.TXT", "0 0 100\n9 0 95\n19 0 100\n");
  prompter_.Clear();
  Start(set);
  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/SPIKE.01T") << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_NE(At(2, 10, 120), background) << "the block 100 samples later";
  EXPECT_EQ(At(2, 10, 20), background);
  EXPECT_EQ(At(2, 3, 120), background);
}

}  // namespace
}  // namespace processing::steptest
