// The trace-processing window's preview zoom and shifts, its reference-trace file and its batch
// start driven offscreen.
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/ModalDialogDriver.h"
#include "processing/control/StepParameters.h"
#include "signal/ProcessingState.h"
#include <QCheckBox>
#include "processing/control/ProcessingControlState.h"
#include "processing/forms/ProcessingWindowFiles.h"
#include "processing/tests/TraceWindowFixture.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/state/ShellState.h"

namespace processing {
namespace {

using testsupport::TraceWindowTest;

// Base of the tests of the preview controls, the reference-trace file and the batch start. Besides
// the steps they touch the preview scales, which are global and outlive a window, so TearDown sets
// them back for the next test.
class TraceProcessingOptionHandlersTest : public TraceWindowTest {
 protected:
  void TearDown() override {
    TracePreviewScales = {};
    TraceWindowTest::TearDown();
  }
  // The first row of the original trace preview in which the curve swings wide: the loud half
  // of the reference trace starts there.
  int FirstLoudRow() const {
    const QImage& image = window_.Images[5]->Picture().Image();
    for (int y = 2; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // The mask drops the alpha part, leaving black as 0. A black pixel counts only if it lies
        // more than 20 columns from the middle: in an image 100 wide, x = 71 counts and x = 70
        // does not.
        if ((image.pixel(x, y) & 0xFFFFFF) == 0 && std::abs(x - image.width() / 2) > 20) return y;
      }
    }
    // No wide swing was found. The test that calls this requires more than 10 and so stops on it.
    return -1;
  }
};

TEST_F(TraceProcessingOptionHandlersTest, ZoomAndShiftsSetThePreviewScalesAndMoveTheTrace) {
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupGain);
  window_.AGCGain->click();
  // The three points fit 1 + p/5 above zero and its reciprocal below: 5 gives 1 + 1 = 2, and -10
  // gives 1/(1 + 2) = 1/3.
  for (const auto& [position, zoom] : {std::pair{-10, 1.0F / 3}, std::pair{0, 1.0F}, std::pair{5, 2.0F}}) {
    window_.UpDown3->setValue(position);
    EXPECT_FLOAT_EQ(TracePreviewScales.Zoom[1], zoom) << position;
  }
  // Back to zoom 1, so that the rows before and after the shift are compared at the same scale.
  window_.UpDown3->setValue(0);

  const int loudBefore = FirstLoudRow();
  // The shift has to move the loud half up by more than 10 rows, which is possible only if it
  // starts below row 10.
  ASSERT_GT(loudBefore, 10);
  window_.UpDown4->setValue(40);
  // One control moves the previews 1, 2 and 5 together, and the other one below moves 3 and 4,
  // each without touching the other group.
  EXPECT_EQ(TracePreviewScales.FirstSample[1], 40);
  EXPECT_EQ(TracePreviewScales.FirstSample[2], 40);
  EXPECT_EQ(TracePreviewScales.FirstSample[5], 40);
  const int loudAfter = FirstLoudRow();
  EXPECT_LT(loudAfter, loudBefore - 10);  // the loud half now starts higher up
  window_.UpDown4->setValue(0);  // keeps the start
  EXPECT_EQ(TracePreviewScales.FirstSample[1], 40);

  window_.UpDown5->setValue(7);
  EXPECT_EQ(TracePreviewScales.FirstSample[3], 7);
  EXPECT_EQ(TracePreviewScales.FirstSample[4], 7);
  EXPECT_EQ(TracePreviewScales.FirstSample[1], 40);
}

TEST_F(TraceProcessingOptionHandlersTest, ReferenceTraceBecomesAOneTraceProfileBesideItsHeader) {
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupGain);
  window_.StepButton("compensate stripes")->click();
  EXPECT_FALSE(window_.SaveReferenceTrace->isHidden());
  const std::string name = PathOf("PROCDATA/REF.DAT");
  prompter_.QueueSaveFile(name);
  window_.SaveReferenceTraceClick();
  ASSERT_TRUE(platform::FileExists(name)) << prompter_.LastMessageText();
  EXPECT_TRUE(platform::FileExists(PathOf("PROCDATA/REF.PAR")));
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "reference trace(*.00t)|*.00t");
  // Writing the header of a single trace must not leave its count of 1 in the global header of the
  // loaded profile.
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 120);  // the loaded profile keeps its count
  // Takes the place of the loaded profile in slot 1, so that the reader fetches the new header
  // into the same global and the count of 1 can be checked.
  shell::FileHeader.DataFileNames[1] = name;
  shell::ReadListedFileHeader(1);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 1);

  // The curve is saved only while it is shown.
  window_.AGCGain->click();
  EXPECT_TRUE(window_.SaveReferenceTrace->isHidden());
}

// Equidistant traces depend on the projection, and the pure projection demands both. Ticking it
// therefore sets the other two, while unticking it takes nothing back.
TEST_F(TraceProcessingOptionHandlersTest, PureProjectionTicksTheProjectionAndEquidistantTraces) {
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupStatic);
  window_.StepButton("correct 3Dtopography")->click();
  // Both boxes are cleared first so that the ticks checked below can come only from the click.
  window_.Correct3DFileProjectXAxis->setChecked(false);
  window_.Correct3DFileMakeEquidistant->setChecked(false);
  window_.Correct3DFilePureProjection->click();
  EXPECT_TRUE(window_.Correct3DFileProjectXAxis->isChecked());
  EXPECT_TRUE(window_.Correct3DFileMakeEquidistant->isChecked());
  EXPECT_EQ(Step().IntParams[Topography3DParams::OnlyProject], 1);
  window_.Correct3DFilePureProjection->click();  // unticked: both stay
  EXPECT_TRUE(window_.Correct3DFileProjectXAxis->isChecked());
  EXPECT_TRUE(window_.Correct3DFileMakeEquidistant->isChecked());
  EXPECT_EQ(Step().IntParams[Topography3DParams::OnlyProject], 0);
  window_.Correct3DFileProjectXAxis->click();  // off: no equidistant traces without it
  EXPECT_FALSE(window_.Correct3DFileMakeEquidistant->isEnabled());
  EXPECT_EQ(Step().IntParams[Topography3DParams::Project], 0);
  window_.Correct3DFileProjectXAxis->click();
  EXPECT_TRUE(window_.Correct3DFileMakeEquidistant->isEnabled());
  window_.RadioGroup4->Button(1)->click();
  EXPECT_EQ(Step().IntParams[Topography3DParams::SquaredDistances], 1);
}

TEST_F(TraceProcessingOptionHandlersTest, UseMeanKeepsTheRealParametersOfTheMaximumPhase) {
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupStatic);
  window_.StepButton("correct max. phase")->click();
  // Values a user might have entered. The choice must change its own flag and leave these, unlike
  // the box of "trace normalize", which resets the real parameters.
  shell::StepGlobals.CurrentStep.FloatParams = {0, 3, 30, 12, 5};
  window_.MeanCorrectRadioGroup->Button(1)->click();
  EXPECT_EQ(Step().IntParams[MaxPhaseParams::UseMean], 1);
  EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{0, 3, 30, 12, 5}));
}

TEST_F(TraceProcessingOptionHandlersTest, BatchStartRefusesStepsAFlowCannotReplay) {
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupInterpolation);
  window_.StepButton("split file")->click();
  window_.BatchStart->click();
  EXPECT_EQ(prompter_.LastMessageText(), "processing step split file not availabe for batch processing");
  // The refusal comes before the choice of files, so the user does not pick profiles in vain.
  EXPECT_TRUE(prompter_.FileDialogs().empty());
}

TEST_F(TraceProcessingOptionHandlersTest, BatchStartRunsTheStepOverEachProfileAndReloadsTheFirst) {
  for (const char* name : {"PROCDATA/LINEA.00T", "PROCDATA/LINEB.00T", "PROCDATA/LINEC.00T"}) {
    WriteProfile(name, {.traces = 20, .samples = 120}, [](int32_t t, shell::TTraceRecord& h, shell::SampleArray& s) {
      h.TraceNumber = t;
      // Samples count from 1 to 120; entry 0 of the array is not filled.
      for (int32_t i = 1; i <= 120; ++i) s[static_cast<size_t>(i)] = testsupport::QuietThenLoud(t, i);
    });
  }
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupGain);
  window_.AGCGain->click();
  // The label becomes the number in the extension of the output: 3 turns LINEA.00T into LINEA.03T.
  window_.ProcessingLabelSpinEdit->setValue(3);
  prompter_.QueueOpenFiles({PathOf("PROCDATA/LINEA.00T"), PathOf("PROCDATA/LINEB.00T"), PathOf("PROCDATA/LINEC.00T")});
  window_.BatchStartClick();
  for (const char* output : {"PROCDATA/LINEA.03T", "PROCDATA/LINEB.03T", "PROCDATA/LINEC.03T"}) {
    EXPECT_TRUE(platform::FileExists(PathOf(output))) << output << " " << prompter_.LastMessageText();
  }
  EXPECT_EQ(prompter_.FileDialogs().front().filter, "proc data (*.??T)|*.??T");
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], input_);
  // The batch profiles have 20 traces each, so 120 shows that the header of the profile loaded
  // before the batch is back, not only its name.
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 120);
}

// "mix profile" pairs each batch profile with the one named by the added characters.
TEST_F(TraceProcessingOptionHandlersTest, BatchStartOfMixProfilePairsEachProfileWithItsSecond) {
  WriteProfile("PROCDATA/LINE1.01T", {.traces = 5, .samples = 120},
               [](int32_t t, shell::TTraceRecord& h, shell::SampleArray&) { h.TraceNumber = t; });
  // The name is put straight into the global step, since the batch run is called without the
  // window.
  shell::StepGlobals.CurrentStep.StepName = "mix profile";
  platform::testsupport::TextQuestion shown;
  // The answer is arranged beforehand because the question is modal and holds up the call that
  // opens it.
  platform::testsupport::AnswerNextTextQuestion(QStringLiteral("b"), shown);
  prompter_.QueueOpenFiles({PathOf("PROCDATA/LINE1.01T")});
  std::vector<std::string> runs;
  // The callback stands in for the processing itself. It notes the names during the run, because
  // the loaded profile is put back afterwards.
  RunStepOverChosenProfiles([&runs] {
    runs.push_back(shell::FileHeader.DataFileNames[1] + " " + SecondProfile.SecondProfileFile + " " +
                   SecondProfile.SecondProfileHeaderFile);
  });
  ASSERT_EQ(runs.size(), 1U);
  // The added "b" goes between name and extension, LINE1.01T to LINE1b.01T, and the header file of
  // the second profile ends in R in place of T.
  EXPECT_EQ(runs[0], PathOf("PROCDATA/LINE1.01T") + " " + PathOf("PROCDATA/LINE1b.01T") + " " +
                         PathOf("PROCDATA/LINE1b.01R"));
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], input_);

  // A cancelled question runs nothing.
  prompter_.Clear();
  platform::testsupport::AnswerNextTextQuestion(std::nullopt, shown);
  RunStepOverChosenProfiles([&runs] { runs.push_back("again"); });
  EXPECT_EQ(runs.size(), 1U);
  // The question comes before the file dialog, so cancelling it ends the batch without asking for
  // profiles.
  EXPECT_TRUE(prompter_.FileDialogs().empty());
}

}  // namespace
}  // namespace processing
