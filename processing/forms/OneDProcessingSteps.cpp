// The filter window's steps: the step-selection pattern every step handler follows, the step
// set-ups for a user selection and for a replay, and the panel set-up.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <array>
#include <string_view>

#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "processing/ProcessingState.h"
#include "processing/StepParameters.h"
#include "processing/control/FilterPreview.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepInputs.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/SequenceProcessing.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"

namespace processing {
namespace {

// The steps that restrict their work to a range of traces.
constexpr std::array<std::string_view, 11> DistanceRangeSteps{
    "meanfilter",           "medianfilter",      "bandpassfrequency", "bandpassbutterworth",
    "filter/timedependent", "notchfilter/frequ.", "deconvolution",     "subtract-mean(dewow)",
    "subtract-DC-shift",    "multiplication",    "mov.window spectrum"};

}  // namespace

TraceFilterUnits TOneDProcessing::CurrentFilterUnits() {
  TraceFilterUnits units;
  units.DistanceUnitPerMeter = plot::GetDistanceUnitPerMeter();
  shell::ShortString velocityUnit;
  plot::GetVelocityUnitAndFactors(units.VelocityFactor, units.VelocityTimeFactor, velocityUnit, false);
  float direct = 1;
  float timeFactor = 1;
  plot::GetVelocityUnitAndFactors(direct, timeFactor, velocityUnit, true);
  units.VelocityToProfileUnits = direct;
  units.TimeUnitPerBaseUnit = plot::GetTimeUnitPerBaseUnit();
  units.NsTimeUnitFactor = plot::GetNsTimeUnitFactor();
  return units;
}

bool TOneDProcessing::IsReplay(QObject* Sender) const {
  return Sender != nullptr && Sender == SequenceProcessing;
}

void TOneDProcessing::SetParameterRow(int32_t k, const std::string& caption, const std::string& hint) {
  FilterLabels[static_cast<size_t>(k)]->setText(platform::FromWin1252(caption));
  FilterEdits[static_cast<size_t>(k)]->setToolTip(platform::FromWin1252(hint));
}

void TOneDProcessing::meanfilterClick(QObject* Sender) {
  {
    const QSignalBlocker quiet(meanfilter);
    meanfilter->setChecked(true);
  }
  Step().StepName = meanfilter->text().left(20).toStdString();
  if (IsReplay(Sender)) {
    RestoreParameterEdits(Sender, true, false, false, false);
  } else {
    EnableParameterEdits(true, false, false, false);
  }
  SetParameterRow(1, "mean range", "enter the wanted mean range in samples");
  FinishParameterPanel();
  Images[5]->hide();
  FilterTraceLabel->hide();
  UpdateFilterPreview();
}

void TOneDProcessing::UnavailableStepClick(QRadioButton* button) {
  platform::ShowInformation("processing step " + platform::ToWin1252(button->text()) +
                            " is not available in this version");
  {
    const QSignalBlocker quiet(button);
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
  }
  // The step chosen before stays current and checked.
  if (QRadioButton* current = StepButton(Step().StepName.Str())) {
    const QSignalBlocker quiet(current);
    current->setChecked(true);
  }
}

void TOneDProcessing::ResetAllFilterChecked() {
  if (!Step().StepName.View().empty()) return;
  for (const auto& [name, button] : stepButtons_) {
    // An exclusive radio button cannot be unchecked on its own.
    const QSignalBlocker quiet(button);
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
  }
}

void TOneDProcessing::UseParameterRows(bool use1, bool use2, bool use3, bool use4) {
  const std::array<bool, 5> uses{false, use1, use2, use3, use4};
  for (size_t k = 1; k <= 4; ++k) {
    FilterEdits[k]->setEnabled(uses[k]);
    FilterLabels[k]->setEnabled(uses[k]);
    Step().ParamUsed[k] = uses[k];
  }
}

void TOneDProcessing::EnableParameterEdits(bool use1, bool use2, bool use3, bool use4) {
  shell::ProcessingStep& step = Step();
  UseParameterRows(use1, use2, use3, use4);
  for (size_t k = 1; k <= 4; ++k) {
    if (!step.ParamUsed[k]) step.FloatParams[k] = 0;
  }
  if (FilterWindow.ResetStepParameters) {
    step.FloatParams.fill(0);
    step.IntParams[TraceRangeParams::Limited] = 0;
    DistanceRangeComplete->setChecked(true);
  }
  DistanceRangeFirstTrace->setValue(1);
  DistanceRangeLastTrace->setValue(shell::FileHeader.NumberOfTraces);
  DistanceRangeCompleteClick();
}

void TOneDProcessing::RestoreParameterEdits(QObject* Sender, bool use1, bool use2, bool use3, bool use4) {
  UseParameterRows(use1, use2, use3, use4);
  if (IsReplay(Sender)) RestoreDistanceRange();
}

void TOneDProcessing::RestoreDistanceRange() {
  // The group belongs to the step being replayed, whose button is checked already.
  UpdateDistanceRangeVisibility();
  if (DistanceRangeGroupBox->isHidden()) return;
  const shell::ProcessingStep stored = Step();
  DistanceRangeFirstTrace->setValue(stored.IntParams[TraceRangeParams::First]);
  DistanceRangeLastTrace->setValue(stored.IntParams[TraceRangeParams::Last]);
  DistanceRangeComplete->setChecked(stored.IntParams[TraceRangeParams::Limited] != 1);
  DistanceRangeCompleteClick();
}

void TOneDProcessing::FinishParameterPanel() {
  for (size_t k = 1; k <= 4; ++k) FilterLabels[k]->setToolTip(FilterEdits[k]->toolTip());
  ShowStepPanel();
}

void TOneDProcessing::ShowStepPanel() {
  const shell::ProcessingStep& step = Step();
  showingStepPanel_ = true;
  for (size_t k = 1; k <= 4; ++k) {
    // Texts written here are no user change: setText leaves the edit unmodified.
    FilterEdits[k]->setText(platform::FromWin1252(shell::FormatGeneral(step.FloatParams[k], 7)));
  }
  showingStepPanel_ = false;
  const QString traceNumber = QString::number(FilterWindow.ReferenceTraceNumber);
  if (TraceNumberSpinEdit->text() != traceNumber) TraceNumberSpinEdit->setText(traceNumber);
  const QString label = QString::number(Sequence.ProcessingLabel);
  if (ProcessingLabelSpinEdit->text() != label) ProcessingLabelSpinEdit->setText(label);
  UpdateDistanceRangeVisibility();
}

void TOneDProcessing::UpdateDistanceRangeVisibility() {
  bool shown = false;
  for (const std::string_view name : DistanceRangeSteps) shown = shown || StepChecked(std::string(name).c_str());
  DistanceRangeGroupBox->setVisible(shown);
}

void TOneDProcessing::UpdateFilterPreview() {
  FilterPreviewImages images;
  images.Original = &Images[1]->Picture().GetCanvas();
  images.Spectrum = &Images[3]->Picture().GetCanvas();
  if (!Images[2]->isHidden()) images.Filtered = &Images[2]->Picture().GetCanvas();
  if (!Images[4]->isHidden()) images.FilteredSpectrum = &Images[4]->Picture().GetCanvas();
  bool error = false;
  processing::UpdateFilterPreview(error, images, CurrentFilterUnits());
  FilterWindow.FilterWindowError = error;
  for (size_t w = 1; w <= 5; ++w) Images[w]->update();
}

void TOneDProcessing::ResetPreviewScales() {
  for (QSpinBox* upDown : {UpDown1, UpDown2}) {
    const QSignalBlocker quiet(upDown);
    upDown->setValue(0);
  }
  TracePreviewScaleSet& scales = TracePreviewScales;
  for (size_t w = 1; w <= 6; ++w) {
    scales.Zoom[w] = 1;
    scales.FirstSample[w] = 1;
    scales.XUnitsPerPixel[w] = scales.YUnitsPerPixel[w] = 0;
    scales.XOriginValue[w] = scales.YOriginValue[w] = 0;
    scales.XOriginPixel[w] = scales.YOriginPixel[w] = 0;
  }
}

}  // namespace processing
