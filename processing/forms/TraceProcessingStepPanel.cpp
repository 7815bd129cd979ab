// The panel of the trace-processing window per mode and checked step, and the step handlers
// that choose a step.
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "processing/ProcessingState.h"
#include "processing/StepParameters.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "processing/forms/YGainManual.h"
#include "shell/profile/ProfileState.h"

namespace processing {

namespace {

// Panel A of the gain steps: the reference-trace previews and the parameters, no edit values.
void ShowTracePreviewPanel(TTraceInterpolationProcessing& w) {
  w.TraceGroupBox->show();
  w.EditTraceGroupBox->hide();
  w.GroupBox1->show();
  w.EditTracesButtonBox->hide();
}

// The controls every mode sets first ("always"), before the row of the checked step.
void ShowModeControls(TTraceInterpolationProcessing& w, TraceStepGroup mode) {
  switch (mode) {
    case TraceStepGroup::Interpolation:
      for (QWidget* c : std::initializer_list<QWidget*>{w.GroupBox1, w.ReadMarker, w.SkipTracesPanel, w.EditTraceGroupBox}) c->show();
      w.ChangeMarker->setEnabled(false);
      w.EditTracesButtonBox->hide();
      w.TraceGroupBox->hide();
      w.EditTracesButton->setChecked(true);
      break;
    case TraceStepGroup::EditTraces:
      w.ChangeMarker->setEnabled(false);
      for (QWidget* c : std::initializer_list<QWidget*>{w.ReadMarker, w.SkipTracesPanel, w.GroupBox1, w.TraceGroupBox}) c->hide();
      w.EditTraceGroupBox->show();
      break;
    case TraceStepGroup::Gain:
      w.ReadMarker->hide();
      w.SkipTracesPanel->hide();
      w.DistanceRangeGroupBox->show();
      break;
    case TraceStepGroup::StaticCorrection:
    case TraceStepGroup::FKAnalysis:
      w.ChangeMarker->setEnabled(false);
      for (QWidget* c : std::initializer_list<QWidget*>{w.SkipTracesPanel, w.TraceGroupBox, w.EditTracesButtonBox}) c->hide();
      w.EditTraceGroupBox->show();
      break;
    case TraceStepGroup::None:
      break;
  }
}

}  // namespace

void TTraceInterpolationProcessing::ShowStepPanel(QObject*) {
  // Common start.
  for (QWidget* c : std::initializer_list<QWidget*>{EditTraceGroupBox, ControlPanel, ActualizeProfile, RemoveSetPanel}) {
    c->show();
  }
  AGCGainGroupBox->hide();
  DistanceRangeGroupBox->hide();
  TwoDFilterGroupBox->hide();
  ReadMarker->setText(QStringLiteral("read marker"));
  plot::PlotGlobals.StripeRemovalPreview = false;
  ApplyOnOriginalData->setEnabled(false);

  if (mode_ != TraceStepGroup::None) {
    for (int32_t g = 1; g <= 5; ++g) {
      const bool own = static_cast<TraceStepGroup>(g) == mode_;
      StepGroups[static_cast<size_t>(g)]->setVisible(own);
      StepGroups[static_cast<size_t>(g)]->setEnabled(own);
    }
    ShowModeControls(*this, mode_);
    if (mode_ == TraceStepGroup::Gain && StepButtons->checkedButton() != nullptr) {
      if (AGCGain->isChecked()) {
        AGCGainGroupBox->show();
        ChangeMarker->setEnabled(false);
      }
      ShowTracePreviewPanel(*this);
    }
  }
  TraceGroupBox->setEnabled(!TraceGroupBox->isHidden());
}

void TTraceInterpolationProcessing::StepButtonClick(QAbstractButton* button) {
  if (button == AGCGain) {
    AGCGainClick(button);
    return;
  }
  // The other steps have no panel in this window yet: the choice is refused and undone.
  const std::string name = platform::ToWin1252(button->text());
  shell::StepGlobals.CurrentStep.StepName = "";
  ResetAllFilterChecked();
  platform::ShowInformation("the step " + name + " is not available yet");
  ShowStepPanel(button);
}

void TTraceInterpolationProcessing::AGCGainClick(QObject* Sender) {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.StepName = "AGC-Gain";
  if (!AGCGain->isChecked()) AGCGain->setChecked(true);
  const bool replay = Sender != nullptr && Sender == SequenceProcessing;
  if (replay) {
    AGCNormalize->setChecked(step.IntParams[AgcGainParams::Normalize] == 1);
    EnableParameterEdits(true, true, true, AGCNormalize->isChecked(), false);
  } else if (Sender == AGCNormalize) {
    EnableParameterEdits(true, true, true, AGCNormalize->isChecked(), false);
    step.IntParams[AgcGainParams::Normalize] = AGCNormalize->isChecked() ? 1 : 0;
  } else {
    EnableParameterEdits(true, true, true, AGCNormalize->isChecked(), true);
    step.FloatParams[AgcGainParams::WindowLength] = 0;
    step.FloatParams[AgcGainParams::Scaling] = 1;
    step.FloatParams[AgcGainParams::MaxGain] = 10000;
    step.FloatParams[AgcGainParams::MaxNormalize] = 32000;
    step.IntParams[AgcGainParams::Normalize] = AGCNormalize->isChecked() ? 1 : 0;
  }
  const std::string timeUnit = shell::FileHeader.TimeDimension.Str();
  const std::array<const char*, 5> captions = {"", "window length", "scaling value", "max.gain", "max. normalize value"};
  const std::array<std::string, 5> hints = {"", "enter the window length for the AGC in " + timeUnit,
                                            "enter a multiplication factor for the filtered data",
                                            "enter a value for the maximum value of the gaincurve",
                                            "enter the max. amplitude value after the normalization"};
  for (int32_t i = 1; i <= 4; ++i) {
    const auto k = static_cast<size_t>(i);
    if (!step.ParamUsed[k]) continue;
    FilterLabels[k]->setText(QString::fromLatin1(captions[k]));
    FilterEdits[k]->setToolTip(platform::FromWin1252(hints[k]));
  }
  FinishParameterPanel();
  SetEditTools(false, false, false);
  ShowStepPanel(Sender);
  Images[9]->hide();
  FilterTraceLabel->hide();
  if (YGainManual != nullptr) YGainManual->hide();
  SyncDialogChoices();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

void TTraceInterpolationProcessing::AGCNormalizeClick() {
  if (AGCGain->isChecked()) AGCGainClick(AGCNormalize);
}

}  // namespace processing
