// Processing menu items of the trace-processing window in the running program: "muting" chosen,
// its curve entered in the grid and started shows its output in window 2 with the zone above
// the curve blank; the f-k item opens with "fk filter" in phase 1.
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "processing/forms/TraceInterpolationProcessing.h"
#include "processing/steps/tests/StepWindowsFixture.h"

namespace processing::steptest {
namespace {

using TraceProcessingMenuItemsTest = StepWindowsTest;

TEST_F(TraceProcessingMenuItemsTest, MutingLeavesTheZoneAboveTheCurveBlankInWindowTwo) {
  // 21 traces of 40 samples of 20000, but trace 21, which is all zero and shows the blank.
  const std::string input = Profile("MUTE.00T", 21, 40, [](int32_t t, int32_t) { return t <= 20 ? 20000.0F : 0.0F; });
  Open(window_.procdata1, {input});
  const QRgb blank = Picture(1).pixel(PixelOf(1, 21, 10));
  ASSERT_NE(Picture(1).pixel(PixelOf(1, 10, 10)), blank);

  window_.StaticCorrectionmuting1->trigger();
  ASSERT_TRUE(traceProcessing_.isVisible());
  traceProcessing_.StepButton("muting")->click();
  ASSERT_EQ(shell::StepGlobals.CurrentStep.StepName, "muting");
  ASSERT_TRUE(traceProcessing_.MuteAbove->isChecked());
  // The curve at time 20 from distance 0 to 20, typed into the grid.
  QTableWidget& grid = *traceProcessing_.StringGrid1;
  const char* cells[2][2] = {{"0", "20"}, {"20", "20"}};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 2; ++c) grid.setItem(r + 1, c + 1, new QTableWidgetItem(QString::fromLatin1(cells[r][c])));
  }
  traceProcessing_.ProcessingLabelSpinEdit->setValue(1);
  traceProcessing_.StartClick();

  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/MUTE.01T") << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  for (const int32_t trace : {1, 10, 20}) {
    SCOPED_TRACE(trace);
    EXPECT_EQ(Picture(2).pixel(PixelOf(2, trace, 5)), blank) << "muted above the curve";
    EXPECT_EQ(Picture(2).pixel(PixelOf(2, trace, 15)), blank);
    EXPECT_NE(Picture(2).pixel(PixelOf(2, trace, 30)), blank) << "kept below it";
  }
}

TEST_F(TraceProcessingMenuItemsTest, FKItemOpensWithFKFilterInPhaseOneAndItsPanel) {
  Open(window_.procdata1, {Profile("FK.00T", 16, 32, [](int32_t t, int32_t s) { return t == s ? 100.0F : 0.0F; })});
  shell::StepGlobals.CurrentStep.StepName = "muting";
  window_.FKfilter1->trigger();
  ASSERT_TRUE(traceProcessing_.isVisible());
  EXPECT_EQ(shell::StepGlobals.CurrentStep.StepName, "fk filter");
  EXPECT_EQ(traceProcessing_.CheckedStepName(), "fk filter");
  QRadioButton* fkFilter = traceProcessing_.StepButton("fk filter");
  EXPECT_FALSE(traceProcessing_.IsPolygonPhase2(fkFilter));
  // Phase 1: the analysed window (the whole profile) and the spectrum button instead of Start.
  EXPECT_EQ(shell::StepGlobals.CurrentStep.FloatParams, (std::array<float, 5>{0, 1, 16, 1, 32}));
  EXPECT_FALSE(traceProcessing_.FKFilterBox1->isHidden());
  EXPECT_TRUE(traceProcessing_.ControlPanel->isHidden());
  EXPECT_FALSE(traceProcessing_.FKFilterSettings->isHidden());
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

}  // namespace
}  // namespace processing::steptest
