// The time-shift and muting steps of the trace-processing window: "static correction", "move
// starttime", "dynamic correction", "correct for 2 layers", "time cut", "muting" and
// "surgical muting", and the button that fills the edit list of the curve steps.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/TraceProcessingCorrectionStepSupport.h"
#include "processing/forms/YGainManual.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/EditPointTable.h"
#include "signal/ProcessingState.h"

namespace processing {

namespace {

// The reference leads to the shared current step, the one StartClick later runs, so each write
// through it takes effect at once.
shell::ProcessingStep& CorrectionStep() { return shell::StepGlobals.CurrentStep; }

// A replay restores the use flags; a user's click resets the parameters.
void SetUpCorrectionParameters(TTraceInterpolationProcessing& w, QObject* Sender, bool use1, bool use2, bool use3, bool use4) {
  // Both branches take the same four use flags, one per parameter row, so a step opens the same
  // edits on a replay as on a click.
  if (correctionsteps::IsReplay(Sender)) {
    w.RestoreParameterEdits(Sender, use1, use2, use3, use4);
  } else {
    // The last argument marks a fresh choice. Handlers with defaults of their own write them after
    // this call, so that the reset comes first and their values stay.
    w.EnableParameterEdits(use1, use2, use3, use4, true);
  }
}

}  // namespace

// Common tail of the step handlers in this file. Call it last, when the step's parameters and row
// captions are set, because the panel, the dialog choices and the reference trace are all brought
// up to date from them here.
void TTraceInterpolationProcessing::FinishCorrectionStep(QObject* Sender, bool gridVisible, bool resetGrid) {
  FinishParameterPanel();
  // Static correction keeps the third flag on even without a visible grid: with the automatic file
  // name, gridVisible is false but the third argument is still true.
  SetEditTools(false, gridVisible, gridVisible || IsChecked("static correction"));
  // Separate from gridVisible because a step can need an emptied grid that it does not show:
  // surgical muting passes false for visible and true for reset.
  if (resetGrid) ResetEditGrid(true);
  ShowStepPanel(Sender);
  if (YGainManual != nullptr) YGainManual->hide();
  SyncDialogChoices();
  // Runs after the parameters and dialog choices are in place, since it works on the current step.
  // Its outcome goes into the flag that RunStepAndShowOutput clears before each run.
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

// On a replay the stored step sets the controls; on a click the controls set the step, through
// TakeCorrectionOptions. The two directions must stay exact inverses, or a replayed step would
// change its meaning.
void TTraceInterpolationProcessing::StaticCorrectionClick(QObject* Sender) {
  correctionsteps::ChooseStep(*this, "static correction");
  shell::ProcessingStep& step = CorrectionStep();
  using P = StaticCorrectionParams;
  if (correctionsteps::IsReplay(Sender)) {
    // Mode 1 checks MovetoNegativeShift and 2 checks MoveToPositive. Any other value, 0 included,
    // falls to MoveToNegative.
    const int32_t mode = step.IntParams[P::Mode];
    (mode == 1 ? MovetoNegativeShift : mode == 2 ? MoveToPositive : MoveToNegative)->setChecked(true);
    StaticCorrectionUseAutomaticName->setChecked(step.IntParams[P::FromFile] == 1);
    // The flag is stored inverted: KeepDelays 1 means the box is off, so a step with 0 in this
    // slot shows it checked.
    StaticCorrectionUpdateTraceDelay->setChecked(step.IntParams[P::KeepDelays] != 1);
  }
  SetUpCorrectionParameters(*this, Sender, false, false, false, false);
  // Follows the parameter set-up, so that the step ends up with what the controls show.
  if (!correctionsteps::IsReplay(Sender)) TakeCorrectionOptions();
  // With the automatic file name the values come from the profile's correction file.
  FinishCorrectionStep(Sender, !StaticCorrectionUseAutomaticName->isChecked(), true);
}

// Runs the whole step handler again, because the box decides whether the edit grid is shown. The
// options are taken anew and the grid is reset on the way.
void TTraceInterpolationProcessing::StaticCorrectionUseAutomaticNameClick() {
  StaticCorrectionClick(StaticCorrectionUseAutomaticName);
}

void TTraceInterpolationProcessing::MoveStartTimeClick(QObject* Sender) {
  correctionsteps::ChooseStep(*this, "move starttime");
  shell::ProcessingStep& step = CorrectionStep();
  using P = MoveStartTimeParams;
  // A change of the manual/automatic choice counts as a refresh, just like a replay: the mode is
  // then read from the step and not from the control.
  const bool refresh = correctionsteps::IsReplay(Sender) || Sender == MoveStartTimeGroupBox;
  if (refresh) {
    const bool manual = step.IntParams[P::ManualInput] == 1;
    RestoreParameterEdits(Sender, manual, false, false, false);
    // Without manual input the shift is the start time of the loaded profile, whatever value the
    // step held before.
    if (!manual) step.FloatParams[P::Shift] = static_cast<float>(shell::FileHeader.StartTime);
    // MoveStartTimeGroupBoxClick calls this method, so a set that signalled could lead back in
    // here.
    correctionsteps::SetItemQuietly(MoveStartTimeChoice, step.IntParams[P::ManualInput]);
  } else {
    // The one parameter row is open only for item 1, manual input. The start time is stored in
    // both modes and so serves as the first value of a manual entry.
    EnableParameterEdits(MoveStartTimeChoice->ItemIndex() == 1, false, false, false, true);
    step.IntParams[P::ManualInput] = MoveStartTimeChoice->ItemIndex();
    step.FloatParams[P::Shift] = static_cast<float>(shell::FileHeader.StartTime);
  }
  correctionsteps::SetParameterRow(*this, 1, "move time [" + correctionsteps::TimeUnit() + "]",
                  "enter the time for each trace to be shifted in " + correctionsteps::TimeUnit());
  FinishCorrectionStep(Sender, false, false);
}

// The choice has to be stored first: the refresh branch of MoveStartTimeClick takes the mode from
// the step and would otherwise put the old item back.
void TTraceInterpolationProcessing::MoveStartTimeGroupBoxClick() {
  CorrectionStep().IntParams[MoveStartTimeParams::ManualInput] = MoveStartTimeChoice->ItemIndex();
  MoveStartTimeClick(MoveStartTimeGroupBox);
}

void TTraceInterpolationProcessing::DynamicCorrectionClick(QObject* Sender) {
  correctionsteps::ChooseStep(*this, "dynamic correction");
  SetUpCorrectionParameters(*this, Sender, true, true, false, false);
  if (!correctionsteps::IsReplay(Sender)) {
    // A new choice starts from the source/receiver distance in the file header and from velocity
    // 0, which the user has to fill in. On a replay the stored pair stays.
    CorrectionStep().FloatParams[DynamicCorrectionParams::Offset] = shell::FileHeader.SRDistance;
    CorrectionStep().FloatParams[DynamicCorrectionParams::Velocity] = 0;
  }
  correctionsteps::SetParameterRow(*this, 1, "S/R-distance [" + correctionsteps::ShortDistanceUnit() + "]",
                  "enter the distance between source and receiver");
  correctionsteps::SetParameterRow(*this, 2, "v[" + correctionsteps::VelocityUnit() + "]:",
                  "enter the velocity for the dynamic correction in " + correctionsteps::VelocityUnit());
  FinishCorrectionStep(Sender, false, false);
}

// Needs both the three parameters and the grid: the edit values give the boundary between the
// layers, so the grid is shown and starts empty. No defaults are written here.
void TTraceInterpolationProcessing::Correct2LayersClick(QObject* Sender) {
  correctionsteps::ChooseStep(*this, "correct for 2 layers");
  SetUpCorrectionParameters(*this, Sender, true, true, true, false);
  correctionsteps::SetParameterRow(*this, 1, "min.time [" + correctionsteps::TimeUnit() + "]",
                  "enter the min. time for the correction - time should be smaller than the min.time of the edit "
                  "values");
  correctionsteps::SetParameterRow(*this, 2, "1.velocity [" + correctionsteps::VelocityUnit() + "]",
                  "enter the velocity for the 1.layer (above the edit values) in " + correctionsteps::VelocityUnit());
  correctionsteps::SetParameterRow(*this, 3, "2.velocity [" + correctionsteps::VelocityUnit() + "]",
                  "enter the velocity for the 2.layer (below the edit values) in " + correctionsteps::VelocityUnit());
  FinishCorrectionStep(Sender, true, true);
}

void TTraceInterpolationProcessing::TimeCutClick(QObject* Sender) {
  correctionsteps::ChooseStep(*this, "time cut");
  SetUpCorrectionParameters(*this, Sender, true, true, false, false);
  if (!correctionsteps::IsReplay(Sender)) {
    // The present time range is the starting value, so that nothing is cut or extended until the
    // user changes it. With a range of 100, entering 80 cuts each trace and 150 extends it, filled
    // by mode 0 or 1.
    CorrectionStep().FloatParams[TimeCutParams::TimeRange] = shell::FileHeader.TimeRange;
    CorrectionStep().FloatParams[TimeCutParams::FillMode] = 0;
  }
  correctionsteps::SetParameterRow(*this, 1, "max. range [" + correctionsteps::TimeUnit() + "]",
                  "enter the max. time (y) range each trace will be cut to or extended");
  correctionsteps::SetParameterRow(*this, 2, "fill for ext.times (0,1)",
                  "enter the fill mode - 0: fill with zero values - 1: fill with last original values");
  FinishCorrectionStep(Sender, false, false);
}

// The step has two parameters and a curve of edit points. The above/below choice goes from step to
// buttons on a replay and the other way on a click.
void TTraceInterpolationProcessing::mutingClick(QObject* Sender) {
  correctionsteps::ChooseStep(*this, "muting");
  shell::ProcessingStep& step = CorrectionStep();
  if (correctionsteps::IsReplay(Sender)) {
    (step.IntParams[MutingParams::Mode] == 1 ? MuteBelow : MuteAbove)->setChecked(true);
  }
  SetUpCorrectionParameters(*this, Sender, true, true, false, false);
  if (!correctionsteps::IsReplay(Sender)) {
    // By default there is no taper and the muting window spans the profile's whole time range.
    step.FloatParams[MutingParams::TaperWindow] = 0;
    step.FloatParams[MutingParams::MutingWindow] = shell::FileHeader.TimeRange;
  }
  if (!correctionsteps::IsReplay(Sender)) TakeCorrectionOptions();
  correctionsteps::SetParameterRow(*this, 1, "taper window [" + correctionsteps::TimeUnit() + "]", "enter the timewindow for a smooth muting");
  correctionsteps::SetParameterRow(*this, 2, "muting window [" + correctionsteps::TimeUnit() + "]", "enter the timewindow for applying the muting");
  FinishCorrectionStep(Sender, true, true);
}

// One handler serves all items of SurgicalMuteChoice. The item decides how many parameters are
// open, where the second one starts and what its caption says.
void TTraceInterpolationProcessing::SurgicalMutingClick(QObject* Sender) {
  correctionsteps::ChooseStep(*this, "surgical muting");
  shell::ProcessingStep& step = CorrectionStep();
  using P = MutingParams;
  // Switching the item is a refresh, not a new choice, so the defaults below are not written over
  // the values already entered.
  const bool refresh = correctionsteps::IsReplay(Sender) || Sender == SurgicalMuteChoice;
  // Inside, Around and Outside mute have a second velocity.
  const auto fourParameters = [](int32_t item) { return item == 0 || item == 3 || item == 4; };
  if (refresh) {
    // The stored range goes back into the box of this step's panel.
    DistanceRangeGroupBox->show();
    // The fourth flag comes from the stored mode, not from the control, which is only brought into
    // line on the next line.
    RestoreParameterEdits(Sender, true, true, true, fourParameters(step.IntParams[P::Mode]));
    correctionsteps::SetItemQuietly(SurgicalMuteChoice, step.IntParams[P::Mode]);
  } else {
    const int32_t item = SurgicalMuteChoice->ItemIndex();
    EnableParameterEdits(true, true, true, fourParameters(item), true);
    step.IntParams[P::Mode] = item;
    step.FloatParams[P::TaperWindow] = 0;
    // The second parameter starts at 0 for items 0, 3 and 4, and at the full time range for the
    // others. Item 3, for example, opens four rows with window 0, while item 1 opens three with
    // the whole range.
    step.FloatParams[P::MutingWindow] = fourParameters(item) ? 0.0F : shell::FileHeader.TimeRange;
  }
  // Read back from the step, which holds the valid item after either branch.
  const int32_t item = step.IntParams[P::Mode];
  correctionsteps::SetParameterRow(*this, 1, "taper window [" + correctionsteps::TimeUnit() + "]", "enter the timewindow for a smooth muting");
  // The same slot, MutingWindow, is a time shift for items 0 and 4 and a window for the others, so
  // the caption must follow the item.
  if (item == 0 || item == 4) {
    correctionsteps::SetParameterRow(*this, 2, "time shift [" + correctionsteps::TimeUnit() + "]",
                    "enter a time shift for the lower velocity muting curve");
  } else if (item == 3) {
    correctionsteps::SetParameterRow(*this, 2, "muting window [" + correctionsteps::TimeUnit() + "]",
                    "enter the timewindow for applying the muting around the trajectories");
  } else {
    correctionsteps::SetParameterRow(*this, 2, "muting window [" + correctionsteps::TimeUnit() + "]", "enter the timewindow for applying the muting");
  }
  correctionsteps::SetParameterRow(*this, 3, "1.velocity [" + correctionsteps::VelocityUnit() + "]",
                  "enter the 1. velocity for the muting in " + correctionsteps::VelocityUnit());
  correctionsteps::SetParameterRow(*this, 4, "2.velocity [" + correctionsteps::VelocityUnit() + "]",
                  "enter the 2. velocity for the muting in " + correctionsteps::VelocityUnit());
  FinishCorrectionStep(Sender, false, true);
}

// Stores the item before the refresh, which reads it from the step.
void TTraceInterpolationProcessing::SurgicalMuteGroupBoxClick() {
  CorrectionStep().IntParams[MutingParams::Mode] = SurgicalMuteChoice->ItemIndex();
  SurgicalMutingClick(SurgicalMuteChoice);
}

// Call it only while static correction or muting is checked, as StartClick does. The else branch
// does not test the step, and surgical muting keeps its own item numbers in the same Mode slot.
void TTraceInterpolationProcessing::TakeCorrectionOptions() {
  shell::ProcessingStep& step = CorrectionStep();
  if (IsChecked("static correction")) {
    using P = StaticCorrectionParams;
    // The numbers must match those that StaticCorrectionClick turns back into buttons.
    step.IntParams[P::Mode] = MovetoNegativeShift->isChecked() ? 1 : MoveToPositive->isChecked() ? 2 : 0;
    step.IntParams[P::FromFile] = StaticCorrectionUseAutomaticName->isChecked() ? 1 : 0;
    step.IntParams[P::KeepDelays] = StaticCorrectionUpdateTraceDelay->isChecked() ? 0 : 1;
  } else {
    step.IntParams[MutingParams::Mode] = MuteBelow->isChecked() ? 1 : 0;
  }
}

// Fills the shared edit table, either from the trace headers or by repeating the entered points,
// and then passes it through the grid.
void TTraceInterpolationProcessing::ApplyOnAllShotsClick() {
  shell::EditPointTable& table = shell::EditValues;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // The button says "load trace delays" for both steps that shift by a curve.
  if (IsChecked("static correction") || IsChecked("correct for 2 layers")) {
    shell::CollectTimeDelayPoints(h.DataFileNames[1]);
  } else {
    shell::RepeatMutingPoints();
    if (IsChecked("muting")) {
      // The table counts from 1, so Count itself is a valid index.
      for (int32_t i = 1; i <= table.Count; ++i) {
        // Trace 1 lies at the profile start. With start 10 and increment 0.5, trace 21 lies at 10
        // + 20 * 0.5 = 20.
        const double distance = h.ProfileStart + (table.TraceNumbers[i] - 1) * double{h.TraceIncrement};
        table.Values2[i] = static_cast<float>(distance);
        // Guards the division. With increment 0 the trace numbers stay as they are; otherwise
        // rounding brings 20 back to trace 21 in the example above.
        if (h.TraceIncrement != 0) {
          table.TraceNumbers[i] = static_cast<int32_t>(std::nearbyint((distance - h.ProfileStart) / h.TraceIncrement)) + 1;
        }
      }
    }
  }
  // The order matters: the table must reach the grid before the grid is read back, or the old grid
  // contents would replace the new points.
  SetEditToStringGrid();
  ReadEditGrid(ApplyOnAllShots);
}

}  // namespace processing
