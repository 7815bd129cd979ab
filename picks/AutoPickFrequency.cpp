#include "picks/AutoPickFrequency.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <memory>
#include <system_error>
#include <thread>

#include "processing/Attributes.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"

namespace picks {
namespace {

using shell::FileHeader;

// Running median of the instantaneous frequency: sample offsets -5..+5.
constexpr int32_t kMedianHalfWidth = 5;
// Jobs below this number are not worth a second thread.
constexpr size_t kJobsPerThread = 8;

void FillMedians(WindowFrequencies& r);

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
    FillMedians(result);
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

// The medians of every sample of the window, here on the job's thread rather than sample by
// sample in the picking. A run of samples at a time goes through one sorting network: row o
// holds the values at offset o - 5 of each sample of the run, the rows above the eleven hold
// +inf, and each comparator takes the minimum and maximum of two rows over the whole run, which
// the compiler does with vector instructions. Values that are not numbers have no order: there
// each median is taken on its own.
void FillMedians(WindowFrequencies& r) {
  r.Medians.resize(r.Raw.size());
  if (r.Raw.empty()) return;
  if (std::any_of(r.Raw.begin(), r.Raw.end(), [](float v) { return std::isnan(v); })) {
    for (int32_t i = r.Low; i <= r.High; ++i) r.Medians[static_cast<size_t>(i - r.Low)] = r.MedianAround(i);
    return;
  }
  static const std::vector<std::pair<int32_t, int32_t>> comparators = MergeSortComparators();
  constexpr int32_t kRun = 64;
  // The window's values with the end values repeated 5 times beyond either end, and room for
  // the last run.
  const int32_t count = r.High - r.Low + 1;
  std::vector<float> padded(static_cast<size_t>(count + 2 * kMedianHalfWidth + kRun), r.Raw.back());
  std::fill_n(padded.begin(), kMedianHalfWidth, r.Raw.front());
  std::copy(r.Raw.begin(), r.Raw.end(), padded.begin() + kMedianHalfWidth);
  std::array<std::array<float, kRun>, kSortedRows> rows;
  for (auto& row : rows) row.fill(std::numeric_limits<float>::infinity());
  for (int32_t first = 0; first < count; first += kRun) {
    const int32_t run = std::min(kRun, count - first);
    for (int32_t o = 0; o <= 2 * kMedianHalfWidth; ++o) {
      std::copy_n(padded.begin() + first + o, kRun, rows[static_cast<size_t>(o)].begin());
    }
    for (const auto& [a, b] : comparators) {
      float* lower = rows[static_cast<size_t>(a)].data();
      float* upper = rows[static_cast<size_t>(b)].data();
      for (int32_t c = 0; c < kRun; ++c) {
        const float low = std::min(lower[c], upper[c]);
        upper[c] = std::max(lower[c], upper[c]);
        lower[c] = low;
      }
    }
    std::copy_n(rows[kMedianHalfWidth].begin(), run, r.Medians.begin() + first);
    for (int32_t o = 2 * kMedianHalfWidth + 1; o < kSortedRows; ++o) rows[static_cast<size_t>(o)].fill(std::numeric_limits<float>::infinity());
  }
}

}  // namespace

float WindowFrequencies::MedianAround(int32_t i) const {
  std::array<float, 2 * kMedianHalfWidth + 1> window{};
  for (int32_t o = -kMedianHalfWidth; o <= kMedianHalfWidth; ++o) {
    window[static_cast<size_t>(o + kMedianHalfWidth)] = Raw[static_cast<size_t>(std::clamp(i + o, Low, High) - Low)];
  }
  std::nth_element(window.begin(), window.begin() + kMedianHalfWidth, window.end());
  return window[kMedianHalfWidth];
}

void ComputeWindowFrequencies(std::span<const FrequencyJob> jobs, const std::function<void(size_t)>& afterJob) {
  const size_t threads =
      std::clamp<size_t>(jobs.size() / kJobsPerThread, 1, std::max<size_t>(std::thread::hardware_concurrency(), 1));
  const auto work = [&](size_t first) {
    FrequencyWorker worker;
    for (size_t j = first; j < jobs.size(); j += threads) {
      worker.Run(jobs[j]);
      if (afterJob) afterJob(j);
    }
  };
  std::vector<std::thread> helpers;
  for (size_t t = 1; t < threads; ++t) {
    try {
      helpers.emplace_back(work, t);
    } catch (const std::system_error&) {
      work(t);  // no thread to spare: this one does that share too
    }
  }
  work(0);
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace picks
