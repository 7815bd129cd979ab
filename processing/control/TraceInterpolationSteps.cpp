// "markerinterpol", "traceincr-resampling" and "Traceinterpol-3DFile": equal trace spacing
// between distance markers, over the whole profile or within every line of a 3D file, by
// thinning or repeating the recorded traces (an output trace is always a copy of one input
// trace or zero). "markerinterpol" can carry the actual picks along to the output traces.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "pickfiles/PickState.h"
#include "platform/Prompter.h"
#include "processing/control/EditRanges.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepInputs.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceLoopSteps.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScanState.h"

namespace processing {

namespace {

// The interval counters of the selection: N output traces wanted for the current interval of
// d input traces, the next output j and the current input m within it, the planned output
// count E, the count S implied by the marker distances and the last marker L read.
enum class SelectionKind { MarkerInterpolation, TraceIncrement, ThreeDFile };

struct SelectionState : LoopStepState {
  explicit SelectionState(SelectionKind kind) : Kind(kind), MarkerInterpolation(kind == SelectionKind::MarkerInterpolation) {}
  SelectionKind Kind;
  bool MarkerInterpolation;
  int32_t N = 0;
  int32_t J = 1;
  int32_t M = 1;
  int32_t E = 0;
  int32_t S = 0;
  uint16_t L = 0;
  // "markerinterpol" with "update actual picks": for every input trace the index (from 0) of
  // its last pick among the actual picks, -1 for none; empty when picks are not carried.
  std::vector<int32_t> LastPickOfTrace;
};

SelectionState& Selection(TraceRun& run) { return static_cast<SelectionState&>(*run.StepState); }

// Output traces of an interval of the given distance at the wanted trace increment.
int32_t IntervalTraces(float distance) {
  const float increment = Step().FloatParams[MarkerInterpolParams::TraceIncrement];
  return increment > 0 ? shell::RoundHalfEven(distance / increment) : 0;
}

bool KeepsAllMarkers(const SelectionState& state) {
  return state.MarkerInterpolation && Step().IntParams[MarkerInterpolParams::KeepAllMarkers] == 1;
}

// An increment of 0 or below gives no trace: the step is refused with the message the 2D window
// would show for its output.
bool RefuseTraceIncrement(float increment) {
  if (increment > 0) return false;
  platform::ShowError("traceincrement <= 0");
  return true;
}

bool SetUpTraceIncrementResampling(TraceRun& run) {
  auto state = std::make_unique<SelectionState>(SelectionKind::TraceIncrement);
  shell::ProcessingStep& step = Step();
  shell::FileHeaderGlobals& header = shell::FileHeader;
  const int32_t traces = header.NumberOfTraces;
  const float increment = step.FloatParams[TraceIncrementParams::TraceIncrement];
  if (RefuseTraceIncrement(increment)) return false;
  float& length = step.FloatParams[TraceIncrementParams::ProfileLength];
  if (step.IntParams[TraceIncrementParams::FixTraceNumber] == 1) {
    length = static_cast<float>((traces - 1) * static_cast<double>(increment));
    state->N = traces;
  } else {
    const float inputIncrement = shell::InputHeader.InputTraceIncrement;
    length = static_cast<float>((traces - 1) * static_cast<double>(inputIncrement));
    if (increment > 0) {
      state->N = shell::RoundHalfEven(length / increment) + 1;
      const float ratio = inputIncrement / increment;
      if (std::fabs(1 - ratio) <= 0.25F) state->N = shell::RoundHalfEven(traces * static_cast<double>(ratio));
    }
  }
  header.TraceIncrement = increment;
  shell::EditPointTable& list = shell::EditValues;
  list.Count = 2;
  list.TraceNumbers[1] = 1;
  list.TraceNumbers[2] = traces + 1;
  list.Values[1] = list.Values[2] = 0;
  state->E = state->N;
  BuildEditRangeTable(run);
  PrepareEditList(run);
  run.StepState = std::move(state);
  return true;
}

// "update actual picks" applies while picks are loaded and no flow runs. Then the secondary
// picks are emptied to collect the picks carried to the output traces, and the last pick of
// every input trace is noted.
void PrepareCarriedPicks(TraceRun& run, SelectionState& state) {
  picks::PickSetGlobals& sets = picks::PickSets;
  bool& update = run.Options.MarkerInterpolUpdatePicks;
  if (Sequence.SequenceRunning || sets.ActLineGraphPointCount == 0) update = false;
  if (!update) return;
  if (run.Options.ShowSecondaryPicks) run.Options.ShowSecondaryPicks();
  sets.SecLineGraph.LineGraphValues.clear();
  sets.SecLineGraphPointCount = 0;
  const int32_t traces = shell::InputHeader.InputNumberOfTraces;
  state.LastPickOfTrace.assign(static_cast<size_t>(std::max(traces, 0)) + 1, -1);
  for (int32_t i = 0; i < picks::ValidPickCount(sets.ActLineGraphPointCount, sets.ActLineGraph); ++i) {
    const int32_t trace = sets.ActLineGraph.LineGraphValues[static_cast<size_t>(i)].TraceNumber;
    if (trace >= 1 && trace <= traces) state.LastPickOfTrace[static_cast<size_t>(trace)] = i;
  }
}

// After a written trace: the last pick of the current input trace goes to the secondary picks
// at the output trace's number and distance.
void CarryPick(const TraceRun& run, const SelectionState& state) {
  if (state.LastPickOfTrace.empty()) return;
  const int32_t pickIndex = state.LastPickOfTrace[static_cast<size_t>(run.CurrentTrace)];
  if (pickIndex < 0) return;
  picks::PickSetGlobals& sets = picks::PickSets;
  picks::LineGraphValueRecord pick = sets.ActLineGraph.LineGraphValues[static_cast<size_t>(pickIndex)];
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  pick.TraceNumber = run.OutputTraceCount;
  pick.Distance = header.ProfileStart + (run.OutputTraceCount - 1) * static_cast<double>(header.TraceIncrement);
  sets.SecLineGraph.LineGraphValues.resize(static_cast<size_t>(sets.SecLineGraphPointCount));
  sets.SecLineGraph.LineGraphValues.push_back(pick);
  ++sets.SecLineGraphPointCount;
}

// The trace-processing window offers the increments of the last run for the next one.
void KeepIncrementsForTheWindow(const shell::ProcessingStep& step) {
  MarkerInterpolation.MarkerInterpolTraceIncrement = step.FloatParams[MarkerInterpolParams::TraceIncrement];
  MarkerInterpolation.MarkerInterpolMarkerIncrement = step.FloatParams[MarkerInterpolParams::MarkerIncrement];
}

bool SetUpMarkerInterpolation(TraceRun& run) {
  auto state = std::make_unique<SelectionState>(SelectionKind::MarkerInterpolation);
  shell::ProcessingStep& step = Step();
  if (RefuseTraceIncrement(step.FloatParams[MarkerInterpolParams::TraceIncrement])) return false;
  shell::EditPointTable& list = shell::EditValues;
  const int32_t traces = shell::FileHeader.NumberOfTraces;
  BuildEditRangeTable(run);
  const float markerIncrement = step.FloatParams[MarkerInterpolParams::MarkerIncrement];
  const int32_t code = shell::RoundHalfEven(step.FloatParams[MarkerInterpolParams::EndFix]);
  const int32_t n = list.Count;
  if ((code == 1 || code == 3) && list.Count < shell::EditPointCapacity) {
    // The last marker interval is extended to the last trace at the spacing before it.
    ++list.Count;
    list.TraceNumbers[list.Count] = traces;
    list.Values[list.Count] = n >= 1 && list.Values[n] != 0 ? list.Values[n] : markerIncrement;
    if (n >= 1) {
      float factor = 1;
      if (n > 1 && list.TraceNumbers[n] > list.TraceNumbers[n - 1]) {
        factor = static_cast<float>(traces - list.TraceNumbers[n]) /
                 static_cast<float>(list.TraceNumbers[n] - list.TraceNumbers[n - 1]);
      }
      list.Values[n] *= factor;
    }
  }
  if ((code == 2 || code == 3) && list.Count < shell::EditPointCapacity) {
    const float first = list.Values[1] != 0 && list.Count > 1 ? list.Values[1] : markerIncrement;
    float factor = 1;
    if (n > 1 && list.TraceNumbers[2] > list.TraceNumbers[1]) {
      factor = static_cast<float>(list.TraceNumbers[1]) / static_cast<float>(list.TraceNumbers[2] - list.TraceNumbers[1]);
    }
    ++list.Count;
    list.TraceNumbers[list.Count] = 1;
    list.Values[list.Count] = first * factor;
  }
  // The traces are spaced between markers: without an interval there is nothing to write.
  if (list.Count < 2) {
    platform::ShowError("less than 2 markers - please read the markers first");
    return false;
  }
  PrepareEditList(run);
  PrepareCarriedPicks(run, *state);

  const float increment = step.FloatParams[MarkerInterpolParams::TraceIncrement];
  shell::FileHeader.TraceIncrement = increment;
  KeepIncrementsForTheWindow(step);
  float distanceSum = 0;
  for (int32_t i = 1; i < list.Count; ++i) {
    distanceSum += list.Values[i];
    state->E += IntervalTraces(list.Values[i]);
  }
  if (shell::FileHeader.DataType != 3) {
    distanceSum += increment;
    ++state->E;
  }
  if (increment > 0) state->S = shell::RoundHalfEven(distanceSum / increment);
  state->N = IntervalTraces(list.Values[1]);
  run.StepState = std::move(state);
  return true;
}

// Writes the input trace once more: counted with `limit`, header rebuilt, `marker` set.
TraceAction WriteSelectedTrace(TraceRun& run, TraceLimit limit, uint16_t marker) {
  if (!CountOutputTrace(run, limit)) return ActionAfterWrite(run, false, limit);
  BuildOutputTraceHeader(run);
  run.OutHeader.Marker = marker;
  const bool written = WriteOutHeaderTrace(run, shell::Traces.TraceBuffer);
  if (written) CarryPick(run, Selection(run));
  return ActionAfterWrite(run, written, limit);
}

TraceAction SelectTraces(TraceRun& run) {
  SelectionState& state = Selection(run);
  const shell::EditPointTable& list = shell::EditValues;
  const uint16_t ownMarker = shell::Traces.TraceHeader.Marker;
  if (ownMarker != 0) state.L = ownMarker;
  int32_t& k = run.EditIndex;
  const int32_t c = run.CurrentTrace;
  if (k >= list.Count) return TraceAction::Continue;
  if (c == list.TraceNumbers[k + 1]) {
    state.J = 1;
    state.M = 1;
    if (k < list.Count) {
      ++k;
      state.N = IntervalTraces(list.Values[k]);
    }
    if (state.MarkerInterpolation && run.OutputTraceCount == state.E - 1) {
      const TraceAction action = WriteSelectedTrace(run, TraceLimit::Untested, 1);
      if (action != TraceAction::Continue) return action;
    }
  }
  if (k >= list.Count || c < list.TraceNumbers[k]) return TraceAction::Continue;
  const int32_t d = list.TraceNumbers[k + 1] - list.TraceNumbers[k];
  const float r = state.N > 0 ? static_cast<float>(d) / static_cast<float>(state.N) : 0.0F;
  const bool resampling = state.Kind == SelectionKind::TraceIncrement;
  if (d >= state.N) {
    const bool selected = shell::RoundHalfEven(static_cast<float>(state.J) * r) == state.M || state.M == d;
    if (selected && state.J <= state.N) {
      uint16_t marker = ownMarker;
      if (state.MarkerInterpolation && state.J == 1) {
        marker = 1;
      } else {
        if (marker < 100 && !KeepsAllMarkers(state)) marker = 0;
        if (marker == 0 && state.L != 0 && (resampling || state.L >= 100 || KeepsAllMarkers(state))) marker = state.L;
      }
      ++state.J;
      if (state.MarkerInterpolation && run.OutputTraceCount + 1 == state.E) marker = 1;
      const TraceAction action = WriteSelectedTrace(run, TraceLimit::Regular, marker);
      state.L = 0;
      if (action != TraceAction::Continue) return action;
    }
  } else {
    bool firstCopy = true;
    while ((static_cast<float>(state.M) >= static_cast<float>(state.J) * r || state.J == 1 || state.M == d) &&
           state.J <= state.N) {
      uint16_t marker = 0;
      if (state.MarkerInterpolation && state.J == 1) {
        marker = 1;
      } else if (firstCopy && (ownMarker >= 100 || resampling || KeepsAllMarkers(state))) {
        marker = ownMarker;
      }
      firstCopy = false;
      ++state.J;
      const TraceAction action = WriteSelectedTrace(run, TraceLimit::Extra, marker);
      if (action != TraceAction::Continue) return action;
    }
  }
  ++state.M;
  return TraceAction::Continue;
}

// "Traceinterpol-3DFile": one marker per line (ensemble) of the 3D file, at its first trace,
// and one at the file's last trace, each with the line length.
bool SetUpThreeDFileInterpolation(TraceRun& run) {
  auto state = std::make_unique<SelectionState>(SelectionKind::ThreeDFile);
  shell::ProcessingStep& step = Step();
  if (RefuseTraceIncrement(step.FloatParams[TraceIncrementParams::TraceIncrement])) return false;
  shell::EditPointTable& list = shell::EditValues;
  list.Count = 0;
  int32_t lastEnsemble = 0;
  const int32_t traces = shell::InputHeader.InputNumberOfTraces;
  for (int32_t t = 1; t <= traces; ++t) {
    if (!shell::ReadTrace(run.Input, shell::Traces.TraceBuffer, shell::InputHeader.InputNumberOfSamples)) break;
    const int32_t ensemble = shell::Traces.TraceHeader.EnsembleNumber;
    const bool entry = t == 1 || ensemble != lastEnsemble || (t == traces && list.TraceNumbers[list.Count] != t);
    if (!entry || list.Count >= shell::EditPointCapacity) continue;
    ++list.Count;
    list.TraceNumbers[list.Count] = t;
    list.Values[list.Count] = step.FloatParams[TraceIncrementParams::LineLength];
    lastEnsemble = ensemble;
  }
  shell::SeekRecord64(run.Input, 0);
  BuildEditRangeTable(run);
  PrepareEditList(run);
  shell::FileHeader.TraceIncrement = step.FloatParams[TraceIncrementParams::TraceIncrement];
  KeepIncrementsForTheWindow(step);
  state->N = IntervalTraces(list.Values[1]);
  run.StepState = std::move(state);
  return true;
}

// With "cut or pad" every line keeps its first N traces and is padded with zero traces to N;
// otherwise the selection of the other interpolation steps.
TraceAction ThreeDFileInterpolation(TraceRun& run) {
  if (Step().IntParams[TraceIncrementParams::CutOrPad] != 1) return SelectTraces(run);
  SelectionState& state = Selection(run);
  const shell::EditPointTable& list = shell::EditValues;
  int32_t& k = run.EditIndex;
  if (k < list.Count && run.CurrentTrace == list.TraceNumbers[k + 1]) {
    std::fill(run.Out.begin(), run.Out.end(), 0.0F);
    for (; state.J <= state.N; ++state.J) {
      CountOutputTrace(run, TraceLimit::Untested);
      if (!WriteOutHeaderTrace(run, run.Out)) return TraceAction::EndLoop;
    }
    state.J = 1;
    state.M = 1;
    ++k;
  }
  if (state.J > state.N || k >= list.Count) return TraceAction::Continue;
  ++state.J;
  return WriteRebuiltTrace(run, shell::Traces.TraceBuffer, TraceLimit::Untested);
}

// With "fix end coordinate" the start coordinate follows from the end.
void FinishMarkerInterpolation(TraceRun&) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (shell::RoundHalfEven(Step().FloatParams[MarkerInterpolParams::FixEndCoordinate]) != 1) return;
  const double length = (header.NumberOfTraces - 1) * static_cast<double>(header.TraceIncrement);
  const char axis = header.ProfileDirection.Empty() ? ' ' : header.ProfileDirection.View()[0];
  if (axis == 'X' || axis == 'x' || header.DataType == 1 || header.DataType == 2) {
    header.XStart = header.XEnd - length;
  } else if (axis == 'Y' || axis == 'y' || header.DataType == 5 || header.DataType == 6) {
    header.YStart = header.YEnd - length;
  } else {
    header.ZStart = header.ZEnd - length;
  }
}

void WarnOfMarkerRounding(TraceRun& run) {
  const int32_t traces = shell::FileHeader.NumberOfTraces;
  const int32_t implied = Selection(run).S;
  if (traces == implied) return;
  platform::ShowWarning(
      "all markerincrements should be multiples of the traceincrement to avoid rounding errors in distance - in "
      "your case the calculated tracenumber based on the total of the markerincrements: " +
      std::to_string(implied) + " <> actual tracenumber defined by markerinterpol: " + std::to_string(traces));
}

// The carried picks become the actual picks, for the user to store.
void HandBackCarriedPicks(TraceRun& run) {
  if (!run.Options.MarkerInterpolUpdatePicks) return;
  picks::PickSetGlobals& sets = picks::PickSets;
  sets.ActLineGraph.LineGraphValues = sets.SecLineGraph.LineGraphValues;
  sets.ActLineGraphPointCount = sets.SecLineGraphPointCount;
  if (run.Options.OpenPickSave) run.Options.OpenPickSave();
}

const std::array<LoopStep, 3> InterpolationSteps{{
    {"Traceinterpol-3DFile", SetUpThreeDFileInterpolation, ThreeDFileInterpolation},
    {"markerinterpol", SetUpMarkerInterpolation, SelectTraces, FinishMarkerInterpolation, WarnOfMarkerRounding,
     HandBackCarriedPicks},
    {"traceincr-resampling", SetUpTraceIncrementResampling, SelectTraces},
}};

}  // namespace

std::span<const LoopStep> TraceInterpolationLoopSteps() { return InterpolationSteps; }

}  // namespace processing
