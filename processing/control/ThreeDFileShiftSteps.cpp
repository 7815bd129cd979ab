// Moving the ensembles (lines) of a 3D file along the line by whole traces: "Shift-3DFile" pads
// every ensemble or every second one with zero traces, "shift_3D-cuts" moves the ensembles named
// by the cut-shift table of the 3D window, keeping their length.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <climits>
#include <memory>

#include "processing/control/StepInputs.h"
#include "processing/control/StepParameters.h"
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
  shell::StepGlobals.CurrentStep.IntParams[ShiftThreeDFileParams::ShiftInTraces] = shift;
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

// --- "Shift-3DFile" --------------------------------------------------------------------------

// ModeUsed of "Shift-3DFile": which ensembles move.
enum ShiftFileMode : int32_t { ShiftEveryEnsemble = 0, ShiftEvenEnsembles = 1, ShiftOddEnsembles = 2 };

struct ShiftFileState : LoopStepState {
  int32_t PreviousEnsemble = 0;
};

// ModeUsed := Mode rounded (1 outside 0..2), ShiftInTraces := Distance / TraceIncrement rounded.
bool SetUpShiftFile(TraceRun& run) {
  shell::ProcessingStep& step = Step();
  const int32_t mode = shell::RoundHalfEven(step.FloatParams[ShiftThreeDFileParams::Mode]);
  step.IntParams[ShiftThreeDFileParams::ModeUsed] =
      mode >= ShiftEveryEnsemble && mode <= ShiftOddEnsembles ? mode : ShiftEvenEnsembles;
  step.IntParams[ShiftThreeDFileParams::ShiftInTraces] =
      shell::RoundHalfEven(step.FloatParams[ShiftThreeDFileParams::Distance] / shell::FileHeader.TraceIncrement);
  run.StepState = std::make_unique<ShiftFileState>();
  return true;
}

// Whether zero traces go in where `ensemble` begins. Mode 0 pads every ensemble; modes 1 and 2
// pad where a moved ensemble begins: for a positive shift the even (mode 1) or odd (mode 2)
// ones, for a negative shift the others. A negative odd number is neither even nor odd.
bool PadsAtEnsembleStart(int32_t mode, int32_t shift, int32_t ensemble) {
  if (shift == 0) return false;
  if (mode == ShiftEveryEnsemble) return true;
  const bool movesEven = (mode == ShiftEvenEnsembles) == (shift > 0);
  return movesEven ? ensemble % 2 == 0 : ensemble % 2 == 1;
}

// Every input trace is written once. Where an ensemble begins the zero traces go in: the end
// zeros of the ensemble before and the start zeros of the new one, all with the header of the
// new ensemble's first trace. With mode 0 a positive shift pads every ensemble at its start, a
// negative one at its end (the last ensemble's end zeros after the file's last trace); with
// modes 1 and 2 the moved ensembles get start zeros and the ensembles before them end zeros, so
// the last ensemble has none.
TraceAction ShiftFile(TraceRun& run) {
  auto& state = static_cast<ShiftFileState&>(*run.StepState);
  const int32_t mode = Step().IntParams[ShiftThreeDFileParams::ModeUsed];
  const int32_t shift = Step().IntParams[ShiftThreeDFileParams::ShiftInTraces];
  const auto zeros = static_cast<int32_t>(std::min<int64_t>(std::abs(int64_t{shift}), INT32_MAX));
  const int32_t ensemble = shell::Traces.TraceHeader.EnsembleNumber;
  if (!CountOutputTrace(run, TraceLimit::Regular)) return TraceAction::EndLoop;
  BuildOutputTraceHeader(run);
  const bool boundary =
      ensemble != state.PreviousEnsemble || (run.CurrentTrace == 1 && mode == ShiftEveryEnsemble && shift > 0);
  if (boundary && PadsAtEnsembleStart(mode, shift, ensemble)) {
    if (run.CurrentTrace > 1 && !(mode == ShiftEveryEnsemble && shift >= 0) &&
        WriteZeroTracesOfEnsemble(run, zeros, state.PreviousEnsemble) != TraceAction::Continue) {
      return TraceAction::EndLoop;
    }
    if (!(mode == ShiftEveryEnsemble && shift <= 0) &&
        WriteZeroTracesOfEnsemble(run, zeros, ensemble) != TraceAction::Continue) {
      return TraceAction::EndLoop;
    }
  }
  std::copy(InputSamples().begin() + 1, InputSamples().begin() + 1 + shell::FileHeader.NumberOfSamples,
            run.Out.begin() + 1);
  BuildOutputTraceHeader(run);
  if (!WriteOutHeaderTrace(run, run.Out)) return TraceAction::EndLoop;
  state.PreviousEnsemble = ensemble;
  if (mode == ShiftEveryEnsemble && shift < 0 && run.CurrentTrace == shell::InputHeader.InputNumberOfTraces) {
    return WriteZeroTracesOfEnsemble(run, zeros, ensemble);
  }
  return TraceAction::Continue;
}

const std::array<LoopStep, 2> ShiftSteps{{
    {"shift_3D-cuts", nullptr, ShiftCuts},
    {"Shift-3DFile", SetUpShiftFile, ShiftFile},
}};

}  // namespace

std::span<const LoopStep> ThreeDFileShiftLoopSteps() { return ShiftSteps; }

}  // namespace processing
