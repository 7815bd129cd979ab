// The f-k steps of the trace-processing window: "fk filter", "fk spectrum" and "fk
// filter-lineparts" choose the analysed window of the spectrum; once the spectrum is shown the
// input choice builds the filter's polygon in it, and the taper edits set its edges.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "processing/forms/YGainManual.h"
#include "shell/profile/ProfileState.h"
#include "signal/ProcessingState.h"

namespace processing {

namespace {

using Input = FkFilterParams::InputKind;

// The whole profile as the analysed window: traces 1..NumberOfTraces, samples 1..NumberOfSamples.
void SetWholeProfileWindow(shell::ProcessingStep& step) {
  // Slots 1 to 4 line up with FilterEdits 1 to 4. Both ranges start at 1 and include their end, so
  // a profile of 500 traces with 1024 samples gives 1, 500, 1, 1024.
  step.FloatParams[1] = 1;
  step.FloatParams[2] = static_cast<float>(shell::FileHeader.NumberOfTraces);
  step.FloatParams[3] = 1;
  step.FloatParams[4] = static_cast<float>(shell::FileHeader.NumberOfSamples);
}

// A null Sender counts as a user click. Without the null test a click with no sender would pass
// for a replay whenever SequenceProcessing is null as well.
bool IsReplay(const QObject* Sender) { return Sender != nullptr && Sender == SequenceProcessing; }


// "fk filter" and "fk spectrum": the four edits are the analysed window, the whole profile on
// the user's click.
void ChooseSpectrumWindowStep(TTraceInterpolationProcessing& w, const char* name, QObject* Sender) {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.StepName = name;
  w.StepButton(name)->setChecked(true);
  const bool replay = IsReplay(Sender);
  w.EnableParameterEdits(true, true, true, true, !replay);
  // Must follow EnableParameterEdits, whose last argument clears the parameters on a click; the
  // other way round the window just set would be lost. A replay skips both, so the window stored
  // in the sequence survives.
  if (!replay) SetWholeProfileWindow(step);
  const std::array<const char*, 5> captions = {"", "first trace", "last trace", "first sample", "last sample"};
  const std::array<const char*, 5> hints = {"", "enter the first trace for calculating the fk-spectrum",
                                            "enter the last trace for calculating the fk-spectrum",
                                            "enter the first sample for calculating the fk-spectrum",
                                            "enter the last sample for calculating the fk-spectrum"};
  // Index 0 is an empty filler in both arrays, because edits, labels and parameters all count from
  // 1.
  for (size_t i = 1; i <= 4; ++i) {
    w.FilterLabels[i]->setText(QString::fromLatin1(captions[i]));
    w.FilterEdits[i]->setToolTip(QString::fromLatin1(hints[i]));
  }
}

}  // namespace

void TTraceInterpolationProcessing::FKFilterClick(QObject* Sender) {
  ChooseSpectrumWindowStep(*this, "fk filter", Sender);
  // The polygon outlives this click only while FKPolygonKept is set, whereas "fk spectrum" passes
  // false and so drops it each time.
  FinishFKStep(Sender, TraceProcessingDialog.FKPolygonKept);
}

void TTraceInterpolationProcessing::FKSpectrumClick(QObject* Sender) {
  ChooseSpectrumWindowStep(*this, "fk spectrum", Sender);
  FinishFKStep(Sender, false);
}

void TTraceInterpolationProcessing::FKFilterLinePartsClick(QObject* Sender) {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.StepName = "fk filter-lineparts";
  StepButton("fk filter-lineparts")->setChecked(true);
  // Only edit 2 is open, since slots 1, 3 and 4 take the fixed bounds of the profile. Slot 2, the
  // last trace in the other two steps, here counts the traces of one line part.
  EnableParameterEdits(false, true, false, false, !IsReplay(Sender));
  const std::array<const char*, 5> captions = {"", "first trace", "trace number", "first sample", "last sample"};
  for (size_t i = 1; i <= 4; ++i) FilterLabels[i]->setText(QString::fromLatin1(captions[i]));
  FilterEdits[2]->setToolTip(
      QStringLiteral("enter the number of traces per linepart the profile is subdivided in for fk-filtering"));
  // Every call: the hidden window covers the profile and a line part starts as the whole line.
  SetWholeProfileWindow(step);
  FinishFKStep(Sender, TraceProcessingDialog.FKPolygonKept);
}

// Common end of the three f-k steps. It expects the step name, the button and the parameters to be
// set already, because the panel, the dialog choices and finally the reference trace are brought
// up to date from here.
void TTraceInterpolationProcessing::FinishFKStep(QObject* Sender, bool keepPolygon) {
  FinishParameterPanel();
  SetEditTools(false, true, false);
  // "fk filter-lineparts" leaves the choice of edit tool as it stands; the two steps with a free
  // window switch to the trace ranges.
  if (!IsChecked("fk filter-lineparts")) EditTraceRangesButton->setChecked(true);
  if (!keepPolygon) ResetEditGrid(true);
  ShowStepPanel(Sender);
  if (YGainManual != nullptr) YGainManual->hide();
  SyncDialogChoices();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

// Each change of input starts from a reset grid, so no corners of the previous filter shape
// remain. Panel, caption and hint of edit 4 are restored first, because noise suppression replaces
// them and the other cases rely on the velocity wording. The last argument of EnableParameterEdits
// is false throughout, which keeps the entered values when the user switches between inputs.
void TTraceInterpolationProcessing::FKSpectrumInputClick() {
  ResetEditGrid(true);
  FKFilterPanel1->show();
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  FilterLabels[4]->setText(platform::FromWin1252("2.pos. vel.[" + shell::FileHeader.VelocityDimension.Str() + "]"));
  FilterEdits[4]->setToolTip(QStringLiteral("enter the second positive velocity for generating the fk-fan filter"));
  switch (FKSpectrumInput->ItemIndex()) {
    case Input::VelocityRange:
      EnableParameterEdits(true, true, true, true, false);
      BuildVelocityFanPolygon();
      break;
    case Input::SingleVelocity:
      EnableParameterEdits(false, false, false, true, false);
      BuildVelocityFanPolygon();
      break;
    // Both half planes share one builder and need no velocity, so all the edits are closed.
    case Input::NegativeKx:
    case Input::PositiveKx:
      EnableParameterEdits(false, false, false, false, false);
      BuildHalfPlanePolygon();
      break;
    case Input::NoiseSuppression:
      FKFilterPanel1->hide();
      FilterLabels[4]->setText(QStringLiteral("exponential power"));
      FilterEdits[4]->setToolTip(QStringLiteral(
          "enter the exponential power - the higher the stronger the filter (default: 1.5; no effect: 1.0)"));
      // The exponent starts at 1, which by the hint has no effect, until the user raises it. Step
      // and edit are set together so that they show the same value; a velocity held in slot 4 is
      // replaced.
      step.FloatParams[4] = 1;
      SetEditText(4, 1);
      EnableParameterEdits(false, false, false, true, false);
      break;
    default:  // "manual input": the polygon is clicked into the spectrum
      EnableParameterEdits(false, false, false, false, false);
      break;
  }
  // Copied after the switch, so that the label also gets the hint that noise suppression has put
  // on the edit.
  FilterLabels[4]->setToolTip(FilterEdits[4]->toolTip());
}

void TTraceInterpolationProcessing::ResetFKPolygonClick() {
  ResetEditGrid(true);
  // The grid is read only after the reset, so that the read finds the cleared state and not the
  // old corners.
  ReadEditGrid(ResetFKPolygon);
}

// Converts the text of the edit and writes width only on success; in every other case the last
// valid width stays. "12" stores 12, while text that is no integer, or one too large for int,
// brings up the message.
void TTraceInterpolationProcessing::TakeTaperWidth(const QSpinBox* edit, int32_t& width) {
  const QString text = edit->text().trimmed();
  // An empty edit and a lone minus sign are normal stages of typing: "-5" passes through "-". They
  // are skipped without a message, which would otherwise interrupt the user in mid-entry.
  if (text.isEmpty() || text == QStringLiteral("-")) return;
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok) {
    platform::ShowError("'" + platform::ToWin1252(text) + "' is not a valid integer value");
    return;
  }
  width = value;
}

void TTraceInterpolationProcessing::FKSpectrumTaperFEditChange() {
  TakeTaperWidth(FKTaperWidthF, TraceProcessingDialog.FKTaperWidthF);
}

void TTraceInterpolationProcessing::FkSpectrumTaperkEditChange() {
  TakeTaperWidth(FKTaperWidthK, TraceProcessingDialog.FKTaperWidthK);
}

}  // namespace processing
