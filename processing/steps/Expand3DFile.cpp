#include "processing/steps/Expand3DFile.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/Progress.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/StepFrame.h"
#include "processing/steps/StepMemoryCheck.h"
#include "processing/steps/ThreeDVolume.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"

namespace processing {
namespace {

using P = Expand3DFileParams;

// Largest factor taken.
constexpr float kMaxFactor = 1e6F;

// The refined volume.
using Grid = TraceVolume<float>;

// The new value of `between` at weight t of the way from `lower` to `upper` (in double precision).
void Interpolate(const float* lower, const float* upper, double t, float* between, int32_t samples) {
  for (int32_t s = 0; s < samples; ++s) {
    between[s] = static_cast<float>(lower[s] + (static_cast<double>(upper[s]) - lower[s]) * t);
  }
}

// Counts the interpolated positions and lines ("processing cell no: k of <lines> cells"), steps
// the progress bar by them and handles the window messages.
class CellProgress {
 public:
  CellProgress(StepRun& run, int32_t lines) : run_(run), lines_(lines) {}
  // False when the run was cancelled.
  bool Next() {
    platform::Progress& progress = platform::CurrentProgress();
    progress.SetText("processing cell no: " + std::to_string(++cell_) + " of " + std::to_string(lines_) + " cells");
    progress.SetPosition(cell_);
    progress.ProcessPendingEvents();
    return !run_.Stopped();
  }

 private:
  StepRun& run_;
  int32_t lines_;
  int32_t cell_ = 0;
};

// Fills the positions between the input traces along every line (factor fx) and then the lines
// between the input lines (factor fy). False when cancelled.
bool FillBetween(Grid& grid, int32_t fx, int32_t fy, CellProgress& cells) {
  if (fx > 1) {
    for (int32_t i = 0; i < grid.Positions; ++i) {
      const int32_t lower = i / fx * fx;
      if (i != lower) {
        for (int32_t l = 0; l < grid.Lines; ++l) {
          Interpolate(grid.Trace(lower, l), grid.Trace(lower + fx, l), static_cast<double>(i - lower) / fx,
                      grid.Trace(i, l), grid.Samples);
        }
      }
      if (!cells.Next()) return false;
    }
  }
  for (int32_t j = 0; j < grid.Lines; ++j) {
    const int32_t lower = j / fy * fy;
    if (j != lower) {
      for (int32_t i = 0; i < grid.Positions; ++i) {
        Interpolate(grid.Trace(i, lower), grid.Trace(i, lower + fy), static_cast<double>(j - lower) / fy,
                    grid.Trace(i, j), grid.Samples);
      }
    }
    if (!cells.Next()) return false;
  }
  return true;
}

}  // namespace

void ProcessExpand3DFile(StepRoutineCall& call) {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  // The factors as entered go into the history; the run and CurrentStep take them raised to 1.
  const shell::ProcessingStep entered = step;
  float& lineFactor = step.FloatParams[P::LineDirection];
  float& acrossFactor = step.FloatParams[P::AcrossLines];
  lineFactor = std::max(lineFactor, 1.0F);
  acrossFactor = std::max(acrossFactor, 1.0F);
  const int32_t fx = shell::RoundHalfEven(std::min(lineFactor, kMaxFactor));
  const int32_t fy = shell::RoundHalfEven(std::min(acrossFactor, kMaxFactor));
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.TimeIncrement <= 0) return;
  StepRun run(call);
  auto in = std::make_unique<FilterArray>();
  auto out = std::make_unique<FilterArray>();
  TraceLayout layout;
  if (!OpenWithTraceLayout(run, header.DataFormat, *in, false, layout)) return;
  const int32_t traces = std::max(header.NumberOfTraces, 0);
  const int32_t samples = header.NumberOfSamples;
  // A file without traces gives an output without traces.
  const auto refined = [](int32_t count, int32_t factor) { return count == 0 ? 0 : (count - 1) * factor + 1; };
  Grid grid{samples, refined(layout.Positions, fx), refined(layout.Lines, fy), {}};
  if (!StepMemoryAccepted(static_cast<int64_t>(grid.Size() / 1024 * 24), MemoryLimit::Available, call.Failed)) return;
  grid.Values.assign(grid.Size(), 0.0F);

  run.Rewind();
  bool read = true;
  for (int32_t n = 1; n <= traces && read; ++n) {
    read = run.Read(*in);
    const auto [p, l] = layout.Places[static_cast<size_t>(n - 1)];
    std::copy(in->begin() + 1, in->begin() + 1 + samples, grid.Trace(p * fx, l * fy));
    if (n % StepProgress::kTracesPerStep == 0) run.Progress().Line("read trace", n);
  }
  if (!read) {
    run.Finish();
    return;
  }
  // Every output trace carries the last input trace's header with its line as ensemble number.
  shell::TTraceHeader last = layout.Headers.empty() ? shell::TTraceHeader{} : layout.Headers.back();
  CellProgress progress(run, grid.Lines);
  // A Cancel while filling leaves no output.
  if (!FillBetween(grid, fx, fy, progress)) return;

  int32_t n = 0;
  for (int32_t l = 0; l < grid.Lines && !run.Stopped(); ++l) {
    last.EnsembleNumber = l + 1;
    for (int32_t i = 0; i < grid.Positions; ++i) {
      const float* trace = grid.Trace(i, l);
      std::copy(trace, trace + samples, out->begin() + 1);
      run.Write(*out, last, ++n);
      if (!run.AfterTrace(n, *in, *out)) break;
    }
  }
  header.TraceIncrement /= static_cast<float>(fx);
  header.LineIncrement /= static_cast<float>(fy);
  const shell::ProcessingStep raised = step;
  step = entered;
  run.Finish();
  step = raised;
}

}  // namespace processing
