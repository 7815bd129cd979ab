// The shared end of the trace-processing window's step handlers.
#include "processing/forms/TraceProcessingStepTail.h"

#include <QCheckBox>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/YGainManual.h"

namespace processing {

shell::ProcessingStep& CurrentTraceStep() { return shell::StepGlobals.CurrentStep; }

int32_t TickValue(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

// A stored value other than 1, such as 0 or 2, clears the tick.
void TickWhenOne(QCheckBox* box, int32_t value) { box->setChecked(value == 1); }

void SetItemQuietly(platform::RadioGroup* group, int32_t index) {
  // The blocker lasts until the function returns; the group's signals then go back to their
  // earlier state.
  const QSignalBlocker quiet(group);
  group->SetItemIndex(index);
}

void SetValueQuietly(QSpinBox* spin, int32_t value) {
  const QSignalBlocker quiet(spin);
  spin->setValue(value);
}

// The null test comes first because SequenceProcessing can itself be null: without it, a call with
// no sender would then compare equal and pass for a replay.
bool IsStepReplay(const QObject* Sender) { return Sender != nullptr && Sender == SequenceProcessing; }

bool BeginStep(TTraceInterpolationProcessing& w, const char* name, QObject* Sender, std::array<bool, 4> use,
               StepReset reset) {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.StepName = name;
  // A name that has no button leaves the buttons as they are.
  if (QRadioButton* button = w.StepButton(name); button != nullptr && !button->isChecked()) button->setChecked(true);
  const bool replay = IsStepReplay(Sender);
  // A copy rather than a reference, because EnableParameterEdits can write into this same array
  // before the old numbers are put back.
  const std::array<int32_t, 9> stored = step.IntParams;
  // OnClick resets on a click but not on a replay. Always resets on a replay too, so the stored
  // range is then not restored below.
  const bool resetNow = reset == StepReset::Always || (reset == StepReset::OnClick && !replay);
  w.EnableParameterEdits(use[0], use[1], use[2], use[3], resetNow);
  if (!resetNow) step.IntParams = stored;
  if (replay && !resetNow) w.RestoreDistanceRange();
  return replay;
}

void SetParameterTexts(TTraceInterpolationProcessing& w, int row, const std::string& caption,
                       const std::string& hint) {
  // The row number indexes both arrays directly, with no shift to zero.
  const auto k = static_cast<size_t>(row);
  QLabel* label = w.FilterLabels[k];
  label->setText(platform::FromWin1252(caption));
  // The label column widens for a caption longer than the usual ones.
  label->setMinimumWidth(std::max(label->minimumWidth(), label->sizeHint().width()));
  w.FilterEdits[k]->setToolTip(platform::FromWin1252(hint));
}

void FinishStepPanel(TTraceInterpolationProcessing& w, QObject* Sender, const StepPanelTail& tail) {
  w.FinishParameterPanel();
  w.SetEditTools(tail.markerTools, tail.gridVisible, tail.singleTracesOnly);
  if (tail.resetGrid) w.ResetEditGrid(true);
  w.ShowParameterValues();
  w.ShowStepPanel(Sender);
  // The null test lets a step finish when there is no editor window.
  if (tail.hideEditor && YGainManual != nullptr) YGainManual->hide();
}

}  // namespace processing
