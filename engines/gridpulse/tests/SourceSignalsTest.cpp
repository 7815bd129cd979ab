/*
 * Checks the wavelet values at chosen steps, then where a source adds them to the field. Signal
 * builds a bare run state with ten time steps per period, so step n of a sine has the phase TwoPi
 * * n * 0.1, and Grid extends it with a small field and a topography. The wavelet test reads
 * SignalValue directly; the others call AddSourceSignal on a fresh state and compare Ey[1] with
 * the sine worked out by hand.
 */
#include "engines/gridpulse/SourceSignals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gridpulse {
namespace {

FDRunState Signal(int signalType, int32_t steps) {
  FDRunState s;
  s.SignalType = signalType;
  s.DT = 1e-10f;
  s.SignalPeriod = 1e-9f;
  s.SignalSteps = steps;
  s.SignalHalfSteps = steps / 2;
  return s;
}

TEST(SourceSignals, WaveletValuesAtTheirKeySteps) {
  const float u = 8192.0f;
  // The centre is the halved step count, 15 / 2 = 7 in integers; steps 3 and 11 below both lie 4
  // from it.
  EXPECT_EQ(SignalValue(Signal(2, 15), 7, 0.0f), u);  // Ricker centre: exactly U
  EXPECT_EQ(SignalValue(Signal(2, 15), 3, 0.0f), SignalValue(Signal(2, 15), 11, 0.0f));  // symmetric
  // Kuepper at a quarter period: sin(pi/2) - 0.5 sin(pi).
  FDRunState kuepper = Signal(0, 10);
  // One step of 1e-10 s is now a quarter period.
  kuepper.SignalPeriod = 4e-10f;
  EXPECT_NEAR(SignalValue(kuepper, 1, 0.0f), u, 1e-3f * u);
  // Kuepper 6 damped, N = 30: n/10 below 10, full from 10 to 20, (30 - n)/20 above.
  const FDRunState damped = Signal(5, 30);
  const float full = (std::sin(TwoPi * 21 * 0.1f) - 0.167f * std::sin(2 * TwoPi * 21 * 0.1f)) * u;
  EXPECT_NEAR(SignalValue(damped, 21, 0.0f), 9.0f / 20.0f * full, 1e-3f * u);
  const float early = (std::sin(TwoPi * 4 * 0.1f) - 0.167f * std::sin(2 * TwoPi * 4 * 0.1f)) * u;
  EXPECT_NEAR(SignalValue(damped, 4, 0.0f), 0.4f * early, 1e-3f * u);
  // Klauder at its centre stays finite.
  FDRunState klauder = Signal(7, 10);
  klauder.TMax = 1e-8f, klauder.MinFrequency = 1e8f, klauder.MaxFrequency = 5e8f, klauder.TimeUnitFactor = 1e9f;
  EXPECT_TRUE(std::isfinite(SignalValue(klauder, 5, 0.0f)));
  // A digitized value is taken unchanged.
  FDRunState digitized = Signal(3, 2);
  digitized.DigitizedSignal = {0.0f, 0.5f, -1.0f};
  EXPECT_EQ(SignalValue(digitized, 2, 0.0f), -u);
}

// A 5 x 5 node grid with an Ey source; column 4 of the model is all air.
FDRunState Grid() {
  FDRunState s = Signal(1, 3);
  s.NX = 4, s.NZ = 4, s.DX = 1.0f, s.InvDX = 1.0f;
  s.SourceComponent = {0, 0, 1, 0, 0, 0, 0};
  // First ground node of each column; 5 lies one past the last row, 4, and marks a column of air.
  s.SurfaceIndex = {0, 0, 2, 0, 5};
  s.SourceZIndex = 1;
  s.Ey[1].Allocate(4, 0, 4);
  s.TimeStep = 2;
  return s;
}

TEST(SourceSignals, InjectionNodes) {
  const float f = std::sin(TwoPi * 2 * 0.1f) * 8192.0f;
  struct Case {
    float sourceX;
    int i, k;
  } points[] = {{-3.0f, 0, 1}, {1.4f, 1, 1}, {2.0f, 2, 2}, {9.0f, 4, 4}};
  // The column is rounded and clamped to the grid; the row is the deeper of source row 1 and the
  // surface, at most 4.
  for (const Case& c : points) {
    FDRunState s = Grid();
    s.SourceX = c.sourceX;
    AddSourceSignal(s);
    EXPECT_FLOAT_EQ(s.Ey[1](c.i, 0, c.k), f) << c.sourceX;
    // A total equal to the one expected value shows that no other node was changed.
    float total = 0;
    for (float v : s.Ey[1].Values()) total += v;
    EXPECT_FLOAT_EQ(total, f);
  }
  FDRunState plane = Grid();
  plane.SourceType = 1;
  AddSourceSignal(plane);
  // Plane waves use 2048 instead of 8192, a quarter of the point source.
  const float g = f * 2048.0f / 8192.0f;
  for (auto [i, k] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 1}, {4, 4}}) EXPECT_FLOAT_EQ(plane.Ey[1](i, 0, k), g);

  FDRunState late = Grid();
  late.TimeStep = 4;  // after the signal
  AddSourceSignal(late);
  for (float v : late.Ey[1].Values()) EXPECT_EQ(v, 0.0f);
}

TEST(SourceSignals, ExplodingReflectorWeightsNodesAboveTheThreshold) {
  FDRunState s = Grid();
  s.SourceType = 2;
  s.ReflectorStrength.Allocate(4, 0, 4);
  s.ReflectorPhase.Allocate(4, 0, 4);
  s.ReflectorStrength(1, 0, 3) = 0.5f;
  s.ReflectorPhase(1, 0, 3) = 1.0f;
  s.ReflectorStrength(2, 0, 3) = 1e-4f;
  // Negative strength adds nothing either, so the threshold applies to the signed value, not its
  // magnitude.
  s.ReflectorStrength(3, 0, 3) = -1.0f;
  AddSourceSignal(s);
  EXPECT_FLOAT_EQ(s.Ey[1](1, 0, 3), 0.5f * std::sin(TwoPi * 2 * 0.1f + 1.0f) * 2048.0f);
  EXPECT_EQ(s.Ey[1](2, 0, 3), 0.0f);
  EXPECT_EQ(s.Ey[1](3, 0, 3), 0.0f);
}

}  // namespace
}  // namespace gridpulse
