// The trace-editing steps of the trace loop: remove, repeat, insert, move, blank, invert and
// flip whole traces.
#include <algorithm>
#include <array>

#include "processing/control/EditRanges.h"
#include "processing/control/StepInputs.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceLoopSteps.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScanState.h"

namespace processing {

namespace {

// A marker of a removed trace waiting for the next kept trace ("keep markers").
struct PendingMarkerState : LoopStepState {
  bool Pending = false;
  uint16_t Marker = 0;
};

bool SetUpRanges(TraceRun& run) {
  BuildEditRangeTable(run);
  PrepareEditList(run);
  return true;
}

bool SetUpPointList(TraceRun& run) {
  PrepareEditList(run);
  return true;
}

bool SetUpRemove(TraceRun& run) {
  run.StepState = std::make_unique<PendingMarkerState>();
  return SetUpRanges(run);
}

TraceAction Remove(TraceRun& run) {
  auto& state = static_cast<PendingMarkerState&>(*run.StepState);
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  if (!CurrentTraceInRange(run)) {
    if (!CountOutputTrace(run, TraceLimit::Regular)) return TraceAction::EndLoop;
    BuildOutputTraceHeader(run);
    if (state.Pending && step.IntParams[TraceEditParams::KeepMarkers] == 1 && run.OutHeader.Marker == 0) {
      run.OutHeader.Marker = state.Marker;
      state.Pending = false;
    }
    return ActionAfterWrite(run, WriteOutHeaderTrace(run, InputSamples()), TraceLimit::Regular);
  }
  // The trace and the rest of its range are dropped; a marker among them waits for the next
  // kept trace.
  const int32_t rangeEnd = shell::EditValues.IntTable[3][run.EditIndex];
  state.Pending = false;
  const auto noteMarker = [&state] {
    if (shell::Traces.TraceHeader.Marker != 0) {
      state.Pending = true;
      state.Marker = shell::Traces.TraceHeader.Marker;
    }
  };
  while (run.CurrentTrace < rangeEnd && run.CurrentTrace < shell::InputHeader.InputNumberOfTraces) {
    if (!shell::ReadTrace(run.Input, InputSamples(), InputSampleCount())) break;
    ++run.CurrentTrace;
    ++run.LoopIndex;
    ++step.IntParams[TraceEditParams::DroppedTraces];
    noteMarker();
  }
  if (run.EditIndex < run.EditRangeCount) ++run.EditIndex;
  return TraceAction::Continue;
}

TraceAction Duplicate(TraceRun& run) {
  const shell::EditPointTable& list = shell::EditValues;
  const TraceAction action = WriteRebuiltTrace(run, InputSamples(), TraceLimit::Regular);
  if (action != TraceAction::Continue) return action;
  if (run.EditIndex <= list.Count && run.CurrentTrace == list.TraceNumbers[run.EditIndex]) {
    ++run.EditIndex;
    // The copy carries the same header, trace number included.
    if (!CountOutputTrace(run, TraceLimit::Extra)) return TraceAction::Abort;
    return ActionAfterWrite(run, WriteOutHeaderTrace(run, InputSamples()), TraceLimit::Extra);
  }
  return TraceAction::Continue;
}

// "set to zero", "reverse polarity", "swap 2 timeblocks": a trace inside a range is changed,
// every trace is written.
template <void (*Change)(const FilterArray&, FilterArray&, int32_t)>
TraceAction ChangeTracesInRanges(TraceRun& run) {
  const int32_t n = InputSampleCount();
  const bool inside = CurrentTraceInRange(run);
  if (inside) {
    Change(InputSamples(), run.Out, n);
  } else {
    std::copy(InputSamples().begin() + 1, InputSamples().begin() + 1 + n, run.Out.begin() + 1);
  }
  return WriteRebuiltTrace(run, run.Out, TraceLimit::Regular);
}

void SetToZero(const FilterArray&, FilterArray& out, int32_t n) { std::fill(out.begin() + 1, out.begin() + 1 + n, 0.0F); }

void ReversePolarity(const FilterArray& in, FilterArray& out, int32_t n) {
  for (int32_t s = 1; s <= n; ++s) out[s] = -in[s];
}

// The halves exchanged; with an odd count the last sample is dropped and sample h + 1 occurs
// twice.
void SwapTimeBlocks(const FilterArray& in, FilterArray& out, int32_t n) {
  const int32_t h = n / 2;
  for (int32_t s = 1; s <= h; ++s) out[s] = in[s + h];
  for (int32_t s = h + 1; s <= n; ++s) out[s] = in[s - h];
}

// "move": the trace of each listed number is moved by its time; written with its own header.
TraceAction Move(TraceRun& run) {
  const shell::EditPointTable& list = shell::EditValues;
  if (!CountOutputTrace(run, TraceLimit::Regular)) return TraceAction::EndLoop;
  const int32_t n = InputSampleCount();
  const FilterArray& in = InputSamples();
  if (run.EditIndex <= list.Count && run.CurrentTrace == list.TraceNumbers[run.EditIndex]) {
    const int32_t shift = shell::RoundHalfEven(list.Values[run.EditIndex] / shell::FileHeader.TimeIncrement);
    for (int32_t s = 1; s <= n; ++s) {
      const int64_t source = int64_t{s} - shift;
      run.Out[s] = source >= 1 && source <= n ? in[source] : 0.0F;
    }
    if (run.EditIndex < list.Count) ++run.EditIndex;
  } else {
    std::copy(in.begin() + 1, in.begin() + 1 + n, run.Out.begin() + 1);
  }
  static_cast<shell::TTraceHeader&>(run.OutHeader) = shell::Traces.TraceHeader;
  return ActionAfterWrite(run, WriteOutHeaderTrace(run, run.Out), TraceLimit::Regular);
}

// Writes `count` zero traces with the header as it stands (extra traces).
TraceAction WriteZeroTraces(TraceRun& run, int32_t count) {
  std::fill(run.Out.begin(), run.Out.end(), 0.0F);
  for (int32_t i = 1; i <= count; ++i) {
    if (!CountOutputTrace(run, TraceLimit::Extra)) return TraceAction::Abort;
    const TraceAction action = ActionAfterWrite(run, WriteOutHeaderTrace(run, run.Out), TraceLimit::Extra);
    if (action != TraceAction::Continue) return action;
  }
  return TraceAction::Continue;
}

// "insert zero traces": after each listed trace (0: before the first) a gap of the listed
// length in zero traces.
TraceAction InsertZeroTraces(TraceRun& run) {
  const shell::EditPointTable& list = shell::EditValues;
  const int32_t k = run.EditIndex;
  const auto gap = [&list, k] { return shell::RoundHalfEven(list.Values[k] / shell::FileHeader.TraceIncrement); };
  if (list.Count > 0 && run.CurrentTrace == 1 && list.TraceNumbers[k] == 0) {
    const int32_t count = gap();
    if (run.EditIndex < list.Count) ++run.EditIndex;
    static_cast<shell::TTraceHeader&>(run.OutHeader) = shell::Traces.TraceHeader;
    const TraceAction action = WriteZeroTraces(run, count);
    if (action != TraceAction::Continue) return action;
    return WriteRebuiltTrace(run, InputSamples(), TraceLimit::Regular);
  }
  const TraceAction action = WriteRebuiltTrace(run, InputSamples(), TraceLimit::Regular);
  if (action != TraceAction::Continue || list.Count == 0 || run.CurrentTrace != list.TraceNumbers[k]) return action;
  const int32_t count = gap();
  if (run.EditIndex < list.Count) ++run.EditIndex;
  return WriteZeroTraces(run, count);
}

// "fix profile length": the profile cut to, or padded with zero traces up to, the length.
struct ProfileLengthState : LoopStepState {
  int32_t TargetCount = 0;
};

bool SetUpFixProfileLength(TraceRun& run) {
  auto state = std::make_unique<ProfileLengthState>();
  const float increment = shell::FileHeader.TraceIncrement;
  const float length = shell::StepGlobals.CurrentStep.FloatParams[FixProfileLengthParams::Length];
  state->TargetCount = increment != 0 ? shell::RoundHalfEven(length / increment) + 1 : 0;
  run.StepState = std::move(state);
  return true;
}

TraceAction FixProfileLength(TraceRun& run) {
  const int32_t target = static_cast<ProfileLengthState&>(*run.StepState).TargetCount;
  if (run.OutputTraceCount >= target) return TraceAction::Continue;
  TraceAction action = WriteRebuiltTrace(run, InputSamples(), TraceLimit::Untested);
  if (action != TraceAction::Continue || run.CurrentTrace != shell::InputHeader.InputNumberOfTraces) return action;
  std::fill(run.Out.begin(), run.Out.end(), 0.0F);
  while (action == TraceAction::Continue && run.OutputTraceCount < target) {
    action = WriteRebuiltTrace(run, run.Out, TraceLimit::Untested);
  }
  return action;
}

// "YFlipProfile": the time axis reversed, written with the trace's own header, untested.
TraceAction YFlip(TraceRun& run) {
  run.Filter.DesignFirst = run.FirstTrace;
  ApplyFilterToTrace(InputSamples(), run.Out, run.Aux, run.Filter, run.CurrentTrace);
  run.FirstTrace = false;
  CountOutputTrace(run, TraceLimit::Untested);
  static_cast<shell::TTraceHeader&>(run.OutHeader) = shell::Traces.TraceHeader;
  return ActionAfterWrite(run, WriteOutHeaderTrace(run, run.Out), TraceLimit::Regular);
}

const std::array<LoopStep, 9> EditingSteps{{
    {"remove", SetUpRemove, Remove},
    {"duplicate", SetUpPointList, Duplicate},
    {"set to zero", SetUpRanges, ChangeTracesInRanges<SetToZero>},
    {"reverse polarity", SetUpRanges, ChangeTracesInRanges<ReversePolarity>},
    {"swap 2 timeblocks", SetUpRanges, ChangeTracesInRanges<SwapTimeBlocks>},
    {"move", SetUpPointList, Move},
    {"insert zero traces", SetUpPointList, InsertZeroTraces},
    {"fix profile length", SetUpFixProfileLength, FixProfileLength},
    {"YFlipProfile", nullptr, YFlip},
}};

}  // namespace

std::span<const LoopStep> TraceEditingLoopSteps() { return EditingSteps; }

}  // namespace processing
