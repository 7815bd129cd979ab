#pragma once
// The 2D window with the step routines installed and the filter and sequence windows it opens,
// for tests that start steps from the windows' Start as a user does.
#include "analysis/tests/DataAnalysisFixture.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/ProcessingFormsState.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/steps/StepRoutineInstall.h"

namespace processing::steptest {

class StepWindowsTest : public analysis::testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    InstallStepRoutines();
    OneDProcessing = &filterWindow_;
    SequenceProcessing = &sequence_;
  }
  void TearDown() override {
    filterWindow_.hide();
    traceProcessing_.hide();
    OneDProcessing = nullptr;
    SequenceProcessing = nullptr;
    DataAnalysisTest::TearDown();
  }

  TOneDProcessing filterWindow_;
  TSequenceProcessing sequence_;
};

}  // namespace processing::steptest
