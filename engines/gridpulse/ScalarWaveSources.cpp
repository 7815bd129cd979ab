/*
 * Computes the signal amplitude of one time step and adds it into the new level of the scalar
 * field. InjectScalarSource takes the value from ScalarSourceAmplitude and spreads it by source
 * type, through AddAtColumn for a point source or plane wave and node by node for a reflector
 * source. Each addition also raises InjectedTotal, from which StopUnboundedSeismicField derives
 * its bound. The interior update assigns WaveNew, so the injection has to follow it and come
 * before the levels rotate.
 */
#include "engines/gridpulse/ScalarWaveSources.h"

#include <algorithm>
#include <cmath>

#include "engines/gridpulse/SourceSignals.h"

namespace gridpulse {
namespace {

constexpr float PointSourceWeight = 0.5f;
constexpr float PlaneWaveWeight = 1.0f;

float KuepperAmplitude(float s1, float s2, float weight, float q, float inverseC) {
  return inverseC * (100.0f * ((((s1 - weight * s2) * q) * 2.0f) * TwoPi));
}

// The deeper of ground and source row wins: with SurfaceIndex 5 and SourceRow 3 the amount enters
// at row 5.
void AddAtColumn(FDRunState& s, int32_t x, float amount) {
  ScalarWaveState& w = s.Scalar;
  // An all-air column has its ground below its last node; the source stays on the grid.
  const int32_t z = std::min(std::max(s.SurfaceIndex[x], w.SourceRow), s.NZ);
  const float added = amount * w.FluxCoef(x, z);
  w.WaveNew(x, z) = w.WaveNew(x, z) + added;
  // Absolute values are summed, so the positive and negative halves of a signal do not cancel and
  // the bound on the field never shrinks.
  w.InjectedTotal += std::fabs(added);
}

}  // namespace

float ScalarSourceAmplitude(const FDRunState& s, int32_t n) {
  const float dt = s.DTCopy;
  const float q = (1.0f / (s.DXCopy * s.DXCopy)) * (dt * dt);
  const float inverseC = 1.0f / s.Scalar.StepFactor;
  const float inverseP = 1.0f / s.SignalPeriod;
  const float fn = static_cast<float>(n);
  const float s1 = std::sin(inverseP * ((TwoPi * fn) * dt));
  const float s2 = std::sin((((2.0f * TwoPi) * fn) * dt) * inverseP);
  const int32_t steps = s.SignalSteps;
  switch (s.SignalType) {
    case 0: return KuepperAmplitude(s1, s2, 0.5f, q, inverseC);
    case 1:
    case 6: return inverseC * (100.0f * (((q * s1) * 2.0f) * TwoPi));
    case 2: return Ricker(s, n, 2048.0f);
    case 3:
      return n < static_cast<int32_t>(s.DigitizedSignal.size()) ? inverseC * (100.0f * s.DigitizedSignal[n]) : 0.0f;
    case 4: {
      const float a = KuepperAmplitude(s1, s2, 0.25f, q, inverseC);
      const int32_t half = steps / 2;
      // Full amplitude up to the middle, then a linear fall to 0 at the last step: with 100 steps,
      // step 75 gets 25/50 = 0.5 of a.
      return n > half ? (1.0f / static_cast<float>(half)) * (static_cast<float>(steps - n) * a) : a;
    }
    case 5: {
      const float a = KuepperAmplitude(s1, s2, 0.167f, q, inverseC);
      const int32_t twoThirds = (2 * steps) / 3, third = steps / 3;
      if (n > twoThirds) return (1.0f / static_cast<float>(twoThirds)) * (static_cast<float>(steps - n) * a);
      // A linear rise over the first third: with 90 steps, step 15 gets 15/30 = 0.5 of a.
      if (n < third) return (1.0f / static_cast<float>(third)) * (fn * a);
      return a;
    }
    case 7: return Klauder(s, n, q);
    default: return 0.0f;  // refused before the run starts
  }
}

void InjectScalarSource(FDRunState& s) {
  const int32_t n = s.TimeStep;
  if (n > s.SignalSteps) return;
  const float amplitude = ScalarSourceAmplitude(s, n);
  ScalarWaveState& w = s.Scalar;
  switch (s.SourceType) {
    case 0: AddAtColumn(s, w.SourceColumn, PointSourceWeight * amplitude); break;
    case 1:
      for (int32_t x = 0; x <= s.NX; ++x) AddAtColumn(s, x, PlaneWaveWeight * amplitude);
      break;
    case 2:
      for (int32_t z = 2; z <= s.NZ - 2; ++z) {
        for (int32_t x = 1; x <= s.NX - 1; ++x) {
          // ReflectorSource alone sets the weight here; the flux coefficient does not enter as it
          // does in AddAtColumn.
          const float added = amplitude * w.ReflectorSource(x, z);
          w.WaveNew(x, z) = added + w.WaveNew(x, z);
          w.InjectedTotal += std::fabs(added);
        }
      }
      break;
    default: break;  // refused before the run starts
  }
}

}  // namespace gridpulse
