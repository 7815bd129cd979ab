// The replay of the trace-processing window's steps of the static, editing, interpolation and
// f-k groups: a "muting" line, and a flow holding a step of each of them.
#include <QGroupBox>
#include <gtest/gtest.h>

#include "processing/tests/SequenceReplayFixture.h"

namespace processing {
namespace {

using testsupport::SequenceReplayTest;

TEST_F(SequenceReplayTest, AMutingLineOpensTheCorrectionGroupOfTheTraceWindowWithTheFilterWindowClosed) {
  Store(2, "muting", shell::TraceProcessingMenuCode, {}, {});
  window_->show();
  DoubleClick(2);
  EXPECT_FALSE(window_->isVisible());
  EXPECT_TRUE(traceWindow_.isVisible());
  EXPECT_TRUE(ProcessingWindowGroups.TraceGroupStatic);
  EXPECT_TRUE(traceWindow_.CorrectionSettings->isVisible());
  EXPECT_TRUE(traceWindow_.SequenceProcessingCheck->isChecked());
  EXPECT_TRUE(traceWindow_.StepButton("muting")->isChecked());
  EXPECT_EQ(Step().StepName, "muting");
}

TEST_F(SequenceReplayTest, AFlowWithAStepOfEveryTraceGroupIsSavedByteForByteAfterItsReplay) {
  using G = ProcessingWindowGroupFlags;
  ExpectFlowReplayedAndStoredBackUnchanged({{&G::TraceGroupGain, "AGC-Gain"},
                                            {&G::TraceGroupStatic, "muting"},
                                            {&G::TraceGroupEdit, "reverse polarity"},
                                            {&G::TraceGroupInterpolation, "YFlipProfile"},
                                            {&G::TraceGroupFK, "fk spectrum"}});
}

}  // namespace
}  // namespace processing
