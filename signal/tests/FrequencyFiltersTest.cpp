#include "signal/FrequencyFilters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <memory>
#include <numbers>
#include <random>

#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"
#include "signal/FrequencyFiltersButterworth.h"
#include "signal/Spectra.h"
#include "signal/TraceFilters.h"

namespace processing {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A trace of n samples of amplitude * cos(2 pi cycles (j - 1) / n + phase).
std::unique_ptr<FilterArray> FrequencyTestSinusoid(int32_t n, double cycles, double amplitude, double phase = 0) {
  auto trace = std::make_unique<FilterArray>();
  for (int32_t j = 1; j <= n; ++j) (*trace)[j] = static_cast<float>(amplitude * std::cos(kTwoPi * cycles * (j - 1) / n + phase));
  return trace;
}

double RootMeanSquare(const FilterArray& trace, int32_t first, int32_t last) {
  double sum = 0;
  for (int32_t j = first; j <= last; ++j) sum += static_cast<double>(trace[j]) * trace[j];
  return std::sqrt(sum / (last - first + 1));
}

class FrequencyFiltersTest : public platform::testsupport::SharedStateTest {
 protected:
  std::unique_ptr<FilterArray> output_ = std::make_unique<FilterArray>();
};

// dt = 1 ns (interval 1000), n = 256: df = 1000/256 MHz, a frequency f makes f * 0.256 cycles.
TEST_F(FrequencyFiltersTest, BandPassKeepsThePassBandAndRemovesTheStopBands) {
  struct Case {
    int32_t type;
    double cycles;
    double expectedGain;
  };
  // Corners 100, 150, 300, 350 MHz at 25.6, 38.4, 76.8 and 89.6 cycles.
  const Case cases[] = {{CosTaperFilter, 50, 1}, {CosTaperFilter, 10, 0}, {CosTaperFilter, 110, 0},
                        {CosSquaredTaperFilter, 50, 1}, {CosSquaredTaperFilter, 120, 0},
                        {ButterworthFilter, 57, 1}, {HighLowButterFilter, 57, 1}};
  for (const Case& c : cases) {
    auto input = FrequencyTestSinusoid(256, c.cycles, 3);
    FrequencyFilterTrace(*input, *output_, 256, 1000,
                         {.F1 = 100, .F2 = 150, .F3 = 300, .F4 = 350, .FilterType = c.type, .Order = 4});
    EXPECT_NEAR(RootMeanSquare(*output_, 1, 256), c.expectedGain * 3 / std::sqrt(2.0), 0.03)
        << "type " << c.type << " cycles " << c.cycles;
  }
}

TEST_F(FrequencyFiltersTest, TaperWeightsOfBothTaperTypesAgree) {
  // A sine on the taper: 30 cycles, between the corners at 25.6 and 38.4 cycles.
  auto input = FrequencyTestSinusoid(256, 30, 1);
  FrequencyFilterTrace(*input, *output_, 256, 1000, {.F1 = 100, .F2 = 150, .F3 = 300, .F4 = 350});
  auto other = std::make_unique<FilterArray>();
  FrequencyFilterTrace(*input, *other, 256, 1000,
                       {.F1 = 100, .F2 = 150, .F3 = 300, .F4 = 350, .FilterType = CosSquaredTaperFilter});
  const double weight = 0.5 - 0.5 * std::cos(std::numbers::pi * (30 - 25.6) / 12.8);
  EXPECT_NEAR(RootMeanSquare(*output_, 1, 256), weight / std::sqrt(2.0), 1e-4);
  for (int32_t j = 1; j <= 256; ++j) ASSERT_NEAR((*output_)[j], (*other)[j], 1e-5) << j;
}

// The gain of a filter at each frequency is what it does to white noise there: the amplitude
// spectrum of the output over that of the input.
TEST_F(FrequencyFiltersTest, WhiteNoiseShowsTheWeightsOfTheGivenCornersAtEveryFrequency) {
  // 1,024 samples at 0.2 ns: df = 4.8828125 MHz, and no corner falls on a frequency of the
  // transform (f1..f4 at 40.96, 51.2, 204.8 and 225.28 df).
  constexpr int32_t n = 1024;
  constexpr float dt = 0.2F;
  constexpr double df = 1000 / (0.2 * n);
  constexpr double f1 = 200, f2 = 250, f3 = 1000, f4 = 1100;
  const auto cosineTaper = [](double f) {
    if (f <= f1 || f >= f4) return 0.0;
    if (f < f2) return 0.5 - 0.5 * std::cos(std::numbers::pi * (f - f1) / (f2 - f1));
    if (f > f3) return 0.5 - 0.5 * std::cos(std::numbers::pi * (f4 - f) / (f4 - f3));
    return 1.0;
  };
  // Order 4 between the inner corners; high/low is a low-pass at f2 times a high-pass at f3,
  // scaled to 1 at its peak sqrt(f2 f3).
  const auto butterworth = [](double f) {
    const double d = (f * f - f2 * f3) / (f * (f2 - f3));
    return 1 / std::sqrt(1 + std::pow(d, 8));
  };
  const auto lowTimesHigh = [](double f) {
    return 1 / std::sqrt((1 + std::pow(f / f2, 8)) * (1 + std::pow(f3 / f, 8)));
  };
  struct Case {
    const char* name;
    int32_t type;
    bool notch;
    std::function<double(double)> gain;
  };
  const Case cases[] = {
      {"cos-taper", CosTaperFilter, false, cosineTaper},
      {"cos**2-taper", CosSquaredTaperFilter, false, cosineTaper},
      {"notch", CosTaperFilter, true, [&](double f) { return 1 - cosineTaper(f); }},
      {"butterworth", ButterworthFilter, false, butterworth},
      {"high/low butter.", HighLowButterFilter, false,
       [&](double f) { return lowTimesHigh(f) / lowTimesHigh(std::sqrt(f2 * f3)); }},
  };
  std::mt19937 random(7);
  std::normal_distribution<float> normal;
  auto noise = std::make_unique<FilterArray>();
  for (int32_t j = 1; j <= n; ++j) (*noise)[j] = normal(random);
  const auto amplitudes = [](const FilterArray& trace) {
    auto copy = std::make_unique<FilterArray>(trace);
    auto spectrum = std::make_unique<FilterArray>();
    float increment = 0;
    CalcAmplitudeSpectrum(*copy, *spectrum, n, dt, increment);
    return spectrum;
  };
  const auto input = amplitudes(*noise);
  for (const Case& c : cases) {
    FrequencyFilterTrace(*noise, *output_, n, dt * 1000,
                         {.F1 = f1, .F2 = f2, .F3 = f3, .F4 = f4, .Notch = c.notch, .FilterType = c.type, .Order = 4});
    const auto output = amplitudes(*output_);
    double worst = 0;
    double worstFrequency = 0;
    for (int32_t k = 2; k <= n / 2; ++k) {
      const double f = (k - 1) * df;  // the frequency of pair k
      const double error = std::abs((*output)[k] / (*input)[k] - c.gain(f));
      if (error > worst) {
        worst = error;
        worstFrequency = f;
      }
    }
    EXPECT_LT(worst, 2e-3) << c.name << ", worst at " << worstFrequency << " MHz";
  }
}

TEST_F(FrequencyFiltersTest, ButterworthTypeGivesHalfPowerAtItsCorners) {
  // Corners 156.25 and 312.5 MHz at 40 and 80 cycles; the weight is 1/sqrt(1 + D^2n).
  for (const double cycles : {40.0, 80.0}) {
    auto input = FrequencyTestSinusoid(256, cycles, 1);
    FrequencyFilterTrace(*input, *output_, 256, 1000,
                         {.F1 = 0, .F2 = 156.25F, .F3 = 312.5F, .F4 = 0, .FilterType = ButterworthFilter, .Order = 3});
    EXPECT_NEAR(RootMeanSquare(*output_, 1, 256), 0.5, 1e-4) << cycles;
  }
}

TEST_F(FrequencyFiltersTest, NotchRemovesItsBandAndKeepsTheRest) {
  auto inBand = FrequencyTestSinusoid(256, 57, 1);
  FrequencyFilterTrace(*inBand, *output_, 256, 1000, {.F1 = 100, .F2 = 150, .F3 = 300, .F4 = 350, .Notch = true});
  EXPECT_NEAR(RootMeanSquare(*output_, 1, 256), 0, 1e-5);
  auto outside = FrequencyTestSinusoid(256, 10, 1);
  FrequencyFilterTrace(*outside, *output_, 256, 1000, {.F1 = 100, .F2 = 150, .F3 = 300, .F4 = 350, .Notch = true});
  for (int32_t j = 1; j <= 256; ++j) ASSERT_NEAR((*output_)[j], (*outside)[j], 1e-5) << j;
}

TEST_F(FrequencyFiltersTest, RefusesLengthsThatAreNoTransformLength) {
  auto input = FrequencyTestSinusoid(256, 5, 1);
  (*output_)[1] = 42;
  for (const int32_t n : {0, 1, 300, 131072}) {
    FrequencyFilterTrace(*input, *output_, n, 1000, {.F1 = 0, .F2 = 0, .F3 = 100, .F4 = 200});
    EXPECT_EQ((*output_)[1], 42) << n;
  }
  // The full length clears the elements no trace can reach.
  (*input)[65536] = 5;
  FrequencyFilterTrace(*input, *output_, 65536, 1000, {.F1 = 0, .F2 = 0, .F3 = 100, .F4 = 200});
  EXPECT_EQ((*input)[65536], 0);
}

TEST_F(FrequencyFiltersTest, SpectraOfASinusoidAtABin) {
  // Amplitude A at 20 cycles of 128 samples: |pair 21| = 64 A.
  auto input = FrequencyTestSinusoid(128, 20, 2, -std::numbers::pi / 2);  // 2 sin
  float df = 0;
  CalcAmplitudeSpectrum(*input, *output_, 128, 0.5F, df);
  EXPECT_FLOAT_EQ(df, 1000 / 64.0F);
  for (int32_t k = 1; k <= 64; ++k) {
    const double expected = k == 21 ? std::sqrt(2.0) * 128 * 0.001 * 0.5 : 0.0;
    EXPECT_NEAR((*output_)[k], expected, 1e-4) << k;
  }
  // The transform kernel exp(+i...) puts a sine at +pi/2 and a cosine at 0.
  CalcPhaseSpectrum(*input, *output_, 128, 0.5F, df);
  EXPECT_NEAR((*output_)[21], std::numbers::pi / 2, 1e-4);
  auto cosine = FrequencyTestSinusoid(128, 20, 2);
  CalcPhaseSpectrum(*cosine, *output_, 128, 0.5F, df);
  EXPECT_NEAR(std::fmod((*output_)[21] + 1.0, kTwoPi) - 1.0, 0, 1e-4);

  auto constant = std::make_unique<FilterArray>();
  for (int32_t j = 1; j <= 64; ++j) (*constant)[j] = 7;
  CalcAmplitudeSpectrum(*constant, *output_, 64, 1, df);
  for (int32_t k = 1; k <= 32; ++k) EXPECT_NEAR((*output_)[k], 0, 1e-5) << k;
}

TEST_F(FrequencyFiltersTest, IntegratesAndDifferentiatesSinusoidsExactly) {
  // dt = 2 ns, n = 128, 5 cycles: f = 5 * 1000 / 256 MHz, omega = 2 pi f.
  shell::FileHeader.TimeIncrement = 2;
  const double omega = kTwoPi * 5 * 1000.0 / 256;
  struct Case {
    int32_t mode;
    double gain;
    double phase;  // of the result relative to the input cosine
  };
  const Case cases[] = {{2, omega, std::numbers::pi / 2}, {1, 1 / omega, -std::numbers::pi / 2}, {3, omega * omega, std::numbers::pi}};
  for (const Case& c : cases) {
    auto trace = FrequencyTestSinusoid(128, 5, 1);
    SpectralIntegrateDifferentiate(*trace, 128, c.mode, 1);
    auto expected = FrequencyTestSinusoid(128, 5, c.gain, c.phase);
    for (int32_t j = 1; j <= 128; ++j) ASSERT_NEAR((*trace)[j], (*expected)[j], 1e-4 * c.gain) << c.mode << " " << j;
  }
  // Frequency-index scaling: the second derivative of 5 cycles is -25 times it, times 16/64^2.
  auto trace = FrequencyTestSinusoid(128, 5, 1);
  SpectralIntegrateDifferentiate(*trace, 128, 3, 0);
  EXPECT_NEAR((*trace)[1], -25.0 * 16 / (64 * 64), 1e-5);
}

TEST_F(FrequencyFiltersTest, LinearResamplingInterpolatesAndKeepsCoincidingSamples) {
  shell::FileHeader.StartTime = 10;
  auto ramp = std::make_unique<FilterArray>();
  for (int32_t j = 1; j <= 100; ++j) (*ramp)[j] = static_cast<float>(3 * j + 1);
  ResampleTrace(*ramp, *output_, 2, 0.5F, 80);
  for (int32_t i = 1; i <= 80; ++i) ASSERT_NEAR((*output_)[i], 1 + 3 * (1 + (i - 1) * 0.25), 1e-4) << i;
  EXPECT_EQ((*output_)[5], (*ramp)[2]);
  // Output times past the array are 0 instead of reading beyond it.
  ResampleTrace(*ramp, *output_, 1, 2000, 40);
  EXPECT_EQ((*output_)[40], 0);
  ResampleTrace(*ramp, *output_, 0, 1, 3);
  EXPECT_EQ((*output_)[2], 0);
}

TEST_F(FrequencyFiltersTest, SpectralResamplingDoublesTheSampleRate) {
  auto input = FrequencyTestSinusoid(64, 3, 1.5, 0.3);
  FFTResampleTrace(*input, *output_, 64, 128);
  auto expected = FrequencyTestSinusoid(128, 3, 1.5, 0.3);
  for (int32_t j = 1; j <= 128; ++j) ASSERT_NEAR((*output_)[j], (*expected)[j], 1e-4) << j;
  (*output_)[1] = 42;
  FFTResampleTrace(*input, *output_, 64, 65500);
  EXPECT_EQ((*output_)[1], 42);
}

// |H| of the designed cascade at f (cycles per sample), from the section transfer functions.
double ButterworthCascadeGain(const ButterworthCoefficients& c, double f) {
  const std::complex<double> z1 = std::polar(1.0, -kTwoPi * f);
  std::complex<double> h = 1;
  for (int32_t k = 1; k <= 5; ++k) {
    const std::complex<double> z2 = z1 * z1;
    const std::complex<double> numerator = c.A0[k] * (1.0 - 2.0 * z2 + z2 * z2);
    const std::complex<double> denominator = 1.0 + c.A1[k] * z1 + c.A2[k] * z2 + c.A3[k] * z2 * z1 + c.A4[k] * z2 * z2;
    h *= numerator / denominator;
  }
  return std::abs(h);
}

TEST_F(FrequencyFiltersTest, ButterworthDesignHasHalfPowerAtTheCorners) {
  ButterworthCoefficients c;
  ButterworthBandpassDesign(100, 250, 0.001, 5, c);  // 0.1 and 0.25 cycles per sample
  EXPECT_NEAR(ButterworthCascadeGain(c, 0.1), 1 / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(ButterworthCascadeGain(c, 0.25), 1 / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(ButterworthCascadeGain(c, std::sqrt(0.1 * 0.25) * 1.03), 1, 0.02);
  EXPECT_LT(ButterworthCascadeGain(c, 0.03), 1e-3);
  EXPECT_LT(ButterworthCascadeGain(c, 0.45), 1e-3);
}

TEST_F(FrequencyFiltersTest, ZeroPhaseButterworthPassesCentreAndHalvesCorner) {
  struct Case {
    double frequency;  // cycles per sample
    double gain;
  };
  for (const Case c : {Case{0.165, 1}, Case{0.1, 0.5}, Case{0.02, 0}}) {
    auto trace = std::make_unique<FilterArray>();
    for (int32_t j = 1; j <= 2000; ++j) (*trace)[j] = static_cast<float>(std::sin(kTwoPi * c.frequency * j));
    bool design = true;
    ButterworthBandpassTrace(*trace, *output_, 2000, 100, 250, 0, 0, 0.001, design, false);
    EXPECT_FALSE(design);
    // Away from both ends the output is the sine scaled by |H|^2 with no phase shift.
    double worst = 0;
    for (int32_t j = 500; j <= 1500; ++j) {
      worst = std::max(worst, std::abs((*output_)[j] - c.gain * std::sin(kTwoPi * c.frequency * j)));
    }
    EXPECT_LT(worst, 0.03) << c.frequency;
  }
}

TEST_F(FrequencyFiltersTest, ButterworthStaysWithinTheTraceSamples) {
  auto trace = std::make_unique<FilterArray>();
  (*trace)[65500] = 1;
  (*trace)[65501] = 99;  // never part of a trace
  bool design = true;
  ButterworthBandpassTrace(*trace, *output_, 65500, 100, 250, 0, 0, 0.001, design, false);
  EXPECT_EQ((*trace)[65501], 99);
  EXPECT_TRUE(std::isfinite((*output_)[65500]));
}

TEST_F(FrequencyFiltersTest, MedianFilterRemovesSpikesAndFillsTheEnds) {
  auto trace = std::make_unique<FilterArray>();
  const float values[] = {0, 5, 1, 1, 9, 1, 1, 2};
  for (int32_t j = 1; j <= 7; ++j) (*trace)[j] = values[j];
  int32_t first = -1;
  int32_t last = 1;
  MedianFilterTrace(*trace, *output_, 7, first, last, 0);
  const float expected[] = {0, 5, 1, 1, 1, 1, 1, 2};  // ends take the end sample for outside slots
  for (int32_t j = 1; j <= 7; ++j) EXPECT_EQ((*output_)[j], expected[j]) << j;
  // Only jumps of at least the threshold are filtered.
  MedianFilterTrace(*trace, *output_, 7, first, last, 9);
  EXPECT_EQ((*output_)[4], 9);  // jump 8
  MedianFilterTrace(*trace, *output_, 7, first, last, 8);
  EXPECT_EQ((*output_)[4], 1);
  // Windows beyond the room or without slot 0 are limited.
  first = -5000;
  last = -3;
  MedianFilterTrace(*trace, *output_, 7, first, last, 0);
  EXPECT_EQ(first, -1024);
  EXPECT_EQ(last, 0);
}

}  // namespace
}  // namespace processing
