// "shift_3D-cuts": ensembles named by the cut-shift table of the 3D window are moved along the
// line by whole traces, keeping their length.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "processing/control/StepInputs.h"
#include "processing/control/TraceLoopSteps.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/TraceFile.h"
#include "threed/ThreeDState.h"

namespace processing {

namespace {

// The shift in traces of ensemble e: the first table entry naming it, 0 when none does.
int32_t CutShiftOf(int32_t ensemble) {
  for (int32_t i = 1; i <= threed::CutShiftTableSize; ++i) {
    const threed::CutShiftEntry& entry = threed::CutShifts.CutShiftTable[i];
    if (ensemble < entry.FirstEnsemble || ensemble > entry.LastEnsemble) continue;
    if ((ensemble - entry.FirstEnsemble) % 2 == 0 || entry.EveryEnsemble == 1) {
      return shell::RoundHalfEven(entry.Shift / shell::FileHeader.TraceIncrement);
    }
  }
  return 0;
}

// `count` zero traces with OutHeader as it stands and the ensemble number `ensemble`.
TraceAction WriteZeroTracesOfEnsemble(TraceRun& run, int32_t count, int32_t ensemble) {
  std::fill(run.Out.begin(), run.Out.end(), 0.0F);
  run.OutHeader.EnsembleNumber = ensemble;
  for (int32_t i = 1; i <= count; ++i) {
    CountOutputTrace(run, TraceLimit::Untested);
    if (!WriteOutHeaderTrace(run, run.Out)) return TraceAction::EndLoop;
  }
  return TraceAction::Continue;
}

// At the first trace of each ensemble: the whole ensemble, shifted.
TraceAction ShiftCuts(TraceRun& run) {
  const int32_t ensemble = shell::Traces.TraceHeader.EnsembleNumber;
  const int32_t shift = CutShiftOf(ensemble);
  shell::StepGlobals.CurrentStep.IntParams[2] = shift;
  if (shift > 0 && WriteZeroTracesOfEnsemble(run, shift, ensemble) != TraceAction::Continue) return TraceAction::EndLoop;

  const int32_t first = run.CurrentTrace;
  const int32_t traces = shell::InputHeader.InputNumberOfTraces;
  int32_t length = 1;
  while (first + length <= traces && shell::ReadTrace(run.Input, InputSamples(), InputSampleCount()) &&
         shell::Traces.TraceHeader.EnsembleNumber == ensemble) {
    ++length;
  }
  shell::SeekRecord64(run.Input, first - 1);
  for (int32_t i = 1; i <= length; ++i) {
    if (!shell::ReadTrace(run.Input, InputSamples(), InputSampleCount())) break;
    run.CurrentTrace = first + i - 1;
    if (i > length - shift || i + shift < 1) continue;
    const TraceAction action = WriteRebuiltTrace(run, InputSamples(), TraceLimit::Untested);
    if (action != TraceAction::Continue) return action;
  }
  if (shift < 0 && WriteZeroTracesOfEnsemble(run, -shift, ensemble) != TraceAction::Continue) return TraceAction::EndLoop;
  run.LoopIndex = run.CurrentTrace;
  return TraceAction::Continue;
}

const std::array<LoopStep, 1> ShiftSteps{{
    {"shift_3D-cuts", nullptr, ShiftCuts},
}};

}  // namespace

std::span<const LoopStep> ThreeDFileShiftLoopSteps() { return ShiftSteps; }

}  // namespace processing
