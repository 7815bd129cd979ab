#include "picks/AutoPickFrequency.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <memory>

#include "platform/ParallelParts.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "signal/Attributes.h"

namespace picks {
namespace {

using shell::FileHeader;

#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target)
#define SV_AVX2_MEDIANS 1
#endif
#endif

// Running median of the instantaneous frequency: sample offsets -5..+5.
constexpr int32_t kMedianHalfWidth = 5;
// Jobs of one part: the parts are many more than the threads, so that a thread that joins late
// (the caller, after reading on) still finds parts left and none waits for a slow one.
constexpr size_t kJobsPerPart = 8;

// The code of the medians this processor runs fastest, chosen once.
MedianCode FastestMedianCode() {
  static const MedianCode code = ProcessorRuns(MedianCode::Avx2) ? MedianCode::Avx2 : MedianCode::Plain;
  return code;
}

// The work arrays of one thread.
class FrequencyWorker {
 public:
  FrequencyWorker()
      : padded_(std::make_unique<processing::FilterArray>()), raw_(std::make_unique<processing::FilterArray>()) {}

  void Run(const FrequencyJob& job) {
    const int32_t n = FileHeader.NumberOfSamples;
    const int32_t m = shell::NextPowerOfTwo(n);
    std::copy(job.Samples + 1, job.Samples + 1 + n, padded_->begin() + 1);
    std::fill(padded_->begin() + 1 + n, padded_->begin() + 1 + m, 0.0F);
    bool error = false;
    processing::CalcHilbertAttribute(*padded_, *raw_, m, static_cast<float>(FileHeader.TimeIncrement * 1000),
                                      "instant.frequency", error);
    WindowFrequencies& result = *job.Result;
    result.Low = std::max(job.First - kMedianHalfWidth, 1);
    result.High = std::min(job.Last + kMedianHalfWidth, n);
    result.Raw.assign(raw_->begin() + result.Low, raw_->begin() + result.High + 1);
    FillMedians(result, FastestMedianCode());
  }

 private:
  std::unique_ptr<processing::FilterArray> padded_;
  std::unique_ptr<processing::FilterArray> raw_;
};

// Batcher's odd-even merge sort of kSortedRows values: its comparators (lower, upper) in order.
constexpr int32_t kSortedRows = 16;
std::vector<std::pair<int32_t, int32_t>> MergeSortComparators() {
  std::vector<std::pair<int32_t, int32_t>> pairs;
  for (int32_t p = 1; p < kSortedRows; p *= 2) {
    for (int32_t k = p; k >= 1; k /= 2) {
      for (int32_t j = k % p; j + k < kSortedRows; j += 2 * k) {
        for (int32_t i = 0; i < std::min(k, kSortedRows - j - k); ++i) {
          if ((i + j) / (2 * p) == (i + j + k) / (2 * p)) pairs.emplace_back(i + j, i + j + k);
        }
      }
    }
  }
  return pairs;
}

// The rows of the median: the values at the sample offsets -5..+5.
constexpr int32_t kMedianRows = 2 * kMedianHalfWidth + 1;

// One step of the median network over a run of samples: the minimum of rows a and b into a and
// the maximum into b, only one of them where the other is not used later, or row b moved to a.
struct MedianStep {
  enum Kind { Both, MinimumOnly, MaximumOnly, Move };
  int32_t a;
  int32_t b;
  Kind kind;
};

// The merge sort of kSortedRows rows of which the rows beyond kMedianRows hold +inf, cut down to
// the steps the middle row's final value depends on: a comparison with a row of +inf leaves the
// other value where it is or moves it down, and a step whose results are not used later is left
// out (the median of 11 in 32 steps instead of 63 comparisons of 16).
std::vector<MedianStep> MedianNetwork() {
  std::array<bool, kSortedRows> infinite{};
  std::fill(infinite.begin() + kMedianRows, infinite.end(), true);
  std::vector<MedianStep> steps;
  for (const auto& [a, b] : MergeSortComparators()) {
    if (infinite[static_cast<size_t>(b)]) continue;
    if (infinite[static_cast<size_t>(a)]) {
      steps.push_back({a, b, MedianStep::Move});
      infinite[static_cast<size_t>(a)] = false;
      infinite[static_cast<size_t>(b)] = true;
    } else {
      steps.push_back({a, b, MedianStep::Both});
    }
  }
  std::array<bool, kSortedRows> needed{};
  needed[kMedianHalfWidth] = true;
  std::vector<MedianStep> kept;
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    const bool lowerNeeded = needed[static_cast<size_t>(step->a)];
    const bool upperNeeded = needed[static_cast<size_t>(step->b)];
    if (step->kind == MedianStep::Move) {
      if (!lowerNeeded) continue;
      needed[static_cast<size_t>(step->a)] = false;
      needed[static_cast<size_t>(step->b)] = true;
      kept.push_back(*step);
      continue;
    }
    if (!lowerNeeded && !upperNeeded) continue;
    const MedianStep::Kind kind = !upperNeeded   ? MedianStep::MinimumOnly
                                  : !lowerNeeded ? MedianStep::MaximumOnly
                                                 : MedianStep::Both;
    kept.push_back({step->a, step->b, kind});
    needed[static_cast<size_t>(step->a)] = needed[static_cast<size_t>(step->b)] = true;
  }
  std::reverse(kept.begin(), kept.end());
  return kept;
}

// The medians of every sample of the window, here on the job's thread rather than sample by
// sample in the picking. A run of samples at a time goes through one median network: row o
// holds the values at offset o - 5 of each sample of the run, and each step takes the minimum
// or maximum of two rows over the whole run, which the compiler does with vector instructions.
// Values that are not numbers have no order: there each median is taken on its own. Both
// codes of FillMedians are compiled from it.
[[gnu::always_inline]] inline void FillMediansOfRuns(WindowFrequencies& r) {
  r.Medians.resize(r.Raw.size());
  if (r.Raw.empty()) return;
  if (std::any_of(r.Raw.begin(), r.Raw.end(), [](float v) { return std::isnan(v); })) {
    for (int32_t i = r.Low; i <= r.High; ++i) r.Medians[static_cast<size_t>(i - r.Low)] = r.MedianAround(i);
    return;
  }
  static const std::vector<MedianStep> network = MedianNetwork();
  constexpr int32_t kRun = 64;
  // The window's values with the end values repeated 5 times beyond either end, and room for
  // the last run.
  const int32_t count = r.High - r.Low + 1;
  std::vector<float> padded(static_cast<size_t>(count + 2 * kMedianHalfWidth + kRun), r.Raw.back());
  std::fill_n(padded.begin(), kMedianHalfWidth, r.Raw.front());
  std::copy(r.Raw.begin(), r.Raw.end(), padded.begin() + kMedianHalfWidth);
  std::array<std::array<float, kRun>, kMedianRows> rows;
  for (int32_t first = 0; first < count; first += kRun) {
    const int32_t run = std::min(kRun, count - first);
    for (int32_t o = 0; o < kMedianRows; ++o) {
      std::copy_n(padded.begin() + first + o, kRun, rows[static_cast<size_t>(o)].begin());
    }
    for (const MedianStep& step : network) {
      float* lower = rows[static_cast<size_t>(step.a)].data();
      float* upper = rows[static_cast<size_t>(step.b)].data();
      switch (step.kind) {
        case MedianStep::Both:
          for (int32_t c = 0; c < kRun; ++c) {
            const float low = std::min(lower[c], upper[c]);
            upper[c] = std::max(lower[c], upper[c]);
            lower[c] = low;
          }
          break;
        case MedianStep::MinimumOnly:
          for (int32_t c = 0; c < kRun; ++c) lower[c] = std::min(lower[c], upper[c]);
          break;
        case MedianStep::MaximumOnly:
          for (int32_t c = 0; c < kRun; ++c) upper[c] = std::max(lower[c], upper[c]);
          break;
        case MedianStep::Move: std::copy_n(upper, kRun, lower); break;
      }
    }
    std::copy_n(rows[kMedianHalfWidth].begin(), run, r.Medians.begin() + first);
  }
}

void FillMediansPlain(WindowFrequencies& r) { FillMediansOfRuns(r); }
#ifdef SV_AVX2_MEDIANS
// Without fused multiply-add: the minima and maxima are the same as the plain code's.
[[gnu::target("avx2")]] void FillMediansAvx2(WindowFrequencies& r) { FillMediansOfRuns(r); }
#endif

}  // namespace

bool ProcessorRuns(MedianCode code) {
#ifdef SV_AVX2_MEDIANS
  if (code == MedianCode::Avx2) return __builtin_cpu_supports("avx2");
#endif
  return code == MedianCode::Plain;
}

void FillMedians(WindowFrequencies& r, MedianCode code) {
#ifdef SV_AVX2_MEDIANS
  if (code == MedianCode::Avx2) return FillMediansAvx2(r);
#endif
  FillMediansPlain(r);
}

float WindowFrequencies::MedianAround(int32_t i) const {
  std::array<float, 2 * kMedianHalfWidth + 1> window{};
  for (int32_t o = -kMedianHalfWidth; o <= kMedianHalfWidth; ++o) {
    window[static_cast<size_t>(o + kMedianHalfWidth)] = Raw[static_cast<size_t>(std::clamp(i + o, Low, High) - Low)];
  }
  std::nth_element(window.begin(), window.begin() + kMedianHalfWidth, window.end());
  return window[kMedianHalfWidth];
}

namespace {

// Parts of a run over `jobs`: kJobsPerPart consecutive jobs each.
int FrequencyParts(size_t jobs) { return static_cast<int>((jobs + kJobsPerPart - 1) / kJobsPerPart); }

std::function<void(int)> FrequencyTask(std::span<const FrequencyJob> jobs, std::function<void(size_t)> afterJob) {
  return [jobs, afterJob = std::move(afterJob)](int part) {
    // The work arrays of the thread, kept from call to call.
    thread_local FrequencyWorker worker;
    const size_t first = static_cast<size_t>(part) * kJobsPerPart;
    for (size_t j = first; j < std::min(first + kJobsPerPart, jobs.size()); ++j) {
      worker.Run(jobs[j]);
      if (afterJob) afterJob(j);
    }
  };
}

}  // namespace

WindowFrequencyRun::WindowFrequencyRun(std::span<const FrequencyJob> jobs, std::function<void(size_t)> afterJob)
    : run_(FrequencyParts(jobs.size()), FrequencyTask(jobs, std::move(afterJob))) {}

void ComputeWindowFrequencies(std::span<const FrequencyJob> jobs, const std::function<void(size_t)>& afterJob) {
  WindowFrequencyRun(jobs, afterJob).Finish();
}

}  // namespace picks
