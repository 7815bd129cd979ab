// "fk-antenna char.": the factors of the characteristic by angle and by omega / k, the corrected
// profile of plane waves of known omega / k, and the image of the characteristic.
#include "processing/steps/FKAntennaCharacteristic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "processing/control/StepParameters.h"
#include "processing/steps/tests/StepTestFixture.h"

namespace processing::steptest {
namespace {

using P = FkAntennaParams;

constexpr double kDegree = std::numbers::pi / 180;

TEST(AntennaCharacteristicFactorTest, TableAnglesGiveTheirFactorsAndAnglesBetweenThemTheLineThroughThem) {
  struct Case {
    double degrees;
    float factor;
  };
  for (const Case& c : {Case{0, 0.471F}, Case{30, 0.6F}, Case{-30, 0.6F}, Case{50, 1.0F}, Case{-90, 0.01F},
                        Case{90, 0.01F}, Case{32.5, 0.6145F}, Case{-62.5, 0.5855F}, Case{7, 0.486F}}) {
    EXPECT_NEAR(AntennaCharacteristicFactor(static_cast<float>(c.degrees * kDegree)), c.factor, 1e-5) << c.degrees;
  }
}

TEST(AntennaWeightTest, TheRatioOfOmegaToKSetsTheAngleAndDivisionZeroesBelowTheThreshold) {
  struct Case {
    double omega;
    double k;
    bool divide;
    float weight;
  };
  // Velocity 0.1: within |omega / k| <= 0.05 the angle is +-90 degrees; omega / k = 0.1 gives 30
  // degrees; k = 0 is vertical; dividing needs |omega / k| >= 0.05.
  for (const Case& c : {Case{0.05, 1, false, 0.01F}, Case{0.02, -1, false, 0.01F}, Case{0.1, 1, false, 0.6F},
                        Case{0.1, -1, false, 0.6F}, Case{0.3, 0, false, 0.471F}, Case{0.1, 1, true, 1 / 0.6F},
                        Case{0.02, 1, true, 0}, Case{0.3, 0, true, 1 / 0.471F}}) {
    const AntennaWeighting weighting{0.1F, false, c.divide};
    EXPECT_NEAR(AntennaWeight(weighting, c.omega, c.k), c.weight, 1e-5) << c.omega << " " << c.k << " " << c.divide;
  }
  EXPECT_NEAR(AntennaAngle({0.1F, false, false}, 0.1, -1), -30 * kDegree, 1e-6);

  // The angle of the point (h k, omega), h = 0.05 / sin(45 degrees): negative wavenumbers give
  // negative angles, and division needs |omega / k| >= 0.025.
  const AntennaWeighting point{0.1F, true, false};
  const double h = 0.05 / std::sin(45 * kDegree);
  EXPECT_NEAR(AntennaAngle(point, 0.1, 1), std::atan(h / 0.1), 1e-6);
  EXPECT_NEAR(AntennaAngle(point, 0.1, -1), -std::atan(h / 0.1), 1e-6);
  EXPECT_NEAR(AntennaAngle(point, 0.1, 0), 0, 1e-12);
  EXPECT_EQ(AntennaWeight({0.1F, true, true}, 0.02, 1), 0);
  EXPECT_GT(AntennaWeight({0.1F, true, true}, 0.03, 1), 1);
}

// Two plane waves in 16 traces 0.1 m apart of 64 samples of 1 ns: (4 of 64 cycles per sample, 1
// of 16 per trace) has omega / k = 0.1 m/ns, (1 of 64, 1 of 16) omega / k = 0.025 m/ns.
float SteepWave(int32_t t, int32_t s) {
  return static_cast<float>(std::cos(2 * std::numbers::pi * (4.0 * (s - 1) / 64 + (t - 1) / 16.0)));
}
float FlatWave(int32_t t, int32_t s) {
  return static_cast<float>(std::cos(2 * std::numbers::pi * ((s - 1) / 64.0 - (t - 1) / 16.0)));
}

class FKAntennaCharacteristicTest : public StepTest {
 protected:
  // "fk-antenna char." with the window's mode and "lin.interpol." box and velocity 0.1 m/ns.
  RunResult Correct(const std::string& input, int32_t mode, bool angleOfPoint = false) {
    Prepare(input, "fk-antenna char.");
    Step().FloatParams[P::Velocity] = 0.1F;
    options_.FKAntennaCharactItemIndex = mode;
    options_.FKAntennaChecked = angleOfPoint;
    return Run();
  }
  std::string Waves(int32_t traces, uint16_t samples, float traceIncrement) {
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    return WriteProfile("LINE1.DAT", {traces, samples, 3, traceIncrement, 1.0F, 0.0},
                        [&](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
                          header.TraceNumber = 100 + t;
                          for (int32_t s = 1; s <= samples; ++s) trace[s] = SteepWave(t, s) + FlatWave(t, s);
                        });
  }
};

TEST_F(FKAntennaCharacteristicTest, EachPlaneWaveIsMultipliedOrDividedByTheFactorOfItsAngle) {
  const std::string input = Waves(16, 64, 0.1F);
  struct Case {
    int32_t mode;
    bool angleOfPoint;
    float steep;
    float flat;
  };
  const double h = 0.05 / std::sin(45 * kDegree);
  const auto pointFactor = [h](double ratio) { return AntennaCharacteristicFactor(static_cast<float>(std::atan(h / ratio))); };
  for (const Case& c : {Case{1, false, 0.6F, 0.01F}, Case{2, false, 1 / 0.6F, 0}, Case{5, false, 1 / 0.6F, 0},
                        Case{1, true, pointFactor(0.1), pointFactor(0.025)}}) {
    const RunResult result = Correct(input, c.mode, c.angleOfPoint);
    ASSERT_TRUE(result.handled);
    ASSERT_FALSE(result.failed) << prompter_.LastMessageText();
    const std::vector<OutputTrace> output = ReadOutput();
    ASSERT_EQ(output.size(), 16U);
    EXPECT_EQ(shell::FileHeader.NumberOfSamples, 64);
    EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].IntParams[P::Mode], c.mode);
    for (int32_t t = 1; t <= 16; ++t) {
      EXPECT_EQ(output[t - 1].number, t);
      for (int32_t s = 1; s <= 64; ++s) {
        const float expected = c.steep * SteepWave(t, s) + c.flat * FlatWave(t, s);
        ASSERT_NEAR(output[t - 1].samples[s - 1], expected, 2e-4) << c.mode << " " << t << " " << s;
      }
    }
  }
}

TEST_F(FKAntennaCharacteristicTest, ShowSpectrumWritesTheCharacteristicAsAnFKSection) {
  ASSERT_FALSE(Correct(Waves(100, 256, 1), P::ShowSpectrum).failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 128U);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 128);
  EXPECT_EQ(shell::FileHeader.XAxisText, "KX [1/METER]");
  EXPECT_EQ(shell::FileHeader.DistanceDimension, "1/METER");
  EXPECT_EQ(shell::FileHeader.TimeDimension, "MHZ");
  EXPECT_EQ(shell::FileHeader.StartTime, 0);
  // 1000 times the factor: display trace 65 is wavenumber 0 (vertical, 0.471); trace 66 at the
  // first frequency has omega / k = -0.5 m/ns, an angle of -5.7 degrees (0.486).
  for (int32_t s = 1; s <= 128; ++s) ASSERT_NEAR(output[64].samples[s - 1], 471, 0.01) << s;
  EXPECT_NEAR(output[65].samples[0], 486, 0.01);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "fk-antenna char.");
}

}  // namespace
}  // namespace processing::steptest
