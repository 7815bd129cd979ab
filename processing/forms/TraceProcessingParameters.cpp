// The trace-processing window's parameter rows, spin buttons, processing label, distance range
// and reference-trace number: what every step handler shares.
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "processing/control/OutputNaming.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/DataAnalysisWindowAccess.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "processing/forms/TypedParameterValue.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"
#include "signal/ProcessingState.h"

namespace processing {

namespace {

shell::ProcessingStep& TraceWindowStep() { return shell::StepGlobals.CurrentStep; }

}  // namespace

// Focus and mouse events are only observed here; the base class call at the end lets them travel
// on to the widget. Leaving a parameter edit is not handled in this filter, only leaving the label
// box is.
bool TTraceInterpolationProcessing::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    for (int32_t i = 1; i <= 4; ++i) {
      // FilterEdits is used with indices 1 to 4, matching the row numbers and the slots of
      // FloatParams and ParamUsed.
      if (watched == FilterEdits[static_cast<size_t>(i)]) Filter1EditEnter(i);
    }
    if (watched == ProcessingLabelSpinEdit) ProcessingLabelSpinEditEnter();
  } else if (event->type() == QEvent::FocusOut && watched == ProcessingLabelSpinEdit) {
    ProcessingLabelSpinEditExit();
  } else if (event->type() == QEvent::MouseMove) {
    const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
    Image1MouseMove(watched, p.x(), p.y());
  }
  return QWidget::eventFilter(watched, event);
}

// Sets which rows the step uses and puts the trace range back to the whole profile, the latter
// even without reset. With reset all four values become 0, so a handler must write its defaults
// after this call, as CorrectFor3DFileClick does with the velocity.
void TTraceInterpolationProcessing::EnableParameterEdits(bool use1, bool use2, bool use3, bool use4, bool reset) {
  shell::ProcessingStep& step = TraceWindowStep();
  const std::array<bool, 5> use = {false, use1, use2, use3, use4};
  for (int32_t i = 1; i <= 4; ++i) {
    const auto k = static_cast<size_t>(i);
    FilterEdits[k]->setEnabled(use[k]);
    FilterLabels[k]->setEnabled(use[k]);
    step.ParamUsed[k] = use[k];
  }
  if (reset) {
    for (int32_t i = 1; i <= 4; ++i) {
      const auto k = static_cast<size_t>(i);
      if (use[k]) continue;
      FilterLabels[k]->clear();
      // The flag marks text written by code as opposed to typed text.
      // ProcessingLabelSpinEditChange tests the same flag.
      writingTexts_ = true;
      FilterEdits[k]->clear();
      writingTexts_ = false;
    }
    // This also covers the rows in use, whose edits still show their old text here.
    // ShowParameterValues brings text and value together again.
    for (int32_t i = 1; i <= 4; ++i) step.FloatParams[static_cast<size_t>(i)] = 0;
    step.IntParams[TraceRangeParams::Limited] = 0;
    DistanceRangeComplete->setChecked(true);
  }
  {
    const QSignalBlocker first(DistanceRangeFirstTrace);
    const QSignalBlocker last(DistanceRangeLastTrace);
    DistanceRangeFirstTrace->setValue(1);
    // The lower limit of 1 keeps the range valid without traces: a count of 0 gives 1 to 1, not 1
    // to 0.
    DistanceRangeLastTrace->setValue(std::max(1, shell::FileHeader.NumberOfTraces));
  }
  // Called directly because the blocked boxes announce nothing, and this is the call that copies
  // the new range into the step and decides whether the group is visible.
  DistanceRangeCompleteClick();
}

// Unlike EnableParameterEdits this clears no text, value or trace range, so stored parameters
// survive.
void TTraceInterpolationProcessing::RestoreParameterEdits(QObject* Sender, bool use1, bool use2, bool use3,
                                                          bool use4) {
  shell::ProcessingStep& step = TraceWindowStep();
  const std::array<bool, 5> use = {false, use1, use2, use3, use4};
  for (size_t k = 1; k <= 4; ++k) {
    FilterEdits[k]->setEnabled(use[k]);
    FilterLabels[k]->setEnabled(use[k]);
    step.ParamUsed[k] = use[k];
  }
  // The null test keeps a call without a sender from matching a SequenceProcessing pointer that is
  // itself null.
  if (Sender != nullptr && Sender == SequenceProcessing) RestoreDistanceRange();
}

void TTraceInterpolationProcessing::RestoreDistanceRange() {
  // isHidden reports the group's own state, so it also works while the window as a whole is not on
  // screen yet, when isVisible would be false.
  if (DistanceRangeGroupBox->isHidden()) return;
  const shell::ProcessingStep& step = TraceWindowStep();
  {
    // With signals on, a DistanceRangeChange after the first setValue would store both boxes. For
    // a stored range of 20 to 80 and boxes at 1 to 500, Last would become 500 before it had been
    // read.
    const QSignalBlocker first(DistanceRangeFirstTrace);
    const QSignalBlocker last(DistanceRangeLastTrace);
    DistanceRangeFirstTrace->setValue(step.IntParams[TraceRangeParams::First]);
    DistanceRangeLastTrace->setValue(step.IntParams[TraceRangeParams::Last]);
  }
  // Only the value 1 means a limited range; every other value selects the complete profile. The
  // call that follows reads the boxes back into the step, so they must hold the stored range by
  // now.
  DistanceRangeComplete->setChecked(step.IntParams[TraceRangeParams::Limited] != 1);
  DistanceRangeCompleteClick();
}

// Call this once captions and tooltips are set, because widths are measured from the captions and
// the tooltips are copied from the edits.
void TTraceInterpolationProcessing::FinishParameterPanel() {
  // The label column takes the longest caption of the step, at least the usual width.
  int labelWidth = fontMetrics().horizontalAdvance(QStringLiteral("max. normalize value")) + 8;
  for (size_t k = 1; k <= 4; ++k) {
    labelWidth = std::max(labelWidth, FilterLabels[k]->fontMetrics().horizontalAdvance(FilterLabels[k]->text()) + 8);
  }
  // All four labels get the same minimum so that the edits line up. If the usual text measures 130
  // pixels and the longest caption 150, the minimum is 158.
  for (size_t k = 1; k <= 4; ++k) FilterLabels[k]->setMinimumWidth(labelWidth);
  for (int32_t i = 1; i <= 4; ++i) {
    const auto k = static_cast<size_t>(i);
    FilterLabels[k]->setToolTip(FilterEdits[k]->toolTip());
  }
  ShowParameterValues();
  // The 2D window's prompt tells where its clicks add edit points.
  const bool gridShown = !StringGrid1->isHidden();
  std::string instruction;
  if (gridShown && EditTraceRangesButton->isChecked()) instruction = "Choose zoom range in primary line";
  else if (gridShown) instruction = "Choose single trace in primary line";
  // The callback is optional. With the grid hidden it receives an empty text, not the prompt of
  // the previous step.
  if (AnalysisWindowHandOver.ShowInstruction) AnalysisWindowHandOver.ShowInstruction(instruction);
}

// QLineEdit::setText also clears the modified mark, so TakeParameterEdit skips this row until the
// user types. A displayed value is thus never parsed back from its formatted text.
void TTraceInterpolationProcessing::SetEditText(int32_t row, float value) {
  writingTexts_ = true;
  FilterEdits[static_cast<size_t>(row)]->setText(platform::FromWin1252(shell::FormatGeneral(value, 7)));
  writingTexts_ = false;
}

void TTraceInterpolationProcessing::ShowParameterValues() {
  const shell::ProcessingStep& step = TraceWindowStep();
  // An edit the step does not use stays empty.
  for (int32_t i = 1; i <= 4; ++i) {
    const auto k = static_cast<size_t>(i);
    if (step.ParamUsed[k]) {
      SetEditText(i, step.FloatParams[k]);
    } else {
      writingTexts_ = true;
      FilterEdits[k]->clear();
      writingTexts_ = false;
    }
  }
  // The flag is raised again after the loop, not around it, because SetEditText lowers it on
  // return and would leave the later writes unprotected.
  writingTexts_ = true;
  {
    const QSignalBlocker trace(TraceNumberSpinEdit);
    TraceNumberSpinEdit->setValue(ProcessingWindowPoint.ReferenceTraceNumber);
  }
  {
    const QSignalBlocker label(ProcessingLabelSpinEdit);
    ProcessingLabelSpinEdit->setValue(Sequence.ProcessingLabel);
  }
  SkipTracesSpinEdit->setValue(step.IntParams[MarkerInterpolParams::SkipTraces]);
  MarkerExtremaNr->setText(QString::number(step.IntParams[MarkerInterpolParams::MinExtrema]));
  MarkerDiffScale->setText(QString::number(step.IntParams[MarkerInterpolParams::Contrast]));
  writingTexts_ = false;
}

void TTraceInterpolationProcessing::SetEditTools(bool markerTools, bool gridVisible, bool singleTracesOnly) {
  ReadMarker->setEnabled(markerTools);
  SkipTracesLabel->setEnabled(markerTools);
  SkipTracesSpinEdit->setEnabled(markerTools);
  // Markers detected in the data need their detection settings; header markers are all kept.
  const bool detect = markerTools && shell::FileHeader.FormatMarkerMode == 0;
  for (QWidget* c : std::initializer_list<QWidget*>{MarkerExtremaNrLabel, MarkerExtremaNr, MarkerDiffScaleLabel,
                                                    MarkerDiffScale}) {
    c->setEnabled(detect);
  }
  KeepAllDistanceMarkers->setEnabled(!detect);
  StringGrid1->setVisible(gridVisible);
  if (singleTracesOnly) {
    EditTracesButton->setChecked(true);
    EditTraceRangesButton->setEnabled(false);
  } else {
    // Only the lock is lifted here; the user's current choice between single traces and ranges
    // stays as it is.
    EditTraceRangesButton->setEnabled(true);
  }
}

// Sets the flag of the given row and clears the other three. The flag outlasts the focus, since
// Filter1EditExit does not reset it.
void TTraceInterpolationProcessing::Filter1EditEnter(int32_t row) {
  for (int32_t i = 1; i <= 4; ++i) ProcessingWindowPoint.FocusedParameterEdit[static_cast<size_t>(i)] = i == row;
}

// The result is dropped on purpose of leaving the edit quietly: an unreadable text stays in place,
// still marked as modified, and is tried again by TakeParameterEdits.
void TTraceInterpolationProcessing::Filter1EditExit(int32_t row) {
  if (row >= 1 && row <= 4) TakeParameterEdit(row);
}

// True means the step holds a usable value, either just stored or untouched by the user. False
// means the text could not be read, and the step then keeps its former value.
bool TTraceInterpolationProcessing::TakeParameterEdit(int32_t row) {
  QLineEdit* edit = FilterEdits[static_cast<size_t>(row)];
  if (!edit->isModified()) return true;
  const std::optional<float> value = TypedParameterValue(*edit);
  if (!value) return false;
  // Clearing the mark keeps a second call for the same text from repeating the recalculation and
  // replot below.
  edit->setModified(false);
  TraceWindowStep().FloatParams[static_cast<size_t>(row)] = *value;
  // Rows 1 and 2 feed the estimate of the mean phase time, so a change there renews it.
  // EstimateMeanPhaseTime returns at once for steps that do not use it.
  if (row == 2 && IsChecked("markerinterpol")) {
    FillMarkerIncrements(edit->text());
  } else if (row <= 2) {
    EstimateMeanPhaseTime();
  }
  AfterParameterChange();
  return true;
}

// Stops at the first unreadable row; the rows before it are already stored by then. Disabled rows
// are skipped, so leftover text in them cannot block the step.
bool TTraceInterpolationProcessing::TakeParameterEdits() {
  for (int32_t row = 1; row <= 4; ++row) {
    if (FilterEdits[static_cast<size_t>(row)]->isEnabled() && !TakeParameterEdit(row)) return false;
  }
  return true;
}

void TTraceInterpolationProcessing::AfterParameterChange() {
  FollowGainParameters();
  bool error = false;
  if (ApplyFilterParameterChange->isChecked()) UpdateReferenceTrace(error);
  const int input = FKSpectrumInput->ItemIndex();
  // Only these two input kinds derive the polygon from the typed parameters, so only they need it
  // rebuilt.
  if (CheckedPolygonFilter() != nullptr &&
      (input == FkFilterParams::VelocityRange || input == FkFilterParams::SingleVelocity)) {
    BuildVelocityFanPolygon();
  }
  // The enabled test is needed as well, because a disabled check box keeps its tick.
  if (ApplyOnOriginalData->isChecked() && ApplyOnOriginalData->isEnabled()) {
    plot::PlotGlobals.StripeRemovalPreview = RemoveStripes->isChecked();
    ReplotDataAnalysisWindow(this);
  }
}

void TTraceInterpolationProcessing::SpinButtonClick(int32_t row, bool up) {
  plot::PlotGlobals.StripeRemovalPreview = RemoveStripes->isChecked() && ApplyOnOriginalData->isChecked();
  // This is a reference into the current step, so the arithmetic below changes the stored value
  // directly.
  float& v = TraceWindowStep().FloatParams[static_cast<size_t>(row)];
  const float p = static_cast<float>(FilterChangePercent->value());
  const bool byOne = (row == 3 && (IsChecked("suppress multiples") || IsChecked("normalize profiles"))) ||
                     (row == 4 && (IsChecked("correct max. phase") || IsChecked("corr.max.phase/wrap") ||
                                   IsChecked("normalize profiles")));
  // Counts move by whole units. In row 3 a downward step from 1 gives 0, and the percentage branch
  // then leaves it at 0; row 4 has no such stop and goes on to -1.
  if (byOne && up) {
    v += 1;
  } else if (byOne && (row == 4 || v >= 1)) {
    v -= 1;
  } else {
    // The percentage refers to the present value, so up and down do not cancel out: with 10
    // percent, 200 rises to 220 and then falls to 198. A value of 0 stays 0.
    v = up ? v + v * p / 100 : v - v * p / 100;
  }
  // The estimate comes before the display because it may change the target time.
  // ShowParameterValues then rewrites every row, which replaces typed text that has not been taken
  // yet.
  if (row <= 2) EstimateMeanPhaseTime();
  ShowParameterValues();
  AfterParameterChange();
}

void TTraceInterpolationProcessing::ProcessingLabelSpinEditChange() {
  if (writingTexts_) return;
  // A rejected entry is overwritten with the stored label. That rewriting runs under
  // writingTexts_, which keeps it from entering this handler again.
  if (!TakeTypedProcessingLabel(platform::ToWin1252(ProcessingLabelSpinEdit->text()))) ShowParameterValues();
}

void TTraceInterpolationProcessing::DistanceRangeCompleteClick() {
  const bool all = DistanceRangeComplete->isChecked();
  DistanceRangeFirstTrace->setEnabled(!all);
  DistanceRangeLastTrace->setEnabled(!all);
  // "timedependent decon." keeps its own options in the range's slots 3 and 4.
  DistanceRangeGroupBox->setVisible((mode_ == TraceStepGroup::Gain && !IsChecked("timedependent decon.")) ||
                                    IsChecked("surgical muting") || IsChecked("suppress multiples"));
  // This must follow the visibility decision: when the group does not apply, the slots below
  // belong to the step's other options and must not be overwritten.
  if (DistanceRangeGroupBox->isHidden()) return;
  shell::ProcessingStep& step = TraceWindowStep();
  // While RemoveStripes is checked the Limited slot is left alone, though First and Last are still
  // stored. For other steps an unticked box with 20 to 80 stores 1, 20 and 80.
  if (!RemoveStripes->isChecked()) step.IntParams[TraceRangeParams::Limited] = all ? 0 : 1;
  step.IntParams[TraceRangeParams::First] = DistanceRangeFirstTrace->value();
  step.IntParams[TraceRangeParams::Last] = DistanceRangeLastTrace->value();
}

void TTraceInterpolationProcessing::DistanceRangeChange() {
  if (DistanceRangeGroupBox->isHidden()) return;
  TraceWindowStep().IntParams[TraceRangeParams::First] = DistanceRangeFirstTrace->value();
  TraceWindowStep().IntParams[TraceRangeParams::Last] = DistanceRangeLastTrace->value();
}

void TTraceInterpolationProcessing::TraceNumberSpinEditChange() { TraceNumberSpinEdit1Change(TraceNumberSpinEdit); }

}  // namespace processing
