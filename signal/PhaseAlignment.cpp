/*
 * Finds a phase in a trace and shifts the trace so that the phase lands on a target time. Both
 * correcting functions take the same path: BeginAlignment records the input's grid and refines the
 * shared trace, SearchPhase locates the phase, ShiftAlignedTrace writes the moved copy, and
 * DecimateTraceBuffer returns it to the input's grid. The shell globals carry the state:
 * FileHeader describes what the trace buffer holds at the moment, InputHeader the grid to return
 * to, so InputHeader must be filled before the first interpolation. GetMeanMaxPhaseTime only
 * measures, and does so on the samples as read.
 */
#include "signal/PhaseAlignment.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace processing {
namespace {

constexpr int32_t kAlignInterpolation = 8;
constexpr int32_t kAlignGroupReach = 1024;

// Where the zero crossing search of a phase ends up.
enum class ZeroCrossRule { NearerSample, LobeStart };

// 0 is kept because it selects the onset search; a value outside -1, 0 and 1 counts as 1.
int32_t AlignPolarity(int32_t polarity) { return polarity == 1 || polarity == -1 || polarity == 0 ? polarity : 1; }

int32_t AlignInputCount() { return std::clamp<int32_t>(shell::InputHeader.InputNumberOfSamples, 0, shell::MaxNumberOfSamples); }

// The refinement is all or nothing: 8187 samples become 65496, while 8188 would need 65504 and
// stay as they are.
int32_t AlignFactor(int32_t samples) { return kAlignInterpolation * samples > shell::MaxNumberOfSamples ? 1 : kAlignInterpolation; }

// The clamp comes before the cast because converting a floating-point value outside the integer's
// range is undefined; NaN gives 0.
int64_t AlignRound(double x) { return std::isnan(x) ? 0 : static_cast<int64_t>(std::nearbyint(std::clamp(x, -1e9, 1e9))); }

int64_t AlignTrunc(double x) { return std::isnan(x) ? 0 : static_cast<int64_t>(std::trunc(std::clamp(x, -1e9, 1e9))); }

struct PhaseFound {
  int32_t sample = 0;  // 0: no phase in the window
  int32_t polarity = 1;
};

// Phase search on the trace in the shared buffer (NumberOfSamples samples at TimeIncrement).
PhaseFound SearchPhase(float t1, float t2, int32_t polarity, int32_t zeroCross, ZeroCrossRule rule) {
  const auto& header = shell::FileHeader;
  const auto& x = shell::Traces.TraceBuffer;
  const int32_t count = std::min<int32_t>(header.NumberOfSamples, shell::MaxNumberOfSamples);
  const double dt = header.TimeIncrement;
  PhaseFound found;
  found.polarity = polarity;
  if (count < 1) return found;
  int32_t s = 1;
  int32_t e = count;
  int32_t dewowLength = 1;
  if (polarity != 0) {
    const auto sampleOf = [&](float time) {
      // Times become sample numbers from 1: with StartTime 0 and an interval of 0.5, time 3.2
      // gives trunc(6.4) + 1 = 7. Times outside the trace fall on its first or last sample.
      return static_cast<int32_t>(std::clamp<int64_t>(dt != 0 ? AlignTrunc((time - header.StartTime) / dt) + 1 : 1, 1, count));
    };
    s = sampleOf(t1);
    // Keeps at least one sample in the window when t2 lies before t1.
    e = std::max(sampleOf(t2), s);
    // Starting below zero lets the first sample of the right sign win; the strict comparison then
    // keeps the earliest of equal peaks.
    float largest = -1;
    for (int32_t i = s; i <= e; ++i) {
      if (shell::SignOfSingle(x[i]) == static_cast<float>(polarity) && std::fabs(x[i]) > largest) {
        largest = std::fabs(x[i]);
        found.sample = i;
      }
    }
  } else {
    // Here t1 and t2 are not times, so the whole trace is searched. The window length is 1000 / t2
    // / dt samples: t2 = 100 and dt = 0.5 give 20.
    if (dt > 0 && t2 > 0) dewowLength = static_cast<int32_t>(std::clamp<int64_t>(AlignRound(1000.0 / t2 / dt), 1, 2048));
    int32_t i = s;
    while (i <= e && std::fabs(x[i]) < std::fabs(t1)) ++i;
    if (i <= e) {
      found.polarity = static_cast<int32_t>(shell::SignOfSingle(x[i]));
      float largest = -1;
      // The peak is sought only in the run of equal sign that starts at the onset, so a larger
      // later lobe does not take its place.
      for (; i <= e && shell::SignOfSingle(x[i]) == static_cast<float>(found.polarity); ++i) {
        if (std::fabs(x[i]) > largest) {
          largest = std::fabs(x[i]);
          found.sample = i;
        }
      }
    }
  }
  if (zeroCross != 1 || found.sample < 1) return found;

  auto copy = std::make_unique<FilterArray>();
  // The crossing is sought on a copy, because the callers still shift the trace in the shared
  // buffer afterwards.
  FilterArray& y = *copy;
  const int32_t half = dewowLength / 2;
  // Removing the running mean keeps a slow drift from hiding the sign change. A window of one
  // sample has half 0 and takes the plain copy instead.
  if (polarity == 0 && half != 0) {
    SubtractRunningMean(x, y, count, -half, half);
  } else {
    std::copy(x.begin() + 1, x.begin() + 1 + count, y.begin() + 1);
  }
  const auto sign = static_cast<float>(found.polarity);
  for (int32_t i = found.sample; i >= 2; --i) {
    if (shell::SignOfSingle(y[i]) != sign) {
      // The sign changes between i and i + 1. LobeStart takes i + 1, the first sample of the lobe;
      // NearerSample takes whichever is closer to zero, so -3 followed by 1 gives i + 1, and -1
      // followed by 3 gives i.
      found.sample = rule == ZeroCrossRule::LobeStart || std::fabs(y[i]) > std::fabs(y[i + 1]) ? i + 1 : i;
      return found;
    }
  }
  // With no sign change down to sample 2, the start of the trace stands for the crossing.
  found.sample = 1;
  return found;
}

// destination[1..count] := the trace moved `shift` samples earlier (later for a negative shift);
// the samples moved out of the front reappear at the end with `wrap`, else zeros fill.
void ShiftAlignedTrace(const FilterArray& x, FilterArray& destination, int32_t count, int32_t shift, bool wrap) {
  // With count 10 and shift 3, destination[1..7] is x[4..10], and with wrap destination[8..10] is
  // x[1..3].
  for (int32_t i = 1; i <= count; ++i) {
    const int32_t from = i + shift;
    if (from >= 1 && from <= count) {
      destination[i] = x[from];
    } else if (wrap && shift > 0) {
      destination[i] = x[i - (count - shift)];
    } else {
      destination[i] = 0;
    }
  }
}

// Records the input's count and interval and interpolates the shared trace; returns the factor.
int32_t BeginAlignment() {
  const int32_t samples = std::min<int32_t>(shell::FileHeader.NumberOfSamples, shell::MaxNumberOfSamples);
  // Both input values must be stored before interpolating, since InterpolateTraceBuffer reads its
  // count and interval from InputHeader.
  shell::InputHeader.InputNumberOfSamples = samples;
  shell::InputHeader.InputTimeIncrement = shell::FileHeader.TimeIncrement;
  const int32_t k = AlignFactor(samples);
  if (k > 1) InterpolateTraceBuffer(k);
  return k;
}

// Shift in samples that moves the phase at `phaseTime` to `targetTime`, limited to the trace.
int32_t AlignShift(double phaseTime, double targetTime) {
  // During an alignment this is the refined interval, so the shift counts fine samples: a phase at
  // 12 with target 10 and interval 0.0625 gives 32, which is 4 input samples at factor 8.
  const double dt = shell::FileHeader.TimeIncrement;
  const int32_t count = shell::FileHeader.NumberOfSamples;
  if (dt <= 0) return 0;
  return static_cast<int32_t>(std::clamp<int64_t>(AlignRound((phaseTime - targetTime) / dt), -count, count));
}

}  // namespace

void InterpolateTraceBuffer(int32_t k) {
  k = std::max(k, 1);
  const int32_t n = AlignInputCount();
  auto& x = shell::Traces.TraceBuffer;
  // The result needs its own array: writing into x would overwrite samples not yet read.
  auto work = std::make_unique<FilterArray>();
  const int64_t total = std::min<int64_t>(int64_t{n} * k, shell::MaxNumberOfSamples);
  for (int32_t i = 1; i <= n; ++i) {
    for (int32_t j = 1; j <= k; ++j) {
      const int64_t p = int64_t{i - 1} * k + j;
      if (p > total) break;
      (*work)[static_cast<size_t>(p)] =
          i < n ? x[i] + (x[i + 1] - x[i]) * static_cast<float>(j - 1) / static_cast<float>(k) : x[n];
    }
  }
  shell::FileHeader.NumberOfSamples = static_cast<uint16_t>(total);
  // Derived from the input's interval and not from the current one, so that interpolating one
  // trace after another does not divide it again.
  shell::FileHeader.TimeIncrement = shell::InputHeader.InputTimeIncrement / static_cast<float>(k);
  std::copy(work->begin() + 1, work->begin() + 1 + total, x.begin() + 1);
}

void DecimateTraceBuffer(int32_t k, int32_t phase, FilterArray& values) {
  k = std::max(k, 1);
  const int32_t n = AlignInputCount();
  auto work = std::make_unique<FilterArray>();
  // Must be read before the header is set back below, as it is the refined count.
  const int32_t count = std::min<int32_t>(shell::FileHeader.NumberOfSamples, shell::MaxNumberOfSamples);
  for (int32_t q = 0; q < count; ++q) {
    // With k = 8 and phase 1, samples 1, 9 and 17 become samples 1, 2 and 3.
    if (q % k == phase - 1 && q / k + 1 <= shell::MaxNumberOfSamples) (*work)[static_cast<size_t>(q / k + 1)] = values[q + 1];
  }
  shell::FileHeader.NumberOfSamples = static_cast<uint16_t>(n);
  shell::FileHeader.TimeIncrement = shell::InputHeader.InputTimeIncrement;
  std::copy(work->begin() + 1, work->begin() + 1 + n, values.begin() + 1);
}

void GetMeanMaxPhaseTime(const std::string& dataFileName, float t1, float t2, int32_t polarity, int32_t zeroCross,
                         float& meanTime, bool everyHundredth, bool quarter) {
  const auto& header = shell::FileHeader;
  // Here meanTime keeps the caller's value; a file that cannot be opened leaves it at 0.
  if (dataFileName.empty() || header.NumberOfTraces <= 0) return;
  polarity = AlignPolarity(polarity);
  // 250 traces give a step of 2 and so 125 measured traces; below 200 each trace is measured.
  const int32_t step = everyHundredth ? std::max(header.NumberOfTraces / 100, 1) : 1;
  platform::RecordFile file;
  meanTime = 0;
  if (!shell::OpenTraceFileQuietly(file, dataFileName)) return;
  double sum = 0;
  int32_t count = 0;
  for (int32_t j = 1; j <= header.NumberOfTraces; ++j) {
    // Skipped traces are read too, which keeps the file in step with j. A failed read ends the
    // loop, and the mean covers the traces measured until then.
    if (!shell::ReadTrace(file, shell::Traces.TraceBuffer, header.NumberOfSamples)) break;
    if (j % step != 0) continue;
    const PhaseFound found = SearchPhase(t1, t2, polarity, zeroCross, ZeroCrossRule::NearerSample);
    if (found.sample >= 1) {
      sum += header.StartTime + (found.sample - 1) * double{header.TimeIncrement};
      ++count;
    }
  }
  if (count > 0) meanTime = static_cast<float>(sum / count);
  if (quarter) meanTime *= 0.25F;
}

void CorrectMaxPhaseOfTrace(FilterArray& destination, float t1, float t2, int32_t polarity, int32_t useMean,
                            int32_t zeroCross, float targetTime, int32_t& polarityUsed, bool wrap) {
  polarity = AlignPolarity(polarity);
  const int32_t samples = std::min<int32_t>(shell::FileHeader.NumberOfSamples, shell::MaxNumberOfSamples);
  std::fill(destination.begin() + 1, destination.begin() + 1 + samples, 0.0F);
  const int32_t k = BeginAlignment();
  // Equal to the target, so the shift stays 0 when useMean is 1 and no search runs.
  double phaseTime = targetTime;
  polarityUsed = polarity;
  if (useMean != 1) {
    const PhaseFound found = SearchPhase(t1, t2, polarity, zeroCross, ZeroCrossRule::NearerSample);
    polarityUsed = found.polarity;
    phaseTime = found.sample >= 1
                    ? shell::InputHeader.InputStartTime + (found.sample - 1) * double{shell::FileHeader.TimeIncrement}
                    : 0.0;
  }
  // Taken after BeginAlignment, so this is the refined count that the shift and the copy work on.
  const int32_t count = shell::FileHeader.NumberOfSamples;
  ShiftAlignedTrace(shell::Traces.TraceBuffer, destination, count, AlignShift(phaseTime, targetTime), wrap);
  if (k > 1) DecimateTraceBuffer(k, 1, destination);
}

float CorrectMaxPhaseOverTraces(platform::RecordFile& file, FilterArray& destination,
                                const PhaseGroupAlignment& alignment) {
  const int32_t polarity = AlignPolarity(alignment.Polarity);
  const int32_t centreTrace = alignment.CentreTrace;
  auto& header = shell::FileHeader;
  const int32_t k = BeginAlignment();
  // Reads from the file need the input's count, since the file header now describes the refined
  // trace.
  const int32_t inputSamples = shell::InputHeader.InputNumberOfSamples;
  const auto readInterpolated = [&](int32_t trace) {
    shell::SeekRecord64(file, trace - 1);
    shell::ReadTrace(file, shell::Traces.TraceBuffer, inputSamples);
    if (k > 1) InterpolateTraceBuffer(k);
  };
  const int32_t traces = std::max(header.NumberOfTraces, 1);
  const int32_t firstGroupTrace = std::clamp(alignment.FirstGroupTrace, 1, traces);
  const int32_t lastGroupTrace = std::clamp(alignment.LastGroupTrace, 1, traces);
  // Phase samples by offset from the centre trace, -1024..1024.
  std::array<int32_t, 2 * kAlignGroupReach + 1> phases{};
  // The centre trace maps to index 1024, and the trace three before it to 1021.
  const auto slot = [&](int32_t trace) { return static_cast<size_t>(trace - centreTrace + kAlignGroupReach); };
  double sum = 0;
  int32_t count = 0;
  for (int32_t j = firstGroupTrace; j <= lastGroupTrace; ++j) {
    readInterpolated(j);
    const PhaseFound found =
        SearchPhase(alignment.T1, alignment.T2, polarity, alignment.ZeroCross, ZeroCrossRule::LobeStart);
    if (found.sample < 1) continue;
    ++count;
    sum += header.StartTime + (found.sample - 1) * double{header.TimeIncrement};
    // A trace further away still counts towards the mean but has no slot for the median.
    if (std::abs(j - centreTrace) <= kAlignGroupReach) phases[slot(j)] = found.sample;
  }
  const double mean = count > 0 ? sum / count : 0.0;
  // Ascending over the group's entries; the centre's entry is then the median of a centred group.
  const int32_t low = std::max(firstGroupTrace, centreTrace - kAlignGroupReach);
  const int32_t high = std::min(lastGroupTrace, centreTrace + kAlignGroupReach);
  // For a group 8..12 around trace 10 with phases 40, 44, 41, 90, 42, sorting gives 40, 41, 42,
  // 44, 90. The centre slot then holds 42, and the outlier 90 does not pull the shift as it would
  // pull a mean.
  if (low <= high) std::sort(phases.begin() + static_cast<std::ptrdiff_t>(slot(low)), phases.begin() + static_cast<std::ptrdiff_t>(slot(high)) + 1);
  const int32_t median = phases[kAlignGroupReach];

  // The buffer holds the group's last trace by now, so the centre trace is read and refined again
  // before it is shifted.
  readInterpolated(std::clamp(centreTrace, 1, traces));
  const double phaseTime = shell::InputHeader.InputStartTime + (median - 1) * double{header.TimeIncrement};
  ShiftAlignedTrace(shell::Traces.TraceBuffer, destination, header.NumberOfSamples,
                    AlignShift(phaseTime, alignment.TargetTime), false);
  if (k > 1) DecimateTraceBuffer(k, 1, destination);
  // The result uses the mean, whereas the shift applied above follows the median, so the two can
  // differ.
  return static_cast<float>(mean - alignment.TargetTime);
}

}  // namespace processing
