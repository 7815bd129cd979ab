#pragma once
// What the step handlers of the trace-processing window share: telling a replay from the user's
// click, the captions and hints of the parameter rows, and the end of a handler that lays out
// the edit tools, the grid and the panel.
#include <QObject>
#include <array>
#include <string>

#include "processing/forms/TraceInterpolationProcessing.h"
#include "shell/profile/ProcessingStepRecord.h"

namespace processing {

// The window's current step (StepGlobals.CurrentStep).
shell::ProcessingStep& CurrentTraceStep();
// A check box's state as an option parameter: 1 ticked, 0 not.
int32_t TickValue(const QCheckBox* box);
// The controls set from stored parameters without running their handlers.
void TickWhenOne(QCheckBox* box, int32_t value);
void SetItemQuietly(platform::RadioGroup* group, int32_t index);
void SetValueQuietly(QSpinBox* spin, int32_t value);

// The sequence window replays a stored step: the stored parameters are shown, not replaced.
bool IsStepReplay(const QObject* Sender);

// When the parameters are reset: on the user's click (the usual case), on every call, or never.
enum class StepReset { OnClick, Always, Never };

// The start of a step handler: the step's name and button, the parameter edits of `use` with a
// reset as `reset` says. Without a reset the integer parameters stay as they were (the shared
// edits' set-up writes the distance range into them) and a replay shows the stored trace range
// in the distance-range box. True on a replay.
bool BeginStep(TTraceInterpolationProcessing& w, const char* name, QObject* Sender, std::array<bool, 4> use,
               StepReset reset = StepReset::OnClick);

// Caption and hint of parameter row `row` (1..4).
void SetParameterTexts(TTraceInterpolationProcessing& w, int row, const std::string& caption,
                       const std::string& hint);

// The end of a step handler: the edit tools, whether the grid is reset with its list cleared,
// whether the manual gain-curve editor is hidden; the handler's own work follows.
struct StepPanelTail {
  bool markerTools = false;
  bool gridVisible = false;
  bool singleTracesOnly = false;
  bool resetGrid = false;
  bool hideEditor = false;
};

// FinishParameterPanel, SetEditTools, ResetEditGrid (when asked), ShowParameterValues and
// ShowStepPanel, the editor hidden when asked.
void FinishStepPanel(TTraceInterpolationProcessing& w, QObject* Sender, const StepPanelTail& tail);

}  // namespace processing
