#include "analysis/ProfileSpectrum.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "platform/FileSystem.h"
#include "platform/ParallelParts.h"
#include "platform/ReadAheadFile.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "signal/FrequencyFilters.h"
#include "signal/Spectra.h"

namespace analysis {
namespace {

constexpr int32_t kProgressInterval = 500;
// Single spectra are drawn for about this many traces of a profile.
constexpr int32_t kSingleSpectraShown = 500;

// Starts reading the traces of `range` of `dataFile` (a name in another case is found too).
bool OpenRange(platform::ReadAheadFile& file, const std::string& dataFile, const AnalysisRange& range) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  if (dataFile.empty() || h.NumberOfSamples < 1 || h.NumberOfSamples > shell::MaxNumberOfSamples) return false;
  std::string path = dataFile;
  if (!platform::FileExists(path)) path = platform::ResolvePathIgnoringCase(dataFile).value_or(dataFile);
  const int64_t record = shell::TraceRecordLength();
  return file.Open(path, int64_t{range.FirstTrace - 1} * record, int64_t{range.LastTrace - range.FirstTrace + 1} * record);
}

enum class PassEnd { Complete, ReadFailed, Stopped };

// Traces read and worked on together: read in order, worked on in parallel parts while the
// next batch is read, then handed on in trace order, so that sums come out as those of the
// plain order. Two batches of arrays take turns.
constexpr int32_t kBatchTraces = 16;
constexpr int32_t kTraceSlots = 2 * kBatchTraces;
using TraceArrays = std::vector<std::unique_ptr<shell::SampleArray>>;

TraceArrays NewTraceArrays() {
  TraceArrays arrays(kTraceSlots);
  for (auto& array : arrays) array = std::make_unique<shell::SampleArray>();
  return arrays;
}

// Reads the traces of `range` in order into traces[slot] (samples 1..NumberOfSamples), a batch
// of slots at a time; part(slot) runs for every slot of a batch in parallel parts, and
// inOrder(slot, trace) for each in trace order once the batch is done. The progress hook runs
// at every 500th trace, after that trace was handed on.
template <class Part, class InOrder>
PassEnd ReadRangeInBatches(const std::string& dataFile, const AnalysisRange& range, const SpectrumPassHooks& hooks,
                           TraceArrays& traces, Part&& part, InOrder&& inOrder) {
  platform::ReadAheadFile file;
  if (!OpenRange(file, dataFile, range)) return PassEnd::ReadFailed;
  const int32_t n = shell::FileHeader.NumberOfSamples;
  std::optional<platform::ParallelPartsRun> running;
  int32_t runFirstSlot = 0;
  int32_t runCount = 0;
  int32_t runFirstTrace = 0;
  const auto finishRunning = [&] {
    if (!running) return;
    running->Finish();
    running.reset();
    for (int32_t k = 0; k < runCount; ++k) inOrder(runFirstSlot + k, runFirstTrace + k);
  };
  int32_t batchSlot = 0;
  int32_t filled = 0;
  int32_t batchFirst = range.FirstTrace;
  for (int32_t t = range.FirstTrace; t <= range.LastTrace; ++t) {
    if (filled == 0) batchFirst = t;
    if (!shell::ReadTrace(file, *traces[static_cast<size_t>(batchSlot + filled)], n)) {
      finishRunning();
      return PassEnd::ReadFailed;
    }
    ++filled;
    const bool report = t % kProgressInterval == 0 && hooks.EveryFiveHundredTraces;
    if (filled == kBatchTraces || report || t == range.LastTrace) {
      finishRunning();
      running.emplace(filled, [&part, batchSlot](int k) { part(batchSlot + k); });
      runFirstSlot = batchSlot;
      runCount = filled;
      runFirstTrace = batchFirst;
      batchSlot = kBatchTraces - batchSlot;
      filled = 0;
      if (report || t == range.LastTrace) finishRunning();
    }
    if (report && !hooks.EveryFiveHundredTraces(t)) return PassEnd::Stopped;
  }
  finishRunning();
  return PassEnd::Complete;
}

// The smallest and largest of x[1..n]. Eight running extremes side by side let the compiler
// work on several samples at once.
std::pair<float, float> Extremes(const float* x, int32_t n) {
  constexpr int32_t kLanes = 8;
  float lows[kLanes];
  float highs[kLanes];
  std::fill_n(lows, kLanes, x[1]);
  std::fill_n(highs, kLanes, x[1]);
  int32_t i = 1;
  for (; i + kLanes - 1 <= n; i += kLanes) {
    for (int32_t k = 0; k < kLanes; ++k) {
      const float v = x[i + k];
      lows[k] = v < lows[k] ? v : lows[k];
      highs[k] = highs[k] < v ? v : highs[k];
    }
  }
  for (; i <= n; ++i) {
    lows[0] = std::min(lows[0], x[i]);
    highs[0] = std::max(highs[0], x[i]);
  }
  return {*std::min_element(lows, lows + kLanes), *std::max_element(highs, highs + kLanes)};
}

}  // namespace

AnalysisRange LimitedAnalysisRange(AnalysisRange range, int32_t traces, int32_t samples) {
  const int32_t lastTrace = std::max(traces, 1);
  const int32_t lastSample = std::clamp(samples, 1, shell::MaxNumberOfSamples);
  range.FirstTrace = std::clamp(range.FirstTrace, 1, lastTrace);
  range.LastTrace = std::clamp(range.LastTrace, range.FirstTrace, lastTrace);
  range.FirstSample = std::clamp(range.FirstSample, 1, lastSample);
  range.LastSample = std::clamp(range.LastSample, range.FirstSample, lastSample);
  return range;
}

float DecibelsOf(float v, int32_t minDecibel) {
  return v > 0 ? static_cast<float>(20 * std::log10(v)) : static_cast<float>(minDecibel);
}

ProfileSpectrumResult ComputeProfileSpectrum(const std::string& dataFile, const AnalysisRange& requested,
                                             const SpectrumOptions& options, const SpectrumPassHooks& hooks) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const AnalysisRange range = LimitedAnalysisRange(requested, h.NumberOfTraces, h.NumberOfSamples);
  ProfileSpectrumResult r;
  const int32_t samples = std::clamp<int32_t>(h.NumberOfSamples, 1, shell::MaxNumberOfSamples);
  const int32_t n = shell::NextPowerOfTwo(samples);
  const int32_t bins = n / 2;
  r.FftLength = n;
  r.Bins = bins;
  r.SumSpectrum.assign(static_cast<size_t>(bins) + 1, 0.0F);
  const int32_t length = range.LastSample - range.FirstSample + 1;
  const bool sumTrace = options.Distribution == AmplitudeDistribution::SumTrace;
  std::vector<float> accumulator(sumTrace ? static_cast<size_t>(length) + 1 : 0, 0.0F);
  float runningLow = 0;
  float runningHigh = 0;
  TraceArrays inputs = NewTraceArrays();
  TraceArrays transforms = NewTraceArrays();
  TraceArrays spectra = NewTraceArrays();
  std::vector<std::pair<float, float>> extremes(kTraceSlots);
  const int32_t every = std::max(1, h.NumberOfTraces / kSingleSpectraShown);
  float* sum = r.SumSpectrum.data();
  bool firstTrace = true;

  // The extremes of a trace's samples, the samples of the range moved to the front and padded
  // with zeros to n, and their amplitude spectrum.
  const auto transform = [&](int slot) {
    shell::SampleArray& in = *inputs[static_cast<size_t>(slot)];
    extremes[static_cast<size_t>(slot)] = Extremes(in.data(), samples);
    std::copy(in.begin() + range.FirstSample, in.begin() + range.LastSample + 1, in.begin() + 1);
    std::fill(in.begin() + length + 1, in.begin() + n + 1, 0.0F);
    // The transform and its amplitudes in arrays of their own, which lets the amplitudes be
    // taken several at once.
    shell::SampleArray& transform = *transforms[static_cast<size_t>(slot)];
    processing::ForwardSpectrumWithoutPairOne(in, transform, n);
    processing::AmplitudesOfSpectrum(transform, *spectra[static_cast<size_t>(slot)], n, h.TimeIncrement);
  };
  // The single spectrum of trace t, scaled and handed to the hook.
  const auto showSingleSpectrum = [&](float* amplitude, int32_t t) {
    const float singleMax = *std::max_element(amplitude + 1, amplitude + bins + 1);
    if (singleMax <= 0) return;
    for (int32_t j = 1; j <= bins; ++j) {
      amplitude[j] /= singleMax;
      if (options.DecibelScale) amplitude[j] = DecibelsOf(amplitude[j], options.MinDecibel);
    }
    hooks.SingleSpectrum(t, std::span<const float>(amplitude, static_cast<size_t>(bins) + 1));
  };
  const auto addToSumTrace = [&](const float* rangeSamples) {
    for (int32_t j = 1; j <= length; ++j) {
      const float running = accumulator[static_cast<size_t>(j)] += rangeSamples[j];
      runningLow = std::min(runningLow, running);
      runningHigh = std::max(runningHigh, running);
    }
  };
  const auto addToSums = [&](int slot, int32_t t) {
    const auto [lo, hi] = extremes[static_cast<size_t>(slot)];
    r.Smallest = firstTrace ? lo : std::min(r.Smallest, lo);
    r.Largest = firstTrace ? hi : std::max(r.Largest, hi);
    firstTrace = false;
    float* amplitude = spectra[static_cast<size_t>(slot)]->data();
    for (int32_t j = 1; j <= bins; ++j) sum[j] += amplitude[j];
    if (hooks.SingleSpectrum && t % every == 0) showSingleSpectrum(amplitude, t);
    if (sumTrace) addToSumTrace(inputs[static_cast<size_t>(slot)]->data());
  };
  const double product = static_cast<double>(h.TimeIncrement) * n;
  r.FrequencyIncrement = product > 0 ? static_cast<float>(1000 / product) : 0.0F;
  const PassEnd spectrumPass = ReadRangeInBatches(dataFile, range, hooks, inputs, transform, addToSums);
  if (spectrumPass != PassEnd::Complete) {
    r.ReadFailed = spectrumPass == PassEnd::ReadFailed;
    r.Stopped = spectrumPass == PassEnd::Stopped;
    return r;
  }

  // The amplitudes are never negative, so the largest running sum is the largest final sum.
  r.SumSpectrumMax = options.FollowSumMax ? *std::max_element(r.SumSpectrum.begin() + 1, r.SumSpectrum.end())
                                          : options.SumSpectrumMax;
  if (r.SumSpectrumMax > 0) {
    for (int32_t j = 1; j <= bins; ++j) {
      if (options.Normalize) sum[j] = static_cast<float>(sum[j] / r.SumSpectrumMax);
      if (options.DecibelScale) sum[j] = DecibelsOf(sum[j], options.MinDecibel);
    }
  }

  const int32_t classes = std::max(options.HistogramClasses, 1);
  r.ClassWidth = (static_cast<double>(r.Largest) - r.Smallest) / classes;
  if (r.ClassWidth <= 0) return r;
  const int32_t traces = range.LastTrace - range.FirstTrace + 1;
  if (sumTrace) {
    r.MeanTrace.assign(accumulator.size(), 0.0F);
    for (size_t k = 1; k < accumulator.size(); ++k) r.MeanTrace[k] = accumulator[k] / static_cast<float>(traces);
    r.MeanLow = static_cast<double>(runningLow) / traces;
    r.MeanHigh = static_cast<double>(runningHigh) / traces;
  }
  if (options.Distribution == AmplitudeDistribution::Histogram) {
    r.ClassCounts.assign(static_cast<size_t>(classes) + 1, 0);
    const double smallest = r.Smallest;
    const double width = r.ClassWidth;
    std::vector<std::vector<int32_t>> batchCounts(kTraceSlots, std::vector<int32_t>(r.ClassCounts.size()));
    const auto count = [&](int slot) {
      const float* x = inputs[static_cast<size_t>(slot)]->data();
      std::vector<int32_t>& counts = batchCounts[static_cast<size_t>(slot)];
      std::fill(counts.begin(), counts.end(), 0);
      for (int32_t i = range.FirstSample; i <= range.LastSample; ++i) {
        ++counts[static_cast<size_t>(std::min(static_cast<int32_t>((x[i] - smallest) / width) + 1, classes))];
      }
    };
    const auto addCounts = [&](int slot, int32_t) {
      const std::vector<int32_t>& counts = batchCounts[static_cast<size_t>(slot)];
      for (size_t k = 1; k < counts.size(); ++k) r.ClassCounts[k] += counts[k];
    };
    const PassEnd histogramPass = ReadRangeInBatches(dataFile, range, hooks, inputs, count, addCounts);
    if (histogramPass != PassEnd::Complete) {
      r.ReadFailed = histogramPass == PassEnd::ReadFailed;
      r.Stopped = histogramPass == PassEnd::Stopped;
      r.ClassCounts.clear();
      return r;
    }
    r.LargestCount = *std::max_element(r.ClassCounts.begin() + 1, r.ClassCounts.end());
  }
  return r;
}

}  // namespace analysis
