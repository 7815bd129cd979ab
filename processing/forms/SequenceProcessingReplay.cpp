// The sequence window's replay of a stored step: a double click on a flow line opens the step's
// window with its group, chooses the step and lets the step's handler set the window's controls
// from the stored parameters, so that the step can be looked at, changed, stored again with
// "replace proc." or run alone.
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "processing/control/ProcessingControlState.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "signal/ProcessingState.h"

namespace processing {
namespace {

using Groups = ProcessingWindowGroupFlags;

// The steps of one group flag, in the order in which a stored name is tried against them.
struct ReplayGroup {
  // Pointer to member, so that ReplayFlowLine can set the right flag in ProcessingWindowGroups
  // without a switch over the groups.
  bool Groups::*Flag;
  // True when the steps have their buttons in the filter window, false for the trace window. It
  // decides where the button is looked up, while the window shown follows the stored menu code.
  bool FilterWindow;
  // Spelling counts to the letter: the names are compared with the stored step name and passed on
  // to StepButton.
  std::vector<std::string_view> Names;
};

// The table is built at the first call and lives until the program ends, so pointers to its
// entries may be kept, as ReplayMatch does.
const std::vector<ReplayGroup>& ReplayGroups() {
  static const std::vector<ReplayGroup> groups{
      {&Groups::FilterGroup1D, true,
       {"bandpassfrequency", "meanfilter", "medianfilter", "bandpassbutterworth", "filter/timedependent",
        "notchfilter/frequ.", "spectrum spikes", "subtract-mean(dewow)", "subtract-DC-shift", "crosscorrelation",
        "autocorrelation", "resampling", "walsh bandpass"}},
      {&Groups::FilterGroupDecon, true,
       {"deconvolution/shap.", "deconvolution", "shaping", "extract wavelet", "spectral whitening", "differentiation",
        "integration"}},
      {&Groups::FilterGroupDeclip, true,
       {"declipping/max.value", "declipping/plateau", "declipping/threshold", "unwrapping", "addition",
        "multiplication", "square", "root", "natural log", "absolute", "exp x", "reciprocal (1/value)",
        "set ampl.range to 0", "conv. v to epsilon"}},
      {&Groups::FilterGroupHilbert, true,
       {"envelope", "instant.frequency", "instant.phase/2Pi", "instant.phase/cont.", "trace-spectrum",
        "mov.window spectrum", "rotate 2 components", "add random noise", "trace phase-spectrum",
        "texture attribute"}},
      {&Groups::FilterGroupMigration, true,
       {"diffraction stack", "Kirchhoff migration", "fk migration (Stolt)", "topography migration",
        "diffraction 2D-veloc", "Kirchhoff 2D-veloc", "FD-migration", "timedepth conversion", "semblance",
        "prestack migration", "3D-diffraction stack", "3D-Kirchh. migration", "3D-fk migration",
        "3D-Kirchh. 2D-vel.", "3D-semblance"}},
      {&Groups::FilterGroup2D, true,
       {"running average", "subtracting average", "background removal", "compress", "expand", "stack traces",
        "subtract traces", "compress 3D-file", "expand 3D-file", "average 3D-filter", "average xy-filter",
        "median xy-filter", "dilation xy-filter", "erosion xy-filter", "constrain borders"}},
      {&Groups::TraceGroupStatic, false,
       {"static correction", "dynamic correction", "move starttime", "muting", "surgical muting", "time cut",
        "correct max. phase", "corr.max.phase/wrap", "correct picked phase", "correct for 2 layers",
        "correct 3Dtopography", "suppress multiples"}},
      {&Groups::TraceGroupGain, false,
       {"AGC-Gain", "energy decay", "remove header gain", "gain function", "div. compensation", "manual gain (y)",
        "manual gain (x)", "scaled windowgain(x)", "trace normalize", "x-distance decay(db)", "compensate stripes",
        "normalize profiles", "normalize 3D-file", "timedependent decon."}},
      {&Groups::TraceGroupInterpolation, false,
       {"markerinterpol", "traceincr-resampling", "make equidist.traces", "fix profile length", "split file",
        "YFlipProfile", "XFlipProfile", "resort-traceheader", "resort-group", "Yo-Yo section", "VSP corridor stack",
        "XY-Exchange", "Traceinterpol-3DFile", "XFlip-3DFile", "Shift-3DFile", "create 3D-ensembles"}},
      {&Groups::TraceGroupEdit, false,
       {"remove", "remove range", "interpolate", "extract", "replace", "set to zero", "reverse polarity", "duplicate",
        "move", "swap 2 timeblocks", "insert profile", "combine files f.CMP", "merge files", "merge in timedir.",
        "insert zero traces", "remove zero traces", "remove idle traces"}},
      {&Groups::TraceGroupFK, false,
       {"mix profile", "data fusion", "fk filter", "fk filter-lineparts", "fk spectrum", "dispersion curve",
        "fk-antenna char.", "3D-project/reconstr.", "2D-Walsh spectrum", "2D-Walsh filter", "speckle filter"}},
  };
  return groups;
}

// Tried first, in this order, against the beginning of the stored name (so that
// "deconvolution/shap." is found before "deconvolution").
constexpr std::array<std::string_view, 17> kPrefixSteps{
    "bandpassfrequency", "meanfilter",       "medianfilter",        "bandpassbutterworth", "filter/timedependent",
    "notchfilter/frequ.", "spectrum spikes", "deconvolution/shap.", "deconvolution",       "subtract-mean(dewow)",
    "subtract-DC-shift", "crosscorrelation", "autocorrelation",     "resampling",          "walsh bandpass",
    "shaping",           "extract wavelet"};

struct ReplayMatch {
  // Not null in a match, because each name of kPrefixSteps also stands in ReplayGroups. A prefix
  // added there needs its entry in a group too, as ReplayFlowLine uses the pointer unchecked.
  const ReplayGroup* Group;
  // After a prefix match this is the bare step name; after an exact match it views the caller's
  // text, which must then outlive the match.
  std::string_view Name;
};

// Compares whole names, group by group; null when no group holds the name.
const ReplayGroup* GroupOfStep(std::string_view name) {
  for (const ReplayGroup& group : ReplayGroups()) {
    for (const std::string_view n : group.Names) {
      if (n == name) return &group;
    }
  }
  return nullptr;
}

// Reduces a stored name to the step it belongs to. A stored "meanfilter 5" gives "meanfilter" in
// FilterGroup1D, since text after a prefix name is ignored.
std::optional<ReplayMatch> FindReplayStep(std::string_view stored) {
  for (const std::string_view prefix : kPrefixSteps) {
    if (stored.starts_with(prefix)) return ReplayMatch{GroupOfStep(prefix), prefix};
  }
  // Steps outside the prefix list must match in full: "muting" is found, "muting 2" is not.
  if (const ReplayGroup* group = GroupOfStep(stored)) return ReplayMatch{group, stored};
  return std::nullopt;
}

// Sets the tick with the box's signals blocked, so that handlers connected to it do not react as
// they would to a user's click.
void TickQuietly(QCheckBox* box) {
  const QSignalBlocker quiet(box);
  box->setChecked(true);
}

}  // namespace

void TSequenceProcessing::SequenceListBoxDblClick() {
  shell::StepGlobals.CurrentStep.StepName = "";
  if (OneDProcessing != nullptr) OneDProcessing->ResetAllFilterChecked();
  if (TraceInterpolationProcessing != nullptr) TraceInterpolationProcessing->ResetAllFilterChecked();
  // Flow lines count from 1 and serve directly as list rows, so the list must have rows up to
  // MaxProcessingSteps.
  for (int32_t line = 1; line <= shell::MaxProcessingSteps; ++line) {
    if (SequenceListBox->item(line)->isSelected()) ReplayFlowLine(line);
  }
}

// The order matters: the group flag and the step choice come first, then the window's activation,
// then the stored parameters, and last the step's handler, which works with those parameters.
void TSequenceProcessing::ReplayFlowLine(int32_t line) {
  TOneDProcessing* filter = OneDProcessing;
  TTraceInterpolationProcessing* trace = TraceInterpolationProcessing;
  if (filter == nullptr || trace == nullptr) return;
  const shell::ProcessingStepRecord& entry = Sequence.SequenceList[static_cast<std::size_t>(line)];
  // Both windows are closed, as the one left over from an earlier replay need not be the one this
  // step needs.
  filter->close();
  trace->close();
  // Clears the flags of all groups, so that at most the one of the matched step is set when the
  // window is activated.
  ProcessingWindowGroups = {};
  const bool traceWindow = entry.MenuCode != shell::FilterWindowMenuCode;
  TickQuietly(traceWindow ? trace->SequenceProcessingCheck : filter->SequenceProcessingCheck);
  if (traceWindow) {
    trace->show();
  } else {
    filter->show();
  }

  const std::optional<ReplayMatch> match = FindReplayStep(entry.StepName.View());
  const bool inTraceWindow = match && !match->Group->FilterWindow;
  QRadioButton* button = nullptr;
  // Without a match the window still opens and takes the parameters, but no group flag is set and
  // no step is chosen.
  if (match) {
    ProcessingWindowGroups.*(match->Group->Flag) = true;
    // The step is chosen as a user's click chooses it.
    const std::string name(match->Name);
    button = inTraceWindow ? trace->StepButton(name) : filter->StepButton(name);
    if (button != nullptr && inTraceWindow) {
      button->setChecked(true);
      trace->StepButtonClick(button);
    } else if (button != nullptr) {
      // The button passed as sender marks this call as the choice of the step; the later call
      // passes the sequence window instead.
      filter->StepClick(button, button);
    }
  }
  if (traceWindow) {
    trace->FormActivate(SequenceListBox);
  } else {
    filter->FormActivate(SequenceListBox);
  }

  // Copied only after the choice and the activation, so that values these put into CurrentStep
  // cannot replace the stored ones. Both arrays are used from index 1.
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  for (std::size_t k = 1; k <= 8; ++k) step.IntParams[k] = entry.IntParams[k];
  for (std::size_t k = 1; k <= 4; ++k) step.FloatParams[k] = entry.FloatParams[k];

  if (button != nullptr && inTraceWindow) {
    // The two fk filters do not go through RunStepHandler: their spectrum is generated at once,
    // and "fk filter" has its name set and its own handler run before that.
    if (match->Name == "fk filter") {
      step.StepName = "fk filter";
      trace->FKFilterClick(this);
      trace->GenerateSpectrumClick(this);
    } else if (match->Name == "fk filter-lineparts") {
      trace->GenerateSpectrumClick(this);
    } else {
      trace->RunStepHandler(button, this);
    }
  } else if (button != nullptr) {
    // Second call for the same button, now with the stored parameters in CurrentStep and this
    // window as the sender.
    filter->StepClick(button, this);
  }
  // Comes last, so if several lines are selected, the last of them keeps the tick.
  SetOnlyTick(line);
}

}  // namespace processing
