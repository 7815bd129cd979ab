#pragma once
// Fixture of the steps that run flows of other steps: the user's own flow in the sequence window,
// which such a step must leave as it found it, and the scratch pairs it must not leave behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/state/ShellState.h"

namespace processing::steptest {

// Puts the flow "agc-gain", "time cut" into the sequence window.
inline void SetUserFlow() {
  shell::ClearProcessingFlow(Sequence.SequenceList);
  Sequence.SequenceList[1].StepName = "agc-gain";
  Sequence.SequenceList[1].FloatParams[AgcGainParams::WindowLength] = 7;
  Sequence.SequenceList[2].StepName = "time cut";
  Sequence.SequenceStepCount = 2;
}

// The sequence window still shows the flow of SetUserFlow.
inline void ExpectUserFlow() {
  EXPECT_EQ(Sequence.SequenceStepCount, 2);
  EXPECT_EQ(Sequence.SequenceList[1].StepName, "agc-gain");
  EXPECT_EQ(static_cast<float>(Sequence.SequenceList[1].FloatParams[AgcGainParams::WindowLength]), 7.0F);
  EXPECT_EQ(Sequence.SequenceList[2].StepName, "time cut");
  EXPECT_TRUE(Sequence.SequenceList[3].StepName.View().empty());
}

// The scratch pairs of step runs left in the project folder.
inline std::vector<std::string> ScratchPairsLeft() {
  return platform::FindEntries(shell::Globals.ProjectDir, "DUMMY??????.*");
}

}  // namespace processing::steptest
