#pragma once
// The smoothed instantaneous frequency that first-arrival picking compares its onsets with,
// computed for many traces at once.
#include <cstdint>
#include <functional>
#include <iterator>
#include <span>
#include <vector>

#include "platform/ParallelParts.h"

namespace picks {

// The instantaneous frequency of a trace around a window: samples Low..High, the window with
// up to 5 samples beyond it on either side within the trace.
struct WindowFrequencies {
  int32_t Low = 1;
  int32_t High = 0;
  std::vector<float> Raw;       // entry i - Low for sample i
  std::vector<float> Medians;   // MedianAround(i) at entry i - Low, filled by ComputeWindowFrequencies

  // The running median over the sample offsets -5..+5 at sample i of the window, the trace's
  // end samples standing in beyond its ends: the value a median filter of the whole trace
  // gives there.
  float Smoothed(int32_t i) const {
    return i >= Low && i - Low < std::ssize(Medians) ? Medians[static_cast<size_t>(i - Low)] : MedianAround(i);
  }
  // The same median taken from the raw values.
  float MedianAround(int32_t i) const;
};

// The codes of the running medians: the plain one, and one for processors with AVX2 that the
// frequencies take where the processor has it. Both give the same medians.
enum class MedianCode { Plain, Avx2 };
bool ProcessorRuns(MedianCode code);
// Medians of r.Raw (samples r.Low..r.High) by `code`, which the processor must run.
void FillMedians(WindowFrequencies& r, MedianCode code);

// One trace whose frequency is wanted around samples First..Last (within 1..NumberOfSamples).
struct FrequencyJob {
  const float* Samples = nullptr;  // samples 1..NumberOfSamples of the current header
  int32_t First = 1;
  int32_t Last = 1;
  WindowFrequencies* Result = nullptr;
};

// For every job the instantaneous frequency of its trace (zero-padded to the next power of two,
// through the Hilbert transform with the sample interval in thousandths) around its window.
// The jobs are shared among several threads; the values are those of computing them one by
// one. `afterJob(j)`, when given, runs on the thread that computed job j, right after it.
void ComputeWindowFrequencies(std::span<const FrequencyJob> jobs,
                              const std::function<void(size_t)>& afterJob = nullptr);

// The same begun on the worker threads while the calling thread goes on; Finish (or the
// destructor) waits for the rest. The jobs and their results must outlive it.
class WindowFrequencyRun {
 public:
  WindowFrequencyRun(std::span<const FrequencyJob> jobs, std::function<void(size_t)> afterJob);
  void Finish() { run_.Finish(); }

 private:
  platform::ParallelPartsRun run_;
};

}  // namespace picks
