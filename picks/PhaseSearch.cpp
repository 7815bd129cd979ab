/*
 * Finds on one trace either the largest sample of a run of one polarity or the zero crossing next
 * to that run. Both searches work through in-out parameters, limit the given sample to the range
 * from SampleCount and leave everything unchanged when there is no sample.
 */
#include "picks/PhaseSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "pickfiles/PickEntries.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"

namespace picks {
namespace {

// Samples of the current header that `samples` holds.
int32_t SampleCount(std::span<const float> samples) {
  // Slot 0 is unused, so 1001 floats hold samples 1 to 1000. An empty span gives at most -1, which
  // the callers' n < 1 test catches.
  return std::min<int32_t>(shell::FileHeader.NumberOfSamples, static_cast<int32_t>(samples.size()) - 1);
}

}  // namespace

int32_t PolarityOf(float value) { return static_cast<int32_t>(shell::SignOfSingle(value)); }

void FindPhaseExtremum(bool keepStart, float& amplitude, double& time, int32_t& polarity, int32_t& sample,
                       int32_t& sampleRange, std::span<const float> samples) {
  const int32_t n = SampleCount(samples);
  if (n < 1) return;
  sample = std::clamp(sample, 1, n);
  // The range is measured from this sample even if the start jumps below.
  const int32_t start = sample;
  amplitude = samples[static_cast<size_t>(start)];
  if (!keepStart && PolarityOf(amplitude) != polarity) {
    int32_t below = 0;
    for (int32_t b = start - 1; b >= 1 && below == 0; --b) {
      if (PolarityOf(samples[static_cast<size_t>(b)]) == polarity) below = b;
    }
    int32_t above = 0;
    for (int32_t b = start + 1; b <= n && above == 0; ++b) {
      if (PolarityOf(samples[static_cast<size_t>(b)]) == polarity) above = b;
    }
    // 0 means nothing found on that side. From start 50, matches at 47 and 53 are equally far and
    // 53 is taken.
    if (above != 0 && (below == 0 || above - start <= start - below)) {
      sample = above;
    } else if (below != 0) {
      sample = below;
    }
    amplitude = samples[static_cast<size_t>(sample)];
  }
  // Walks from the phase's start sample in one direction while the polarity holds.
  auto search = [&](int32_t from, int32_t direction) {
    for (int32_t b = from + direction; direction < 0 ? b > 1 : b < n; b += direction) {
      const float value = samples[static_cast<size_t>(b)];
      if (PolarityOf(value) != polarity) break;
      if (std::fabs(value) > std::fabs(amplitude)) {
        sample = b;
        amplitude = value;
      }
      // Tested after the sample was compared: with start 50 and range 3, sample 54 is still looked
      // at.
      if (std::abs(start - b) > sampleRange) break;
    }
  };
  search(sample, -1);
  // Starts at the extremum found downward; samples passed again cannot win, as the comparison is
  // strict.
  search(sample, +1);
  time = TimeOfSample(sample);
}

void FindZeroCrossingTime(float& amplitude, double& time, int32_t& polarity, int32_t& sample,
                          std::span<const float> samples) {
  const int32_t n = SampleCount(samples);
  if (n < 1) return;
  sample = std::clamp(sample, 1, n);
  if (sample < n && PolarityOf(samples[static_cast<size_t>(sample + 1)]) != polarity) {
    ++sample;
  } else {
    for (int32_t b = sample - 1; b > 1; --b) {
      amplitude = samples[static_cast<size_t>(b)];
      if (PolarityOf(amplitude) != polarity) {
        sample = b + 1;
        break;
      }
    }
  }
  // With TimeIncrement 2 and the values -1 and 3, the crossing lies 2 * 3 / 4 = 1.5 before
  // `sample`.
  double fraction = 0;
  if (sample >= 2) {
    const float here = std::fabs(samples[static_cast<size_t>(sample)]);
    const float sum = here + std::fabs(samples[static_cast<size_t>(sample - 1)]);
    if (sum > 0) fraction = shell::FileHeader.TimeIncrement * here / sum;
  }
  time = TimeOfSample(sample) - fraction;
}

}  // namespace picks
