/*
 * Runs the projection and reconstruction over a whole 3D volume, either from the current data file
 * or from the 16-bit array of a 3D window. Both entry points take the sampling from the header
 * globals, refuse a frequency or grid the cells cannot use, and load the traces into a zero-filled
 * float volume. ProjectAndReconstruct overwrites that volume in place, and only after it succeeds
 * are results written to the output profile or back into the window.
 */
#include "processing/steps/ProjectReconstruct3D.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include "platform/Prompter.h"
#include "processing/steps/ProjectionReconstruction.h"
#include "processing/steps/StepFrame.h"
#include "processing/steps/StepMemoryCheck.h"
#include "processing/steps/ThreeDVolume.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"

namespace processing {
namespace {

// Bytes a point of the volume is counted with in the memory estimate.
constexpr int64_t kBytesPerPoint = 24;

// The grid of the header globals with the given extent.
ProjectionGrid HeaderGrid(int32_t traces, int32_t lines) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  return {header.NumberOfSamples, traces, lines, header.TimeIncrement, header.TraceIncrement, header.LineIncrement};
}

// "nominal frequency <= 0": true, `failed` set, so that the window does not look for an output.
bool RefusedFrequency(const ProjectionParameters& parameters, bool& failed) {
  // The frequency is a divisor in the wavelength and the period of the cells, so this test has to
  // come before any cell size is computed.
  if (parameters.Frequency > 0) return false;
  platform::ShowError("nominal frequency <= 0");
  failed = true;
  return true;
}

// A grid the cells cannot be laid on, refused with a message before any work: true, `failed` set.
bool RefusedGrid(const ProjectionGrid& grid, bool& failed) {
  const std::string refusal = ProjectionGridRefusal(grid);
  if (refusal.empty()) return false;
  platform::ShowError(refusal);
  failed = true;
  return true;
}

// A volume of the grid's extent, all 0; false when the memory cannot be had.
bool AllocateVolume(TraceVolume<float>& volume, const ProjectionGrid& grid) {
  volume = {grid.Samples, grid.Traces, grid.Lines, {}};
  try {
    volume.Values.assign(volume.Size(), 0.0F);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

}  // namespace

void Process3DProjectReconstruct(StepRoutineCall& call) {
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const ProjectionParameters parameters = ProjectionParametersOf(step.IntParams, step.FloatParams);
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (RefusedFrequency(parameters, call.Failed) || header.TimeIncrement <= 0) return;
  const int32_t traces = std::max(header.NumberOfTraces, 0);
  // The number of lines is known only after the trace layout is read, so 1 stands in for it; zero
  // increments and an empty file are refused before anything is opened.
  if (RefusedGrid(HeaderGrid(traces, 1), call.Failed)) return;

  StepRun run(call);
  auto in = std::make_unique<FilterArray>();
  auto out = std::make_unique<FilterArray>();
  TraceLayout layout;
  if (!OpenWithTraceLayout(run, header.DataFormat, *in, false, layout)) return;
  const ProjectionGrid grid = HeaderGrid(layout.Positions, layout.Lines);
  // Widened to 64 bits before multiplying: 1024 samples x 500 traces x 200 lines are 102,400,000
  // points, which at 24 bytes exceed a 32-bit integer. The check is given the amount divided by
  // 1024, here 2,400,000.
  const int64_t points = int64_t{grid.Samples} * grid.Traces * grid.Lines;
  if (!StepMemoryAccepted(points * kBytesPerPoint / 1024, MemoryLimit::Available, call.Failed)) return;
  TraceVolume<float> volume;
  if (!AllocateVolume(volume, grid)) {
    call.Failed = true;
    return;
  }

  run.Rewind();
  for (int32_t n = 1; n <= traces; ++n) {
    if (!run.Read(*in)) {
      run.Finish();
      return;
    }
    const auto [t, l] = layout.Places[static_cast<size_t>(n - 1)];
    // Filter arrays hold sample 1 at index 1, the volume holds it at index 0. Places that receive
    // no trace keep the zeros of the allocation.
    std::copy(in->begin() + 1, in->begin() + 1 + grid.Samples, volume.Trace(t, l));
    if (n % StepProgress::kTracesPerStep == 0) run.Progress().Line("read trace", n);
  }
  bool outOfMemory = false;
  // A cancelled run also returns false, but only a lack of memory marks the step as failed.
  if (!ProjectAndReconstruct(volume, parameters, grid, call.Cancel, outOfMemory)) {
    if (outOfMemory) call.Failed = true;
    return;
  }

  // The input traces again, for the previews.
  run.Rewind();
  for (int32_t n = 1; n <= traces; ++n) {
    if (!run.Read(*in)) break;
    const auto [t, l] = layout.Places[static_cast<size_t>(n - 1)];
    // Clearing the whole array keeps everything beyond the grid's samples at zero.
    std::fill(out->begin(), out->end(), 0.0F);
    std::copy(volume.Trace(t, l), volume.Trace(t, l) + grid.Samples, out->begin() + 1);
    run.Write(*out, layout.Headers[static_cast<size_t>(n - 1)], n);
    if (!run.AfterTrace(n, *in, *out)) break;
  }
  run.Finish();
}

void Process3DProjectReconstructWindow(const ProjectReconstructWindowRequest& request) {
  const ProjectionParameters parameters = ProjectionParametersOf(request.IntParams, request.FloatParams);
  const ProjectionGrid grid = HeaderGrid(request.TracesPerLine, request.LineCount);
  if (RefusedFrequency(parameters, request.Cancel) || RefusedGrid(grid, request.Cancel)) return;
  T3DSmallIntArray& window = request.Data;
  const int32_t first = request.LinesFirst ? grid.Lines : grid.Traces;
  const int32_t second = request.LinesFirst ? grid.Traces : grid.Lines;
  TraceVolume<float> volume;
  // The window counts from 1, so each dimension must exceed its extent: 48 traces need a size of
  // at least 49. The volume is allocated only once the sizes fit.
  if (window.Size1() <= first || window.Size2() <= second || window.Size3() <= grid.Samples ||
      !AllocateVolume(volume, grid)) {
    request.Cancel = true;
    return;
  }
  // The window element of trace t, line l (both from 0), sample 1.
  const auto element = [&](int32_t t, int32_t l) {
    // The pointer is used for a whole trace, which relies on the sample being the last, contiguous
    // index in both layouts.
    return request.LinesFirst ? &window(l + 1, t + 1, 1) : &window(t + 1, l + 1, 1);
  };
  for (int32_t l = 0; l < grid.Lines; ++l) {
    for (int32_t t = 0; t < grid.Traces; ++t) std::copy_n(element(t, l), grid.Samples, volume.Trace(t, l));
  }
  bool outOfMemory = false;
  // The run works on the copy, so returning here leaves the window's values untouched.
  if (!ProjectAndReconstruct(volume, parameters, grid, request.Cancel, outOfMemory)) {
    if (outOfMemory) request.Cancel = true;
    return;
  }
  for (int32_t l = 0; l < grid.Lines; ++l) {
    for (int32_t t = 0; t < grid.Traces; ++t) {
      const float* result = volume.Trace(t, l);
      int16_t* target = element(t, l);
      // The result is 0 or 0.8 of the largest absolute input, so it fits 16 bits: a peak of 32767
      // gives 26213.6, stored as 26214.
      for (int32_t s = 0; s < grid.Samples; ++s) target[s] = static_cast<int16_t>(shell::RoundHalfEven(result[s]));
    }
  }
}

}  // namespace processing
