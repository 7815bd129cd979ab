// A step of the trace-processing window run from Start on the profile of the 2D window: the
// output comes back as the 2D window's second line, processed at its pixels.
#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "analysis/tests/DataAnalysisFixture.h"
#include "processing/ProcessingState.h"
#include "processing/control/ProcessingControlState.h"

namespace analysis {
namespace {

class TraceProcessingRunTest : public testsupport::DataAnalysisTest {
 protected:
  QRgb At(int32_t window, int32_t t, int32_t s) const { return Picture(window).pixel(PixelOf(window, t, s)); }
  // Samples 1..20 swing +-10, the later ones +-1000; even samples are positive.
  static float QuietThenLoud(int32_t, int32_t s) { return (s % 2 == 0 ? 1.0F : -1.0F) * (s <= 20 ? 10.0F : 1000.0F); }
};

TEST_F(TraceProcessingRunTest, AgcOutputIsShownInWindowTwoWithTheQuietPartLifted) {
  Open(window_.procdata1, {Profile("LINE.00T", 20, 40, QuietThenLoud)});
  EXPECT_NE(At(1, 5, 4), At(1, 5, 30)) << "the input is quiet at first";

  processing::ProcessingWindowGroups = {};
  processing::ProcessingWindowGroups.TraceGroupGain = true;
  shell::StepGlobals.CurrentStep.StepName = "";
  traceProcessing_.show();
  traceProcessing_.FormActivate(nullptr);
  traceProcessing_.AGCGain->click();
  traceProcessing_.FilterEdits[1]->setText(QStringLiteral("10"));
  traceProcessing_.Filter1EditChange(1);
  traceProcessing_.ProcessingLabelSpinEdit->setValue(4);
  traceProcessing_.StartClick();

  const std::string output = folder_ / "proj/PROCDATA/LINE.04T";
  EXPECT_EQ(shell::FileHeader.DataFileNames[2], output);
  EXPECT_TRUE(plot::PlotGlobals.VerticalSplit);
  ASSERT_FALSE(window_.Images[2]->isHidden());
  EXPECT_TRUE(window_.isEnabled());
  // After the gain sample 4 is as strong as sample 30, so both show one colour in window 2,
  // while window 1 still shows the input.
  EXPECT_EQ(At(2, 5, 4), At(2, 5, 30));
  EXPECT_EQ(At(2, 5, 4), At(1, 5, 30));
  EXPECT_NE(At(1, 5, 4), At(1, 5, 30));
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

}  // namespace
}  // namespace analysis
