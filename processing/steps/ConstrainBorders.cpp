#include "processing/steps/ConstrainBorders.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "processing/control/StepParameters.h"
#include "processing/steps/StepFrame.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/ScanState.h"
#include "shell/state/MemoryCheck.h"

namespace processing {
namespace {

// A margin given as a number of traces or samples; negative values count as 0.
int32_t Margin(float value, int32_t limit) {
  return value <= 0 ? 0 : std::min(shell::RoundHalfEven(std::min(value, 1e8F)), limit);
}

// Marks in place every sample within `margin` samples of a marked one.
void WidenAlongSamples(uint8_t* row, int32_t samples, int32_t margin, std::vector<uint8_t>& widened) {
  widened.assign(static_cast<size_t>(samples), 0);
  int64_t lastMarked = -int64_t{margin} - 1;
  for (int32_t s = 0; s < samples; ++s) {
    if (row[s] != 0) lastMarked = s;
    if (s - lastMarked <= margin) widened[static_cast<size_t>(s)] = 1;
  }
  int64_t nextMarked = int64_t{samples} + margin + 1;
  for (int32_t s = samples - 1; s >= 0; --s) {
    if (row[s] != 0) nextMarked = s;
    if (nextMarked - s <= margin) widened[static_cast<size_t>(s)] = 1;
  }
  std::copy(widened.begin(), widened.end(), row);
}

}  // namespace

void ProcessConstrainBorders(StepRoutineCall& call) {
  call.Cancel = false;
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  shell::FileHeaderGlobals& header = shell::FileHeader;
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const int32_t traces = std::max(header.NumberOfTraces, 0);
  const int32_t samples = header.NumberOfSamples;
  const int32_t a = Margin(step.FloatParams[ConstrainBordersParams::Traces], traces);
  const int32_t b = Margin(step.FloatParams[ConstrainBordersParams::Samples], samples);
  const auto cells = static_cast<size_t>(traces) * static_cast<size_t>(samples);
  if (!shell::HeaderSizedBlockAccepted(cells * (sizeof(float) + 1), header.DataFileNames[1])) {
    call.Failed = true;
    return;
  }
  if (!run.Open()) return;

  // The section, and per sample 1 where the input is exactly 0 (widened along the samples by the
  // processing pass).
  std::vector<float> section(cells);
  std::vector<uint8_t> zeros(cells);
  auto in = std::make_unique<FilterArray>();
  auto out = std::make_unique<FilterArray>();
  const auto row = [samples](auto& values, int32_t t) { return values.data() + static_cast<size_t>(t - 1) * samples; };
  StepProgress& progress = run.Progress();
  bool read = true;
  for (int32_t t = 1; t <= traces && read; ++t) {
    read = run.Read(*in);
    std::copy(in->begin() + 1, in->begin() + 1 + samples, row(section, t));
    std::transform(in->begin() + 1, in->begin() + 1 + samples, row(zeros, t), [](float x) { return x == 0.0F; });
    if (t % StepProgress::kTracesPerStep == 0 || run.Stopped()) progress.Line("read data trace", t);
  }

  // The zeros of traces 1..processed spread; a Cancel here still writes those traces.
  int32_t processed = read ? traces : 0;
  bool cancelled = false;
  std::vector<uint8_t> widened;
  for (int32_t t = 1; t <= processed; ++t) {
    WidenAlongSamples(row(zeros, t), samples, b, widened);
    if (t % StepProgress::kTracesPerStep != 0 && !run.Stopped()) continue;
    progress.Line("processing trace", t);
    progress.Step();
    if (run.Stopped()) {
      cancelled = call.Cancel;
      call.Cancel = false;
      processed = t;
    }
  }

  // Sample s of trace r is cleared when trace r - a .. r + a (of those processed) has a widened
  // zero there: `near` counts them as the window moves on.
  std::vector<int32_t> near(static_cast<size_t>(samples));
  const auto count = [&](int32_t t, int32_t sign) {
    if (t < 1 || t > processed) return;
    const uint8_t* marks = row(zeros, t);
    for (int32_t s = 0; s < samples; ++s) near[static_cast<size_t>(s)] += sign * marks[s];
  };
  for (int32_t t = 1; t <= a; ++t) count(t, 1);
  run.Rewind();
  for (int32_t r = 1; r <= processed; ++r) {
    count(r + a, 1);
    count(r - a - 1, -1);
    if (!run.Read(*in)) break;
    const float* values = row(section, r);
    for (int32_t s = 0; s < samples; ++s) (*out)[s + 1] = near[static_cast<size_t>(s)] > 0 ? 0.0F : values[s];
    run.Write(*out, shell::Traces.TraceHeader, r);
    if (r % StepProgress::kTracesPerStep != 0 && !run.Stopped()) continue;
    progress.Line("write data trace", r);
    progress.Previews(*in, *out);
    progress.Step();
    if (run.Stopped()) break;
  }
  if (cancelled) call.Cancel = true;
  shell::EditValues.Count = 0;
  run.Finish();
}

}  // namespace processing
