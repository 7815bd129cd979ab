// The trace-range steps of the trace loop that keep, drop, fill or relabel runs of traces:
// "remove range", "interpolate", "extract", "create 3D-ensembles" and the removal of zero and
// idle traces.
#include <algorithm>
#include <array>
#include <memory>

#include "processing/control/EditRanges.h"
#include "processing/control/StepInputs.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceLoopSteps.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScanState.h"
#include "signal/TraceScans.h"

namespace processing {

namespace {

// Selects, drops, fills or renumbers runs of traces as the trace loop hands them over one at a
// time. A set-up function puts trace ranges into the shared edit tables and may adapt the output
// header; the trace function then compares run.CurrentTrace with the range at run.EditIndex and
// writes or skips the trace. EditIndex moves forward only, so ranges have to be in ascending
// order. Functions that read input traces themselves must advance CurrentTrace and LoopIndex
// together, or the loop loses its place in the file.
const auto& RangeStarts() { return shell::EditValues.IntTable[1]; }
const auto& RangeEnds() { return shell::EditValues.IntTable[3]; }

// Tests only the range at EditIndex, with both ends included. The index is checked before the
// tables are read, so an index past the last range simply means "not in a range".
bool InRange(const TraceRun& run, int32_t trace) {
  const int32_t k = run.EditIndex;
  return k >= 1 && k <= run.EditRangeCount && trace >= RangeStarts()[k] && trace <= RangeEnds()[k];
}

// --- "remove range" --------------------------------------------------------------------------

// The front and back ranges (distances) as trace ranges; with "coordinate update" 0 the profile
// start and end move in by them.
bool SetUpRemoveRange(TraceRun& run) {
  shell::ProcessingStep& step = Step();
  shell::FileHeaderGlobals& header = shell::FileHeader;
  shell::EditPointTable& list = shell::EditValues;
  list.Count = 0;
  // Distances become whole traces: 5.0 at an increment of 0.5 gives 10, and a tie such as 2.5
  // traces rounds to the even 2.
  const auto tracesOf = [&header](float distance) { return shell::RoundHalfEven(distance / header.TraceIncrement); };
  const float front = step.FloatParams[RemoveRangeParams::FrontRange];
  const float back = step.FloatParams[RemoveRangeParams::BackRange];
  if (front > 0) {
    // An entry holds the first trace in TraceNumbers and the last in Values, so a front of 10
    // traces is the pair 1 and 10.
    ++list.Count;
    list.TraceNumbers[list.Count] = 1;
    list.Values[list.Count] = static_cast<float>(tracesOf(front));
  }
  if (back > 0) {
    ++list.Count;
    // With 100 traces and a back range of 10 traces, the entry runs from 91 to 100.
    list.TraceNumbers[list.Count] = header.NumberOfTraces - tracesOf(back) + 1;
    list.Values[list.Count] = static_cast<float>(header.NumberOfTraces);
  }
  if (shell::RoundHalfEven(step.FloatParams[RemoveRangeParams::CoordinateUpdate]) == 0) {
    header.ProfileStart += front;
    header.ProfileEnd -= back;
    shell::SetProfileStartEnd(header.ProfileStart, header.ProfileEnd);
  }
  BuildEditRangeTable(run);
  PrepareEditList(run);
  return true;
}

// Drops the trace and the rest of its range (counted in DroppedTraces).
TraceAction DropRestOfRange(TraceRun& run) {
  // The loop has already read the first trace of the range; the others are read here and never
  // written. For a range 11 to 20 entered at 11, CurrentTrace ends at 20 and the loop goes on with
  // 21.
  const int32_t end = RangeEnds()[run.EditIndex];
  while (run.CurrentTrace < end && run.CurrentTrace < shell::InputHeader.InputNumberOfTraces) {
    if (!shell::ReadTrace(run.Input, InputSamples(), InputSampleCount())) break;
    ++run.CurrentTrace;
    ++run.LoopIndex;
    ++Step().IntParams[TraceEditParams::DroppedTraces];
  }
  // The index stays on the last range once that is done; later traces lie beyond its end and are
  // kept.
  if (run.EditIndex < run.EditRangeCount) ++run.EditIndex;
  return TraceAction::Continue;
}

TraceAction RemoveRange(TraceRun& run) {
  if (InRange(run, run.CurrentTrace)) return DropRestOfRange(run);
  return WriteRebuiltTrace(run, InputSamples(), TraceLimit::Regular);
}

// --- "interpolate" ---------------------------------------------------------------------------

// The last trace kept: its number and samples.
struct LastKeptState : LoopStepState {
  int32_t Trace = 0;
  FilterArray Samples{};
  // Samples of the next good trace, held apart because the input buffer is overwritten when the
  // bad traces are read again.
  FilterArray Next{};
};

bool SetUpInterpolate(TraceRun& run) {
  run.StepState = std::make_unique<LastKeptState>();
  BuildEditRangeTable(run);
  PrepareEditList(run);
  return true;
}

TraceAction Interpolate(TraceRun& run) {
  auto& kept = static_cast<LastKeptState&>(*run.StepState);
  const int32_t n = InputSampleCount();
  // Trace 1 is kept even inside a range, since no earlier trace exists to interpolate from.
  if (run.CurrentTrace == 1 || !InRange(run, run.CurrentTrace)) {
    kept.Trace = run.CurrentTrace;
    std::copy(InputSamples().begin(), InputSamples().begin() + 1 + n, kept.Samples.begin());
    return WriteRebuiltTrace(run, InputSamples(), TraceLimit::Regular);
  }
  // The bad traces up to the next good one b are read past and then written again as the
  // line between the last kept trace a and b.
  while (InRange(run, run.CurrentTrace) && run.CurrentTrace < shell::InputHeader.InputNumberOfTraces) {
    if (!shell::ReadTrace(run.Input, InputSamples(), n)) break;
    ++run.CurrentTrace;
    ++run.LoopIndex;
    ++Step().IntParams[TraceEditParams::DroppedTraces];
  }
  const int32_t a = kept.Trace;
  const int32_t b = run.CurrentTrace;
  std::copy(InputSamples().begin(), InputSamples().begin() + 1 + n, kept.Next.begin());
  // Has to move on before b is read again: if the range reaches the last input trace, b itself
  // lies in it and would otherwise start the same filling over and over. With the index advanced,
  // that last trace is kept as it is.
  if (run.EditIndex <= run.EditRangeCount) ++run.EditIndex;
  // Records count from 0, so record a is trace a + 1, the first bad one.
  shell::SeekRecord64(run.Input, a);
  for (int32_t t = a + 1; t < b; ++t) {
    // Trace t is read again for its header; its samples are not used.
    if (!shell::ReadTrace(run.Input, InputSamples(), n)) break;
    run.CurrentTrace = t;
    run.LoopIndex = t;
    // Linear weight by trace number: with a = 10 and b = 14, trace 11 gets 0.25, so samples of 100
    // and 200 give 125.
    const float w = b > a ? static_cast<float>(t - a) / static_cast<float>(b - a) : 0.0F;
    for (int32_t s = 1; s <= n; ++s) run.Out[s] = kept.Samples[s] + (kept.Next[s] - kept.Samples[s]) * w;
    const TraceAction action = WriteRebuiltTrace(run, run.Out, TraceLimit::Extra);
    if (action != TraceAction::Continue) return action;
  }
  // Trace b is read again by the loop and kept.
  run.CurrentTrace = b - 1;
  run.LoopIndex = b - 1;
  shell::SeekRecord64(run.Input, b - 1);
  return TraceAction::Continue;
}

// --- "extract" -------------------------------------------------------------------------------

struct ExtractState : LoopStepState {
  // Offset from an output sample to its input sample; negative when the window starts before the
  // input does.
  int32_t FirstSample = 0;
};

bool SetUpExtract(TraceRun& run) {
  auto state = std::make_unique<ExtractState>();
  shell::ProcessingStep& step = Step();
  shell::FileHeaderGlobals& header = shell::FileHeader;
  shell::EditPointTable& list = shell::EditValues;
  if (step.IntParams[TraceEditParams::ShiftStart] == 1 || step.IntParams[TraceEditParams::Window] == 1) {
    if (step.IntParams[TraceEditParams::Window] == 1) {
      const float dt = header.TimeIncrement;
      const float startTime = step.FloatParams[ExtractParams::StartTime];
      // Needs the input's StartTime, so it comes before the header gets the new one. A window from
      // 20 to 60 at dt 0.5 on an input starting at 0 gives offset 40 and 81 samples.
      state->FirstSample = shell::RoundHalfEven((startTime - header.StartTime) / dt);
      const int32_t samples = shell::RoundHalfEven((step.FloatParams[ExtractParams::EndTime] - startTime) / dt) + 1;
      header.NumberOfSamples = static_cast<uint16_t>(
          std::clamp(samples, 0, std::min<int32_t>(shell::MaxNumberOfSamples, InputSampleCount() - state->FirstSample)));
      header.StartTime = startTime;
      // Trace numbers count from 1: a distance 5 beyond the profile start at increment 0.5 is
      // trace 11. ProfileStart must still be the input's here.
      const auto traceAt = [&header](float distance) {
        return shell::RoundHalfEven((distance - header.ProfileStart) / header.TraceIncrement) + 1;
      };
      list.Count = 1;
      list.TraceNumbers[1] = traceAt(step.FloatParams[ExtractParams::StartDistance]);
      list.Values[1] = static_cast<float>(traceAt(step.FloatParams[ExtractParams::EndDistance]));
      // The absolute difference gives the same count when the start and end distances are entered
      // in reverse order.
      header.NumberOfTraces = std::abs(list.TraceNumbers[1] - shell::RoundHalfEven(list.Values[1])) + 1;
    }
    BuildEditRangeTable(run);
    // Reads the range table, so BuildEditRangeTable has to run first. A first range starting at
    // trace 11 moves the start by 10 increments, and the end follows from the new start and the
    // trace count.
    header.ProfileStart += (RangeStarts()[1] - 1) * static_cast<double>(header.TraceIncrement);
    header.ProfileEnd = header.ProfileStart + (header.NumberOfTraces - 1) * static_cast<double>(header.TraceIncrement);
    shell::SetProfileStartEnd(header.ProfileStart, header.ProfileEnd);
  } else {
    BuildEditRangeTable(run);
  }
  PrepareEditList(run);
  run.StepState = std::move(state);
  return true;
}

TraceAction Extract(TraceRun& run) {
  while (run.EditIndex < run.EditRangeCount && run.CurrentTrace > RangeEnds()[run.EditIndex]) ++run.EditIndex;
  if (!InRange(run, run.CurrentTrace)) return TraceAction::Continue;
  if (Step().IntParams[TraceEditParams::Window] != 1) {
    return WriteRebuiltTrace(run, InputSamples(), TraceLimit::Regular);
  }
  const int32_t first = static_cast<ExtractState&>(*run.StepState).FirstSample;
  for (int32_t s = 1; s <= shell::FileHeader.NumberOfSamples; ++s) {
    // Added in 64 bits so that a large offset cannot overflow; positions outside the input samples
    // give zero.
    const int64_t source = int64_t{s} + first;
    run.Out[s] = source >= 1 && source <= InputSampleCount() ? InputSamples()[source] : 0.0F;
  }
  return WriteRebuiltTrace(run, run.Out, TraceLimit::Regular);
}

void FinishExtract(TraceRun&) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.DataType != 3) return;
  // The start coordinates are only ever raised to the given minimum, and only for data type 3.
  header.XStart = std::max<double>(header.XStart, Step().FloatParams[ExtractParams::MinX]);
  header.YStart = std::max<double>(header.YStart, Step().FloatParams[ExtractParams::MinY]);
}

// --- "create 3D-ensembles" -------------------------------------------------------------------

struct EnsembleCounterState : LoopStepState {
  int32_t Counter = 0;
};

bool SetUpCreateEnsembles(TraceRun& run) {
  // At least 1, because CreateEnsembles divides by it.
  Step().IntParams[CreateEnsemblesParams::TracesPerEnsemble] =
      std::max(1, shell::RoundHalfEven(Step().FloatParams[CreateEnsemblesParams::Traces]));
  BuildEditRangeTable(run, true);
  PrepareEditList(run);
  run.StepState = std::make_unique<EnsembleCounterState>();
  return true;
}

TraceAction CreateEnsembles(TraceRun& run) {
  int32_t& counter = static_cast<EnsembleCounterState&>(*run.StepState).Counter;
  const int32_t c = run.CurrentTrace;
  if (Step().IntParams[CreateEnsemblesParams::Manual] == 0) {
    // With 3 traces per ensemble, traces 1, 4 and 7 start ensembles 1, 2 and 3.
    if ((c - 1) % Step().IntParams[CreateEnsemblesParams::TracesPerEnsemble] == 0) ++counter;
  } else if (InRange(run, c)) {
    // In manual mode every trace inside a range starts a new ensemble, so a range 5 to 7 gives
    // three. Traces outside keep the current number, and trace 1 always opens the first ensemble.
    ++counter;
    if (c == RangeEnds()[run.EditIndex] && run.EditIndex < shell::EditValues.Count) ++run.EditIndex;
  } else if (c == 1) {
    ++counter;
  }
  shell::Traces.TraceHeader.EnsembleNumber = counter;
  return WriteRebuiltTrace(run, InputSamples(), TraceLimit::Regular);
}

// --- "remove zero traces", "remove idle traces" ----------------------------------------------

bool SetUpRemoveZeroTraces(TraceRun& run) {
  GetZeroTraceRanges(shell::FileHeader.DataFileNames[1]);
  PrepareEditList(run);
  return true;
}

bool SetUpRemoveIdleTraces(TraceRun& run) {
  GetIdleTraceRanges(shell::FileHeader.DataFileNames[1]);
  PrepareEditList(run);
  return true;
}

// Works on the edit list directly, with the first trace of a run in TraceNumbers and the last in
// Values. Nothing is read ahead: each trace of the run arrives from the loop and is skipped, and
// the run's last trace moves the index on. After the final run the index exceeds Count and
// everything else is written.
TraceAction RemoveRuns(TraceRun& run) {
  const shell::EditPointTable& list = shell::EditValues;
  const int32_t k = run.EditIndex;
  const int32_t c = run.CurrentTrace;
  if (k <= list.Count && list.TraceNumbers[k] <= c && c <= shell::RoundHalfEven(list.Values[k])) {
    if (c == shell::RoundHalfEven(list.Values[k])) ++run.EditIndex;
    return TraceAction::Continue;
  }
  return WriteRebuiltTrace(run, InputSamples(), TraceLimit::Untested);
}

// None of these steps sets ComputeTrace: they depend on EditIndex, counters or reading ahead, so
// their traces must pass one at a time and in order.
const std::array<LoopStep, 6> RangeSteps{{
    {"remove range", SetUpRemoveRange, RemoveRange},
    {"interpolate", SetUpInterpolate, Interpolate},
    {"extract", SetUpExtract, Extract, FinishExtract},
    {"create 3D-ensembles", SetUpCreateEnsembles, CreateEnsembles},
    {"remove zero traces", SetUpRemoveZeroTraces, RemoveRuns},
    {"remove idle traces", SetUpRemoveIdleTraces, RemoveRuns},
}};

}  // namespace

std::span<const LoopStep> TraceRangeLoopSteps() { return RangeSteps; }

}  // namespace processing
