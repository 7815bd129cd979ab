#pragma once
// The 2D window with the step routines installed and the filter and sequence windows it opens,
// for tests that start steps from the windows' Start as a user does.
#include <QSpinBox>
#include <cstdint>
#include <optional>
#include <string>

#include "analysis/tests/DataAnalysisFixture.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/ProcessingFormsState.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/steps/StepRoutineInstall.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"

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

  // Opens the profile `input` of `traces` x `samples` in window 1 and runs the spectrum step
  // `stepName` from the trace-processing window as the panel's button will (the profile
  // remembered, the window of all traces and samples, label 1); its output `spectrum` becomes the
  // primary profile. A `menuCode` given is the step's menu code.
  void MakeSpectrumThePrimaryProfile(const std::string& input, int32_t traces, int32_t samples,
                                     const char* stepName, const std::string& spectrum,
                                     std::optional<int32_t> menuCode = std::nullopt) {
    Open(window_.procdata1, {input});
    window_.FKfilter1->trigger();
    ASSERT_TRUE(traceProcessing_.isVisible());
    shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
    OutputNaming.SavedInputFileName = input;
    step.StepName = stepName;
    if (menuCode) step.MenuCode = *menuCode;
    step.FloatParams[FkSpectrumParams::FirstTrace] = 1;
    step.FloatParams[FkSpectrumParams::LastTrace] = static_cast<float>(traces);
    step.FloatParams[FkSpectrumParams::FirstSample] = 1;
    step.FloatParams[FkSpectrumParams::LastSample] = static_cast<float>(samples);
    traceProcessing_.ProcessingLabelSpinEdit->setValue(1);
    traceProcessing_.StartClick();
    ASSERT_EQ(shell::FileHeader.DataFileNames[2], spectrum) << prompter_.LastMessageText();
    shell::FileHeader.DataFileNames[1] = spectrum;
    shell::ReadListedFileHeader(1);
  }

  TOneDProcessing filterWindow_;
  TSequenceProcessing sequence_;
};

}  // namespace processing::steptest
