// Every step of the trace-processing window, chosen by its button in its group, shows its panel
// within the smallest screen: its frame and title bar inside the screen's free area and every
// caption whole.
#include <QRadioButton>
#include <gtest/gtest.h>

#include "platform/testing/WindowFit.h"
#include "processing/forms/TraceProcessingStepNames.h"
#include "processing/tests/TraceWindowFixture.h"

namespace processing {
namespace {

using testsupport::TraceWindowTest;

TEST_F(TraceWindowTest, EveryStepPanelFitsTheSmallestScreen) {
  using F = ProcessingWindowGroupFlags;
  const std::pair<bool F::*, TraceStepGroup> groups[] = {{&F::TraceGroupInterpolation, TraceStepGroup::Interpolation},
                                                         {&F::TraceGroupEdit, TraceStepGroup::EditTraces},
                                                         {&F::TraceGroupGain, TraceStepGroup::Gain},
                                                         {&F::TraceGroupStatic, TraceStepGroup::StaticCorrection},
                                                         {&F::TraceGroupFK, TraceStepGroup::FKAnalysis}};
  int steps = 0;
  for (const auto& [flag, group] : groups) {
    for (const char* name : TraceStepNamesOfGroup(group)) {
      SCOPED_TRACE(name);
      OpenInMode(flag);
      window_.StepButton(name)->click();
      window_.adjustSize();
      platform::testsupport::ExpectFitsWithWholeCaptions(window_);
      platform::testsupport::ExpectFrameFitsFreeArea(window_);
      ++steps;
    }
  }
  EXPECT_EQ(steps, 70);
}

}  // namespace
}  // namespace processing
