// What the handlers of the static-correction, phase and muting steps share.
#include "processing/forms/TraceProcessingCorrectionStepSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "processing/forms/SequenceProcessing.h"
#include "shell/profile/ProfileState.h"

namespace processing::correctionsteps {

// Small helpers without state of their own: the unit texts are read from the file header and plot
// globals at each call, and the setters write straight to the window's controls and the current
// step.
bool IsReplay(const QObject* Sender) { return Sender != nullptr && Sender == SequenceProcessing; }

std::string TimeUnit() { return shell::FileHeader.TimeDimension.Str(); }
std::string DistanceUnit() { return shell::FileHeader.DistanceDimension.Str(); }
std::string VelocityUnit() { return shell::FileHeader.VelocityDimension.Str(); }

std::string ShortDistanceUnit() {
  const std::string velocity = VelocityUnit();
  const std::size_t slash = velocity.find('/');
  return slash == std::string::npos ? DistanceUnit() : velocity.substr(0, slash);
}

std::string FrequencyUnit() { return plot::PlotGlobals.FrequencyDimension.Str(); }

void SetParameterRow(TTraceInterpolationProcessing& w, int row, const std::string& caption, const std::string& hint) {
  // The row counts from 0 and is not checked, so the caller must pass a valid index of both
  // arrays.
  const auto k = static_cast<std::size_t>(row);
  w.FilterLabels[k]->setText(platform::FromWin1252(caption));
  w.FilterEdits[k]->setToolTip(platform::FromWin1252(hint));
}

void SetItemQuietly(platform::RadioGroup* group, int index) {
  // All signals of the group are held back until the function returns, then the earlier blocking
  // state comes back.
  const QSignalBlocker blocker(group);
  group->SetItemIndex(index);
}

void ChooseStep(TTraceInterpolationProcessing& w, const char* name) {
  // The name is stored before the button is checked, so handlers run by that change already see
  // the new step. A name without a button only sets the name.
  shell::StepGlobals.CurrentStep.StepName = name;
  if (QRadioButton* button = w.StepButton(name); button != nullptr && !button->isChecked()) button->setChecked(true);
}

}  // namespace processing::correctionsteps
