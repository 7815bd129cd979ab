#pragma once
// The two searches on one trace that put a pick onto its phase: the extremum of the run of
// samples of one polarity around a sample, and the zero crossing that begins that run. Samples
// are 1-based (samples[k] for k = 1..NumberOfSamples of the current header); sample k lies at
// StartTime + (k - 1) * TimeIncrement.
#include <cstdint>
#include <span>

namespace picks {

// The polarity of a sample: -1 below 0, else +1.
int32_t PolarityOf(float value);

// From sample `sample` (the start): unless keepStart, when the start sample's polarity (sign,
// 0 counting as +1) differs from `polarity`, the nearest sample of that polarity below or above
// becomes the start (the upper one on a tie; the start stays when there is none). Then the
// largest |sample| of that polarity is searched downward (down to sample 2) and upward (up to
// NumberOfSamples - 1) until a sample of the other polarity or more than sampleRange samples
// from the original start. Sets sample, amplitude (its value) and time (its time); the
// polarity stays.
void FindPhaseExtremum(bool keepStart, float& amplitude, double& time, int32_t& polarity, int32_t& sample,
                       int32_t& sampleRange, std::span<const float> samples);

// The zero crossing next to the phase of `sample` (of `polarity`): behind it when the next
// sample has the other polarity, else at the first sample of the phase found walking down.
// sample := the sample after the crossing; time is interpolated linearly between it and the one
// before it. amplitude takes the values walked over.
void FindZeroCrossingTime(float& amplitude, double& time, int32_t& polarity, int32_t& sample,
                          std::span<const float> samples);

}  // namespace picks
