// The gain steps of the trace-processing window beside "AGC-Gain": "energy decay", "gain
// function", "scaled windowgain(x)", the two manual gains and "remove header gain".
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/PlotOptions.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/DataAnalysisWindowAccess.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "processing/forms/YGainManual.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/EditPointTable.h"
#include "signal/EnergyDecayCurve.h"
#include "signal/Gains.h"
#include "signal/ProcessingState.h"
#include "signal/TraceScans.h"

namespace processing {

namespace {

// Returns a reference, so that assignments through it change the current step itself and not a
// copy.
shell::ProcessingStep& CurrentGainStep() { return shell::StepGlobals.CurrentStep; }

std::string GainTimeUnit() { return shell::FileHeader.TimeDimension.Str(); }

// The gain-curve preview and its caption "reference trace".
void ShowGainCurvePreview(TTraceInterpolationProcessing& w, bool curve, bool caption) {
  // Curve and caption have separate switches because "gain function" shows the curve without the
  // caption "reference trace".
  w.Images[9]->setVisible(curve);
  w.FilterTraceLabel->setVisible(caption);
}

// "manual gain (x)" places its factors by trace number: header distances are switched off
// first, in the plot options too, and the 2D window shows the data again.
void SwitchOffHeaderDistances(QObject* sender) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // With the option already off there is neither a message nor a reset of the window, so repeated
  // clicks on the step stay quiet.
  if (!g.TraceHeaderDistances) return;
  platform::ShowInformation("manual gain(x) only available with plotoption TraceHeaderDistancies deactivated");
  g.TraceHeaderDistances = false;
  // The option is held in three places: the plot globals, the stored dialog controls and, if the
  // options window exists, its check box. All three have to change together, or the dialog would
  // show a setting that the plot no longer uses.
  plot::PlotOptionDialogControls.TraceHeaderDist.Checked = false;
  if (plot::PlotOptions != nullptr) {
    // Keeps setChecked from setting off the slots connected to the box; the state they would act
    // on has been written above.
    const QSignalBlocker blocker(plot::PlotOptions->TraceHeaderDist);
    plot::PlotOptions->TraceHeaderDist->setChecked(false);
  }
  // Comes last, when the option is already off, so that the window is not rebuilt with header
  // distances.
  ResetDataAnalysisWindow(sender);
}

}  // namespace

// Common end of the gain steps. gridVisible governs two of the edit tools at once and is true only
// for the two manual gains; resetGrid discards earlier edit points. The gain-curve editor is
// hidden for every step, so a step that needs it must show it after this call.
void TTraceInterpolationProcessing::FinishGainStep(QObject* Sender, bool gridVisible, bool resetGrid) {
  FinishParameterPanel();
  SetEditTools(false, gridVisible, gridVisible);
  if (resetGrid) ResetEditGrid(true);
  ShowStepPanel(Sender);
  if (YGainManual != nullptr) YGainManual->hide();
  SyncDialogChoices();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

// The scaling comes from the current step, so it has to be set before the call. The interpolation
// takes its points from the shared edit point table and must therefore run after the calculation;
// it writes into *gainCurve_, which has to exist by then.
void TTraceInterpolationProcessing::ComputeEnergyDecayCurve() {
  CalcEnergyDecayCurve(shell::FileHeader.DataFileNames[1], CurrentGainStep().FloatParams[EnergyDecayParams::Scaling], 0);
  const shell::EditPointTable& list = shell::EditValues;
  InterpolateGainCurve(*gainCurve_, list.IntValues, list.Values2, false);
}

void TTraceInterpolationProcessing::MeasureWindowMean() {
  // Starts at 0, so that a defined value is stored even if the measurement leaves the variable
  // untouched.
  float mean = 0;
  GetMeanWindowAmplitude(shell::FileHeader.DataFileNames[1], mean);
  CurrentGainStep().FloatParams[ScaledWindowGainParams::MeanAmplitude] = mean;
}

// Renews the values derived from the parameters of the chosen step. A fixed mean belongs to the
// user and is left alone; a measured one is taken again and shown in edit 3.
void TTraceInterpolationProcessing::FollowGainParameters() {
  if (IsChecked("energy decay")) ComputeEnergyDecayCurve();
  if (IsChecked("scaled windowgain(x)") && !FixWindowValue->isChecked()) {
    MeasureWindowMean();
    SetEditText(3, CurrentGainStep().FloatParams[ScaledWindowGainParams::MeanAmplitude]);
  }
}

void TTraceInterpolationProcessing::EnergyDecayGainClick(QObject* Sender) {
  ChooseStepButton("energy decay");
  const bool replay = IsSequenceReplay(Sender);
  EnableParameterEdits(true, false, false, false, !replay);
  // Set after the click has cleared the parameters and before the curve is computed, since
  // ComputeEnergyDecayCurve reads this factor. With 1 the curve starts unscaled.
  if (!replay) CurrentGainStep().FloatParams[EnergyDecayParams::Scaling] = 1;
  SetStepParameterTexts({"", "scaling value", "", "", ""}, {"", "enter a multiplication factor for the filtered data", "", "", ""});
  ComputeEnergyDecayCurve();
  ShowGainCurvePreview(*this, true, true);
  FinishGainStep(Sender, false, false);
}

void TTraceInterpolationProcessing::GainFunctionClick(QObject* Sender) {
  ChooseStepButton("gain function");
  shell::ProcessingStep& step = CurrentGainStep();
  const bool replay = IsSequenceReplay(Sender);
  EnableParameterEdits(true, true, true, true, !replay);
  // Only the maximum gain gets a preset on a click; start time, linear part and exponent stay
  // cleared until they are entered.
  if (!replay) step.FloatParams[4] = 10000;
  SetStepParameterTexts({"", "start time [" + GainTimeUnit() + "]", "linear gain[1/pulsewidth]", "exponent [db/m]", "max.gain"},
                    {"", "enter the start time for applying the gain function",
                     "enter the value for the linear part of the gainfunction",
                     "enter the value for the exponential part of the gainfunction",
                     "enter a value for the maximum value of the gaincurve"});
  ComputeEnergyDecayCurve();
  ShowGainCurvePreview(*this, true, false);
  FinishGainStep(Sender, false, false);
}

// Serves three callers: the step button, a sequence replay and the box FixWindowValue. A replay
// carries the values from the step into the controls, the other two carry them from the controls
// into the step.
void TTraceInterpolationProcessing::GainscalWindowClick(QObject* Sender) {
  ChooseStepButton("scaled windowgain(x)");
  shell::ProcessingStep& step = CurrentGainStep();
  const bool replay = IsSequenceReplay(Sender);
  if (replay) {
    ShowParameterValues();
    NormalizeProfilesChoice->SetItemIndex(step.IntParams[ScaledWindowGainParams::LineParts]);
    FixWindowValue->setChecked(step.IntParams[ScaledWindowGainParams::FixedMean] == 1);
  }
  // Read only after a replay has set the box, otherwise edit 3 and the mean would follow the tick
  // of the step chosen before.
  const bool fixed = FixWindowValue->isChecked();
  // A click on the box is no new choice of the step, so the window times already entered are kept.
  // Edit 3 opens only for a fixed mean.
  EnableParameterEdits(true, true, fixed, false, !replay && Sender != FixWindowValue);
  if (!replay) {
    step.IntParams[ScaledWindowGainParams::LineParts] = NormalizeProfilesChoice->ItemIndex();
    step.IntParams[ScaledWindowGainParams::FixedMean] = fixed ? 1 : 0;
  }
  // This holds for a replay too: unless the mean is fixed, the stored one is replaced by a new
  // measurement of the present file.
  if (!fixed) MeasureWindowMean();
  const std::string unit = GainTimeUnit();
  SetStepParameterTexts({"", "start window [" + unit + "]", "end window [" + unit + "]", "mean ampl.", ""},
                    {"", "enter the start time for the scaling window", "enter the end time for the scaling window",
                     "enter the fixed mean amplitude value", ""});
  ShowGainCurvePreview(*this, false, false);
  FinishGainStep(Sender, false, false);
  // The mean stands in edit 3 also while the edit is disabled.
  SetEditText(3, step.FloatParams[ScaledWindowGainParams::MeanAmplitude]);
}

void TTraceInterpolationProcessing::FixWindowValueClick() {
  // The box passes itself as Sender, by which GainscalWindowClick knows that it must not clear the
  // parameters. While another step is chosen the tick changes nothing in that step.
  if (IsChecked("scaled windowgain(x)")) GainscalWindowClick(FixWindowValue);
}

void TTraceInterpolationProcessing::XGainInputClick(QObject* Sender) {
  // Done for replays as well, because the factors depend on trace numbers whoever chose the step.
  SwitchOffHeaderDistances(this);
  ChooseStepButton("manual gain (x)");
  EnableParameterEdits(true, true, false, false, !IsSequenceReplay(Sender));
  const std::string unit = GainTimeUnit();
  SetStepParameterTexts({"", "start window [" + unit + "]", "end window [" + unit + "]", "", ""},
                    {"", "enter the start time for the scaling window for the option get factors for 3D-file",
                     "enter the end time for the scaling window for the option get factors for 3D-file", "", ""});
  // The grid is shown and emptied, so the factors of an earlier gain cannot slip into this one.
  FinishGainStep(Sender, true, true);
}

// "manual gain (y)" has no parameters: a replay clears them too. Its curve is drawn in the
// gain-curve editor.
void TTraceInterpolationProcessing::YGainInputClick(QObject* Sender) {
  ChooseStepButton("manual gain (y)");
  EnableParameterEdits(false, false, false, false, true);
  // The integer parameter is zeroed separately, so that no option of the step chosen before stays
  // in this slot.
  CurrentGainStep().IntParams[1] = 0;
  FinishGainStep(Sender, true, true);
  // Has to follow FinishGainStep, which hides the editor.
  if (YGainManual != nullptr) YGainManual->show();
}

void TTraceInterpolationProcessing::YGainInputDblClick() {
  // Brings the editor back without clearing parameters or grid; with another step chosen, or
  // without an editor, nothing happens.
  if (IsChecked("manual gain (y)") && YGainManual != nullptr) YGainManual->show();
}

void TTraceInterpolationProcessing::ApplyGainHeaderClick(QObject* Sender) {
  ChooseStepButton("remove header gain");
  EnableParameterEdits(false, false, false, false, true);
  ShowGainCurvePreview(*this, false, false);
  // The grid is emptied although it stays hidden, so that no edit points remain from a manual
  // gain.
  FinishGainStep(Sender, false, true);
}

}  // namespace processing
