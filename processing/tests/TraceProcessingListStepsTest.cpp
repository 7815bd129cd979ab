// The trace-list, 3D-file and VSP steps of the trace-processing window driven offscreen: every
// handler as the user's click and as a replay, the ensemble choice, the fixed ends of a split,
// the exchange that always resets, the corridor width, the merge choice and the velocity file of
// the corridor stack at Start.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <fstream>

#include "platform/FileSystem.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceLoopSteps.h"
#include "processing/control/TraceStepRunner.h"
#include "processing/tests/TraceWindowFixture.h"
#include "shell/scans/EditPointTable.h"
#include "signal/ProcessingState.h"

namespace processing {
namespace {

using testsupport::TraceWindowTest;
using W = TTraceInterpolationProcessing;
using ListModeFlag = bool ProcessingWindowGroupFlags::*;

// A name passes when either lookup has it, so the table test below fails for a button whose step
// name neither the trace routines nor the loop steps list.
bool TraceRunnerKnows(const char* name) { return IsTraceRoutineStep(name) || FindLoopStep(name) != nullptr; }

// Base of the tests below. Each test opens the window in the mode whose flag makes its step
// available, plants values in the shared shell globals, triggers a handler by a click or through
// Replay, and then compares the globals with the controls. The globals are what handlers and tests
// have in common, so the planting has to come after Open and before the trigger.
class TraceProcessingListStepsTest : public TraceWindowTest {
 protected:
  // Opens the window in the mode of `flag` over a profile of 120 samples of 0.5 ns from 2 to
  // 61.5 m (the header read of the activation comes first).
  void Open(ListModeFlag flag) {
    OpenInMode(flag);
    // A reference, so the writes go to the global header that the handlers read. The two dimension
    // strings reappear in the captions, for example "shift range [METER]" and "velocity m/ns".
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.DistanceDimension = "METER";
    h.VelocityDimension = "m/ns";
    h.TimeIncrement = 0.5F;
    // The profile length is 61.5 - 2 = 59.5 m, the same number as the default corridor width in
    // ns. The single-sample test further down brings the corridor to 0 and so tells the time value
    // from the distance value.
    h.ProfileStart = 2;
    h.ProfileEnd = 61.5;
  }
  // Fills the shared point list with `count` points at traces 10, 20, 30 and so on. With a known
  // count in the list, a test can tell a step that clears it from one that leaves it alone.
  static void FillEditValues(int count) {
    // The list is emptied first so that its count afterwards is `count` alone, whatever an earlier
    // step left there.
    shell::ResetEditValues();
    shell::EditPointAppender appender;
    for (int i = 1; i <= count; ++i) shell::EditValues.TraceNumbers[appender.Append()] = 10 * i;
  }
};

// One row of the table test. In the arrays of five the index is the number of the edit, and the
// caption and text checks start at 1, so entry 0 only fills the place of the unused slot.
struct ListStepCase {
  // Serves as the key of the button, the name stored in the step and the name looked up in the
  // step tables, so all three have to agree to the letter.
  const char* step;
  ListModeFlag mode;
  void (W::*handler)(QObject*);
  // Compared twice: with the edits that are enabled in the window and with the flags stored in the
  // step.
  std::array<bool, 5> used;
  // Looked at only where `used` is true; the empty strings of the other entries are not compared.
  std::array<const char*, 5> captions;
  const char* hint1;
  // All five slots are compared exactly, unused ones included, so a row has to give 0 where the
  // click is expected to clear a slot.
  std::array<float, 5> defaults;
  bool gridShown;
  // True when the click empties the point list; otherwise the three planted points have to survive
  // it.
  bool listCleared;
};

// Runs each row twice in the same window: first as a click, which has to replace planted values by
// the defaults, then as a replay, which has to keep planted values. The different outcome on the
// same handler is what separates the user's choice from the showing of a stored step.
TEST_F(TraceProcessingListStepsTest, EachStepAsClickAndReplaySetsItsParametersCaptionsAndGrid) {
  constexpr ListModeFlag kInterpolation = &ProcessingWindowGroupFlags::TraceGroupInterpolation;
  constexpr ListModeFlag kEdit = &ProcessingWindowGroupFlags::TraceGroupEdit;
  constexpr ListModeFlag kStatic = &ProcessingWindowGroupFlags::TraceGroupStatic;
  const ListStepCase cases[] = {
      {"create 3D-ensembles", kInterpolation, &W::Create_3D_EnsemblesClick, {false, true, false, false, false},
       {"", "nr. of traces", "", "", ""},
       "enter the number of traces of the individual ensembles the file shall be subdivided into", {}, false, true},
      {"Shift-3DFile", kInterpolation, &W::Shift3DFileClick, {false, true, true, false, false},
       {"", "Shift mode (0,1,2)", "shift range [METER]", "", ""},
       "enter the shift mode - 0: shift every ensemble - 1: shift every 2. ensemble starting at 2 - 2: shift every "
       "2. ensemble starting at 1",
       {0, 1, 0, 0, 0}, false, false},
      {"split file", kInterpolation, &W::FileSplitClick, {false, false, false, false, false}, {}, "", {}, true, true},
      {"Yo-Yo section", kInterpolation, &W::YoYoSectionClick, {false, true, true, true, true},
       {"", "midpoint [METER]", "binsize [METER]", "trace number", "velocity m/ns"},
       "enter the midpoint for creating the yo-yo section", {}, false, false},
      {"fix profile length", kInterpolation, &W::FixProfileLengthClick, {false, true, false, false, false},
       {"", "profile length [METER]", "", "", ""},
       "enter the new length of the profile (the old traceincrement will be kept)", {0, 59.5F, 0, 0, 0}, false,
       false},
      {"XY-Exchange", kInterpolation, &W::XYExchangeClick, {}, {}, "", {}, false, false},
      {"VSP corridor stack", kInterpolation, &W::CorridorStackClick, {false, true, true, false, false},
       {"", "corridor width [ns]", "taper window [ns]", "", ""}, "enter the timewindow for applying the stacking",
       {0, 59.5F, 0, 0, 0}, false, false},
      {"remove zero traces", kEdit, &W::RemoveZeroTracesClick, {}, {}, "", {}, false, true},
      {"swap 2 timeblocks", kEdit, &W::SwapTracesClick, {}, {}, "", {}, true, true},
      {"remove idle traces", kEdit, &W::RemoveIdleTracesClick, {false, true, false, false, false},
       {"", "max. trace diff.[%]", "", "", ""},
       "enter max. trace difference in percentage from the mean trace difference", {0, 20, 0, 0, 0}, false, true},
      {"merge in timedir.", kEdit, &W::MergeFilesInTimeDirectionClick, {}, {}, "", {}, false, true},
      {"suppress multiples", kStatic, &W::SuppressMultiplesClick, {false, true, true, true, true},
       {"", "time range [ns]", "time lag [ns]", "nr. of multiples", "nr. of traces"},
       "enter the time range for applying the multiple suppression", {0, 0, 0, 1, 0}, true, true},
  };
  for (const ListStepCase& c : cases) {
    SCOPED_TRACE(c.step);
    EXPECT_TRUE(TraceRunnerKnows(c.step));
    Open(c.mode);  // the corridor covers 119 x 0.5 ns, the profile 59.5 m
    FillEditValues(3);
    // The nines and the set limit flag stand for leftovers of an earlier step. A click has to
    // remove them in every slot: for "fix profile length" {0, 9, 9, 9, 9} becomes {0, 59.5, 0, 0,
    // 0}.
    shell::StepGlobals.CurrentStep.FloatParams = {0, 9, 9, 9, 9};
    shell::StepGlobals.CurrentStep.IntParams[TraceRangeParams::Limited] = 1;
    window_.StepButton(c.step)->click();
    EXPECT_EQ(Step().StepName, c.step);
    EXPECT_EQ(window_.CheckedStepName(), c.step);
    EXPECT_EQ(EnabledEdits(), c.used);
    EXPECT_EQ(Step().ParamUsed, c.used);
    for (size_t i = 1; i <= 4; ++i) {
      if (c.used[i]) {
        EXPECT_EQ(window_.FilterLabels[i]->text().toStdString(), c.captions[i]) << i;
      } else {
        // An unused edit has to be empty as well as disabled, so that no value of the previous
        // step remains visible in it.
        EXPECT_TRUE(window_.FilterEdits[i]->text().isEmpty()) << i;
      }
    }
    if (c.used[1]) {
      // The same hint hangs on the edit and on its label, so the user finds it over either.
      EXPECT_EQ(window_.FilterEdits[1]->toolTip().toStdString(), c.hint1);
      EXPECT_EQ(window_.FilterLabels[1]->toolTip().toStdString(), c.hint1);
    }
    EXPECT_EQ(Step().FloatParams, c.defaults);
    EXPECT_EQ(Step().IntParams[TraceRangeParams::Limited], 0);
    EXPECT_EQ(!window_.StringGrid1->isHidden(), c.gridShown);
    // Three points were planted before the click, so the count is 0 or 3 and nothing in between.
    EXPECT_EQ(shell::EditValues.Count, c.listCleared ? 0 : 3);
    platform::testsupport::ExpectFitsWithWholeCaptions(window_);

    // A replay shows the stored values; only the exchange clears them.
    shell::StepGlobals.CurrentStep.FloatParams = {0, 5, 6, 7, 8};
    Replay(c.handler);
    const bool exchange = std::string(c.step) == "XY-Exchange";
    // The planted 5 to 8 differ from all defaults in the table, so a replay that reset the step
    // would show at once. The exchange gives five zeros in this case too.
    EXPECT_EQ(Step().FloatParams, exchange ? (std::array<float, 5>{}) : (std::array<float, 5>{0, 5, 6, 7, 8}));
    EXPECT_EQ(EnabledEdits(), c.used);
    if (c.used[2]) {
      EXPECT_EQ(window_.FilterEdits[2]->text(), QStringLiteral("6"));
    }
  }
}

// Follows the choice between automatic and manual division in both directions: the user's click on
// "manual" has to run the whole step again, while a replay only brings the choice back in line
// with the stored flag.
TEST_F(TraceProcessingListStepsTest, ManualEnsemblesLeaveTheCountEmptyAndShowTheClearedGrid) {
  Open(&ProcessingWindowGroupFlags::TraceGroupInterpolation);
  window_.StepButton("create 3D-ensembles")->click();
  EXPECT_FALSE(window_.RadioGroup2->isHidden());
  // Filled after the step's own click, because that click already clears the list. Only then does
  // the count of 0 below show that the choice cleared it once more.
  FillEditValues(4);
  window_.RadioGroup2->Button(1)->click();  // "manual": the choice runs the step again
  EXPECT_EQ(Step().IntParams[CreateEnsemblesParams::Manual], 1);
  EXPECT_FALSE(window_.FilterEdits[1]->isEnabled());
  EXPECT_TRUE(window_.FilterEdits[1]->text().isEmpty());
  EXPECT_FALSE(window_.StringGrid1->isHidden());
  EXPECT_EQ(shell::EditValues.Count, 0);

  // A replay of an automatic division sets the choice back without running the step again.
  shell::StepGlobals.CurrentStep.IntParams[CreateEnsemblesParams::Manual] = 0;
  // A click on the step sets this slot to 0, as the table test shows. The 12 still standing after
  // the replay therefore proves that moving the choice back did not run the step as a click.
  shell::StepGlobals.CurrentStep.FloatParams[CreateEnsemblesParams::Traces] = 12;
  Replay(&W::Create_3D_EnsemblesClick);
  EXPECT_EQ(window_.RadioGroup2->ItemIndex(), 0);
  EXPECT_TRUE(window_.FilterEdits[1]->isEnabled());
  EXPECT_EQ(window_.FilterEdits[1]->text(), QStringLiteral("12"));
  EXPECT_TRUE(window_.StringGrid1->isHidden());
}

// The fixed ends are stored as one number that joins two boxes: 0 for neither, 1 for the last
// trace, 2 for the first trace and 3 for both. The click builds the number from the boxes, and the
// replay sets the boxes from the number.
TEST_F(TraceProcessingListStepsTest, SplitFileTakesItsMarkerDefaultsAndReplaysTheFixedEndsByTheNearestCode) {
  Open(&ProcessingWindowGroupFlags::TraceGroupInterpolation);
  // The boxes are set before the click because the click reads them into the step.
  window_.FirstTraceMarker->setChecked(true);
  window_.LastTraceMarker->setChecked(false);
  window_.CommentMarker->setChecked(true);
  window_.StepButton("split file")->click();
  EXPECT_EQ(Step().IntParams[MarkerInterpolParams::SkipTraces], 4);
  EXPECT_EQ(Step().IntParams[MarkerInterpolParams::MinExtrema], 2);
  EXPECT_EQ(Step().IntParams[MarkerInterpolParams::Contrast], 4);
  EXPECT_EQ(Step().IntParams[MarkerInterpolParams::CommentMarkers], 1);
  // The first trace alone is ticked, which gives 2; the last trace alone would give 1.
  EXPECT_EQ(Step().FloatParams[SplitFileParams::FixedEnds], 2.0F);
  EXPECT_EQ(window_.SkipTracesSpinEdit->value(), 4);
  EXPECT_TRUE(window_.ReadMarker->isEnabled());

  // The expected state of the two boxes for one stored code, with the last trace named first
  // because it has the lower code.
  struct Case {
    float code;
    bool last;
    bool first;
  };
  // 2.6 is taken as 3 (both ends); 7 is no code and leaves the boxes as they were.
  for (const Case& c : {Case{2.6F, true, true}, Case{0.2F, false, false}, Case{1, true, false}, Case{7, true, false}}) {
    SCOPED_TRACE(c.code);
    shell::StepGlobals.CurrentStep.FloatParams[SplitFileParams::FixedEnds] = c.code;
    // The box was ticked at the start and the flag is now 0, so the replay has to untick it from
    // the stored value.
    shell::StepGlobals.CurrentStep.IntParams[MarkerInterpolParams::CommentMarkers] = 0;
    Replay(&W::FileSplitClick);
    // The cases share one window and depend on their order: the 7 expects the boxes as the 1
    // before it left them, last ticked and first not.
    EXPECT_EQ(window_.LastTraceMarker->isChecked(), c.last);
    EXPECT_EQ(window_.FirstTraceMarker->isChecked(), c.first);
    EXPECT_FALSE(window_.CommentMarker->isChecked());
    // Rounding serves the boxes only. The 2.6 ticks both ends like a 3 but stays 2.6 in the step,
    // so a replay does not alter what was stored.
    EXPECT_EQ(Step().FloatParams[SplitFileParams::FixedEnds], c.code);
  }
}

// Takes the options of the corridor stack through three stages: taken over from the controls at
// the click, written one by one as the user changes them, and shown again by a replay.
TEST_F(TraceProcessingListStepsTest, CorridorStackOptionsAndItsWidthOnASingleSample) {
  using P = VSPCorridorStackParams;
  Open(&ProcessingWindowGroupFlags::TraceGroupInterpolation);
  // The width is the time between the first and the last sample, hence one interval less than
  // there are samples: 119 x 0.5 = 59.5 ns for 120 samples and 0 x 0.5 = 0 for one.
  shell::FileHeader.NumberOfSamples = 1;
  window_.CorridorStackUseSameFilenameForVelocityFile->setChecked(false);
  window_.CorridorStackDuplicatedTraces->setValue(3);
  window_.StepButton("VSP corridor stack")->click();
  EXPECT_EQ(Step().FloatParams[P::CorridorWidth], 0.0F);
  // The flag is the reverse of the box: "use the same filename" unticked is stored as 1, another
  // velocity file.
  EXPECT_EQ(Step().IntParams[P::OtherVelocityFile], 1);
  EXPECT_EQ(Step().IntParams[P::Copies], 3);
  EXPECT_FALSE(window_.CorridorStackGroupBox->isHidden());
  EXPECT_TRUE(window_.EditTraceGroupBox->isHidden());

  // Each control writes its own slot.
  window_.CorridorStackRadioGroup->Button(1)->click();
  window_.CorridorStackMuteAbove->click();
  window_.CorridorStackUpgoingFilter->click();
  window_.CorridorStackUseSameFilenameForVelocityFile->click();
  window_.CorridorStackDuplicatedTraces->setValue(5);
  // The whole array is compared so that a control writing into a foreign slot is noticed. Slots 6
  // and 7 are compared with themselves, which leaves them open. The 5 is the number of copies, and
  // the velocity slot is back at 0 because its box was ticked again.
  EXPECT_EQ(Step().IntParams, (std::array<int32_t, 9>{0, 1, 1, 5, 0, 1, Step().IntParams[6], Step().IntParams[7], 0}));

  // A replay shows the stored options.
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  // All options go to 0 while the controls still show them ticked, so each control has to be moved
  // by the replay. Copies and the velocity flag get values of their own afterwards.
  step.IntParams = {};
  step.IntParams[P::Copies] = 2;
  step.IntParams[P::OtherVelocityFile] = 1;
  Replay(&W::CorridorStackClick);
  EXPECT_EQ(window_.CorridorStackRadioGroup->ItemIndex(), 0);
  EXPECT_FALSE(window_.CorridorStackMuteAbove->isChecked());
  EXPECT_EQ(window_.CorridorStackDuplicatedTraces->value(), 2);
  EXPECT_FALSE(window_.CorridorStackUseSameFilenameForVelocityFile->isChecked());
  EXPECT_FALSE(window_.CorridorStackUpgoingFilter->isChecked());
  // Unticking the box during the replay must not write back a different flag; the stored 1 has to
  // come through.
  EXPECT_EQ(Step().IntParams[P::OtherVelocityFile], 1);
}

// The manual choice belongs to the radio group and not to the stored step: click and replay both
// copy the group's index into the step. This is the opposite of the steps above, where a replay
// moves the controls to the stored values.
TEST_F(TraceProcessingListStepsTest, MergeInTimeDirectionTakesTheManualChoiceOnEveryCall) {
  Open(&ProcessingWindowGroupFlags::TraceGroupEdit);
  window_.StepButton("merge in timedir.")->click();
  EXPECT_FALSE(window_.MergeTimeDirGroupBox->isHidden());
  EXPECT_EQ(Step().IntParams[MergeInTimeParams::Choice], 0);
  window_.MergeTimeDirGroupBox->Button(1)->click();
  EXPECT_EQ(Step().IntParams[MergeInTimeParams::Choice], 1);
  // Step and group now disagree, 0 against 1, and the click settles it in favour of the group.
  shell::StepGlobals.CurrentStep.IntParams[MergeInTimeParams::Choice] = 0;
  window_.StepButton("merge in timedir.")->click();
  EXPECT_EQ(Step().IntParams[MergeInTimeParams::Choice], 1);
  // The same disagreement again for the replay, which also overwrites the stored 0 with the
  // group's 1.
  shell::StepGlobals.CurrentStep.IntParams[MergeInTimeParams::Choice] = 0;
  Replay(&W::MergeFilesInTimeDirectionClick);
  EXPECT_EQ(Step().IntParams[MergeInTimeParams::Choice], 1);
}

// A click opens the trace range over the whole profile; a replay has to take a stored part of it
// and show it without widening it again.
TEST_F(TraceProcessingListStepsTest, SuppressMultiplesReplayKeepsItsTraceRangeAndPrimaryPhase) {
  Open(&ProcessingWindowGroupFlags::TraceGroupStatic);
  window_.StepButton("suppress multiples")->click();
  EXPECT_FALSE(window_.DistanceRangeGroupBox->isHidden());
  EXPECT_FALSE(window_.SuppressMultiplesGroupBox->isHidden());
  EXPECT_EQ(Step().IntParams[TraceRangeParams::Last], 120);
  // Ticked here so that the replay of a step with the flag at 0 has something to untick.
  window_.SuppressMultiplePrimaryPhase->click();
  EXPECT_EQ(Step().IntParams[SuppressMultiplesParams::PrimaryPhase], 1);

  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.IntParams = {};
  step.IntParams[TraceRangeParams::First] = 20;
  step.IntParams[TraceRangeParams::Last] = 40;
  // The flag goes with the range 20 to 40. Without it the two trace numbers would not count as a
  // restriction, and the "complete" box could stay ticked.
  step.IntParams[TraceRangeParams::Limited] = 1;
  Replay(&W::SuppressMultiplesClick);
  EXPECT_FALSE(window_.SuppressMultiplePrimaryPhase->isChecked());
  EXPECT_EQ(Step().IntParams[TraceRangeParams::First], 20);
  EXPECT_EQ(Step().IntParams[TraceRangeParams::Last], 40);
  EXPECT_EQ(Step().IntParams[TraceRangeParams::Limited], 1);
  EXPECT_EQ(window_.DistanceRangeFirstTrace->value(), 20);
  EXPECT_FALSE(window_.DistanceRangeComplete->isChecked());
}

// Starts the step three times in one window, with the velocity file absent, present and
// deselected. The order matters: the file written for the second start is still there at the
// third.
TEST_F(TraceProcessingListStepsTest, CorridorStackStartFindsTheVelocityFileBesideTheRawProfileOrAsks) {
  Open(&ProcessingWindowGroupFlags::TraceGroupInterpolation);
  window_.CorridorStackUseSameFilenameForVelocityFile->setChecked(true);
  window_.StepButton("VSP corridor stack")->click();
  // No LINE.VEL: the dialog asks in the raw-data folder; a cancelled choice runs nothing.
  prompter_.QueueOpenFiles({});
  window_.StartClick();
  ASSERT_EQ(prompter_.FileDialogs().size(), 1U);
  EXPECT_EQ(prompter_.FileDialogs()[0].filter, "velocity model(*.vel)|*.vel");
  EXPECT_EQ(prompter_.FileDialogs()[0].folder, PathOf("ROHDATA"));
  // The next lines show that the start was given up before any work: no velocity file taken, no
  // output name in the header and no output file written.
  EXPECT_TRUE(VelocityModelFileName.empty());
  EXPECT_TRUE(shell::FileHeader.DataFileNames[2].empty());
  EXPECT_FALSE(platform::FileExists(PathOf("PROCDATA/LINE.00T")));
  // A start that is given up must leave the window usable, so that the user can try again.
  EXPECT_TRUE(window_.isEnabled());

  // With LINE.VEL beside the raw profile no dialog is shown.
  std::ofstream(PathOf("ROHDATA/LINE.VEL")) << "1\n0 0.1\n";
  // Forgets the dialog of the first start, so that the check below sees only what this start asks
  // for.
  prompter_.Clear();
  window_.StartClick();
  EXPECT_TRUE(prompter_.FileDialogs().empty());
  EXPECT_EQ(VelocityModelFileName, PathOf("ROHDATA") + "/LINE.VEL");

  // "use same velocityfilename " unticked always asks.
  window_.CorridorStackUseSameFilenameForVelocityFile->click();
  prompter_.Clear();
  prompter_.QueueOpenFiles({PathOf("ROHDATA/OTHER.VEL")});
  window_.StartClick();
  EXPECT_EQ(prompter_.FileDialogs().size(), 1U);
  EXPECT_EQ(VelocityModelFileName, PathOf("ROHDATA/OTHER.VEL"));
}

}  // namespace
}  // namespace processing
