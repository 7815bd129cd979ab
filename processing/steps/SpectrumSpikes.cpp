#include "processing/steps/SpectrumSpikes.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/ParallelParts.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/StepFrame.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/ScanState.h"
#include "signal/FrequencyFilters.h"
#include "signal/Spectra.h"

namespace processing {
namespace {

using P = SpectrumSpikesParams;

// Samples of the traces held at once; a batch is a multiple of the traces between progress
// points, at least one such run.
constexpr int64_t kBatchSamples = int64_t{1} << 22;
// Traces of a part of a batch.
constexpr int32_t kTracesPerPart = 8;

// What the detection in every trace compares with, from the first pass over the profile.
struct SpikeSearch {
  int32_t Samples = 0;          // of a trace
  int32_t Length = 2;           // G, the transform length
  int32_t Frequencies = 1;      // m = G / 2, the amplitudes of a spectrum
  float Interval = 0;           // sample interval
  float FrequencyIncrement = 0;
  int32_t HalfWidth = 0;        // of the detection window, in spectrum indices
  float Width = 0;              // of the removed band, frequency unit
  double Threshold = 0;         // share of the reference the window mean must exceed
  double Reference = 0;         // the mean amplitude of all traces and frequencies
  std::vector<float> Mean;      // the mean spectrum [1..m]
  float MeanPeak = 0;           // its largest value
  bool Normalization = false;
  int32_t Passes = 0;
};

// Work buffers of one part of a batch.
struct SpikeWork {
  std::unique_ptr<FilterArray> Trace = std::make_unique<FilterArray>();
  std::unique_ptr<FilterArray> Spectrum = std::make_unique<FilterArray>();
  std::unique_ptr<FilterArray> Amplitudes = std::make_unique<FilterArray>();
  std::vector<float> Normalised;
};

// The traces of a batch, `Stride` values each: trace i (from 0) at [i * Stride].
struct TraceBatch {
  int32_t Stride = 0;
  int32_t Count = 0;
  std::vector<float> Values;
  std::vector<shell::TTraceHeader> Headers;
  float* Trace(int32_t i) { return Values.data() + static_cast<size_t>(i) * static_cast<size_t>(Stride); }
};

// Mean of values[b - h .. b + h] within 1..m; 0 when no index lies there.
double WindowMean(const float* values, int32_t b, int32_t h, int32_t m) {
  const int32_t lo = std::max(b - h, 1);
  const int32_t hi = std::min(b + h, m);
  if (lo > hi) return 0;
  double sum = 0;
  for (int32_t k = lo; k <= hi; ++k) sum += values[k];
  return sum / (hi - lo + 1);
}

// Spectrum index of the spike that `trace` (samples 1..G) shows; 0 when its peak does not stand
// out by the threshold. work.Spectrum keeps the trace's spectrum for the filter.
int32_t SpikeIndex(const SpikeSearch& search, FilterArray& trace, SpikeWork& work) {
  const int32_t m = search.Frequencies;
  ForwardSpectrumWithoutPairOne(trace, *work.Spectrum, search.Length);
  AmplitudesOfSpectrum(*work.Spectrum, *work.Amplitudes, search.Length, search.Interval);
  const float* values = work.Amplitudes->data();
  int32_t b = SpectrumPeakIndex(values, m);
  double reference = search.Reference;
  if (search.Normalization) {
    // The spectrum relative to the profile's, scaled to the mean spectrum's peak.
    const float peak = b > 0 ? values[b] : 0.0F;
    const double scale = peak > 0 ? search.MeanPeak / static_cast<double>(peak) : 0.0;
    work.Normalised.assign(static_cast<size_t>(m) + 1, 0.0F);
    double sum = 0;
    for (int32_t k = 1; k <= m; ++k) {
      const float s = search.Mean[static_cast<size_t>(k)];
      const float n = s != 0 ? static_cast<float>(scale * values[k] / s) : 0.0F;
      work.Normalised[static_cast<size_t>(k)] = n;
      sum += n;
    }
    values = work.Normalised.data();
    b = SpectrumPeakIndex(values, m);
    reference = sum * 2 / search.Length;
  }
  if (b == 0) return 0;
  return WindowMean(values, b, search.HalfWidth, m) > search.Threshold * reference ? b : 0;
}

// samples[0..n - 1] with their spikes removed, one per pass; each pass looks at the trace the one
// before left.
void RemoveSpikes(const SpikeSearch& search, float* samples, SpikeWork& work) {
  FilterArray& trace = *work.Trace;
  const int32_t n = search.Samples;
  std::copy(samples, samples + n, trace.begin() + 1);
  std::fill(trace.begin() + 1 + n, trace.begin() + 1 + search.Length, 0.0F);
  for (int32_t p = 1; p <= search.Passes; ++p) {
    const int32_t b = SpikeIndex(search, trace, work);
    // Without a spike the trace stays as it is, and so would every further pass.
    if (b == 0) break;
    // Index b of the amplitude spectrum is frequency (b - 1) * df.
    const float f = static_cast<float>(b - 1) * search.FrequencyIncrement;
    const float w = search.Width;
    FrequencyBand band;
    band.F1 = f - w;
    band.F2 = f - w / 2;
    band.F3 = f + w / 2;
    band.F4 = f + w;
    band.Notch = true;
    // The notch filter on the spectrum the detection made.
    FilterArray& filtered = *work.Spectrum;
    FilterSpectrumToTrace(filtered, search.Length, search.Interval * 1000, band);
    std::copy(filtered.begin() + 1, filtered.begin() + 1 + n, trace.begin() + 1);
  }
  std::copy(trace.begin() + 1, trace.begin() + 1 + n, samples);
}

// Work buffers for the parts that run at the same time: a part takes one set and gives it back.
class SpikeWorkShelf {
 public:
  std::unique_ptr<SpikeWork> Take() {
    const std::lock_guard lock(mutex_);
    if (free_.empty()) return std::make_unique<SpikeWork>();
    std::unique_ptr<SpikeWork> work = std::move(free_.back());
    free_.pop_back();
    return work;
  }
  void Give(std::unique_ptr<SpikeWork> work) {
    const std::lock_guard lock(mutex_);
    free_.push_back(std::move(work));
  }

 private:
  std::mutex mutex_;
  std::vector<std::unique_ptr<SpikeWork>> free_;
};

// Runs task(i, work buffers) for the traces i = 0 .. count - 1 of a batch, a few traces per part
// on the kept worker threads, so that a thread held up elsewhere keeps the others waiting only
// briefly.
template <class Task>
void ForEachTrace(int32_t count, SpikeWorkShelf& shelf, const Task& task) {
  const int32_t parts = (count + kTracesPerPart - 1) / kTracesPerPart;
  platform::RunParallelParts(parts, [&](int part) {
    std::unique_ptr<SpikeWork> work = shelf.Take();
    const int32_t last = std::min(count, (part + 1) * kTracesPerPart);
    for (int32_t i = part * kTracesPerPart; i < last; ++i) task(i, *work);
    shelf.Give(std::move(work));
  });
}

}  // namespace

int32_t SpectrumPeakIndex(const float* values, int32_t m) {
  int32_t b = 0;
  float largest = 0;
  for (int32_t k = 1; k <= m; ++k) {
    if (values[k] > largest) {
      largest = values[k];
      b = k;
    }
  }
  return b;
}

void ProcessSpectrumSpikes(StepRoutineCall& call) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  // The frequency increment and the width in spectrum indices need a sample interval.
  if (header.TimeIncrement <= 0) return;
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  if (!run.Open()) return;

  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  SpikeSearch search;
  search.Samples = header.NumberOfSamples;
  search.Length = shell::NextPowerOfTwo(search.Samples);
  search.Frequencies = search.Length / 2;
  search.Interval = shell::InputHeader.InputTimeIncrement;
  search.Width = step.FloatParams[P::FilterWidth];
  search.Threshold = step.FloatParams[P::ThresholdPercent] * 0.01;
  search.Normalization = step.IntParams[P::CalculationType] == P::Normalization;
  search.Passes = shell::RoundHalfEven(std::clamp(step.FloatParams[P::MaxSpikes], -1e6F, 1e6F));
  const int32_t traces = header.NumberOfTraces;
  const int32_t m = search.Frequencies;

  SpikeWorkShelf work;
  TraceBatch batch;
  batch.Stride = std::max(search.Samples, m + 1);
  const int64_t runs = std::max<int64_t>(kBatchSamples / batch.Stride / StepProgress::kTracesPerStep, 1);
  const auto batchTraces =
      static_cast<int32_t>(std::min<int64_t>(runs * StepProgress::kTracesPerStep, std::max(traces, 1)));
  batch.Values.resize(static_cast<size_t>(batchTraces) * static_cast<size_t>(batch.Stride));
  batch.Headers.resize(static_cast<size_t>(batchTraces));
  auto in = std::make_unique<FilterArray>();
  auto out = std::make_unique<FilterArray>();
  // Reads the next `count` traces into the batch.
  const auto readBatch = [&](int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
      if (!run.Read(*in)) return false;
      std::copy(in->begin() + 1, in->begin() + 1 + search.Samples, batch.Trace(i));
      batch.Headers[static_cast<size_t>(i)] = shell::Traces.TraceHeader;
    }
    batch.Count = count;
    return true;
  };

  // First pass: the mean spectrum, the traces' spectra summed in file order.
  search.Mean.assign(static_cast<size_t>(m) + 1, 0.0F);
  double total = 0;
  for (int32_t n0 = 1; n0 <= traces; n0 += batchTraces) {
    if (!readBatch(std::min(batchTraces, traces - n0 + 1))) break;
    // Each trace's place takes its spectrum [1..m].
    ForEachTrace(batch.Count, work, [&](int32_t i, SpikeWork& w) {
      float* trace = batch.Trace(i);
      std::copy(trace, trace + search.Samples, w.Trace->begin() + 1);
      std::fill(w.Trace->begin() + 1 + search.Samples, w.Trace->begin() + 1 + search.Length, 0.0F);
      float df = 0;
      CalcAmplitudeSpectrum(*w.Trace, *w.Amplitudes, search.Length, search.Interval, df);
      std::copy(w.Amplitudes->begin() + 1, w.Amplitudes->begin() + 1 + m, trace + 1);
    });
    for (int32_t i = 0; i < batch.Count; ++i) {
      const float* a = batch.Trace(i);
      for (int32_t k = 1; k <= m; ++k) {
        search.Mean[static_cast<size_t>(k)] += a[k];
        total += a[k];
      }
    }
  }

  if (traces > 0 && !run.Stopped()) {
    search.FrequencyIncrement = static_cast<float>(1000 / (static_cast<double>(search.Interval) * search.Length));
    search.Reference = total / (traces * 0.5 * search.Length);
    const float bins = search.Width / search.FrequencyIncrement;
    search.HalfWidth = shell::RoundHalfEven(std::clamp(bins, -1e6F, 1e6F)) / 2;
    for (int32_t k = 1; k <= m; ++k) {
      float& s = search.Mean[static_cast<size_t>(k)];
      s /= static_cast<float>(traces);
      search.MeanPeak = std::max(search.MeanPeak, s);
    }
    // Second pass: the filtering, a batch at once, written in file order.
    run.Rewind();
    std::vector<float> shown;
    bool goOn = true;
    for (int32_t n0 = 1; n0 <= traces && goOn; n0 += batchTraces) {
      if (!readBatch(std::min(batchTraces, traces - n0 + 1))) break;
      // The input traces at the progress points, for the previews.
      shown.clear();
      for (int32_t i = 0; i < batch.Count; ++i) {
        if ((n0 + i) % StepProgress::kTracesPerStep == 0) {
          shown.insert(shown.end(), batch.Trace(i), batch.Trace(i) + search.Samples);
        }
      }
      ForEachTrace(batch.Count, work, [&](int32_t i, SpikeWork& w) { RemoveSpikes(search, batch.Trace(i), w); });
      const float* nextShown = shown.data();
      for (int32_t i = 0; i < batch.Count && goOn; ++i) {
        const int32_t n = n0 + i;
        std::copy(batch.Trace(i), batch.Trace(i) + search.Samples, out->begin() + 1);
        const shell::TTraceHeader& header = batch.Headers[static_cast<size_t>(i)];
        run.Write(*out, header, header.TraceNumber);
        if (n % StepProgress::kTracesPerStep == 0) {
          std::copy(nextShown, nextShown + search.Samples, in->begin() + 1);
          nextShown += search.Samples;
        }
        goOn = run.AfterTrace(n, *in, *out);
      }
    }
  }
  shell::EditValues.Count = 0;
  run.Finish();
}

}  // namespace processing
