// The sequence window's replay of a stored step: a double click on a flow line opens the step in
// its window with its group, chosen and set up from the stored parameters; a flow of steps of
// every group replayed and stored back line by line is saved byte for byte as it was loaded.
#include <QGroupBox>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/FileSystem.h"
#include "processing/tests/SequenceReplayFixture.h"

namespace processing {
namespace {

using testsupport::SequenceReplayTest;

TEST_F(SequenceReplayTest, AMeanfilterLineIsChosenAsByAClickThenSetUpFromItsStoredValues) {
  Store(1, "meanfilter", shell::FilterWindowMenuCode, {0, 0, 2, 9, 0, 0, 0, 1}, {7});
  traceWindow_.show();
  DoubleClick(1);
  EXPECT_TRUE(window_->isVisible());
  EXPECT_FALSE(traceWindow_.isVisible());
  EXPECT_TRUE(window_->FilterSettings->isVisible());
  EXPECT_TRUE(window_->SequenceProcessingCheck->isChecked());
  EXPECT_TRUE(window_->meanfilter->isChecked());
  EXPECT_EQ(Step().StepName, "meanfilter");
  // The click alone would have cleared the value and checked "all traces".
  EXPECT_FLOAT_EQ(Step().FloatParams[1], 7);
  EXPECT_FALSE(window_->DistanceRangeComplete->isChecked());
  EXPECT_EQ(window_->DistanceRangeFirstTrace->value(), 2);
  EXPECT_EQ(window_->DistanceRangeLastTrace->value(), 9);
  EXPECT_TRUE(Step().ParamUsed[1]);
  EXPECT_EQ(TickedLines(), std::vector<int32_t>{1}) << "the line is marked for replace proc.";
}

TEST_F(SequenceReplayTest, AGainLineOpensTheGainGroupOfTheTraceWindowWithTheFilterWindowClosed) {
  Store(2, "AGC-Gain", shell::TraceProcessingMenuCode, {0, 0, 0, 0, 1}, {3, 2, 100, 500});
  window_->show();
  DoubleClick(2);
  EXPECT_FALSE(window_->isVisible());
  EXPECT_TRUE(traceWindow_.isVisible());
  EXPECT_TRUE(ProcessingWindowGroups.TraceGroupGain);
  EXPECT_TRUE(traceWindow_.GainSettings->isVisible());
  EXPECT_TRUE(traceWindow_.SequenceProcessingCheck->isChecked());
  EXPECT_TRUE(traceWindow_.AGCGain->isChecked());
  EXPECT_TRUE(traceWindow_.AGCNormalize->isChecked()) << "set from the stored option";
  EXPECT_EQ(Step().StepName, "AGC-Gain");
  EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{0, 3, 2, 100, 500}));
}

TEST_F(SequenceReplayTest, LongerNamesAreTriedFirstAndFkFilterShowsItsStoredPolygonOptions) {
  Store(1, "deconvolution/shap.", shell::FilterWindowMenuCode, {6, 0, 0, 2}, {1, 2, 3, 4});
  DoubleClick(1);
  EXPECT_EQ(Step().StepName, "deconvolution/shap.");
  EXPECT_TRUE(window_->SignalShapingSettings->isVisible());
  EXPECT_EQ(window_->DekoRadioGroup->ItemIndex(), 5);
  EXPECT_EQ(window_->DekoRuns->value(), 2);

  // "fk filter": the generate handler replays the stored polygon options, no spectrum is made.
  Store(3, "fk filter", shell::TraceProcessingMenuCode, {0, 0, 1, 2, 1, 0, 4, 6}, {-0.1F, -0.2F, 0.2F, 0.1F});
  DoubleClick(3);
  EXPECT_EQ(Step().StepName, "fk filter");
  EXPECT_TRUE(traceWindow_.FKSpectrumGroupBox1->isVisible());
  EXPECT_EQ(traceWindow_.FKSpectrumFilterRange->ItemIndex(), 1);
  EXPECT_EQ(traceWindow_.FKSpectrumInput->ItemIndex(), 1);
  EXPECT_TRUE(traceWindow_.IsPolygonPhase2(traceWindow_.PolygonFilters[0]));
  EXPECT_FLOAT_EQ(Step().FloatParams[1], -0.1F);
  EXPECT_FALSE(platform::FileExists(PathOf("DUMMYFK.DAT")));
}

TEST_F(SequenceReplayTest, TheHeadingOnlyEmptiesTheStepAndAnEmptyLineOpensTheFilterWindowWithoutAGroup) {
  Open(&ProcessingWindowGroupFlags::FilterGroup1D);
  window_->meanfilter->click();
  DoubleClick(0);
  EXPECT_TRUE(Step().StepName.Empty());
  EXPECT_FALSE(window_->meanfilter->isChecked());
  EXPECT_TRUE(TickedLines().empty());

  window_->hide();
  window_->FilterSettings->hide();
  DoubleClick(5);
  EXPECT_TRUE(window_->isVisible());
  EXPECT_TRUE(Step().StepName.Empty());
  const ProcessingWindowGroupFlags& g = ProcessingWindowGroups;
  EXPECT_FALSE(g.FilterGroup1D || g.FilterGroupDeclip || g.FilterGroupHilbert || g.FilterGroup2D ||
               g.FilterGroupMigration || g.FilterGroupDecon);
  EXPECT_FALSE(window_->FilterSettings->isVisible()) << "no group is shown";
  EXPECT_EQ(TickedLines(), std::vector<int32_t>{5});
}

// One step of every group of both windows replayed and stored back gives the flow file loaded.
TEST_F(SequenceReplayTest, AFlowOfEveryGroupReplayedAndStoredBackIsSavedByteForByte) {
  using G = ProcessingWindowGroupFlags;
  ExpectFlowReplayedAndStoredBackUnchanged({{&G::TraceGroupGain, "AGC-Gain"}, {&G::TraceGroupFK, "fk spectrum"}});
}

}  // namespace
}  // namespace processing
