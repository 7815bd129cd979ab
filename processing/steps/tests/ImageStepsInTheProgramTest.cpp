// The image filters of the processing steps from the running program: the trace-processing
// window's Start shows the speckle-filtered profile, the filter window's Start the texture
// section, each in the 2D window's second view.
#include <QSpinBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <string>

#include "processing/control/StepParameters.h"
#include "processing/steps/tests/StepWindowsFixture.h"

namespace processing::steptest {
namespace {

using ImageStepsFromTheWindowsTest = StepWindowsTest;

TEST_F(ImageStepsFromTheWindowsTest, ASpeckleFilterStartedInTheTraceWindowShowsTheBlockInWindowTwo) {
  // A 3 x 3 block of 30000 around trace 10, sample 20 in zeros.
  Open(window_.procdata1, {Profile("SPIKE.00T", 20, 40, Spike)});
  const QRgb background = Picture(1).pixel(PixelOf(1, 3, 5));
  window_.FKfilter1->trigger();
  ASSERT_TRUE(traceProcessing_.isVisible());
  // The step as the window's panel sets it: "Lee" (the window's choice), cells of 9, strength 3.
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step = {};
  step.StepName = "speckle filter";
  step.MenuCode = shell::TraceProcessingMenuCode;
  step.FloatParams[SpeckleParams::CellSize] = 9;
  step.FloatParams[SpeckleParams::Strength] = 3;
  traceProcessing_.ProcessingLabelSpinEdit->setValue(1);
  traceProcessing_.StartClick();

  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/SPIKE.01T") << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_NE(Picture(2).pixel(PixelOf(2, 10, 20)), background) << "the block stays";
  EXPECT_EQ(Picture(2).pixel(PixelOf(2, 3, 5)), background) << "windows of zeros stay 0";
}

TEST_F(ImageStepsFromTheWindowsTest, ATextureAttributeStartedInTheFilterWindowShowsTheBlocksTextureInWindowTwo) {
  Open(window_.procdata1, {Profile("SPIKE.00T", 20, 40, Spike)});
  window_.N2DFilter1->trigger();
  ASSERT_TRUE(filterWindow_.isVisible());
  // The step as the filter window's panel sets it: "uniformity" of 8 levels over 5 x 5 samples
  // and traces in all four directions.
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.StepName = "texture attribute";
  step.FloatParams = {};
  step.FloatParams[TextureParams::GrayLevels] = 8;
  step.FloatParams[TextureParams::WindowSamples] = 5;
  step.FloatParams[TextureParams::WindowTraces] = 5;
  step.IntParams[TextureParams::Statistic] = 0;
  for (const size_t slot : {TextureParams::Horizontal, TextureParams::Vertical, TextureParams::Diagonal45,
                            TextureParams::Diagonal135}) {
    step.IntParams[slot] = 1;
  }
  filterWindow_.ProcessingLabelSpinEdit->setText(QStringLiteral("1"));
  filterWindow_.StartClick();

  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/SPIKE.01T") << prompter_.LastMessageText();
  // Far from the block every pair is of the zeros' level (uniformity 1); around it less.
  const QRgb uniform = Picture(2).pixel(PixelOf(2, 3, 30));
  EXPECT_NE(Picture(2).pixel(PixelOf(2, 10, 20)), uniform);
  EXPECT_EQ(Picture(2).pixel(PixelOf(2, 16, 8)), uniform);
}

}  // namespace
}  // namespace processing::steptest
