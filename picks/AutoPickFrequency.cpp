#include "picks/AutoPickFrequency.h"

#include <algorithm>
#include <array>
#include <cmath>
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

// The medians of every sample of the window, here on the job's thread rather than sample by
// sample in the picking: the window's values kept sorted while it moves on, one value leaving
// and one entering per sample. Values that are not numbers have no order: there each median
// is taken on its own.
void FillMedians(WindowFrequencies& r) {
  r.Medians.resize(r.Raw.size());
  if (r.Raw.empty()) return;
  if (std::any_of(r.Raw.begin(), r.Raw.end(), [](float v) { return std::isnan(v); })) {
    for (int32_t i = r.Low; i <= r.High; ++i) r.Medians[static_cast<size_t>(i - r.Low)] = r.MedianAround(i);
    return;
  }
  const auto value = [&](int32_t i) { return r.Raw[static_cast<size_t>(std::clamp(i, r.Low, r.High) - r.Low)]; };
  std::array<float, 2 * kMedianHalfWidth + 1> sorted{};
  for (int32_t o = -kMedianHalfWidth; o <= kMedianHalfWidth; ++o) {
    sorted[static_cast<size_t>(o + kMedianHalfWidth)] = value(r.Low + o);
  }
  std::sort(sorted.begin(), sorted.end());
  for (int32_t i = r.Low;; ++i) {
    r.Medians[static_cast<size_t>(i - r.Low)] = sorted[kMedianHalfWidth];
    if (i == r.High) break;
    // Out goes the value at offset -5, in comes the one at offset +6.
    auto out = std::lower_bound(sorted.begin(), sorted.end(), value(i - kMedianHalfWidth));
    const float in = value(i + kMedianHalfWidth + 1);
    auto place = std::lower_bound(sorted.begin(), sorted.end(), in);
    if (place > out) {
      std::move(out + 1, place, out);
      *(place - 1) = in;
    } else {
      std::move_backward(place, out, out + 1);
      *place = in;
    }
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

void ComputeWindowFrequencies(std::span<const FrequencyJob> jobs) {
  const size_t threads =
      std::clamp<size_t>(jobs.size() / kJobsPerThread, 1, std::max<size_t>(std::thread::hardware_concurrency(), 1));
  const auto work = [&](size_t first) {
    FrequencyWorker worker;
    for (size_t j = first; j < jobs.size(); j += threads) worker.Run(jobs[j]);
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
