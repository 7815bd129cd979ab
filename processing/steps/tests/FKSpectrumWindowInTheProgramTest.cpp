// "generate fk-spectrum" from the running program: the f-k or Walsh spectrum of the profile in
// the 2D window, the fan polygon on it, and the profile back when the window closes.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "platform/qt/RadioGroup.h"
#include "platform/testing/EditTyping.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "processing/steps/tests/StepWindowsFixture.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/scans/ScanState.h"
#include "signal/ProcessingState.h"

namespace processing::steptest {
namespace {

// Each test drives the trace window through its own widgets: select a filter step, click
// GenerateSpectrum, then read the outcome from program state. That state is shared:
// StepGlobals.CurrentStep carries the step's name and limits, and FileHeader carries the listed
// files and the processing history. After the click, file slot 1 must name the spectrum file while
// the current step is still the filter. Closing the window must put the input back in that slot,
// so the input's path and picture are kept before the click.
class SpectrumFromTheTraceWindowTest : public StepWindowsTest {
 protected:
  // The f-k window opened over the spike profile from the Processing menu, with `stepName`
  // checked and the whole profile as the spectrum's window, as the step's panel will set them.
  void OpenFKWindow(const char* stepName) {
    input_ = Profile("SPIKE.00T", 32, 64, Spike);
    Open(window_.procdata1, {input_});
    // A deep copy, because a QImage otherwise shares its pixels; the comparisons after the click
    // and after the close need the picture as it was here.
    profilePicture_ = Picture(1).copy();
    window_.FKfilter1->trigger();
    // A failed ASSERT only leaves this helper, not the test, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(traceProcessing_.isVisible());
    traceProcessing_.FormActivate(&window_);  // the window comes to the front
    traceProcessing_.StepButton(stepName)->setChecked(true);
    shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
    step.StepName = stepName;
    // Limits count from 1 and include both ends: 1 to 32 and 1 to 64 cover the 32 x 64 profile.
    step.FloatParams[FkSpectrumParams::FirstTrace] = 1;
    step.FloatParams[FkSpectrumParams::LastTrace] = 32;
    step.FloatParams[FkSpectrumParams::FirstSample] = 1;
    step.FloatParams[FkSpectrumParams::LastSample] = 64;
    traceProcessing_.FKSpectrumInput->SetItemIndex(FkFilterParams::VelocityRange);
    traceProcessing_.ShowStepPanel(nullptr);
    ASSERT_FALSE(traceProcessing_.FKFilterBox1->isHidden());
  }
  // Both the f-k and the Walsh spectrum are expected under this one name.
  std::string Dummy() const { return folder_ / "proj/DUMMYFK.DAT"; }
  static std::string LastHistoryStep() {
    const shell::ProcessingFlow& history = shell::FileHeader.ProcessingHistory;
    // The history counts from 1, so the number of steps is also the index of the last one.
    return history[shell::CountProcessingFlowSteps(history)].StepName.Str();
  }

  std::string input_;
  QImage profilePicture_;
};

TEST_F(SpectrumFromTheTraceWindowTest, TheFKSpectrumShowsWithItsFanAndClosingBringsTheProfileBack) {
  ASSERT_NO_FATAL_FAILURE(OpenFKWindow("fk filter"));
  traceProcessing_.GenerateSpectrum->click();
  ASSERT_EQ(shell::FileHeader.DataFileNames[1], Dummy()) << prompter_.LastMessageText();
  EXPECT_EQ(LastHistoryStep(), "fk spectrum");
  // The history names the spectrum step, but the current step must be the filter again.
  EXPECT_EQ(shell::StepGlobals.CurrentStep.StepName, "fk filter");
  QRadioButton* filter = traceProcessing_.StepButton("fk filter");
  EXPECT_TRUE(traceProcessing_.IsPolygonPhase2(filter));
  EXPECT_FALSE(traceProcessing_.FKSpectrumGroupBox1->isHidden());
  EXPECT_TRUE(traceProcessing_.FKFilterSettings->isHidden());
  EXPECT_NE(Picture(1), profilePicture_);  // window 1 shows the spectrum

  // Typed velocities build the fan on the spectrum.
  const char* velocities[] = {"-0.2", "-0.1", "0.1", "0.2"};
  // FilterEdits is used from index 1 and the array from 0: i = 1 puts "-0.2" into FilterEdits[1],
  // i = 4 puts "0.2" into FilterEdits[4].
  for (size_t i = 1; i <= 4; ++i) {
    QLineEdit* edit = traceProcessing_.FilterEdits[i];
    edit->setFocus();
    // With the old text selected, insert replaces it instead of adding to it.
    edit->selectAll();
    edit->insert(QString::fromLatin1(velocities[i - 1]));
    platform::testsupport::LeaveEdit(*edit);
  }
  EXPECT_GE(shell::EditValues.Count, 8);
  EXPECT_FLOAT_EQ(shell::EditValues.Values[1], 0);  // from the origin
  // An exact comparison: the typed text must become the same float as the literal.
  EXPECT_EQ(TraceProcessingDialog.FKPolygonParams[4], 0.2F);

  traceProcessing_.close();
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], input_);
  EXPECT_FALSE(traceProcessing_.IsPolygonPhase2(filter));
  EXPECT_EQ(Picture(1), profilePicture_);
}

TEST_F(SpectrumFromTheTraceWindowTest, AfterAWalshGenerationTheStepIsBackAndTheWalshSpectrumShown) {
  ASSERT_NO_FATAL_FAILURE(OpenFKWindow("2D-Walsh filter"));
  traceProcessing_.GenerateSpectrum->click();
  ASSERT_EQ(shell::FileHeader.DataFileNames[1], Dummy()) << prompter_.LastMessageText();
  EXPECT_EQ(LastHistoryStep(), "2D-Walsh spectrum");
  EXPECT_EQ(shell::StepGlobals.CurrentStep.StepName, "2D-Walsh filter");
  EXPECT_TRUE(traceProcessing_.IsPolygonPhase2(traceProcessing_.StepButton("2D-Walsh filter")));
}

TEST_F(SpectrumFromTheTraceWindowTest, WithThreeDDataTheWalshSpectrumIsOfTheFirstTimeSlice) {
  // A 3D-file of 4 lines of 16 traces (one ensemble number per line), 1 m between the lines.
  const std::string cube = Profile("CUBE.00T", 64, 8, [](int32_t t, int32_t s) { return static_cast<float>(t * s); },
                                   "Pointmode", 0,
                                   [](int32_t t, shell::TTraceRecord& record) { record.EnsembleNumber = 1 + (t - 1) / 16; });
  shell::FileHeader.DataFileNames[1] = cube;
  shell::ReadListedFileHeader(1);
  shell::FileHeader.LineIncrement = 1;
  ASSERT_TRUE(shell::WriteFileHeader(false));
  // Resets the header in memory once the line increment is in the file, so the values set above
  // don't linger there.
  shell::SetFileHeaderDefaults();

  Open(window_.procdata1, {cube});
  window_.FKfilter1->trigger();
  traceProcessing_.StepButton("2D-Walsh filter")->setChecked(true);
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.StepName = "2D-Walsh filter";
  // The slice's whole range replaces this window.
  step.FloatParams[FkSpectrumParams::FirstTrace] = 1;
  // This window is smaller than the slice of 16 traces by 4 lines, so the trace count checked
  // below tells whether it was replaced.
  step.FloatParams[FkSpectrumParams::LastTrace] = 2;
  step.FloatParams[FkSpectrumParams::FirstSample] = 1;
  step.FloatParams[FkSpectrumParams::LastSample] = 2;
  traceProcessing_.ShowStepPanel(nullptr);
  traceProcessing_.TimeSliceCheckBox->setChecked(true);
  traceProcessing_.GenerateSpectrum->click();

  ASSERT_EQ(shell::FileHeader.DataFileNames[1], Dummy()) << prompter_.LastMessageText();
  EXPECT_EQ(LastHistoryStep(), "2D-Walsh spectrum");
  // Checked before the header of slot 3 is read, which overwrites the same FileHeader.
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 16) << "the Walsh grid of the 16 traces of a slice";
  EXPECT_EQ(shell::StepGlobals.CurrentStep.StepName, "2D-Walsh filter");
  // The slice itself, stored as a profile: 64 traces in 4 lines give 16 traces of 4 samples.
  shell::FileHeader.DataFileNames[3] = folder_ / "proj/DUMMYDAT.DAT";
  shell::ReadListedFileHeader(3);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 16);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 4) << "one sample per line";

  traceProcessing_.close();
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], cube);
}

}  // namespace
}  // namespace processing::steptest
