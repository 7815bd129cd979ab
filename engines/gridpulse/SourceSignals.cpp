/*
 * Forms the signal of an electromagnetic run and adds it to the excited field components.
 * AddSourceSignal is the entry for each step: it picks the nodes by source type, gets the value
 * from SignalValue and hands both to AddAt. Klauder and Ricker also serve the scalar runs, which
 * pass their own factor u, so a change to either affects both kinds of run.
 */
#include "engines/gridpulse/SourceSignals.h"

#include <algorithm>
#include <cmath>

#include "engines/gridpulse/RunParameters.h"

namespace gridpulse {
namespace {

// Kuepper signals: sin a - w sin b with the phase added to both arguments.
float Kuepper(float a, float b, float phase, float weight, float u) {
  return (std::sin(a + phase) - weight * std::sin(b + phase)) * u;
}

}  // namespace

float Klauder(const FDRunState& s, int32_t n, float u) {
  float tau = static_cast<float>(n - s.SignalHalfSteps) * s.DT;
  // The formula divides by tau, so the centre step borrows the value of the step after it.
  // MaxFrequency must differ from MinFrequency and TMax must not be 0, as both are divisors too.
  if (tau == 0.0f) tau = s.DT;
  const float length = s.TMax;
  const float k = Pi * (s.MaxFrequency - s.MinFrequency);
  return (1.0f / (((length * k) * tau) * s.TimeUnitFactor)) *
         ((std::sin((length - tau) * (((1.0f / length) * k) * tau)) * u) *
          std::cos(((s.MaxFrequency + s.MinFrequency) * Pi) * tau));
}

// The pulse peaks with the value u at step SignalSteps / 2, rounded down. Half a period away the
// polynomial is about -3.93 and the exponential 0.085, which gives about -0.33 u.
float Ricker(const FDRunState& s, int32_t n, float u) {
  const float tau = static_cast<float>(n - s.SignalSteps / 2) * s.DT;
  const float inverse = 1.0f / s.SignalPeriod;
  const float exponent = -((((Pi * Pi) * inverse) * inverse) * tau) * tau;
  const float polynomial = 1.0f - (((((Pi * 2.0f) * Pi) * inverse) * inverse) * tau) * tau;
  return (polynomial * u) * std::exp(exponent);
}

namespace {

void AddAt(FDRunState& s, int32_t i, int32_t j, int32_t k, float value) {
  // Fields updated in place have their newest values in level 0; otherwise these are in level 1,
  // which WriteSnapshots copies to level 0 at the end of the step.
  for (int c = 1; c <= 6; ++c) {
    if (s.SourceComponent[c] == 1) Component(s, c)[s.InPlaceFields ? 0 : 1](i, j, k) += value;
  }
}

}  // namespace

float SourceScale(const FDRunState& s) { return s.SourceType == 0 ? 8192.0f : 2048.0f; }

float SignalValue(const FDRunState& s, int32_t n, float phase) {
  const float u = SourceScale(s);
  const float inverse = 1.0f / s.SignalPeriod;
  const float a = ((TwoPi * static_cast<float>(n)) * s.DT) * inverse;
  // The second sine runs at twice the frequency of the first.
  const float b = (((2.0f * TwoPi) * static_cast<float>(n)) * s.DT) * inverse;
  const int32_t steps = s.SignalSteps;
  switch (s.SignalType) {
    case 0: return Kuepper(a, b, phase, 0.5f, u);
    case 1:
    case 6: return std::sin(a + phase) * u;
    case 2: return Ricker(s, n, u);
    // A digitized signal shorter than SignalSteps continues as zeros.
    case 3: return n < static_cast<int32_t>(s.DigitizedSignal.size()) ? u * s.DigitizedSignal[n] : 0.0f;
    case 4: {
      const float f0 = Kuepper(a, b, phase, 0.25f, u);
      const int32_t half = steps / 2;
      // The second half falls linearly to 0 at the last step: with 100 steps, step 75 has the
      // factor 25/50.
      return n <= half ? f0 : (1.0f / static_cast<float>(half)) * (static_cast<float>(steps - n) * f0);
    }
    case 5: {
      const float f0 = Kuepper(a, b, phase, 0.167f, u);
      const int32_t third = steps / 3, twoThirds = (2 * steps) / 3;
      if (n < third) return (1.0f / static_cast<float>(third)) * (static_cast<float>(n) * f0);
      if (n <= twoThirds) return f0;
      return (1.0f / static_cast<float>(twoThirds)) * (static_cast<float>(steps - n) * f0);
    }
    case 7: return Klauder(s, n, u);
    default: return 0.0f;
  }
}

int32_t SourceDepthOfColumn(const FDRunState& s, int32_t i) {
  // SurfaceIndex counts columns and depths without the absorbing margin, while i and SourceZIndex
  // include it. With a margin of 10, column 25 reads SurfaceIndex[15]; a value of 4 there means
  // depth 14, which replaces a source depth of 12. Columns in the margin keep the source depth.
  const int32_t column = i - s.AbsorbWidth;
  int32_t depth = s.SourceZIndex;
  if (column >= 0 && column < static_cast<int32_t>(s.SurfaceIndex.size())) {
    depth = std::max(s.SurfaceIndex[column] + s.AbsorbWidth, depth);
  }
  // An all-air column has its surface below its last node; the source stays on the grid.
  return std::min(depth, s.NZ);
}

void AddSourceSignal(FDRunState& s) {
  const int32_t n = s.TimeStep;
  if (n > s.SignalSteps) return;
  if (s.SourceType == 2) {
    // Ricker, digitized and Klauder signals ignore the phase, so one value computed before the
    // loops serves all nodes. The other types need a call per reflector node.
    const bool phaseDependent = s.SignalType != 2 && s.SignalType != 3 && s.SignalType != 7;
    const float common = SignalValue(s, n, 0.0f);
    for (int32_t k = 0; k <= s.NZ; ++k)
      for (int32_t j = 0; j <= s.NY; ++j)
        for (int32_t i = 0; i <= s.NX; ++i) {
          const float strength = s.ReflectorStrength(i, j, k);
          // Written as a negation so that a strength that is not a number is skipped as well.
          if (!(strength > 1e-4f)) continue;
          const float value = phaseDependent ? SignalValue(s, n, s.ReflectorPhase(i, j, k)) : common;
          AddAt(s, i, j, k, strength * value);
        }
    return;
  }
  const float value = SignalValue(s, n, 0.0f);
  if (s.SourceType == 0) {
    // The clamp keeps the source out of the absorbing margins. It needs a grid at least two
    // margins wide, since std::clamp requires its lower limit not to exceed the upper. With a
    // margin of 10, an offset of 50 and InvDX 2 the column is 110.
    const int32_t i = std::clamp(s.AbsorbWidth + NearestInt((s.SourceX - s.XMin) * s.InvDX), s.AbsorbWidth,
                                 s.NX - s.AbsorbWidth);
    const int32_t j = std::clamp(s.AbsorbWidthY + NearestInt((s.SourceY - s.YMin) * s.InvDX), s.AbsorbWidthY,
                                 s.NY - s.AbsorbWidthY);
    AddAt(s, i, j, SourceDepthOfColumn(s, i), value);
    return;
  }
  // The plane wave leaves out the margins in x but covers every row in y, and each column has its
  // own depth.
  for (int32_t j = 0; j <= s.NY; ++j)
    for (int32_t i = s.AbsorbWidth; i <= s.NX - s.AbsorbWidth; ++i) AddAt(s, i, j, SourceDepthOfColumn(s, i), value);
}

}  // namespace gridpulse
