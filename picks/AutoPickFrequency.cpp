#include "picks/AutoPickFrequency.h"

#include <algorithm>
#include <array>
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
  }

 private:
  std::unique_ptr<processing::FilterArray> padded_;
  std::unique_ptr<processing::FilterArray> raw_;
};

}  // namespace

float WindowFrequencies::Smoothed(int32_t i) const {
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
