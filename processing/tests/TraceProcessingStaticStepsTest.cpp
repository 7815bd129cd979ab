// The static-correction, phase and muting steps of the trace-processing window driven
// offscreen: every step handler as the user's click and as a replay, the options of each step
// and their parameter slots, the mean phase estimate, the muting repetition and Start's and the
// sequence window's reading of the options.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include "platform/ScriptedPrompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceLoopSteps.h"
#include "processing/control/TraceStepRunner.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/tests/TraceWindowFixture.h"
#include "shell/scans/EditPointTable.h"

namespace processing {
namespace {

using testsupport::TraceWindowTest;
using W = TTraceInterpolationProcessing;

// Runs the static group's steps as a user would and as a stored flow would, and checks that
// controls, parameter slots, captions and panels agree after both. SetUp writes its header values
// to disk and reads them back, because a preview reads the header from the file again. A click
// proposes defaults, while a replay keeps the stored values except where the header supplies one,
// and several tests plant odd values in the step to tell the two apart. The fixture owns a
// prompter and a sequence window that globals may point to, so TearDown clears those globals
// before the members go.
class TraceProcessingStaticStepsTest : public TraceWindowTest {
 protected:
  void SetUp() override {
    TraceWindowTest::SetUp();
    platform::SetPrompter(&prompter_);
    OpenInMode(&ProcessingWindowGroupFlags::TraceGroupStatic);
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.DistanceDimension = "METER";
    h.VelocityDimension = "m/ns";
    // The values that follow differ from zero, so that a default taken from the header can be told
    // from an empty one: -3 turns up in "move starttime", 1.5 in "dynamic correction" and 200 in
    // the "first onset" option.
    h.StartTime = -3;
    h.SRDistance = 1.5F;
    h.NominalFrequency = 200;
    // The previews read the header again: it is written with these values.
    h.OutputHeaderFileName = shell::HeaderFileNameFor(input_);
    // The header in memory and the one on disk must agree from here on. A failed write stops
    // SetUp, and the test body is then not run, as its checks would only report old values.
    ASSERT_TRUE(shell::WriteFileHeader(false));
    shell::ReadListedFileHeader(1);
    plot::PlotGlobals.FrequencyDimension = "MHZ";
    plot::PlotGlobals.DepthAxisVelocity = 0.1F;
  }
  void TearDown() override {
    // Both globals may refer to members of this fixture, which are destroyed after TearDown. The
    // base class is torn down last, in the reverse order of SetUp.
    SequenceProcessing = nullptr;
    platform::SetPrompter(nullptr);
    TraceWindowTest::TearDown();
  }

  // Gives write access to the current step, so that tests can plant values that did not come
  // through the window.
  static shell::ProcessingStep& Step() { return shell::StepGlobals.CurrentStep; }
  QString Caption(size_t row) const { return window_.FilterLabels[row]->text(); }
  QString Hint(size_t row) const { return window_.FilterEdits[row]->toolTip(); }

  platform::ScriptedPrompter prompter_;
  TSequenceProcessing sequence_;
};

// One row of the step table. Rows count from 1 and index 0 is unused; hintRow 0 means that no hint
// is checked. Entries left out of an initializer are 0, false or null, so {0, -3} stands for 0,
// -3, 0, 0, 0, and a missing caption is harmless because only the captions of used rows are read.
struct StepCase {
  const char* step;
  void (W::*handler)(QObject*);
  std::array<bool, 5> used;
  std::array<const char*, 5> captions;  // of the used rows
  size_t hintRow;
  const char* hint;
  std::array<float, 5> defaults;
  QGroupBox* W::*box;  // the step's option box, shown
  bool gridShown;
  const char* gridHeading;  // column 1 of the grid when it is shown
};

TEST_F(TraceProcessingStaticStepsTest, EachStepAsClickAndReplaySetsItsParametersCaptionsAndPanel) {
  // The two max. phase steps share one handler and are told apart by name, so they have the same
  // rows and captions here; their entries check different hints, those of rows 1 and 4.
  const StepCase cases[] = {
      {"static correction", &W::StaticCorrectionClick, {}, {}, 0, "", {}, &W::CorrectionGroupBox, true,
       "dist.[METER]"},
      {"move starttime", &W::MoveStartTimeClick, {}, {"", "move time [ns]"}, 1,
       "enter the time for each trace to be shifted in ns", {0, -3}, &W::MoveStartTimeGroupBox, false, ""},
      {"dynamic correction", &W::DynamicCorrectionClick, {false, true, true}, {"", "S/R-distance [m]", "v[m/ns]:"},
       2, "enter the velocity for the dynamic correction in m/ns", {0, 1.5F, 0}, nullptr, false, ""},
      {"correct max. phase", &W::CorrectMaxPhaseClick, {false, true, true, false, true},
       {"", "start window [ns]", "end window [ns]", "", "average(traces)"}, 1,
       "enter the start time for the scaling window", {}, &W::CorrectMaxPhaseGroupBox, false, ""},
      {"corr.max.phase/wrap", &W::CorrectMaxPhaseClick, {false, true, true, false, true},
       {"", "start window [ns]", "end window [ns]", "", "average(traces)"}, 4,
       "enter the number of traces over which the median timeshift is calculated for each trace", {},
       &W::CorrectMaxPhaseGroupBox, false, ""},
      {"correct for 2 layers", &W::Correct2LayersClick, {false, true, true, true},
       {"", "min.time [ns]", "1.velocity [m/ns]", "2.velocity [m/ns]"}, 3,
       "enter the velocity for the 2.layer (below the edit values) in m/ns", {}, nullptr, true, "dist.[METER]"},
      {"time cut", &W::TimeCutClick, {false, true, true}, {"", "max. range [ns]", "fill for ext.times (0,1)"}, 2,
       "enter the fill mode - 0: fill with zero values - 1: fill with last original values", {0, 120, 0}, nullptr,
       false, ""},
      {"correct picked phase", &W::PickStaticCorrectionClick, {false, true}, {"", "target time [ns]"}, 1,
       "enter the target time for the picked phase to be corrected for", {}, &W::PickStaticCorrectionBox, false,
       ""},
      {"muting", &W::mutingClick, {false, true, true}, {"", "taper window [ns]", "muting window [ns]"}, 2,
       "enter the timewindow for applying the muting", {0, 0, 120}, &W::MutingGroupBox, true, "dist.[METER]"},
      {"surgical muting", &W::SurgicalMutingClick, {false, true, true, true, true},
       {"", "taper window [ns]", "time shift [ns]", "1.velocity [m/ns]", "2.velocity [m/ns]"}, 2,
       "enter a time shift for the lower velocity muting curve", {}, &W::SurgicalMuteGroupBox, false, ""},
      {"correct 3Dtopography", &W::CorrectFor3DFileClick, {false, true, true, false, true},
       {"", "x-reference [m]", "y-reference [m]", "", "velocity m/ns"}, 4,
       "enter the velocity for transforming the topography-values into 2-way traveltimes", {0, 0, 0, 0, 0.1F},
       &W::Correct3DFileGroupBox, false, ""},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.step);
    EXPECT_TRUE(IsTraceRoutineStep(c.step) || FindLoopStep(c.step) != nullptr) << "a step the runner knows";
    // No default in the table is 9, so a slot that the click does not write is found by the
    // comparison further down.
    shell::StepGlobals.CurrentStep.FloatParams = {0, 9, 9, 9, 9};
    window_.StepButton(c.step)->click();
    EXPECT_EQ(Step().StepName, c.step);
    EXPECT_EQ(window_.CheckedStepName(), c.step);
    EXPECT_EQ(EnabledEdits(), c.used);
    for (size_t i = 1; i <= 4; ++i) {
      // The flag in the step and the enabled edit are separate pieces of state and have to agree:
      // the step carries the flag on, the window shows the edit.
      EXPECT_EQ(Step().ParamUsed[i], c.used[i]) << i;
      if (c.used[i]) {
        EXPECT_EQ(Caption(i), QString::fromLatin1(c.captions[i])) << i;
      }
    }
    if (c.hintRow != 0) {
      EXPECT_EQ(Hint(c.hintRow), QString::fromLatin1(c.hint));
      EXPECT_EQ(window_.FilterLabels[c.hintRow]->toolTip(), QString::fromLatin1(c.hint));
    }
    EXPECT_EQ(Step().FloatParams, c.defaults);
    if (c.box != nullptr) {
      EXPECT_FALSE((window_.*c.box)->isHidden());
    }
    // isHidden tells only about the widget itself, so the grid counts as shown only if neither it
    // nor the box checked with it is hidden.
    const bool gridShown = !window_.EditTraceGroupBox->isHidden() && !window_.StringGrid1->isHidden();
    EXPECT_EQ(gridShown, c.gridShown);
    if (c.gridShown) {
      EXPECT_EQ(window_.StringGrid1->item(0, 1)->text(), QString::fromLatin1(c.gridHeading));
      EXPECT_FALSE(window_.EditTraceRangesButton->isEnabled()) << "single traces only";
    }
    platform::testsupport::ExpectFitsWithWholeCaptions(window_);

    // A replay keeps the stored values (the start time of "move starttime" from the header
    // goes in again) and the use flags.
    shell::StepGlobals.CurrentStep.FloatParams = {0, 5, 6, 7, 8};
    Replay(c.handler);
    EXPECT_EQ(Step().StepName, c.step);
    // Compared as strings, because == on two char pointers would compare addresses. Only slot 1 is
    // refreshed with the header's -3; 6, 7 and 8 stay as planted.
    const bool moveFromHeader = std::string(c.step) == "move starttime";
    EXPECT_EQ(Step().FloatParams, moveFromHeader ? (std::array<float, 5>{0, -3, 6, 7, 8})
                                                 : (std::array<float, 5>{0, 5, 6, 7, 8}));
    EXPECT_EQ(EnabledEdits(), c.used);
  }
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(TraceProcessingStaticStepsTest, StaticCorrectionOptionsGoBothWaysAndTheAutomaticNameClearsTheValues) {
  // Set before the step is chosen, which has to pick the options up: positive shift becomes mode
  // 2, and the unchecked update box becomes KeepDelays 1, the slot having the opposite sense of
  // the box.
  window_.MoveToPositive->setChecked(true);
  window_.StaticCorrectionUpdateTraceDelay->setChecked(false);
  window_.StepButton("static correction")->click();
  EXPECT_EQ(Step().IntParams[StaticCorrectionParams::Mode], 2);
  EXPECT_EQ(Step().IntParams[StaticCorrectionParams::FromFile], 0);
  EXPECT_EQ(Step().IntParams[StaticCorrectionParams::KeepDelays], 1);
  EXPECT_TRUE(window_.GroupBox1->isHidden());
  EXPECT_EQ(window_.ApplyOnAllShots->text(), QStringLiteral("load trace delays"));

  // "use automatic filename" clears the entered values and hides the grid; off again shows it.
  shell::EditValues.Count = 2;
  window_.StaticCorrectionUseAutomaticName->click();
  EXPECT_EQ(shell::EditValues.Count, 0);
  EXPECT_TRUE(window_.StringGrid1->isHidden());
  EXPECT_EQ(Step().IntParams[StaticCorrectionParams::FromFile], 1);
  // Set again, since the click before left 0 and the clearing on the way back could not be seen
  // otherwise.
  shell::EditValues.Count = 2;
  window_.StaticCorrectionUseAutomaticName->click();
  EXPECT_EQ(shell::EditValues.Count, 0);
  EXPECT_FALSE(window_.StringGrid1->isHidden());

  // The replay sets the controls from the stored step.
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  // These three values are the opposite of what the controls show at this point, so the replay has
  // to change them.
  step.IntParams[StaticCorrectionParams::Mode] = 1;
  step.IntParams[StaticCorrectionParams::FromFile] = 1;
  step.IntParams[StaticCorrectionParams::KeepDelays] = 0;
  Replay(&W::StaticCorrectionClick);
  EXPECT_TRUE(window_.MovetoNegativeShift->isChecked());
  EXPECT_TRUE(window_.StaticCorrectionUseAutomaticName->isChecked());
  EXPECT_TRUE(window_.StaticCorrectionUpdateTraceDelay->isChecked());
  EXPECT_TRUE(window_.StringGrid1->isHidden());
  // The sequence window's add reads the same options from the dialog state.
  EXPECT_TRUE(TraceProcessingDialog.MovetoNegativeShift);
  EXPECT_TRUE(TraceProcessingDialog.StaticCorrectionUseAutomaticName);
}

TEST_F(TraceProcessingStaticStepsTest, StartAndTheAddedFlowEntryTakeTheShiftAndTheMutedSide) {
  struct Case {
    const char* step;
    QRadioButton* W::*option;
  };
  for (const Case c : {Case{"static correction", &W::MoveToPositive}, Case{"muting", &W::MuteBelow}}) {
    SCOPED_TRACE(c.step);
    window_.StepButton(c.step)->click();
    (window_.*c.option)->click();
    EXPECT_EQ(Step().IntParams[1], 0) << "taken at Start";
    window_.StartClick();
    EXPECT_EQ(Step().IntParams[1], c.option == &W::MoveToPositive ? 2 : 1);
    // Emptied so that the 2 or 1 found in the flow entry can only come from the option in the
    // window, read by AddFilterClick, and not from the value Start left in the step.
    Step().IntParams[1] = 0;
    // Flow entries count from 1; with the list emptied the added step lands in the first.
    Sequence.SequenceList = {};
    sequence_.AddFilterClick();
    EXPECT_EQ(Sequence.SequenceList[1].StepName, c.step);
    EXPECT_EQ(Sequence.SequenceList[1].IntParams[1], c.option == &W::MoveToPositive ? 2 : 1);
    // Back to the first choice for the next step.
    (window_.*c.option == window_.MoveToPositive ? window_.MoveToNegative : window_.MuteAbove)->click();
  }
  // The muting curve is replayed on its stored side.
  shell::StepGlobals.CurrentStep.IntParams[MutingParams::Mode] = 1;
  Replay(&W::mutingClick);
  EXPECT_TRUE(window_.MuteBelow->isChecked());
  shell::StepGlobals.CurrentStep.IntParams[MutingParams::Mode] = 0;
  Replay(&W::mutingClick);
  EXPECT_TRUE(window_.MuteAbove->isChecked());
}

TEST_F(TraceProcessingStaticStepsTest, MoveStarttimeUsesItsParameterOnlyForManualInput) {
  window_.StepButton("move starttime")->click();
  EXPECT_EQ(Step().IntParams[MoveStartTimeParams::ManualInput], 0);
  EXPECT_FALSE(Step().ParamUsed[1]);
  window_.MoveStartTimeChoice->Button(1)->click();
  EXPECT_EQ(Step().IntParams[MoveStartTimeParams::ManualInput], 1);
  EXPECT_TRUE(window_.FilterEdits[1]->isEnabled());
  // The slot held the header's -3 before and keeps it as a starting value when the row becomes
  // editable.
  EXPECT_EQ(Step().FloatParams[MoveStartTimeParams::Shift], -3.0F);
  // Stands for a time the user typed; going back to the automatic choice overwrites it with the
  // header's.
  Step().FloatParams[MoveStartTimeParams::Shift] = 12;
  window_.MoveStartTimeChoice->Button(0)->click();
  EXPECT_FALSE(window_.FilterEdits[1]->isEnabled());
  EXPECT_EQ(Step().FloatParams[MoveStartTimeParams::Shift], -3.0F) << "the header's start time";
}

TEST_F(TraceProcessingStaticStepsTest, MaxPhaseOptionsSetTheirSlotsCaptionsAndTheNominalFrequency) {
  window_.StepButton("correct max. phase")->click();
  // The two slots change meaning with the polarity: start and end of the window become threshold
  // and nominal frequency. The click therefore replaces 20 by 200 but leaves 10, and going back
  // does not bring 20 back.
  Step().FloatParams[MaxPhaseParams::WindowStart] = 10;
  Step().FloatParams[MaxPhaseParams::WindowEnd] = 20;
  // "first onset" proposes the header's nominal frequency; back to "pos." keeps the values.
  window_.PolarityRadioGroup->Button(2)->click();
  // Item and slot value differ: item 2 is stored as 0 and item 1 as -1, and the replay further
  // down has to turn 0 back into item 2.
  EXPECT_EQ(Step().IntParams[MaxPhaseParams::Polarity], 0);
  EXPECT_EQ(Step().FloatParams[MaxPhaseParams::WindowEnd], 200.0F);
  EXPECT_EQ(Step().FloatParams[MaxPhaseParams::WindowStart], 10.0F);
  EXPECT_EQ(Caption(1), QStringLiteral("threshold"));
  EXPECT_EQ(Caption(2), QStringLiteral("nom.frequency [MHZ]"));
  window_.PolarityRadioGroup->Button(1)->click();
  EXPECT_EQ(Step().IntParams[MaxPhaseParams::Polarity], -1);
  EXPECT_EQ(Step().FloatParams[MaxPhaseParams::WindowEnd], 200.0F);
  EXPECT_EQ(Caption(1), QStringLiteral("start window [ns]"));

  // "manual" uses the target time.
  window_.TimeCorrectRadioGroup->Button(2)->click();
  EXPECT_EQ(Step().IntParams[MaxPhaseParams::CorrectTime], 2);
  EXPECT_TRUE(window_.FilterEdits[3]->isEnabled());
  EXPECT_EQ(Caption(3), QStringLiteral("target time [ns]"));
  // "use mean": "lineparts" disables parameter 4 and keeps "average(traces)"; "yes" disables it
  // and leaves the caption it had.
  window_.FilterLabels[4]->setText(QStringLiteral("earlier"));
  window_.MeanCorrectRadioGroup->Button(2)->click();
  EXPECT_EQ(Step().IntParams[MaxPhaseParams::UseMean], 2);
  EXPECT_FALSE(window_.FilterEdits[4]->isEnabled());
  EXPECT_EQ(Caption(4), QStringLiteral("average(traces)"));
  window_.FilterLabels[4]->setText(QStringLiteral("earlier"));
  window_.MeanCorrectRadioGroup->Button(1)->click();
  EXPECT_EQ(Step().IntParams[MaxPhaseParams::UseMean], 1);
  EXPECT_FALSE(window_.FilterEdits[4]->isEnabled());
  EXPECT_EQ(Caption(4), QStringLiteral("earlier"));
  window_.ZeroCrossingCheckBox->click();
  EXPECT_EQ(Step().IntParams[MaxPhaseParams::ZeroCrossing], 1);
  EXPECT_EQ(Step().FloatParams[MaxPhaseParams::WindowStart], 10.0F) << "the options keep the parameters";

  // A replay shows the stored options.
  Step().IntParams[MaxPhaseParams::Polarity] = 0;
  Step().IntParams[MaxPhaseParams::CorrectTime] = 0;
  Step().IntParams[MaxPhaseParams::UseMean] = 0;
  Step().IntParams[MaxPhaseParams::ZeroCrossing] = 0;
  Replay(&W::CorrectMaxPhaseClick);
  EXPECT_EQ(window_.PolarityRadioGroup->ItemIndex(), 2);
  EXPECT_EQ(window_.TimeCorrectRadioGroup->ItemIndex(), 0);
  EXPECT_EQ(window_.MeanCorrectRadioGroup->ItemIndex(), 0);
  EXPECT_FALSE(window_.ZeroCrossingCheckBox->isChecked());
  EXPECT_EQ(Step().FloatParams[MaxPhaseParams::WindowEnd], 200.0F) << "a replay proposes nothing";
}

TEST_F(TraceProcessingStaticStepsTest, PickedPhaseAndSurgicalMutingChoicesSetTheirParameters) {
  struct PickedCase {
    int item;
    std::array<bool, 5> used;
    const char* hint2;
  };
  window_.StepButton("correct picked phase")->click();
  // Item 0 comes last because the step starts with it: its row 1 is the one enabled when the step
  // is chosen, and a click on it shows a change only after another item.
  for (const PickedCase c : {PickedCase{1, {false, false, true}, "enter the upper cutoff wavelength in the given distancedimension"},
                             PickedCase{2, {false, true, true}, "enter the lower cutoff wavelength in the given distancedimension"},
                             PickedCase{3, {}, ""}, PickedCase{0, {false, true}, ""}}) {
    SCOPED_TRACE(c.item);
    window_.CorrectPickPhaseRadioGroup->Button(c.item)->click();
    EXPECT_EQ(Step().IntParams[PickedPhaseParams::Mode], c.item);
    EXPECT_EQ(EnabledEdits(), c.used);
    // The hint has to go as well when row 2 is not in use, or it would describe a parameter of the
    // item chosen before.
    EXPECT_EQ(Hint(2), QString::fromLatin1(c.hint2));
  }

  // The flag fourth tells whether row 4 is enabled. Modes 1 and 2 have it disabled and get 120
  // proposed in slot 2; modes 0, 3 and 4 use it and get 0. The caption follows another split: 0
  // and 4 read slot 2 as a time shift, 1, 2 and 3 as a muting window.
  struct SurgicalCase {
    int item;
    bool fourth;
    float window;  // proposed on the user's click
    const char* caption2;
  };
  const SurgicalCase surgical[] = {{1, false, 120, "muting window [ns]"},
                                   {0, true, 0, "time shift [ns]"},
                                   {3, true, 0, "muting window [ns]"},
                                   {2, false, 120, "muting window [ns]"},
                                   {4, true, 0, "time shift [ns]"}};
  for (const SurgicalCase& c : surgical) {
    SCOPED_TRACE(c.item);
    window_.SurgicalMuteChoice->SetItemIndex(c.item);
    window_.StepButton("surgical muting")->click();
    EXPECT_EQ(Step().IntParams[MutingParams::Mode], c.item);
    EXPECT_EQ(Step().FloatParams[2], c.window);
    EXPECT_EQ(window_.FilterEdits[4]->isEnabled(), c.fourth);
    EXPECT_EQ(Caption(2), QString::fromLatin1(c.caption2));
    EXPECT_EQ(Caption(4), QStringLiteral("2.velocity [m/ns]"));
    EXPECT_FALSE(window_.DistanceRangeGroupBox->isHidden());
    EXPECT_TRUE(window_.EditTraceGroupBox->isHidden());
    EXPECT_TRUE(window_.TraceGroupBox->isHidden());
  }
  // A click in the group refreshes without a reset.
  Step().FloatParams = {0, 1, 2, 3, 4};
  // Mode 1 would be given 120 in slot 2 if the step were chosen anew; here the planted 2 has to
  // survive while row 4 goes off.
  window_.SurgicalMuteChoice->Button(1)->click();
  EXPECT_EQ(Step().IntParams[MutingParams::Mode], 1);
  EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(window_.FilterEdits[4]->isEnabled());
  // The replay restores the stored trace range.
  Step().IntParams[TraceRangeParams::First] = 5;
  Step().IntParams[TraceRangeParams::Last] = 50;
  // The box has the opposite sense of the slot: Limited 1 shows as "complete" unchecked.
  Step().IntParams[TraceRangeParams::Limited] = 1;
  Replay(&W::SurgicalMutingClick);
  EXPECT_EQ(window_.DistanceRangeFirstTrace->value(), 5);
  EXPECT_EQ(window_.DistanceRangeLastTrace->value(), 50);
  EXPECT_FALSE(window_.DistanceRangeComplete->isChecked());
}

TEST_F(TraceProcessingStaticStepsTest, TopographyStepForgetsItsFileAndTakesItsOptions) {
  TopographyFileName = "/somewhere/TOPO.TXT";
  window_.StepButton("correct 3Dtopography")->click();
  EXPECT_TRUE(TopographyFileName.empty());
  TopographyFileName = "/somewhere/TOPO.TXT";
  // The second selection finds the step already active and must still drop the name.
  window_.StepButton("correct 3Dtopography")->click();
  EXPECT_TRUE(TopographyFileName.empty()) << "chosen again after every selection";
  EXPECT_TRUE(window_.LoadEditValues->isEnabled());
  EXPECT_FALSE(window_.SaveEditValues->isEnabled());
  EXPECT_FALSE(window_.RadioGroup1->isHidden());

  // The manual reference adds parameter 3 without a reset; the trace coordinates drop 1 and 2
  // and keep the values.
  Step().FloatParams = {0, 1, 2, 3, 4};
  window_.Correct3DManualReference->click();
  EXPECT_EQ(Step().IntParams[Topography3DParams::ManualReference], 1);
  EXPECT_TRUE(window_.FilterEdits[3]->isEnabled());
  EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{0, 1, 2, 3, 4}));
  window_.RadioGroup3->Button(1)->click();
  EXPECT_EQ(Step().IntParams[Topography3DParams::Source], 1);
  EXPECT_FALSE(window_.FilterEdits[1]->isEnabled());
  EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(window_.LoadEditValues->isEnabled()) << "no file to load";
  EXPECT_FALSE(window_.Correct3DFileMakeEquidistant->isEnabled());

  // The replay sets the eight controls.
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  // Cleared first, so Source and ManualReference are 0 where the clicks above had left 1; the
  // replay has to undo those two and also enable the equidistant box again.
  step.IntParams = {};
  for (const size_t slot :
       {Topography3DParams::Coordinates, Topography3DParams::SquaredDistances, Topography3DParams::Depths,
        Topography3DParams::Project, Topography3DParams::MakeEquidistant}) {
    step.IntParams[slot] = 1;
  }
  Replay(&W::CorrectFor3DFileClick);
  EXPECT_EQ(window_.RadioGroup1->ItemIndex(), 1);
  EXPECT_EQ(window_.RadioGroup3->ItemIndex(), 0);
  EXPECT_EQ(window_.RadioGroup4->ItemIndex(), 1);
  EXPECT_EQ(window_.Correct3DFileGroupBox1->ItemIndex(), 1);
  EXPECT_TRUE(window_.Correct3DFileProjectXAxis->isChecked());
  EXPECT_TRUE(window_.Correct3DFileMakeEquidistant->isChecked());
  EXPECT_TRUE(window_.Correct3DFileMakeEquidistant->isEnabled());
  EXPECT_FALSE(window_.Correct3DManualReference->isChecked());
}

TEST_F(TraceProcessingStaticStepsTest, AutoCorrectTimeEstimatesFromEveryHundredthPartOfTheTraces) {
  struct Case {
    int32_t traces;
    float mean;  // every trace: 10 % at time 10, the rest at 50; every 10th: 10
  };
  // With 150 traces the step is 150 / 100 = 1 and all count: (15 * 10 + 135 * 50) / 150 = 46. With
  // 1000 it is 10, so only traces with the peak at sample 11 are met and the mean is 10.
  for (const Case c : {Case{150, (15 * 10.0F + 135 * 50.0F) / 150}, Case{1000, 10.0F}}) {
    SCOPED_TRACE(c.traces);
    // Sample 11 lies at time 10 and sample 51 at time 50 only if the trace starts at 0; SetUp had
    // left -3.
    shell::FileHeader.StartTime = 0;
    // The largest positive sample at sample 11 on every 10th trace, at 51 on the others: the
    // mean phase time tells which traces were looked at.
    const std::string name = WriteProfile("ROHDATA/PHASE.00T", {.traces = c.traces, .samples = 80},
                                          [](int32_t t, shell::TTraceRecord&, shell::SampleArray& samples) {
                                            samples[t % 10 == 0 ? 11 : 51] = 100;
                                          });
    shell::FileHeader.DataFileNames[1] = name;
    shell::ReadListedFileHeader(1);
    window_.TimeCorrectRadioGroup->SetItemIndex(1);
    window_.StepButton("correct max. phase")->click();
    // Typing the end of the window starts the estimate. 79 is the time of the last of the 80
    // samples, so both 10 and 50 lie inside.
    TypeParameter(2, "79");
    EXPECT_NEAR(Step().FloatParams[MaxPhaseParams::TargetTime], c.mean, 1e-3);
    EXPECT_EQ(Caption(3), QStringLiteral("mean time [ns]"));
    EXPECT_FALSE(window_.FilterEdits[3]->text().isEmpty());
  }
}

TEST_F(TraceProcessingStaticStepsTest, ApplyOnWholeLineRepeatsTheMutingPointsOrRefillsTheGrid) {
  window_.StepButton("muting")->click();
  EXPECT_EQ(window_.ApplyOnAllShots->text(), QStringLiteral("apply on whole line"));
  EXPECT_FALSE(window_.ApplyOnAllShots->isHidden());
  // The points at traces 1 and 41 (distances 0 and 40, traces 1 apart) repeat every 41 traces.
  const auto enter = [](std::initializer_list<std::pair<int32_t, float>> points) {
    // Old points go first. The increment before use gives entries from 1, and the distance is the
    // trace number less 1, as the traces lie 1 apart from 0.
    shell::ResetEditValues();
    for (const auto& [trace, time] : points) {
      const int32_t i = ++shell::EditValues.Count;
      shell::EditValues.TraceNumbers[i] = trace;
      shell::EditValues.Values2[i] = static_cast<float>(trace - 1);
      shell::EditValues.Values[i] = time;
    }
  };
  enter({{1, 10}, {41, 30}});
  window_.ApplyOnAllShots->click();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  // Entry 3 is read below, so the test stops here if nothing was repeated. It is the first point
  // moved on by 41 traces: 1 + 41 = 42, at distance 41.
  ASSERT_GE(shell::EditValues.Count, 3);
  EXPECT_EQ(shell::EditValues.TraceNumbers[3], 42);
  EXPECT_EQ(shell::EditValues.Values2[3], 41.0F) << "the distance of the repeated point";
  EXPECT_EQ(window_.StringGrid1->item(3, 1)->text(), QStringLiteral("41"));

  // The refusals leave the points as they were, and the grid shows them.
  struct Refusal {
    std::initializer_list<std::pair<int32_t, float>> points;
    const char* message;
  };
  for (const Refusal& r : {Refusal{{{5, 10}, {41, 30}}, "first muting point must be set for trace number 1"},
                           Refusal{{{1, 10}}, "at least 2 muting points must be entered"}}) {
    SCOPED_TRACE(r.message);
    // Drops the message of the pass before, so that the text compared comes from this click.
    prompter_.Clear();
    enter(r.points);
    // Leaves no item in the cells, so text found afterwards was written during the refused click.
    // For an empty cell item returns null, hence the check before the text is read.
    window_.StringGrid1->clearContents();
    const int32_t count = shell::EditValues.Count;
    window_.ApplyOnAllShots->click();
    EXPECT_EQ(prompter_.LastMessageText(), r.message);
    EXPECT_EQ(shell::EditValues.Count, count);
    ASSERT_NE(window_.StringGrid1->item(1, 1), nullptr);
    EXPECT_EQ(window_.StringGrid1->item(1, 2)->text(), QStringLiteral("10"));
  }
}

}  // namespace
}  // namespace processing
