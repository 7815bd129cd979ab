/*
 * Spreads the input samples over a finer grid held in memory, then writes one output trace per
 * grid trace, each cell computed from its surroundings. The input is read twice: the first pass
 * fills the grid, the second, after a rewind, supplies the previews and the markers for the trace
 * headers. The size limits and the memory check come before the output is opened. The header's
 * sample count is set before opening, its increments after the writing loop.
 */
#include "processing/steps/ExpandNonZero.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/Progress.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceRun.h"
#include "processing/steps/StepFrame.h"
#include "processing/steps/StepMemoryCheck.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "signal/TraceDrawingSignals.h"

namespace processing {
namespace {

using P = CompressExpandParams;

// Largest number of samples in an output trace; a longer one is refused, not cut off.
constexpr int32_t kMaxSamples = 65500;
// The weight of a grid cell at the output sample itself.
constexpr double kOwnWeight = 1000;

// The refined grid, trace by trace: input trace j, sample k at grid trace (j - 1) fx + 1 and
// grid sample (k - 1) ft + 1; every other cell 0 (missing).
class RefinedGrid {
 public:
  RefinedGrid(int32_t traces, int32_t samples)
      : traces_(traces), samples_(samples), cells_(static_cast<size_t>(traces) * static_cast<size_t>(samples)) {}
  // Both indices count from 1. The offset is formed in size_t because traces times samples can
  // exceed 32 bits.
  float& At(int32_t trace, int32_t sample) {
    return cells_[static_cast<size_t>(trace - 1) * static_cast<size_t>(samples_) + static_cast<size_t>(sample - 1)];
  }
  // Sample s of grid trace j from the non-zero cells within ft samples and fx traces.
  float Weighted(int32_t j, int32_t s, int32_t fx, int32_t ft) {
    double sum = 0;
    double weights = 0;
    // The window reaches one input spacing each way, so a cell between input positions sees the
    // inputs on both sides: with fx = 4, grid trace 3 sees those at 1 and 5.
    for (int32_t dj = -fx; dj <= fx; ++dj) {
      if (j + dj < 1 || j + dj > traces_) continue;
      for (int32_t ds = -ft; ds <= ft; ++ds) {
        if (s + ds < 1 || s + ds > samples_) continue;
        const float value = At(j + dj, s + ds);
        // This holds for input samples too: a zero input is filled from its non-zero neighbours.
        if (value == 0) continue;
        // With fx = ft = 2 an inner input sample weighs 1000 against about 3.4 for its eight
        // neighbours (4 x 0.5 + 4 x 0.354), so it stays nearly unchanged. The separate case also
        // avoids a division by a distance of 0.
        const double w = dj == 0 && ds == 0 ? kOwnWeight : 1.0 / std::sqrt(static_cast<double>(dj * dj + ds * ds));
        sum += w * value;
        weights += w;
      }
    }
    return weights > 0 ? static_cast<float>(sum / weights) : 0.0F;
  }

 private:
  int32_t traces_;
  int32_t samples_;
  std::vector<float> cells_;
};

// The progress text, previews and bar every 50 traces or when the run stops; false then.
bool Progress(StepRun& run, int32_t n, const std::string& text, const FilterArray& in, const FilterArray& out) {
  if (n % StepProgress::kTracesPerStep != 0 && !run.Stopped()) return true;
  platform::CurrentProgress().SetText(text);
  run.Progress().Previews(in, out);
  run.Progress().Step();
  return !run.Stopped();
}

}  // namespace

void ProcessExpandNonZero(StepRoutineCall& call) {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  shell::FileHeaderGlobals& header = shell::FileHeader;
  for (const size_t k : {P::XFactor, P::YFactor}) step.FloatParams[k] = std::max(step.FloatParams[k], 1.0F);
  constexpr float kFarAway = 1e9F;
  const int32_t fx = shell::RoundHalfEven(std::min(step.FloatParams[P::XFactor], kFarAway));
  const int32_t ft = shell::RoundHalfEven(std::min(step.FloatParams[P::YFactor], kFarAway));
  if (header.TimeIncrement <= 0) return;
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  const int32_t traces = shell::InputHeader.InputNumberOfTraces;
  const int32_t samples = shell::InputHeader.InputNumberOfSamples;
  // The factor multiplies intervals, not traces: 100 traces at fx = 4 give 99 x 4 + 1 = 397. The
  // product is formed in 64 bits so that it cannot overflow before the limits are tested.
  const int64_t outTraces = (static_cast<int64_t>(traces) - 1) * fx + 1;
  const int64_t outSamples = (static_cast<int64_t>(samples) - 1) * ft + 1;
  if (traces < 1 || samples < 1) return;
  if (outSamples > kMaxSamples) {
    run.Refuse("max. number of samples " + std::to_string(kMaxSamples) + " reached");
    return;
  }
  if (outTraces > MaxOutputTraces) {
    run.Refuse("max. number of scans " + std::to_string(MaxOutputTraces) + " reached");
    return;
  }
  const int64_t kilobytes = outSamples * outTraces / 1024 * 4;
  if (!StepMemoryAccepted(kilobytes, MemoryLimit::Available, call.Failed)) return;
  std::unique_ptr<RefinedGrid> grid;
  try {
    grid = std::make_unique<RefinedGrid>(static_cast<int32_t>(outTraces), static_cast<int32_t>(outSamples));
  } catch (const std::bad_alloc&) {
    call.Failed = true;
    return;
  }
  header.NumberOfSamples = static_cast<int32_t>(outSamples);
  if (!run.Open()) return;

  auto in = std::make_unique<FilterArray>();
  auto out = std::make_unique<FilterArray>();
  bool read = true;
  for (int32_t j = 1; j <= traces && read; ++j) {
    read = run.Read(*in);
    for (int32_t k = 1; k <= samples; ++k) grid->At((j - 1) * fx + 1, (k - 1) * ft + 1) = (*in)[k];
    if (j % StepProgress::kTracesPerStep == 0) run.Progress().Line("read trace", j);
  }
  run.Rewind();
  shell::TTraceHeader traceHeader{};
  int32_t headerNumber = 0;
  // A failed read in the first pass skips this loop, so no trace is written from a partly filled
  // grid.
  for (int32_t n = 1; n <= outTraces && read; ++n) {
    // Only every fx-th output trace falls on an input trace; those between reuse its header and
    // number. With fx = 3, traces 2 and 3 are written with the header and number of trace 1.
    if ((n - 1) % fx == 0) {
      if (!run.Read(*in)) break;
      headerNumber = n;
      BuildTraceHeader(traceHeader, n, shell::Traces.TraceHeader.Marker);
    }
    for (int32_t s = 1; s <= outSamples; ++s) (*out)[s] = grid->Weighted(n, s, fx, ft);
    run.Write(*out, traceHeader, headerNumber);
    if (!Progress(run, n, "writing trace no: " + std::to_string(n), *in, *out)) break;
  }
  header.TimeIncrement /= static_cast<float>(ft);
  header.TraceIncrement /= static_cast<float>(fx);
  run.Finish();
}

}  // namespace processing
