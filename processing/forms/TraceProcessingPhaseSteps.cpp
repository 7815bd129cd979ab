// The phase steps of the trace-processing window: "correct max. phase" and
// "corr.max.phase/wrap" (one handler), "correct picked phase", and "correct 3Dtopography".
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/TraceProcessingCorrectionStepSupport.h"
#include "shell/profile/ProfileState.h"
#include "signal/PhaseAlignment.h"
#include "signal/ProcessingState.h"

namespace processing {

namespace {

shell::ProcessingStep& PhaseStep() { return shell::StepGlobals.CurrentStep; }

// The polarity group's items "pos.", "neg.", "first onset" and the stored polarity codes.
constexpr int32_t kPhasePolarityOfItem[] = {1, -1, 0};

// The inverse of the table above: 1 gives item 0, -1 gives item 1 and 0 gives item 2. Any other
// code falls back to item 0. Reordering the group's items means changing both.
int PhasePolarityItem(int32_t polarity) { return polarity == -1 ? 1 : polarity == 0 ? 2 : 0; }

bool IsMaxPhaseStepName(std::string_view name) { return name == "correct max. phase" || name == "corr.max.phase/wrap"; }

}  // namespace

// Does nothing unless a maximum-phase step is current and its time correction is set to 1, the
// mean time. Other handlers can therefore call it without checking the step first.
void TTraceInterpolationProcessing::EstimateMeanPhaseTime() {
  shell::ProcessingStep& step = PhaseStep();
  using P = MaxPhaseParams;
  if (!IsMaxPhaseStepName(step.StepName.View()) || step.IntParams[P::CorrectTime] != 1) return;
  // Every (NumberOfTraces div 100)-th trace, every trace of a short profile.
  GetMeanMaxPhaseTime(shell::FileHeader.DataFileNames[1], step.FloatParams[P::WindowStart],
                      step.FloatParams[P::WindowEnd], step.IntParams[P::Polarity], step.IntParams[P::ZeroCrossing],
                      step.FloatParams[P::TargetTime], true, false);
  // The estimate is kept in the target time slot and shown in row 3, although that row is not open
  // for typing in this mode.
  SetEditText(P::TargetTime, step.FloatParams[P::TargetTime]);
}

// The sender selects one of three paths. A replay loads the controls from the stored step, a click
// in the time or polarity group keeps the step name and the typed values, and other calls count as
// a fresh choice and reset the parameters.
void TTraceInterpolationProcessing::CorrectMaxPhaseClick(QObject* Sender) {
  shell::ProcessingStep& step = PhaseStep();
  using P = MaxPhaseParams;
  const bool fromGroup = Sender == TimeCorrectRadioGroup || Sender == PolarityRadioGroup;
  const bool replay = correctionsteps::IsReplay(Sender);
  if (!fromGroup) {
    step.StepName = StepButton("corr.max.phase/wrap")->isChecked() ? "corr.max.phase/wrap" : "correct max. phase";
  }
  if (replay) {
    correctionsteps::SetItemQuietly(PolarityRadioGroup, PhasePolarityItem(step.IntParams[P::Polarity]));
    correctionsteps::SetItemQuietly(TimeCorrectRadioGroup, step.IntParams[P::CorrectTime]);
    correctionsteps::SetItemQuietly(MeanCorrectRadioGroup, step.IntParams[P::UseMean]);
    // On replay the controls only mirror the step. Reading them back is skipped further down, so
    // the stored parameters remain the authority.
    ZeroCrossingCheckBox->setChecked(step.IntParams[P::ZeroCrossing] == 1);
  }
  const auto takeControls = [&] {
    // The clamp keeps the table access in bounds if the group reports no valid item: -1 becomes
    // item 0 and so polarity 1.
    step.IntParams[P::Polarity] = kPhasePolarityOfItem[std::clamp(PolarityRadioGroup->ItemIndex(), 0, 2)];
    step.IntParams[P::CorrectTime] = TimeCorrectRadioGroup->ItemIndex();
    step.IntParams[P::UseMean] = MeanCorrectRadioGroup->ItemIndex();
    step.IntParams[P::ZeroCrossing] = ZeroCrossingCheckBox->isChecked() ? 1 : 0;
  };
  if (!replay) takeControls();
  const int32_t correctTime = step.IntParams[P::CorrectTime];
  const int32_t useMean = step.IntParams[P::UseMean];
  const bool manual = correctTime == 2;
  // Row 3 opens only for a manually entered time, row 4 only when UseMean is 0. The last argument
  // limits the reset to a fresh choice, so replayed values and values typed before a group click
  // survive.
  EnableParameterEdits(true, true, manual, useMean == 0, !replay && !fromGroup);

  const std::string time = correctionsteps::TimeUnit();
  if (manual) {
    correctionsteps::SetParameterRow(*this, 3, "target time [" + time + "]", "enter the target time for the phase to be corrected for");
  } else {
    FilterLabels[3]->setText(correctTime == 1 ? platform::FromWin1252("mean time [" + time + "]") : QString());
  }
  if (useMean != 1) {
    correctionsteps::SetParameterRow(*this, 4, "average(traces)",
                    "enter the number of traces over which the median timeshift is calculated for each trace");
  }
  // Polarity 0 gives the first two slots another meaning: the window start holds the amplitude
  // threshold and the window end holds the nominal frequency.
  if (step.IntParams[P::Polarity] == 0) {
    correctionsteps::SetParameterRow(*this, 1, "threshold",
                    "enter the threshold amplitude value for determining the first significant onset");
    correctionsteps::SetParameterRow(*this, 2, "nom.frequency [" + correctionsteps::FrequencyUnit() + "]",
                    "enter the nominal frequency in the given frequencydimension");
    // The file's frequency serves as the default. A replay and a click reported as coming from the
    // time group are left out, as they would otherwise lose a frequency the user has entered.
    if (!replay && Sender != TimeCorrectRadioGroup) step.FloatParams[P::WindowEnd] = shell::FileHeader.NominalFrequency;
  } else {
    correctionsteps::SetParameterRow(*this, 1, "start window [" + time + "]", "enter the start time for the scaling window");
    correctionsteps::SetParameterRow(*this, 2, "end window [" + time + "]", "enter the end time for the scaling window");
  }
  // Runs after the defaults are in place, because the estimate reads both window slots and the
  // polarity.
  EstimateMeanPhaseTime();
  FinishCorrectionStep(Sender, false, false);
  // The estimated or entered time stays in view although parameter 3 is only shown with "auto".
  if (correctTime != 0) SetEditText(P::TargetTime, step.FloatParams[P::TargetTime]);
}

void TTraceInterpolationProcessing::PolarityRadioGroupClick() { CorrectMaxPhaseClick(PolarityRadioGroup); }

void TTraceInterpolationProcessing::TimeCorrectRadioGroupClick() { CorrectMaxPhaseClick(TimeCorrectRadioGroup); }

// Reports the time group as sender, so the click is handled without a parameter reset and without
// refilling the nominal frequency.
void TTraceInterpolationProcessing::MeanCorrectRadioGroupClick() { CorrectMaxPhaseClick(TimeCorrectRadioGroup); }

void TTraceInterpolationProcessing::PickStaticCorrectionClick(QObject* Sender) {
  correctionsteps::ChooseStep(*this, "correct picked phase");
  shell::ProcessingStep& step = PhaseStep();
  using P = PickedPhaseParams;
  const bool replay = correctionsteps::IsReplay(Sender);
  if (replay) correctionsteps::SetItemQuietly(CorrectPickPhaseRadioGroup, step.IntParams[P::Mode]);
  // A replay trusts the stored mode, not the control.
  const int32_t item = replay ? step.IntParams[P::Mode] : CorrectPickPhaseRadioGroup->ItemIndex();
  // "flatten" 0, "lowpass" 1, "highpass" 2, "move pos." 3.
  EnableParameterEdits(item == 0 || item == 2, item == 1 || item == 2, false, false, !replay);
  if (!replay) {
    step.IntParams[P::Mode] = item;
    // Set after the rows are prepared, so that every user choice of a mode begins with a target
    // time of 0, while a replay keeps the stored one.
    step.FloatParams[P::TargetTime] = 0;
  }
  correctionsteps::SetParameterRow(*this, 1, "target time [" + correctionsteps::TimeUnit() + "]",
                  "enter the target time for the picked phase to be corrected for");
  if (item == 1 || item == 2) {
    correctionsteps::SetParameterRow(*this, 2, "wavelength [" + correctionsteps::DistanceUnit() + "]",
                    item == 1 ? "enter the upper cutoff wavelength in the given distancedimension"
                              : "enter the lower cutoff wavelength in the given distancedimension");
  } else {
    // Without this the wavelength hint of an earlier lowpass or highpass choice would remain on a
    // row that no longer has that meaning.
    FilterEdits[2]->setToolTip(QString());
  }
  FinishCorrectionStep(Sender, false, false);
}

void TTraceInterpolationProcessing::CorrectPickPhaseRadioGroupClick() {
  PhaseStep().IntParams[PickedPhaseParams::Mode] = CorrectPickPhaseRadioGroup->ItemIndex();
  PickStaticCorrectionClick(CorrectPickPhaseRadioGroup);
}

void TTraceInterpolationProcessing::CorrectFor3DFileClick(QObject* Sender) {
  correctionsteps::ChooseStep(*this, "correct 3Dtopography");
  shell::ProcessingStep& step = PhaseStep();
  // Copied before EnableParameterEdits can zero the values.
  const std::array<float, 5> kept = step.FloatParams;
  const bool replay = correctionsteps::IsReplay(Sender);
  // The order is part of the storage format: box i belongs to IntParams[i + 5], so the manual
  // reference, i = 3, uses slot 8. Both loops below depend on it.
  QCheckBox* const boxes[] = {Correct3DFileProjectXAxis, Correct3DFileMakeEquidistant, Correct3DFilePureProjection,
                              Correct3DManualReference};
  if (replay) {
    correctionsteps::SetItemQuietly(RadioGroup1, step.IntParams[1]);
    correctionsteps::SetItemQuietly(RadioGroup3, step.IntParams[2]);
    correctionsteps::SetItemQuietly(RadioGroup4, step.IntParams[3]);
    correctionsteps::SetItemQuietly(Correct3DFileGroupBox1, step.IntParams[4]);
    for (size_t i = 0; i < 4; ++i) boxes[i]->setChecked(step.IntParams[i + 5] == 1);
  }
  // Toggling the manual reference or the choice in RadioGroup3 refines the same step, so neither
  // clears what has been typed.
  const bool reset = !replay && Sender != Correct3DManualReference && Sender != RadioGroup3;
  const bool ascii = RadioGroup3->ItemIndex() == 0;
  // The x and y references open only for item 0 of RadioGroup3, and z only with the manual
  // reference. The velocity is needed in every case.
  EnableParameterEdits(ascii, ascii, Correct3DManualReference->isChecked(), true, reset);
  if (!replay) {
    if (Sender != Correct3DManualReference) {
      correctionsteps::SetItemQuietly(RadioGroup1, 0);
      // The file's data type selects the default: type 3 gives item 1, any other type item 0.
      correctionsteps::SetItemQuietly(RadioGroup4, shell::FileHeader.DataType == 3 ? 1 : 0);
      if (Sender == RadioGroup3) {
        // A click in RadioGroup3 keeps all parameter values; only a fresh choice takes the zero
        // references and the plot's velocity below.
        step.FloatParams = kept;
      } else {
        step.FloatParams[1] = step.FloatParams[2] = step.FloatParams[3] = 0;
        step.FloatParams[4] = plot::PlotGlobals.DepthAxisVelocity;
      }
    }
    // Every choice of the user reaches the step, the manual reference too.
    step.IntParams[1] = RadioGroup1->ItemIndex();
    step.IntParams[2] = RadioGroup3->ItemIndex();
    step.IntParams[3] = RadioGroup4->ItemIndex();
    step.IntParams[4] = Correct3DFileGroupBox1->ItemIndex();
    for (size_t i = 0; i < 4; ++i) step.IntParams[i + 5] = boxes[i]->isChecked() ? 1 : 0;
  }
  // Runs for replays too, since the box's enabled state depends on the projection tick that was
  // just restored.
  Correct3DFileMakeEquidistant->setEnabled(Correct3DFileProjectXAxis->isChecked());
  // The topography file is chosen again after every selection.
  TopographyFileName.clear();
  Images[3]->hide();
  const std::string distance = correctionsteps::ShortDistanceUnit();
  correctionsteps::SetParameterRow(*this, 1, "x-reference [" + distance + "]", "enter the x-reference point");
  correctionsteps::SetParameterRow(*this, 2, "y-reference [" + distance + "]", "enter the y-reference point");
  correctionsteps::SetParameterRow(*this, 3, "z-reference [" + distance + "]", "enter the z-reference point");
  correctionsteps::SetParameterRow(*this, 4, "velocity " + correctionsteps::VelocityUnit(),
                  "enter the velocity for transforming the topography-values into 2-way traveltimes");
  FinishCorrectionStep(Sender, false, false);
}

// The sender matters here: it makes the shared handler leave the groups and the typed values alone
// and only update the z row and the stored choices.
void TTraceInterpolationProcessing::Correct3DManualReferenceClick() { CorrectFor3DFileClick(Correct3DManualReference); }

void TTraceInterpolationProcessing::RadioGroup3Click() { CorrectFor3DFileClick(RadioGroup3); }

}  // namespace processing
