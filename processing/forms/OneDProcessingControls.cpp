// The filter window's parameter rows and spinners, the example trace number, the processing
// label, the distance range and the preview controls.
#include <QCheckBox>
#include <QRadioButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <algorithm>
#include <cstdlib>

#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "processing/control/FilterParameterSpin.h"
#include "processing/control/FilterPreview.h"
#include "processing/control/OutputNaming.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepInputs.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/OneDProcessingStepTable.h"
#include "processing/forms/PreviewZoom.h"
#include "processing/forms/TypedParameterValue.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"
#include "signal/ProcessingState.h"

namespace processing {

// At most one flag is set afterwards, and a k outside 1 to 4 clears them all. Image3MouseDown uses
// the flag to find the row that takes a clicked frequency. Filter1EditExit leaves the flag alone,
// so the row last entered stays the target after the focus has gone.
void TOneDProcessing::Filter1EditEnter(int32_t k) {
  FilterWindow.FocusedParameterEdit.fill(false);
  if (k >= 1 && k <= 4) FilterWindow.FocusedParameterEdit[static_cast<size_t>(k)] = true;
}

void TOneDProcessing::Filter1EditExit(int32_t k) {
  // While the program itself fills the panel, leaving an edit must not write back into the step.
  if (k < 1 || k > 4 || showingStepPanel_) return;
  TakeParameterEdit(k);
  // The travel time of the migration width follows every change of the two migrations' rows.
  if (StepChecked("Kirchhoff migration") || StepChecked("diffraction stack")) {
    KirchhoffMigrationAdaptMaxAngleEditChange();
  }
}

// Moves the text of row k into the current step and returns false only for a changed text that is
// no number. Qt clears the modified mark when a text is set by code, so a displayed, rounded
// number is never read back over the exact parameter.
bool TOneDProcessing::TakeParameterEdit(int32_t k) {
  QLineEdit* edit = FilterEdits[static_cast<size_t>(k)];
  if (!edit->isModified()) return true;
  // A text that is no number leaves the parameter as it was; the previews are not redrawn.
  const std::optional<float> typed = TypedParameterValue(*edit);
  if (!typed) return false;
  // With the mark cleared, a second call for the same text does nothing. After a rejected text it
  // stays set, so the next call tries again.
  edit->setModified(false);
  float value = *typed;
  shell::ProcessingStep& step = Step();
  step.FloatParams[static_cast<size_t>(k)] = value;
  if (k == 1 && !KirchhoffmigrationBox->isHidden()) KirchhoffMigrationAdaptMaxAngleEditChange();
  // The raw value is already stored at this point and is replaced below by the snapped one. Zero
  // and negative intervals are kept out of the snapping.
  if (static_cast<size_t>(k) == ResamplingParams::SampleInterval && StepChecked("resampling") &&
      step.IntParams[ResamplingParams::WorkingRange] == 1 && value > 0) {
    // The frequency range takes only power-of-two steps of the input interval.
    value = SnappedResamplingInterval(value, shell::InputHeader.InputTimeIncrement);
    step.FloatParams[ResamplingParams::SampleInterval] = value;
    // Filter1EditExit returns at once while this flag is set, so replacing the text cannot start
    // another round.
    showingStepPanel_ = true;
    edit->setText(platform::FromWin1252(shell::FormatGeneral(value, 7)));
    showingStepPanel_ = false;
  }
  if (ApplyFilterParameterChange->isChecked()) UpdateFilterPreview();
  return true;
}

// Stops at the first row with an unreadable text. If row 2 is bad, row 1 is already stored, rows 3
// and 4 are not looked at, and the result is false. Disabled rows are skipped, so leftover text in
// them does no harm.
bool TOneDProcessing::TakeParameterEdits() {
  for (int32_t k = 1; k <= 4; ++k) {
    if (FilterEdits[static_cast<size_t>(k)]->isEnabled() && !TakeParameterEdit(k)) return false;
  }
  return true;
}

void TOneDProcessing::SpinButton1UpClick(int32_t k) { StepSpinClick(k, true); }

void TOneDProcessing::SpinButton1DownClick(int32_t k) { StepSpinClick(k, false); }

void TOneDProcessing::StepSpinClick(int32_t k, bool up) {
  if (k < 1 || k > 4) return;
  shell::ProcessingStep& step = Step();
  // A reference into the record: the assignment below changes the step directly, and the panel is
  // then redrawn from it.
  float& value = step.FloatParams[static_cast<size_t>(k)];
  // The rules follow the checked step button, which is the current step.
  const QRadioButton* checked = CheckedStepButton();
  const std::string name = checked == nullptr ? std::string() : platform::ToWin1252(checked->text());
  value = SteppedFilterParameter(name, k, up, value, step.IntParams[ResamplingParams::WorkingRange]);
  ShowStepPanel();
  if (ApplyFilterParameterChange->isChecked()) UpdateFilterPreview();
}

void TOneDProcessing::TraceNumberSpinEditChange() {
  const std::string text = TraceNumberSpinEdit->text().toStdString();
  // An empty field occurs while a number is being retyped, so the previous trace number stays in
  // force.
  if (text.empty()) return;
  int32_t number = 0;
  if (shell::TextToInteger(text, number)) {
    FilterWindow.ReferenceTraceNumber = number;
  } else {
    // A text that is not an integer counts as trace 0, and the panel is refreshed.
    FilterWindow.ReferenceTraceNumber = 0;
    ShowStepPanel();
  }
  UpdateFilterPreview();
}

void TOneDProcessing::ProcessingLabelSpinEditChange() {
  // If the typed label is refused, the panel is shown again from the stored state.
  if (!TakeTypedProcessingLabel(ProcessingLabelSpinEdit->text().toStdString())) ShowStepPanel();
}

void TOneDProcessing::DistanceRangeCompleteClick() {
  UpdateDistanceRangeVisibility();
  // For a step without a distance range nothing may be stored, because IntParams also carries the
  // options of other steps.
  if (DistanceRangeGroupBox->isHidden()) return;
  const bool all = DistanceRangeComplete->isChecked();
  DistanceRangeFirstTrace->setEnabled(!all);
  DistanceRangeLastTrace->setEnabled(!all);
  shell::ProcessingStep& step = Step();
  // The tick has the opposite sense of the stored flag. With the tick set and traces 10 and 20 in
  // the fields, the record gets 0, 10 and 20, so the limits are still there when the tick is
  // removed.
  step.IntParams[TraceRangeParams::Limited] = all ? 0 : 1;
  step.IntParams[TraceRangeParams::First] = DistanceRangeFirstTrace->value();
  step.IntParams[TraceRangeParams::Last] = DistanceRangeLastTrace->value();
}

void TOneDProcessing::DistanceRangeFirstTraceChange() {
  // The fields can also change while their group is hidden, and then they must not touch the
  // record.
  if (!DistanceRangeGroupBox->isHidden()) Step().IntParams[TraceRangeParams::First] = DistanceRangeFirstTrace->value();
}

void TOneDProcessing::DistanceRangeLastTraceChange() {
  if (!DistanceRangeGroupBox->isHidden()) Step().IntParams[TraceRangeParams::Last] = DistanceRangeLastTrace->value();
}

// Zoom: a := |position| / 5 + 1; the time zoom stretches for negative positions, the frequency
// zoom for positive ones.
void TOneDProcessing::UpDown2Click() {
  // Position -10 gives a = 10 / 5 + 1 = 3.
  const float zoom = PreviewZoomFactor(UpDown2->value(), true);
  // Windows 1, 2 and 5 show traces and must share one zoom to stay comparable; the spectrum
  // windows 3 and 4 have their own.
  for (const size_t w : {1U, 2U, 5U}) TracePreviewScales.Zoom[w] = zoom;
  UpdateFilterPreview();
}

void TOneDProcessing::UpDown1Click() {
  const float zoom = PreviewZoomFactor(UpDown1->value(), false);
  for (const size_t w : {3U, 4U}) TracePreviewScales.Zoom[w] = zoom;
  UpdateFilterPreview();
}

// The first sample of the trace windows 1, 2, 5 or of the spectrum windows 3, 4 follows the
// control's position; position 0 keeps the first window's start.
void TOneDProcessing::UpDown4Click() {
  MovePreviewStart(UpDown4->value(), false);
  UpdateFilterPreview();
}

void TOneDProcessing::UpDown5Click() {
  MovePreviewStart(UpDown5->value(), true);
  UpdateFilterPreview();
}

void TOneDProcessing::Image3MouseDown(int32_t X, int32_t Y) {
  static_cast<void>(Y);
  // The click is meant for steps whose rows hold frequencies; for others it does nothing.
  const bool frequencyStep = StepChecked("bandpassfrequency") || StepChecked("bandpassbutterworth") ||
                             StepChecked("notchfilter/frequ.") || StepChecked("filter/timedependent") ||
                             StepChecked("spectral whitening");
  if (!frequencyStep) return;
  const TracePreviewScaleSet& s = TracePreviewScales;
  // Linear conversion from pixel to frequency with the scale of window 3. With origin value 0 at
  // pixel 20 and 0.5 units per pixel, a click at pixel 120 gives 0 + 100 * 0.5 = 50.
  const float frequency = s.XOriginValue[3] + (static_cast<float>(X) - s.XOriginPixel[3]) * s.XUnitsPerPixel[3];
  for (size_t k = 1; k <= 4; ++k) {
    if (!FilterWindow.FocusedParameterEdit[k]) continue;
    // The value bypasses the edit, so the panel has to be redrawn to show it. The preview follows
    // without regard to the ApplyFilterParameterChange tick.
    Step().FloatParams[k] = frequency;
    ShowStepPanel();
    UpdateFilterPreview();
    return;
  }
}

void TOneDProcessing::Image1MouseMove(QObject* Sender, int32_t X, int32_t Y) {
  int32_t window = 0;
  for (int32_t w = 1; w <= 6; ++w) {
    if (Sender == Images[static_cast<size_t>(w)]) window = w;
  }
  // The sender is none of the six preview images, so there are no scales for a read-out.
  if (window == 0) return;
  const PreviewReadOut readOut = PreviewReadOutAt(window, X, Y, shell::FileHeader.TimeDimension.Str(),
                                                  plot::PlotGlobals.FrequencyDimension.Str());
  // The list must already hold two items, since item() returns a null pointer for a missing row.
  ShowCoordinates->item(0)->setText(platform::FromWin1252(readOut.X));
  ShowCoordinates->item(1)->setText(platform::FromWin1252(readOut.Y));
}

}  // namespace processing
