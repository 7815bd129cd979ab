#include "processing/steps/DeconvolutionShaping.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <span>
#include <vector>

#include "platform/ParallelParts.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/StepFrame.h"
#include "processing/steps/WienerFilterDesign.h"
#include "shell/numeric/Fft.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "signal/ProcessingState.h"
#include "signal/Spectra.h"

namespace processing {
namespace {

using P = DeconvolutionShapingParams;

constexpr int32_t kMaxRuns = 99;
// The mean autocorrelation is summed in this many parts, whatever the number of cores, so that
// its sums come out the same on every machine.
constexpr int32_t kMeanParts = 16;
// Progress steps of traces filtered between two looks at Cancel, and parts per thread.
constexpr int32_t kStepsPerBatch = 20;
constexpr int kPartsPerThread = 8;

// Trace k in row k, its sample i in element i (both from 1).
using TraceMatrix = std::vector<std::vector<float>>;

std::span<float> Row(TraceMatrix& matrix, int32_t k) {
  std::vector<float>& row = matrix[static_cast<size_t>(k)];
  return {row.data() + 1, row.size() - 1};
}

// Trunc(time / increment) + 1 (increment > 0), within +-1e9.
int32_t SampleCount(double time, double increment) {
  constexpr double kFarAway = 1e9;
  return static_cast<int32_t>(std::trunc(std::clamp(time / increment, -kFarAway, kFarAway))) + 1;
}

// The design sizes from the step's times.
DeconDesignSizes SizesOfStep(const shell::ProcessingStep& step) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  const double dt = header.TimeIncrement;
  DeconDesignSizes sizes;
  sizes.Kind = static_cast<DeconKind>(std::clamp(step.IntParams[P::Mode], 1, 6));
  sizes.Samples = header.NumberOfSamples;
  sizes.First = std::max(SampleCount(step.FloatParams[P::WindowStart] - header.StartTime, dt), 1);
  sizes.Last = std::min(SampleCount(step.FloatParams[P::WindowEnd] - header.StartTime, dt), sizes.Samples);
  sizes.FilterLength = SampleCount(step.FloatParams[P::FilterLength], dt);
  sizes.Lag = SampleCount(step.FloatParams[P::Lag], dt);
  if (sizes.Lag < 0) sizes.Lag = 1;
  return sizes;
}

bool NeedsDesiredOutput(DeconKind kind) {
  return kind == DeconKind::AnySignal || kind == DeconKind::ZeroPhase || kind == DeconKind::MinPhase;
}

// Runs work(part, begin, end) for the traces first..last split into `parts` consecutive ranges
// [begin, end), on all cores.
template <class Work>
void ForTraceRanges(int32_t first, int32_t last, int32_t parts, const Work& work) {
  const int64_t count = last - first + 1;
  parts = static_cast<int32_t>(std::min<int64_t>(parts, count));
  if (parts < 1) return;
  platform::RunParallelParts(parts, [&](int part) {
    work(part, static_cast<int32_t>(first + count * part / parts),
         static_cast<int32_t>(first + count * (part + 1) / parts));
  });
}

// Runs work(part, k) for every trace k of those ranges.
template <class Work>
void ForTraceParts(int32_t first, int32_t last, int32_t parts, const Work& work) {
  ForTraceRanges(first, last, parts, [&work](int part, int32_t begin, int32_t end) {
    for (int32_t k = begin; k < end; ++k) work(part, k);
  });
}

// The output trace scaled to the energy of the input trace (an output without energy counts 1).
void BalanceTraceEnergy(std::span<const float> in, std::span<float> out) {
  double inputEnergy = 0;
  double outputEnergy = 0;
  for (size_t i = 0; i < in.size(); ++i) {
    inputEnergy += static_cast<double>(in[i]) * in[i];
    outputEnergy += static_cast<double>(out[i]) * out[i];
  }
  const double factor = std::sqrt(inputEnergy / (outputEnergy > 0 ? outputEnergy : 1.0));
  for (float& value : out) value = static_cast<float>(value * factor);
}

// The output's spectrum multiplied by the input's amplitude spectrum, without frequency 0 and
// Nyquist; `amplitude` and `spectrum` are work arrays.
void ImposeInputSpectrum(std::span<const float> in, std::span<float> out, int32_t n, FilterArray& amplitude,
                         FilterArray& spectrum) {
  const auto samples = static_cast<int32_t>(in.size());
  const auto used = static_cast<ptrdiff_t>(n) + 1;
  std::fill(amplitude.begin(), amplitude.begin() + used, 0.0F);
  std::copy(in.begin(), in.end(), amplitude.begin() + 1);
  float frequencyIncrement = 0;
  CalcAmplitudeSpectrum(amplitude, amplitude, n, shell::FileHeader.TimeIncrement, frequencyIncrement);
  std::fill(spectrum.begin(), spectrum.begin() + used, 0.0F);
  std::copy(out.begin(), out.end(), spectrum.begin() + 1);
  shell::RealFFT(spectrum, n, 1);
  spectrum[1] = spectrum[2] = 0;
  // Frequency f is the packed pair at 2f + 1, and the amplitude's pair f + 1.
  for (int32_t f = 1; f < n / 2; ++f) {
    spectrum[static_cast<size_t>(2 * f + 1)] *= amplitude[static_cast<size_t>(f + 1)];
    spectrum[static_cast<size_t>(2 * f + 2)] *= amplitude[static_cast<size_t>(f + 1)];
  }
  shell::RealFFT(spectrum, n, -1);
  std::copy(spectrum.begin() + 1, spectrum.begin() + 1 + samples, out.begin());
}

// What a part of the traces works with: its design and, for "filter spectrum", two transform
// arrays. Made for each part, so that only the parts under way hold one.
struct PartWork {
  explicit PartWork(const DeconDesignSizes& sizes) : Design(sizes) {}
  WienerFilterDesign Design;
  std::unique_ptr<FilterArray> Amplitude;
  std::unique_ptr<FilterArray> Spectrum;
};

// One run's profile and options.
struct DeconRun {
  DeconDesignSizes Sizes;
  bool FilterSpectrum = false;
  int32_t Traces = 0;
  TraceMatrix In;
  TraceMatrix Out;
  // The mean power spectrum of all windows with "mean autocorr.", else empty.
  PowerSpectrum MeanPower;

  void BuildDesiredOutput(WienerFilterDesign& design) const {
    if (!NeedsDesiredOutput(Sizes.Kind)) return;
    const std::vector<double>& wavelet = Wavelets.ShapingWavelets[1];
    const int32_t length = std::min(Wavelets.ShapingWaveletLengths[1], static_cast<int32_t>(wavelet.size()) - 1);
    design.BuildDesiredOutput(wavelet, length);
  }

  // Output trace k: the input through the filter designed from its own window or from the mean
  // autocorrelation; with "filter spectrum" balanced and given the input's amplitude spectrum;
  // then balanced to the input's energy.
  void FilterTrace(PartWork& work, int32_t k) {
    const std::span<const float> in = Row(In, k);
    const std::span<float> out = Row(Out, k);
    if (MeanPower.empty()) {
      work.Design.TraceAutocorrelation(in);
      BuildDesiredOutput(work.Design);
    }
    work.Design.DesignFilter(in);
    work.Design.ApplyFilter(in, out);
    if (FilterSpectrum) {
      BalanceTraceEnergy(in, out);
      if (!work.Amplitude) {
        work.Amplitude = std::make_unique<FilterArray>();
        work.Spectrum = std::make_unique<FilterArray>();
      }
      ImposeInputSpectrum(in, out, Sizes.Transform, *work.Amplitude, *work.Spectrum);
    }
    BalanceTraceEnergy(in, out);
  }

  // Traces first..last on all cores, in parts of a few traces for each thread, which takes the
  // next part when done: a thread held up holds up little.
  void FilterTraces(int32_t first, int32_t last) {
    ForTraceRanges(first, last, kPartsPerThread * platform::ParallelWidth(), [this](int, int32_t begin, int32_t end) {
      PartWork work(Sizes);
      if (!MeanPower.empty()) {
        work.Design.UseAutocorrelationOf(MeanPower);
        BuildDesiredOutput(work.Design);
      }
      for (int32_t k = begin; k < end; ++k) FilterTrace(work, k);
    });
  }
};

// Every trace with the filter of its own window, in batches of several progress steps; false
// when Cancel ended the loop.
bool FilterWithOwnDesigns(DeconRun& decon, StepRun& run, const bool& cancel) {
  const int32_t perStep = StepProgress::kTracesPerStep;
  const int32_t batch = kStepsPerBatch * perStep;
  for (int32_t first = 1; first <= decon.Traces; first += batch) {
    const int32_t last = std::min(first + batch - 1, decon.Traces);
    decon.FilterTraces(first, last);
    for (int32_t n = first; n <= last; ++n) {
      if (n % perStep != 0) continue;
      run.Progress().Line("processing trace", n);
      run.Progress().Step();
    }
    if (cancel) return false;
  }
  return true;
}

// Every trace with the filter of the mean autocorrelation of all windows.
void FilterWithMeanAutocorrelation(DeconRun& decon) {
  const int32_t parts = std::min(kMeanParts, decon.Traces);
  const size_t frequencies = static_cast<size_t>(decon.Sizes.Transform / 2) + 1;
  std::vector<PowerSpectrum> sums(static_cast<size_t>(parts), PowerSpectrum(frequencies, 0.0));
  const double weight = 1.0 / std::max(decon.Traces, 1);
  ForTraceRanges(1, decon.Traces, parts, [&](int part, int32_t begin, int32_t end) {
    WienerFilterDesign design(decon.Sizes);
    PowerSpectrum& sum = sums[static_cast<size_t>(part)];
    for (int32_t k = begin; k < end; ++k) design.AddWindowPower(Row(decon.In, k), weight, sum);
  });
  decon.MeanPower.assign(frequencies, 0.0);
  for (const PowerSpectrum& sum : sums) {
    for (size_t f = 0; f < frequencies; ++f) decon.MeanPower[f] += sum[f];
  }
  decon.FilterTraces(1, decon.Traces);
}

}  // namespace

void ProcessDeconvolutionShaping(StepRoutineCall& call) {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  shell::FileHeaderGlobals& header = shell::FileHeader;
  StepRun run(call);
  if (run.RefuseInputAsOutput() || header.TimeIncrement <= 0) return;
  step.IntParams[P::Runs] = std::clamp(step.IntParams[P::Runs], 1, kMaxRuns);
  DeconRun decon;
  decon.Sizes = SizesOfStep(step);
  if (const std::string reason = CheckDeconParameters(decon.Sizes); !reason.empty()) {
    run.Refuse("wrong input parameters - " + reason);
    return;
  }
  if (!run.Open()) return;
  const bool mean = step.IntParams[P::MeanAutocorrelation] == 1;
  decon.FilterSpectrum = step.IntParams[P::FilterSpectrum] == 1;
  decon.Traces = std::max(header.NumberOfTraces, 0);
  const size_t rows = static_cast<size_t>(decon.Traces) + 1;
  const size_t columns = static_cast<size_t>(header.NumberOfSamples) + 1;
  std::vector<shell::TTraceHeader> headers;
  try {
    headers.resize(static_cast<size_t>(decon.Traces));
    decon.In.assign(rows, std::vector<float>(columns, 0.0F));
    decon.Out.assign(rows, std::vector<float>(columns, 0.0F));
  } catch (const std::bad_alloc&) {
    call.Failed = true;
    return;
  }
  // The traces and their headers in one pass; the headers go to the output.
  auto buffer = std::make_unique<FilterArray>();
  for (int32_t k = 1; k <= decon.Traces; ++k) {
    if (!run.Read(*buffer)) return run.Finish();
    headers[static_cast<size_t>(k - 1)] = shell::Traces.TraceHeader;
    std::copy(buffer->begin() + 1, buffer->begin() + static_cast<ptrdiff_t>(columns), Row(decon.In, k).begin());
  }

  for (int32_t pass = 1; pass <= step.IntParams[P::Runs]; ++pass) {
    if (pass > 1) std::swap(decon.In, decon.Out);
    if (mean) FilterWithMeanAutocorrelation(decon);
    else if (!FilterWithOwnDesigns(decon, run, call.Cancel)) return;
  }

  for (int32_t k = 1; k <= decon.Traces; ++k) {
    const std::span<const float> out = Row(decon.Out, k);
    std::copy(out.begin(), out.end(), buffer->begin() + 1);
    run.Write(*buffer, headers[static_cast<size_t>(k - 1)], k);
  }
  run.Finish();
}

}  // namespace processing
