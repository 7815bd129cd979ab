#pragma once
// Reflection velocities from multi-offset profiles of one line. For every pick of a reflection
// on the zero- or small-offset line, trial velocities predict its arrival in each multi-offset
// profile; the velocity whose arrival meets the largest amplitude of the pick's polarity wins.
// And the zero-offset fit of one reflection seen at several offsets.
//
// Velocities are in the display unit; g converts: a distance times g divided by a display
// velocity is a time of the profile.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pickfiles/PickRecord.h"

namespace picks {

// Most multi-offset profiles one determination uses, and most offset-time pairs of the fit.
inline constexpr int32_t MaxMultiOffsetFiles = 25;
inline constexpr int32_t MaxMultiOffsetPairs = 100;

// Number of velocity steps between the smallest and the largest trial velocity: 300 for
// profiles in ns or ps, 1000 for the others (ms, µs).
int32_t MultiOffsetVelocitySteps(std::string_view timeDimension);

// Predicted time of a reflection of zero-offset time t0 at offset x for velocity v: the
// hyperbola t0² + (g x / v)², or with longOffset (and t0 > 0) the long-offset moveout with the
// vertical heterogeneity eta, (t0² + x²/v²) / (1 + eta x² / (t0² v² (1 + eta))). The square
// root keeps the sign of the square.
double PredictedArrivalTime(double t0, double x, double v, double g, bool longOffset, double eta);

struct MultiOffsetRequest {
  std::vector<std::string> FileNames;  // the multi-offset profiles; the first 25 are used
  float MinVelocity = 0;
  float MaxVelocity = 0;
  float TimeShift = 0;       // time of the picked arrival after the reflection's onset
  float AverageLength = 0;   // distance over which the velocities are averaged along the line
  bool UseMedian = false;    // the median instead of the mean along the line
  bool LongOffset = false;   // the long-offset moveout instead of the hyperbola
  // Vertical heterogeneity of the long-offset moveout per sample of the primary profile
  // (1-based, as a fraction); a pick takes the factor of its sample.
  std::vector<float> HeterogeneityFactors;
  float VelocityFactor = 1;  // g
  // The profile of the secondary window: its predicted arrivals become the secondary picks.
  std::string SecondaryDataFileName;
  std::string OutputFileName;  // the two-column file of position and velocity
};

struct MultiOffsetResult {
  int32_t TrialVelocities = 0;  // velocities tried per pick
  int32_t FilesWithOffset = 0;  // profiles read whose source-receiver distance is not 0
  bool Written = false;         // the two-column file was written
};

// Runs the determination over `picks` (count entries, sorted by trace number first) and writes
// the two-column file. Each profile's header is read into the header globals (they keep the
// last one); a profile whose header or trace file cannot be read is left out. A pick beyond
// the traces of a profile contributes the middle velocity. The velocities of the picks become
// the sums over the profiles with an offset, averaged over AverageLength, divided by their
// number (nothing changes while there is none). `secondary` is emptied and, for the profile
// of the secondary window, receives a copy of each pick at its predicted time with the offset
// as Amplitude. Nothing is done without profiles.
MultiOffsetResult DetermineMultiOffsetVelocities(const MultiOffsetRequest& request, TotalLineGraphRecord& picks,
                                                 int32_t& count, TotalLineGraphRecord& secondary,
                                                 int32_t& secondaryCount);

struct ZeroOffsetFit {
  float Velocity = 0;
  float T0 = 0;     // two-way zero-offset time
  float Depth = 0;  // in distance units
};

// The velocity (steps of 0.001 up to 0.3 for ns and ps, of 10 up to 10000 for the other time
// units) whose zero-offset times of the first n (at most 100) offset-time pairs scatter least
// about that of the pair of the smallest |offset|; of equal scatters the lowest velocity.
// The pairs are offsets[1..n], times[1..n] (element 0 unused). All 0 for fewer than two pairs.
ZeroOffsetFit FitVelocityFromMultiOffsetPicks(std::span<const float> offsets, std::span<const float> times, int32_t n,
                                             std::string_view timeUnit, float g);

}  // namespace picks
