// The gain steps of the normalisation and stripe panels driven offscreen: every handler as the
// user's click and as a replay, the stripe pattern code, the normalisation's trace range, the
// noise edit, the distance range beside the stripes and the deconvolution, and a stripe run.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceLoopSteps.h"
#include "processing/tests/TraceWindowFixture.h"

namespace processing {
namespace {

using testsupport::TraceWindowTest;
using W = TTraceInterpolationProcessing;

// Base of the tests of the gain steps. All of them need the same mode, so the window is opened in
// SetUp, and a test only plants values, clicks or replays, and compares. The units and the default
// velocity are set after the opening and before the first click, since the click builds captions
// and defaults from them.
class TraceProcessingNormalisationStepsTest : public TraceWindowTest {
 protected:
  void SetUp() override {
    TraceWindowTest::SetUp();
    OpenInMode(&ProcessingWindowGroupFlags::TraceGroupGain);
    shell::FileHeader.DistanceDimension = "METER";
    shell::FileHeader.VelocityDimension = "m/ns";
    plot::PlotGlobals.FrequencyDimension = "GHZ";
    // This is the velocity that "timedependent decon." offers as its default in slot 2.
    plot::PlotGlobals.DepthAxisVelocity = 0.1F;
  }
  void TearDown() override {
    // The flag is global and one test switches it on, so it is taken back here before the next
    // test starts.
    plot::PlotGlobals.StripeRemovalPreview = false;
    TraceWindowTest::TearDown();
  }
  // Gives write access to the global step, to plant values that the next click has to replace or
  // the next replay has to show.
  static shell::ProcessingStep& MutableStep() { return shell::StepGlobals.CurrentStep; }
};

// One row of the table test. As in the arrays of the step itself, the index is the number of the
// edit and entry 0 is not looked at for the captions.
struct NormalisationStepCase {
  const char* step;
  void (W::*handler)(QObject*);
  std::array<bool, 5> used;
  std::array<const char*, 5> captions;
  // Null when the second edit is not used or its hint is not compared.
  const char* hint2;
  std::array<float, 5> defaults;  // NaN: not touched by the click
  // A pointer to the window's member, so that a row can name the panel that has to appear. Null
  // skips the check, as for the distance decay.
  QGroupBox* W::*box;
  bool rangeShown;
};

// Clicks and replays each row in one window, so each step also has to clear away the panels and
// captions of the row before it. The distance range is the clearest case: it has to vanish and
// return as the rows demand.
TEST_F(TraceProcessingNormalisationStepsTest, EachStepAsClickAndReplaySetsItsParametersCaptionsAndPanel) {
  const float kept = 9;  // FloatParams[4] before the click
  const auto& h = shell::FileHeader;
  const float start = static_cast<float>(h.StartTime);
  // The normalisation window covers the whole time axis by default, from the start time to the
  // start time plus the range.
  const float end = static_cast<float>(h.StartTime + h.TimeRange);
  const NormalisationStepCase cases[] = {
      {"timedependent decon.", &W::TimeDepDecoClick, {false, true, true, true, true},
       {"", "upper cutoff", "velocity m/ns", "static factor", "quality factor"}, "enter the mean velocity in m/ns",
       {0, 0, 0.1F, 0, 30}, &W::TimeDecoGroupBox, false},
      {"x-distance decay(db)", &W::DistanceDecayClick, {false, true, true, false, false},
       {"", "decay [db/METER]", "0-distance scale", "", ""},
       "enter the value for the the distance 0 between shot and receiver", {0, 0, 0.01F, 0, 0}, nullptr, true},
      {"div. compensation", &W::DivergenceCompensationClick, {false, true, false, false, false},
       {"", "scaling value", "", "", ""}, nullptr, {0, 1, 0, 0, 0}, &W::DivergenceCompensationRadioGroup, true},
      {"compensate stripes", &W::RemoveStripesClick, {false, true, true, true, false},
       {"", "scaling factor ant.2", "scaling factor ant.3", "scaling factor ant.4", ""},
       "enter the scaling factor for antenna 3", {0, 1, 1, 1, 1}, &W::RemoveStripesGroupBox, true},
      {"normalize profiles", &W::NormalizeProfilesClick, {false, false, true, true, false},
       {"", "scaling value", "start window [ns]", "end window [ns]", ""},
       "enter the start time for the scaling timewindow", {0, 1, start, end, kept}, &W::NormalizeProfilesGroupBox,
       false},
      {"normalize 3D-file", &W::Normalize3DFileClick, {false, false, true, true, false},
       {"", "scaling value", "start window [ns]", "end window [ns]", ""},
       "enter the start time for the scaling timewindow", {0, 1, start, end, kept}, &W::NormalizeProfilesGroupBox,
       false},
      {"trace normalize", &W::TraceNormalizeClick, {}, {}, nullptr, {}, &W::TraceNormalizeGroupBox, true},
  };
  for (const NormalisationStepCase& c : cases) {
    SCOPED_TRACE(c.step);
    EXPECT_NE(FindLoopStep(c.step), nullptr);
    // Slot 4 holds 9 before each click. The two normalisation steps are expected to leave it
    // alone, while the deconvolution puts 30 there and the stripes put 1.
    MutableStep().FloatParams = {0, 9, 9, 9, kept};
    window_.StepButton(c.step)->click();
    EXPECT_EQ(Step().StepName, c.step);
    EXPECT_EQ(EnabledEdits(), c.used);
    for (size_t i = 1; i <= 4; ++i) {
      if (c.used[i]) {
        EXPECT_EQ(window_.FilterLabels[i]->text().toStdString(), c.captions[i]) << i;
      }
    }
    if (c.hint2 != nullptr) {
      EXPECT_EQ(window_.FilterEdits[2]->toolTip().toStdString(), c.hint2);
    }
    EXPECT_EQ(Step().FloatParams, c.defaults);
    if (c.box != nullptr) {
      EXPECT_FALSE((window_.*c.box)->isHidden());
    }
    // Checked in both directions, so a range left visible by the previous row is noticed too.
    EXPECT_EQ(!window_.DistanceRangeGroupBox->isHidden(), c.rangeShown);
    EXPECT_FALSE(window_.TraceGroupBox->isHidden());
    platform::testsupport::ExpectFitsWithWholeCaptions(window_);

    // Slot 4 gets a negative number because the stripe step keeps its pattern code there: -2 is
    // the second pattern in y-direction. A replay has to bring the sign through unchanged.
    MutableStep().FloatParams = {0, 5, 6, 7, -2};
    Replay(c.handler);
    EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{0, 5, 6, 7, -2}));
    EXPECT_EQ(EnabledEdits(), c.used);
  }
}

// Looks at the texts in the edits, where the table test looks at the stored numbers: a default of
// 0 has to appear as "0" and not as an empty edit, which is how an unused one looks.
TEST_F(TraceProcessingNormalisationStepsTest, DistanceDecayShowsItsTwoDefaults) {
  window_.StepButton("x-distance decay(db)")->click();
  EXPECT_EQ(window_.FilterEdits[1]->text(), QStringLiteral("0"));
  EXPECT_EQ(window_.FilterEdits[2]->text(), QStringLiteral("0.01"));
  EXPECT_TRUE(window_.FilterEdits[3]->text().isEmpty());
}

// The stripe pattern and its direction share slot 4: the size is the index of the pattern plus 1,
// and a negative sign means the y-direction. The test goes from the two groups to the code and
// back again.
TEST_F(TraceProcessingNormalisationStepsTest, StripePatternCodeFollowsBothGroupsAndAReplayShowsIt) {
  window_.StepButton("compensate stripes")->click();
  EXPECT_FALSE(window_.ApplyOnOriginalData->isHidden());
  EXPECT_TRUE(window_.ApplyOnOriginalData->isEnabled());
  EXPECT_EQ(Step().IntParams[1], 1);
  // Slots 1 and 2 hold the first and last sample, which cover the whole trace of 120 samples after
  // a click.
  EXPECT_EQ(Step().IntParams[2], 120);
  window_.RemoveStripesDirection->Button(1)->click();  // "y-direction"
  window_.RemoveStripesPattern->Button(1)->click();
  window_.RemoveStripesPattern->Button(0)->click();  // "12121212..."
  // Index 0 gives 0 + 1 = 1, and the y-direction turns it into -1.
  EXPECT_EQ(Step().FloatParams[4], -1.0F);
  window_.RemoveStripesLastSample->setValue(80);
  EXPECT_EQ(Step().IntParams[2], 80);

  // The display copy follows while "apply on original data" is ticked.
  window_.ApplyOnOriginalData->click();
  EXPECT_TRUE(plot::PlotGlobals.StripeRemovalPreview);
  window_.RemoveStripesPattern->Button(6)->click();
  // Index 6 gives 7, negated to -7. The value is read from the dialog's own copy of the step,
  // which has to follow each change while the preview is on.
  EXPECT_EQ(TraceProcessingDialog.StripeCompensationStep.FloatParams[4], -7.0F);

  // Puts the direction at odds with the code planted next, so the replay has to move this group as
  // well.
  window_.RemoveStripesDirection->SetItemIndex(0);
  // -6 means index 5 in y-direction, the pattern "12341234...".
  MutableStep().FloatParams[4] = -6;
  MutableStep().IntParams[1] = 10;
  MutableStep().IntParams[2] = 50;
  Replay(&W::RemoveStripesClick);
  EXPECT_EQ(window_.RemoveStripesPattern->ItemText(window_.RemoveStripesPattern->ItemIndex()),
            QStringLiteral("12341234..."));
  EXPECT_EQ(window_.RemoveStripesDirection->ItemIndex(), 1);
  // Moving two groups one after the other could write a half-finished code into the step; the
  // stored -6 has to be the same afterwards.
  EXPECT_EQ(Step().FloatParams[4], -6.0F);
  EXPECT_EQ(window_.RemoveStripesFirstSample->value(), 10);
  EXPECT_EQ(Step().IntParams[2], 50);
}

TEST_F(TraceProcessingNormalisationStepsTest, UntickingAllTracesBesideTheStripesStoresTheRangeOnly) {
  window_.StepButton("compensate stripes")->click();
  MutableStep().IntParams[TraceRangeParams::Limited] = 0;
  // Ticked first so that the click that follows is certain to untick it.
  window_.DistanceRangeComplete->setChecked(true);
  window_.DistanceRangeComplete->click();  // unticked
  window_.DistanceRangeFirstTrace->setValue(11);
  window_.DistanceRangeLastTrace->setValue(33);
  EXPECT_EQ(Step().IntParams[TraceRangeParams::First], 11);
  EXPECT_EQ(Step().IntParams[TraceRangeParams::Last], 33);
  // The two trace numbers are stored, but the limit flag keeps its 0 beside the stripes, although
  // the box is unticked.
  EXPECT_EQ(Step().IntParams[TraceRangeParams::Limited], 0);
}

// Two actions on the same step treat the trace range differently: changing the kind of
// normalisation keeps the range 7 to 70, while the step button starts again with 1 to 120.
TEST_F(TraceProcessingNormalisationStepsTest, NormalizeProfilesChoiceKeepsTheTraceRangeAndTheButtonResetsIt) {
  window_.NormalizeProfilesAllTraces->setChecked(true);
  window_.StepButton("normalize profiles")->click();
  EXPECT_EQ(Step().IntParams[NormalizeParams::FirstTrace], 1);
  EXPECT_EQ(Step().IntParams[NormalizeParams::LastTrace], 120);
  window_.NormalizeProfilesAllTraces->click();  // unticked: the range applies
  // The flag is the reverse of the "all traces" box: unticked is stored as 1.
  EXPECT_EQ(Step().IntParams[NormalizeParams::RestrictedTraces], 1);
  EXPECT_TRUE(window_.NormalizeStartTrace->isEnabled());
  window_.NormalizeStartTrace->setValue(7);
  window_.NormalizeEndTrace->setValue(70);
  EXPECT_EQ(Step().IntParams[NormalizeParams::FirstTrace], 7);

  window_.NormalizeProfilesChoice->Button(1)->click();  // the time-dependent curve
  EXPECT_EQ(Step().IntParams[NormalizeParams::TimeDependent], 1);
  EXPECT_EQ(Step().IntParams[NormalizeParams::FirstTrace], 7);
  EXPECT_EQ(Step().IntParams[NormalizeParams::LastTrace], 70);
  // The time-dependent curve gives the second edit another meaning, a smooth range in place of the
  // window start, and has no use for the third.
  EXPECT_EQ(window_.FilterLabels[2]->text(), QStringLiteral("smooth range [ns]"));
  EXPECT_FALSE(window_.FilterEdits[3]->isEnabled());

  window_.StepButton("normalize profiles")->click();
  EXPECT_EQ(Step().IntParams[NormalizeParams::FirstTrace], 1);
  EXPECT_EQ(Step().IntParams[NormalizeParams::LastTrace], 120);
  EXPECT_EQ(window_.NormalizeEndTrace->value(), 120);

  // The 3D-file always takes all traces.
  window_.StepButton("normalize 3D-file")->click();
  // The user unticked this box earlier in the test. The 3D-file has to tick it again itself and
  // hide the range, so that no restriction is carried over.
  EXPECT_TRUE(window_.NormalizeProfilesAllTraces->isChecked());
  EXPECT_TRUE(window_.NormalizeStartTrace->isHidden());
  EXPECT_EQ(Step().IntParams[NormalizeParams::RestrictedTraces], 0);
}

// The deconvolution keeps its own options in the integer slots: noise in 1, zero phase in 2, the
// limit in 3 and the window in 4. The test checks them after a click, after a wrong entry and
// after a replay.
TEST_F(TraceProcessingNormalisationStepsTest, DeconvolutionKeepsItsOptionsApartFromTheDistanceRange) {
  window_.TimeDecoLimit->setChecked(true);
  window_.TimeDecoWindowGroup->SetItemIndex(2);
  window_.TimeDecoNoiseEdit->setText(QStringLiteral("25"));
  // A limit as a step with a distance range could leave it behind; the click below has to fill the
  // slots with the deconvolution's own options.
  MutableStep().IntParams[TraceRangeParams::Limited] = 1;
  window_.StepButton("timedependent decon.")->click();
  EXPECT_TRUE(window_.DistanceRangeGroupBox->isHidden());
  // The 25, the ticked limit and window 2 come from the controls set above. Slots 5 to 7 are
  // compared with themselves and so left open.
  EXPECT_EQ(Step().IntParams, (std::array<int32_t, 9>{0, 25, 0, 1, 2, Step().IntParams[5], Step().IntParams[6],
                                                       Step().IntParams[7], 0}));
  EXPECT_TRUE(window_.Images[9]->isHidden());

  // A letter in the noise edit gives 10 while "apply on example trace" is ticked.
  window_.ApplyFilterParameterChange->setChecked(true);
  window_.TimeDecoNoiseEdit->setFocus();
  // With the whole text selected the letter replaces the 25; otherwise it would only be added to
  // it.
  window_.TimeDecoNoiseEdit->selectAll();
  window_.TimeDecoNoiseEdit->insert(QStringLiteral("x"));
  EXPECT_EQ(Step().IntParams[1], 10);
  EXPECT_EQ(window_.TimeDecoNoiseEdit->text(), QStringLiteral("10"));

  // A replay shows the stored options.
  MutableStep().IntParams = {0, 40, 1, 0, 1, 0, 0, 0, 0};
  Replay(&W::TimeDepDecoClick);
  EXPECT_EQ(window_.TimeDecoNoiseEdit->text(), QStringLiteral("40"));
  EXPECT_TRUE(window_.TimeDecoZeroPhase->isChecked());
  EXPECT_FALSE(window_.TimeDecoLimit->isChecked());
  EXPECT_EQ(window_.TimeDecoWindowGroup->ItemIndex(), 1);
  EXPECT_EQ(Step().IntParams[3], 0);
}

TEST_F(TraceProcessingNormalisationStepsTest, TraceNormalizeBoxReselectsTheStep) {
  window_.StepButton("trace normalize")->click();
  EXPECT_EQ(Step().IntParams[TraceNormalizeParams::RestrictToOne], 0);
  // Planted as a marker: it is gone only if the box runs the step again as a user's click.
  MutableStep().FloatParams[1] = 4;
  window_.TraceNormalizeRestrictRange->click();
  EXPECT_EQ(Step().IntParams[TraceNormalizeParams::RestrictToOne], 1);
  EXPECT_EQ(Step().FloatParams[1], 0.0F);  // a user click: the reset ran
  window_.StepButton("div. compensation")->click();
  window_.DivergenceCompensationChoice->Button(1)->click();
  EXPECT_EQ(Step().IntParams[1], 1);
}

TEST_F(TraceProcessingNormalisationStepsTest, CompensateStripesStartWritesTheOutputAsSecondLine) {
  window_.StepButton("compensate stripes")->click();
  window_.StartClick();
  const std::string output = PathOf("PROCDATA/LINE.00T");
  ASSERT_TRUE(platform::FileExists(output)) << prompter_.LastMessageText();
  // Slot 1 of the names holds the loaded profile and slot 2 the processed one, so the result
  // appears as the second line.
  EXPECT_EQ(shell::FileHeader.DataFileNames[2], output);
  EXPECT_FALSE(plot::PlotGlobals.StripeRemovalPreview);
}

}  // namespace
}  // namespace processing
