/*
 * Runs single-trace routines (Hilbert attributes, declipping, unwrapping, noise, time shift) on
 * synthetic traces whose result is known in closed form, and compares the output sample by sample.
 * Traces are 1-based, so sample 1 is element 1. The Hilbert calls get length and interval as
 * arguments; the others have no length argument, so their tests set NumberOfSamples in the shared
 * shell::FileHeader before the call. SetUp gives each test the same starting header.
 */
#include "signal/Attributes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>

#include "platform/testing/SharedStateTest.h"
#include "shell/numeric/Fft.h"
#include "shell/profile/ProfileState.h"

namespace processing {
namespace {

constexpr double kPi = std::numbers::pi;

class AttributesTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::FileHeader.TimeIncrement = 1;
    shell::FileHeader.NumberOfSamples = 1024;
  }

  std::unique_ptr<FilterArray> source_ = std::make_unique<FilterArray>();
  std::unique_ptr<FilterArray> destination_ = std::make_unique<FilterArray>();
  std::unique_ptr<FilterArray> work_ = std::make_unique<FilterArray>();
  // The references bind to the arrays above, so they must stay declared after the pointers:
  // members are initialised in declaration order.
  FilterArray& src = *source_;
  FilterArray& dst = *destination_;
};

TEST_F(AttributesTest, EnvelopeOfAModulatedSineIsItsModulation) {
  constexpr int n = 1024;
  // The modulation runs between 0.5 and 1.5 with 4 cycles over the trace, the carrier with 64.
  // Both fit a whole number of times into n, so the periodic transform sees no jump at the ends
  // and the tolerance can hold for the first and last samples too.
  const auto modulation = [](int i) { return 1 + 0.5 * std::cos(2 * kPi * 4 * i / n); };
  for (int i = 1; i <= n; ++i) src[i] = static_cast<float>(modulation(i) * std::sin(2 * kPi * 64 * i / n + 0.3));
  // Starts as true so that the assertion after the call proves the routine clears the flag on
  // success.
  bool error = true;
  CalcHilbertAttribute(src, dst, n, 1000, "envelope", error);
  ASSERT_FALSE(error);
  for (int i = 1; i <= n; ++i) ASSERT_NEAR(dst[i], modulation(i), 2e-4) << i;
}

TEST_F(AttributesTest, InstantaneousFrequencyOfAChirpFollowsItsFrequency) {
  constexpr int n = 2048;
  constexpr double dt = 0.5;  // ns: frequencies in MHz
  // Frequency from 0.05 to 0.15 cycles per sample; the attribute uses central differences, so
  // the reference is 10^6 / (2 pi D) * sin(2 pi f) with D = dt * 1000.
  const auto cycles = [](double i) { return 0.05 + 0.1 * i / n; };
  double phase = 0;
  for (int i = 1; i <= n; ++i) {
    // The phase is the running sum of the frequency, so neighbouring samples differ by 2 pi
    // cycles(i). Putting cycles(i) * i into the cosine instead would give a different
    // instantaneous frequency.
    phase += 2 * kPi * cycles(i);
    src[i] = static_cast<float>(std::cos(phase));
  }
  bool error = true;
  CalcHilbertAttribute(src, dst, n, static_cast<float>(dt * 1000), "instant.frequency", error);
  ASSERT_FALSE(error);
  // A central difference needs a neighbour on both sides; the two end samples have one each and
  // are set to 0.
  EXPECT_EQ(dst[1], 0);
  EXPECT_EQ(dst[n], 0);
  // A chirp does not join up with itself at the ends, which disturbs the transform there, so 400
  // samples on either side are left out.
  for (int i = 400; i <= n - 400; i += 50) {
    // At i = 1024 there are 0.1 cycles per sample, which is 200 MHz at 0.5 ns. The reference is
    // 318.31 * sin(0.628) = 187.1, clearly below 200, so comparing with the true frequency would
    // fail.
    const double reference = 1e6 / (2 * kPi * dt * 1000) * std::sin(2 * kPi * cycles(i));
    EXPECT_NEAR(dst[i], reference, reference * 0.02) << i;
  }

  // A cosine of whole periods: exactly 159154.9375 sin(w) / D except at the ends.
  const double w = 2 * kPi * 100 / n;
  // The amplitude 3 must cancel out of the frequency. With w = 0.3068 the expected value is 318.31
  // * 0.3020 = 96.13.
  for (int i = 1; i <= n; ++i) src[i] = static_cast<float>(3 * std::cos(w * i));
  CalcHilbertAttribute(src, dst, n, 500, "instant.frequency", error);
  for (int i = 2; i < n; ++i) ASSERT_NEAR(dst[i], 159154.9375 * std::sin(w) / 500, 0.05) << i;
}

TEST_F(AttributesTest, InstantaneousPhaseWrappedAndContinued) {
  constexpr int n = 1024;
  const double w = 2 * kPi * 8 / n;
  // The half-sample offset keeps the phase away from exact multiples of 2 pi, where rounding could
  // turn a value near 0 into one near 2 pi. One period is 128 samples, and the wrap falls between
  // samples 128 and 129.
  for (int i = 1; i <= n; ++i) src[i] = static_cast<float>(std::cos(w * (i - 0.5)));
  bool error = true;
  CalcHilbertAttribute(src, dst, n, 1, "instant.phase/2Pi", error);
  for (int i = 1; i <= n; ++i) ASSERT_NEAR(dst[i], std::fmod(w * (i - 0.5), 2 * kPi), 1e-3) << i;
  // Seven wraps from near 2 pi to near 0 before the last sample, each adding pi.
  CalcHilbertAttribute(src, dst, n, 1, "instant.phase/cont.", error);
  // The last sample is half a step before the end of period 8: 7 pi + 2 pi - w / 2 = 28.250.
  EXPECT_NEAR(dst[n], 7 * kPi + std::fmod(w * (n - 0.5), 2 * kPi), 1e-3);
  // Samples 199 and 200 lie within the second period, so no wrap comes between them and the slope
  // is the plain step w.
  EXPECT_NEAR(dst[200] - dst[199], w, 1e-3);
}

TEST_F(AttributesTest, HilbertRefusesABadIntervalOrLength) {
  // The 7 is a marker: it must still be there after the refused calls, which shows that they leave
  // the output alone.
  dst.fill(7);
  bool error = false;
  CalcHilbertAttribute(src, dst, 1024, 0, "envelope", error);
  EXPECT_TRUE(error);
  // 1000 is not a power of two. 131072 below is one (2^17), so its refusal comes from the length
  // itself.
  CalcHilbertAttribute(src, dst, 1000, 1, "envelope", error);
  EXPECT_TRUE(error);
  CalcHilbertAttribute(src, dst, 131072, 1, "envelope", error);
  EXPECT_TRUE(error);
  EXPECT_EQ(dst[1], 7);
}

TEST_F(AttributesTest, DeclippingRestoresACubicUnderAPlateau) {
  shell::FileHeader.NumberOfSamples = 30;
  // A cubic is used because interpolation with a cubic through the good neighbours gives it back
  // exactly. The values hidden by the plateau are 0, -0.99 and -1.92.
  const auto cubic = [](int i) { return 0.01F * i * i * i - 0.3F * i * i + 2.0F * i; };
  for (int i = 1; i <= 30; ++i) src[i] = cubic(i);
  // Plateau at samples 10..12.
  for (int i = 10; i <= 12; ++i) src[i] = -5;
  // The factor 2 applies to the untouched samples as well as to the restored ones.
  DeclipTrace(src, dst, 2, 0, false);
  for (int i = 1; i <= 30; ++i) ASSERT_NEAR(dst[i], 2 * cubic(i), 1e-3) << i;

  // Threshold mode replaces runs above the threshold that are not flat.
  for (int i = 1; i <= 30; ++i) src[i] = cubic(i);
  // The cubic is -3.75 and -3.84 at these samples. It also exceeds the threshold of 40 by itself
  // from sample 28 on (40.32), and the checks below look at samples 15 and 16 alone.
  src[15] = 50;
  src[16] = 60;
  DeclipTrace(src, dst, 1, 40, true);
  EXPECT_NEAR(dst[15], cubic(15), 1e-3);
  EXPECT_NEAR(dst[16], cubic(16), 1e-3);
  // Plateau mode leaves them: they are not equal.
  DeclipTrace(src, dst, 1, 40, false);
  EXPECT_EQ(dst[16], 60);
}

TEST_F(AttributesTest, UnwrappingMovesTheWrappedStretch) {
  shell::FileHeader.NumberOfSamples = 12;
  const float input[13] = {0, 0, 0, 10, 10, 10, -90, -90, 10, 10, 10, 10, 10};
  for (int i = 1; i <= 12; ++i) src[i] = input[i];
  // The step from 0 to 10 at sample 3 stays below the limit of 50 and is kept; the jumps of 100
  // exceed it. The scale 2 comes last: -30 becomes -60.
  UnwrapTrace(src, dst, 2, 50);
  // Jump at 6 (b = 10): 10 + 50 - 90 = -30 up to the jump back at 8, which keeps its value.
  const float expected[13] = {0, 0, 0, 20, 20, 20, -60, -60, 20, 20, 20, 20, 20};
  for (int i = 1; i <= 12; ++i) EXPECT_FLOAT_EQ(dst[i], expected[i]) << i;
  // Without jumps only the scale applies.
  UnwrapTrace(src, dst, 3, 500);
  for (int i = 1; i <= 12; ++i) EXPECT_FLOAT_EQ(dst[i], 3 * input[i]) << i;
}

TEST_F(AttributesTest, RandomNoiseIsScaledAndBandLimited) {
  constexpr int n = 256;
  shell::FileHeader.NumberOfSamples = n;
  for (int i = 1; i <= n; ++i) src[i] = static_cast<float>(i % 7);
  // Noise level 0 must return the input unchanged.
  AddRandomNoise(src, dst, *work_, 0, 100, 1000, 0);
  for (int i = 1; i <= n; ++i) ASSERT_FLOAT_EQ(dst[i], src[i]) << i;

  std::srand(5);
  AddRandomNoise(src, dst, *work_, 10, 100, 1000, 0);
  auto noise = std::make_unique<FilterArray>();
  double energy = 0;
  for (int i = 1; i <= n; ++i) {
    (*noise)[i] = dst[i] - src[i];
    energy += (*noise)[i] * (*noise)[i];
  }
  // Without this check, a routine that adds nothing would also pass the spectrum test below.
  EXPECT_GT(energy, 0);
  // 100 MHz at 1 ns over 256 samples: pairs above 2 * trunc(25.6) = 50 are removed.
  shell::RealFFT(*noise, n, 1);
  // Pair k occupies elements 2k - 1 and 2k, so the loop covers elements 101 to 256.
  for (int k = 51; k <= n / 2; ++k) {
    EXPECT_NEAR((*noise)[2 * k - 1], 0, 1e-2) << k;
    EXPECT_NEAR((*noise)[2 * k], 0, 1e-2) << k;
  }
}

TEST_F(AttributesTest, TimeShiftBothWays) {
  shell::FileHeader.NumberOfSamples = 10;
  for (int i = 1; i <= 10; ++i) src[i] = static_cast<float>(i);
  // A positive shift moves the trace to earlier times, dst[i] = src[i + 2], and fills the end with
  // zeros. A negative one moves it later and fills the start.
  ShiftTraceByTime(src, dst, 2.5F);  // rounds to 2 samples
  const float earlier[11] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0};
  for (int i = 1; i <= 10; ++i) EXPECT_FLOAT_EQ(dst[i], earlier[i]) << i;
  ShiftTraceByTime(src, dst, -3);
  const float later[11] = {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7};
  for (int i = 1; i <= 10; ++i) EXPECT_FLOAT_EQ(dst[i], later[i]) << i;
  // The shift in samples is far beyond any 32-bit integer, and converting such a float directly is
  // undefined in C++. The expected result is a trace moved out completely.
  ShiftTraceByTime(src, dst, 1e30F);
  for (int i = 1; i <= 10; ++i) EXPECT_FLOAT_EQ(dst[i], 0) << i;
}

}  // namespace
}  // namespace processing
