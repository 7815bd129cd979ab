#pragma once
// The sum amplitude spectrum of a range of traces of one profile and, from the same traces, the
// amplitude histogram or the sum trace (the mean trace), as the spectrum and histogram window of
// the 2D window shows them. The header globals (shell::FileHeader) must describe the profile.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace analysis {

// Traces and samples analysed, 1-based and inclusive.
struct AnalysisRange {
  int32_t FirstTrace = 1;
  int32_t LastTrace = 1;
  int32_t FirstSample = 1;
  int32_t LastSample = 1;
};

// `range` inside a profile of `traces` traces of `samples` samples (at most 65500 are read):
// each value at least 1 and at most the profile's last, a last value at least its first.
AnalysisRange LimitedAnalysisRange(AnalysisRange range, int32_t traces, int32_t samples);

// What is computed beside the sum spectrum.
enum class AmplitudeDistribution { None, Histogram, SumTrace };

struct SpectrumOptions {
  bool Normalize = true;      // the sum spectrum is divided by SumSpectrumMax
  bool DecibelScale = false;  // values become 20 log10(v)
  int32_t MinDecibel = -40;   // the decibel value of a zero amplitude
  // The normalisation value follows the largest sum value from 0 on; when not set it stays
  // `SumSpectrumMax` (so that a further profile is scaled like the one before).
  bool FollowSumMax = true;
  double SumSpectrumMax = 0;
  AmplitudeDistribution Distribution = AmplitudeDistribution::None;
  int32_t HistogramClasses = 50;
};

// What the computation tells its caller while it runs.
struct SpectrumPassHooks {
  // The spectrum of trace `trace` (bins 1..Bins of `single`, index 0 unused), divided by its
  // largest value and in decibels with the decibel scale: for every trace whose number is a
  // multiple of max(1, traces div 500) and whose spectrum is not all 0.
  std::function<void(int32_t trace, std::span<const float> single)> SingleSpectrum;
  // Called at every trace number that is a multiple of 500 while the traces are read; false
  // stops the computation.
  std::function<bool(int32_t trace)> EveryFiveHundredTraces;
};

struct ProfileSpectrumResult {
  bool ReadFailed = false;  // the trace file could not be opened or holds too few traces
  bool Stopped = false;     // the hook asked to stop; nothing below is complete
  int32_t FftLength = 0;    // n: the smallest power of two >= the sample count, at least 2
  int32_t Bins = 0;         // n div 2; bin j belongs to frequency (j - 1) x FrequencyIncrement
  float FrequencyIncrement = 0;
  // Bins 1..Bins (index 0 unused): the sum over the traces, divided by SumSpectrumMax with
  // Normalize and then in decibels with DecibelScale; unscaled when SumSpectrumMax is 0.
  std::vector<float> SumSpectrum;
  double SumSpectrumMax = 0;
  // Smallest and largest sample of the analysed traces (all their samples).
  float Smallest = 0;
  float Largest = 0;
  // (Largest - Smallest) / HistogramClasses; no histogram or sum trace is given unless > 0.
  double ClassWidth = 0;
  // Histogram: classes 1..HistogramClasses (index 0 unused); class k holds the samples of the
  // range from Smallest + (k - 1) x ClassWidth on, the largest sample in the last class.
  std::vector<int32_t> ClassCounts;
  int32_t LargestCount = 0;
  // Sum trace: entry k (from 1) the mean of sample FirstSample + k - 1 over the traces; the
  // smallest and largest running sum reached (both from 0 on), divided by the trace count.
  std::vector<float> MeanTrace;
  double MeanLow = 0;
  double MeanHigh = 0;
};

// Reads the traces of `range` (limited to the profile first) of `dataFile` once, and once more
// for the histogram.
ProfileSpectrumResult ComputeProfileSpectrum(const std::string& dataFile, const AnalysisRange& range,
                                             const SpectrumOptions& options, const SpectrumPassHooks& hooks = {});

// `v` in decibels (20 log10 v), `minDecibel` for 0.
float DecibelsOf(float v, int32_t minDecibel);

}  // namespace analysis
