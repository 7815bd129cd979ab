#include "processing/steps/Semblance.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <optional>

#include "platform/ParallelParts.h"
#include "platform/SystemMemory.h"
#include "plot/Units.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/StepFrame.h"
#include "processing/steps/ThreeDVolume.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "signal/Attributes.h"
#include "signal/FrequencyFilters.h"

namespace processing {
namespace {

using P = SemblanceParams;

// The output format: 32-bit floats.
constexpr int32_t kFloatFormat = 1;
// Largest half-widths of a tabulated window.
constexpr int32_t kMaxTabulatedHalfWidth = 128;
// Beyond this many samples a hyperbola's index is 0.
constexpr double kMaxSampleRatio = 1000000;
// Output traces computed together on the cores between two looks at the progress and Cancel.
constexpr int32_t kTracesPerBlock = 256;

// The whole input.
using Cube = TraceVolume<float>;

// Round((width / 2) / increment), 0 for a width or increment of 0 or less, at most `limit`.
int32_t HalfWidth(float width, float increment, int32_t limit) {
  if (width <= 0 || increment <= 0) return 0;
  return std::min(shell::RoundHalfEven(std::min(width / 2.0 / increment, static_cast<double>(limit))), limit);
}

// The positions and lines (from 0) around an output trace that its coherence takes.
struct Window {
  int32_t FirstPosition, LastPosition, FirstLine, LastLine;
};
// The sums of the samples along the hyperbolae through every sample of the trace at position p
// of line l and of their squares, [0 .. Samples - 1]. The window's traces are taken one after
// the other, each over all samples, so that every sample adds its values in the window's order.
void HyperbolaSums(const Cube& cube, const HyperbolaIndices& indices, int32_t p, int32_t l, const Window& w,
                   std::vector<double>& sums, std::vector<double>& squares) {
  const int32_t samples = cube.Samples;
  sums.assign(static_cast<size_t>(samples), 0.0);
  squares.assign(static_cast<size_t>(samples), 0.0);
  for (int32_t line = w.FirstLine; line <= w.LastLine; ++line) {
    for (int32_t position = w.FirstPosition; position <= w.LastPosition; ++position) {
      const float* trace = cube.Trace(position, line);
      const int32_t dx = position - p;
      const int32_t dy = line - l;
      const auto add = [&](const auto& indexOf) {
        for (int32_t i = 1; i <= samples; ++i) {
          const int32_t k = indexOf(i);
          if (k < 1 || k > samples) continue;
          const double a = trace[k - 1];
          sums[static_cast<size_t>(i - 1)] += a;
          squares[static_cast<size_t>(i - 1)] += a * a;
        }
      };
      if (const int32_t* row = indices.Row(dx, dy)) {
        add([row](int32_t i) { return row[i - 1]; });
      } else {
        add([&indices, dx, dy](int32_t i) { return indices.Computed(i, dx, dy); });
      }
    }
  }
}

// The semblance (or cross-sum) of a sample from its sums over the window's `cells` traces.
double Coherence(double sum, double squares, double cells, bool crossSum) {
  if (crossSum) return (sum * sum - squares) / cells;
  return squares > 0 ? sum * sum / squares / cells : 0.0;
}

// The low-passed envelope of a coherence trace in place: pass band up to 2f, taper to 3f.
void LowPassEnvelope(FilterArray& trace, float frequency) {
  const int32_t n = shell::NextPowerOfTwo(shell::InputHeader.InputNumberOfSamples);
  const float interval = shell::FileHeader.TimeIncrement * 1000;
  auto filtered = std::make_unique<FilterArray>();
  FrequencyBand band;
  band.F3 = 2 * frequency;
  band.F4 = 3 * frequency;
  FrequencyFilterTrace(trace, *filtered, n, interval, band);
  bool error = false;
  CalcHilbertAttribute(*filtered, trace, n, interval, "envelope", error);
}

// What the coherence of every output trace takes.
struct CoherenceInput {
  const Cube& Volume;
  const HyperbolaIndices& Indices;
  const TraceLayout& Layout;
  const HyperbolaGeometry& Geometry;
  bool CrossSum = false;
  bool Envelope = false;
  float Frequency = 0;  // of the envelope's low pass
};

// Output trace n (from 1): the coherence of each sample with the sign of its input sample, or
// its low-passed envelope, into values[0 .. Samples - 1]. Reads only shared input, so that
// traces may be computed on several threads at once.
void CoherenceTrace(const CoherenceInput& c, int32_t n, float* values) {
  const Cube& cube = c.Volume;
  const HyperbolaGeometry& g = c.Geometry;
  const auto [p, l] = c.Layout.Places[static_cast<size_t>(n - 1)];
  const Window window{std::max(p - g.HalfTraces, 0), std::min(p + g.HalfTraces, cube.Positions - 1),
                      std::max(l - g.HalfLines, 0), std::min(l + g.HalfLines, cube.Lines - 1)};
  const float* input = cube.Trace(p, l);
  std::vector<double> sums;
  std::vector<double> squares;
  HyperbolaSums(cube, c.Indices, p, l, window, sums, squares);
  const double cells = static_cast<double>(window.LastPosition - window.FirstPosition + 1) *
                       (window.LastLine - window.FirstLine + 1);
  const auto signedCoherence = [&](int32_t i) {
    const auto k = static_cast<size_t>(i - 1);
    const auto value = static_cast<float>(std::abs(Coherence(sums[k], squares[k], cells, c.CrossSum)));
    return input[i - 1] >= 0 ? value : -value;
  };
  if (!c.Envelope) {
    for (int32_t i = 1; i <= cube.Samples; ++i) values[i - 1] = signedCoherence(i);
    return;
  }
  auto trace = std::make_unique<FilterArray>();
  std::fill(trace->begin(), trace->end(), 0.0F);
  for (int32_t i = 1; i <= cube.Samples; ++i) (*trace)[i] = signedCoherence(i);
  LowPassEnvelope(*trace, c.Frequency);
  std::copy(trace->begin() + 1, trace->begin() + 1 + cube.Samples, values);
}

}  // namespace

HyperbolaIndices::HyperbolaIndices(const HyperbolaGeometry& geometry, bool tabulate) : geometry_(geometry) {
  if (!tabulate) return;
  const auto samples = static_cast<size_t>(geometry.Samples);
  table_.resize(static_cast<size_t>(geometry.HalfTraces + 1) * static_cast<size_t>(geometry.HalfLines + 1) * samples);
  size_t k = 0;
  for (int32_t dy = 0; dy <= geometry.HalfLines; ++dy) {
    for (int32_t dx = 0; dx <= geometry.HalfTraces; ++dx) {
      for (int32_t i = 1; i <= geometry.Samples; ++i) table_[k++] = Computed(i, dx, dy);
    }
  }
}

int32_t HyperbolaIndices::Computed(int32_t sample, int32_t dx, int32_t dy) const {
  const HyperbolaGeometry& g = geometry_;
  const double x = dx * g.TraceIncrement;
  const double distance = (dy == 0 ? std::abs(x) : std::hypot(x, dy * g.LineIncrement)) * g.BaseUnitsPerDistanceUnit;
  const double t0 = sample * g.TimeIncrement;
  const double t = g.Velocity > 0 ? std::sqrt(t0 * t0 + std::pow(2 * distance / g.Velocity, 2)) : t0;
  const double ratio = t / g.TimeIncrement;
  return std::abs(ratio) < kMaxSampleRatio ? shell::RoundHalfEven(ratio) : 0;
}

bool TabulateHyperbolae(const HyperbolaGeometry& geometry, uint64_t availableBytes) {
  if (geometry.HalfTraces > kMaxTabulatedHalfWidth || geometry.HalfLines > kMaxTabulatedHalfWidth) return false;
  const uint64_t tableBytes = static_cast<uint64_t>(geometry.HalfTraces + 1) *
                              static_cast<uint64_t>(geometry.HalfLines + 1) * static_cast<uint64_t>(geometry.Samples) *
                              sizeof(int32_t);
  return availableBytes == 0 || tableBytes <= availableBytes;
}

void ProcessSemblance(StepRoutineCall& call) {
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const int32_t mode = step.IntParams[P::Mode];
  const bool envelope = step.IntParams[P::Envelope] == 1;
  const bool threeD = step.IntParams[P::ThreeD] == 1;
  const bool normToOne = step.IntParams[P::NormToOne] == 1;
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.TimeIncrement <= 0) return;
  StepRun run(call);
  auto in = std::make_unique<FilterArray>();
  auto out = std::make_unique<FilterArray>();
  TraceLayout layout;
  if (!OpenWithTraceLayout(run, kFloatFormat, *in, !threeD, layout)) return;
  const int32_t traces = std::max(header.NumberOfTraces, 0);
  const int32_t samples = header.NumberOfSamples;
  Cube cube{samples, layout.Positions, std::max(layout.Lines, 1), {}};
  try {
    cube.Values.assign(cube.Size(), 0.0F);
  } catch (const std::bad_alloc&) {
    call.Failed = true;
    return;
  }
  run.Rewind();
  double inputPeak = 0;
  bool read = true;
  for (int32_t n = 1; n <= traces && read; ++n) {
    read = run.Read(*in);
    const auto [p, l] = layout.Places[static_cast<size_t>(n - 1)];
    float* trace = cube.Trace(p, l);
    for (int32_t s = 0; s < samples; ++s) {
      trace[s] = (*in)[s + 1];
      inputPeak = std::max(inputPeak, static_cast<double>(std::abs(trace[s])));
    }
    if (n % StepProgress::kTracesPerStep == 0) run.Progress().Line("read trace", n);
  }
  if (!read) {
    run.Finish();
    return;
  }

  HyperbolaGeometry geometry{samples,
                             header.TimeIncrement,
                             header.TraceIncrement,
                             header.LineIncrement,
                             1.0 / plot::GetDistanceUnitPerBaseUnit(),
                             step.FloatParams[P::Velocity],
                             HalfWidth(step.FloatParams[P::Width], header.TraceIncrement, cube.Positions),
                             threeD ? HalfWidth(step.FloatParams[P::Width], header.LineIncrement, cube.Lines) : 0};
  const HyperbolaIndices indices(geometry, TabulateHyperbolae(geometry, platform::AvailableMemoryBytes()));

  // The coherence traces, kept to be scaled once the output's peak is known; a block of traces
  // at a time is computed on all cores while the block before it is shown and counted here, in
  // order.
  std::vector<float> coherence(static_cast<size_t>(samples) * static_cast<size_t>(traces));
  const CoherenceInput input{cube, indices, layout, geometry, mode == 1, envelope, step.FloatParams[P::Frequency]};
  const auto blockSize = [&](int32_t first) { return std::min(kTracesPerBlock, traces - first + 1); };
  const auto computeBlock = [&](std::optional<platform::ParallelPartsRun>& block, int32_t first) {
    block.emplace(blockSize(first), [&input, &coherence, samples, first](int part) {
      const int32_t n = first + part;
      CoherenceTrace(input, n, coherence.data() + static_cast<ptrdiff_t>(n - 1) * samples);
    });
  };
  double outputPeak = 0;
  int32_t computed = 0;
  bool going = true;
  std::optional<platform::ParallelPartsRun> block;
  if (traces > 0) computeBlock(block, 1);
  for (int32_t first = 1; first <= traces && going; first += kTracesPerBlock) {
    const int32_t count = blockSize(first);
    block->Finish();
    block.reset();
    if (first + kTracesPerBlock <= traces) computeBlock(block, first + kTracesPerBlock);
    for (int32_t n = first; n < first + count && going; ++n) {
      const float* values = coherence.data() + static_cast<ptrdiff_t>(n - 1) * samples;
      for (int32_t i = 1; i <= samples; ++i) {
        (*out)[i] = values[i - 1];
        outputPeak = std::max(outputPeak, static_cast<double>(std::abs(values[i - 1])));
      }
      computed = n;
      const auto [p, l] = layout.Places[static_cast<size_t>(n - 1)];
      const float* trace = cube.Trace(p, l);
      std::copy(trace, trace + samples, in->begin() + 1);
      going = run.AfterTrace(n, *in, *out);
    }
  }
  block.reset();  // after a Cancel the block begun is finished before its arrays go

  // Semblance and cross-sum are scaled to the input's peak (or to 1); other modes stay as they are.
  const double peak = normToOne ? 1.0 : inputPeak;
  const double scale = (mode == 0 || mode == 1) && outputPeak > 0 ? peak / outputPeak : 1.0;
  header.DataFormat = kFloatFormat;
  for (int32_t n = 1; n <= computed; ++n) {
    const float* values = coherence.data() + static_cast<ptrdiff_t>(n - 1) * samples;
    for (int32_t i = 1; i <= samples; ++i) (*out)[i] = static_cast<float>(values[i - 1] * scale);
    run.Write(*out, layout.Headers[static_cast<size_t>(n - 1)], n);
  }
  run.Finish();
}

}  // namespace processing
