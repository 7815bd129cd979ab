// "semblance" and "3D-semblance": the coherence along the hyperbolae with the input's sign, scaled
// to the input's peak or to 1, always written as 32-bit floats.
#include "processing/steps/Semblance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ParallelParts.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/ThreeDStepFixture.h"

namespace processing::steptest {
namespace {

using P = SemblanceParams;

// A velocity at which every hyperbola of these small profiles is flat.
constexpr float kFlat = 1e9F;

// The tests fill this with designated initializers, which C++ requires in the order of
// declaration; moving a field breaks those calls. What a test leaves out keeps the default here,
// among them scaling to 1 and a flat hyperbola.
struct SemblanceSetting {
  float width = 2;  // one trace to each side at 1 m
  int32_t mode = 0;
  bool normToOne = true;
  bool threeD = false;
  float velocity = kFlat;
  bool envelope = false;
  float frequency = 0;  // MHz
};

class SemblanceTest : public ThreeDStepTest {
 protected:
  std::vector<OutputTrace> Semblance(const std::string& input, const SemblanceSetting& setting) {
    // The 3D variant is selected twice, by the step name and by the ThreeD parameter, and both are
    // set from the same field so that they agree.
    PrepareStep(input, setting.threeD ? "3D-semblance" : "semblance");
    Step().IntParams[P::Mode] = setting.mode;
    Step().IntParams[P::ThreeD] = setting.threeD ? 1 : 0;
    Step().IntParams[P::NormToOne] = setting.normToOne ? 1 : 0;
    Step().FloatParams[P::Velocity] = setting.velocity;
    Step().FloatParams[P::Width] = setting.width;
    Step().IntParams[P::Envelope] = setting.envelope ? 1 : 0;
    Step().FloatParams[P::Frequency] = setting.frequency;
    const RunResult result = RunFilter();
    EXPECT_FALSE(result.failed) << prompter_.LastMessageText();
    EXPECT_TRUE(result.handled);
    return ReadOutput();
  }
  static float PeakOf(const std::vector<OutputTrace>& traces) {
    // Starting at 0 makes the peak of an empty or all-zero section 0.
    float peak = 0;
    for (const OutputTrace& trace : traces) {
      for (const float v : trace.samples) peak = std::max(peak, std::abs(v));
    }
    return peak;
  }
};

TEST_F(SemblanceTest, TwoIdenticalTracesGiveOneAndTwoOppositeOnesZero) {
  const auto wavelet = [](int32_t s) { return static_cast<float>(std::sin(s * 0.9) * 100 + 3); };
  // Semblance is the squared sum over N times the sum of squares. Two equal values w give (2w)^2 /
  // (2 * 2w^2) = 1, and w with -w gives 0. The sign comes from the input sample, so a negative w
  // is written as -1.
  const std::vector<OutputTrace> same =
      Semblance(Input(2, 20, [&](int32_t, int32_t s) { return wavelet(s); }), {});
  ASSERT_EQ(same.size(), 2U);
  EXPECT_EQ(shell::FileHeader.DataFormat, 1) << "the output is 32-bit floats whatever the input";
  for (const OutputTrace& trace : same) {
    for (int32_t s = 1; s <= 20; ++s) {
      ASSERT_NEAR(trace.samples[static_cast<size_t>(s - 1)], wavelet(s) >= 0 ? 1.0 : -1.0, 1e-5) << s;
    }
  }
  const std::vector<OutputTrace> opposite =
      Semblance(Input(2, 20, [&](int32_t t, int32_t s) { return t == 1 ? wavelet(s) : -wavelet(s); }), {});
  EXPECT_EQ(PeakOf(opposite), 0.0F);
}

TEST_F(SemblanceTest, AWindowBelowHalfATraceGivesOneWithTheInputsSignScaledToOneOrToTheInputsPeak) {
  // Every fourth sample is 0, to cover the case without energy. The other samples take both signs:
  // trace 6 has 60 + 23 = 83 at sample 23, the largest magnitude, and -60 + 3 = -57 at sample 3.
  const auto value = [](int32_t t, int32_t s) { return s % 4 == 0 ? 0.0F : static_cast<float>((s % 3 - 1) * t * 10 + s); };
  const std::string input = Input(6, 24, value);
  float inputPeak = 0;
  for (int32_t t = 1; t <= 6; ++t) {
    for (int32_t s = 1; s <= 24; ++s) inputPeak = std::max(inputPeak, std::abs(value(t, s)));
  }
  for (const bool normToOne : {true, false}) {
    // A width of 0.9 m reaches 0.45 m to each side, less than the trace distance of 1 m, so each
    // trace stands alone. With N = 1 the semblance is x^2 / x^2 = 1 wherever x is not 0, and just
    // the sign and the scale remain to be checked.
    const std::vector<OutputTrace> output = Semblance(input, {.width = 0.9F, .normToOne = normToOne});
    const float peak = normToOne ? 1.0F : inputPeak;
    for (int32_t t = 1; t <= 6; ++t) {
      for (int32_t s = 1; s <= 24; ++s) {
        const float x = value(t, s);
        const float expected = x == 0 ? 0.0F : (x > 0 ? peak : -peak);
        ASSERT_NEAR(output[static_cast<size_t>(t - 1)].samples[static_cast<size_t>(s - 1)], expected, 1e-3) << t << " " << s;
      }
    }
  }
}

TEST_F(SemblanceTest, TheSectionIsScaledToOneOrToTheInputsPeak) {
  const auto noise = [](int32_t t, int32_t s) { return static_cast<float>(std::sin(t * 12.9898 + s * 78.233) * 437.5); };
  const std::string input = Input(30, 40, noise);
  float inputPeak = 0;
  for (int32_t t = 1; t <= 30; ++t) {
    for (int32_t s = 1; s <= 40; ++s) inputPeak = std::max(inputPeak, std::abs(noise(t, s)));
  }
  // At velocity 0.1 the hyperbolae are curved, unlike with the flat default. Noise stays below
  // full coherence over several traces, so a peak of exactly 1 or of the input's peak has to come
  // from the scaling.
  EXPECT_NEAR(PeakOf(Semblance(input, {.width = 6, .velocity = 0.1F})), 1.0F, 1e-6);
  EXPECT_NEAR(PeakOf(Semblance(input, {.width = 6, .normToOne = false, .velocity = 0.1F})), inputPeak, inputPeak * 1e-6);
}

TEST_F(SemblanceTest, TheEnvelopeOptionGivesTheLowPassedMagnitudeOfTheCoherence) {
  // Semblance 1 over samples 20..44 and 0 elsewhere: its low-passed envelope is a non-negative
  // trace near its peak in the middle of the box.
  const std::string input =
      Input(4, 64, [](int32_t, int32_t s) { return s >= 20 && s <= 44 ? static_cast<float>(s + 10) : 0.0F; });
  const std::vector<OutputTrace> output = Semblance(input, {.envelope = true, .frequency = 50});
  EXPECT_NEAR(PeakOf(output), 1.0F, 1e-6);
  for (const OutputTrace& trace : output) {
    for (const float v : trace.samples) ASSERT_GE(v, 0.0F);
    // Index 31 is sample 32, the middle of the box from 20 to 44 and thus as far as possible from
    // both edges, where the low-pass smears the step.
    EXPECT_GT(trace.samples[31], 0.5F);
  }
}

TEST_F(SemblanceTest, ACoherentPlaneGivesNearOneAndNoiseNearOneOverTheWindowIn3D) {
  // Lines 3 m apart: a width of 6 m takes 3 traces and 1 line to each side (N up to 21).
  const auto plane = [](int32_t s, int32_t, int32_t) { return static_cast<float>(std::exp(-0.1 * (s - 20) * (s - 20)) * 100); };
  const std::vector<OutputTrace> coherent =
      Semblance(ThreeDFile({9, 9, 9}, 40, plane), {.width = 6, .mode = 2, .threeD = true});
  ASSERT_EQ(coherent.size(), 27U);
  // Index 13 is the fifth trace of the second of three lines, so its window is complete: traces 2
  // to 8 on all three lines. Index 19 is sample 20, the peak of the plane.
  EXPECT_NEAR(coherent[13].samples[19], 1.0, 1e-5);

  const auto noise = [](int32_t s, int32_t t, int32_t l) {
    // The fractional part less 0.5, times 1000, spreads the values between -500 and 500, with no
    // intended relation between neighbouring traces.
    const double x = std::sin(t * 12.9898 + s * 78.233 + l * 37.719) * 43758.5453;
    return static_cast<float>((x - std::floor(x) - 0.5) * 1000);
  };
  const std::vector<OutputTrace> incoherent =
      Semblance(ThreeDFile({9, 9, 9}, 400, noise), {.width = 6, .mode = 2, .threeD = true});
  double mean = 0;
  for (const float v : incoherent[13].samples) mean += std::abs(v);
  mean /= 400;
  // Incoherent traces have a semblance of about 1 / N. With 7 traces on 3 lines N is 21, and the
  // bounds 0.024 and 0.095 allow a factor of two to either side of that.
  EXPECT_GT(mean, 0.5 / 21);
  EXPECT_LT(mean, 2.0 / 21);
}

TEST_F(SemblanceTest, AllCoresWriteTheFileOneThreadWrites) {
  // More traces than one block of the cores' work, along true hyperbolae, with the envelope.
  const auto noise = [](int32_t s, int32_t t, int32_t l) {
    return static_cast<float>(std::sin(t * 1.7 + s * 0.6 + l * 2.3) * 500 + std::cos(t * s * 0.01) * 200);
  };
  const std::string input = ThreeDFile({100, 100, 100}, 64, noise);
  const SemblanceSetting setting{.width = 6, .threeD = true, .velocity = 0.1F, .envelope = true, .frequency = 100};
  // The whole file is copied into a string, so the first result stays available even if the second
  // run writes to the same name.
  const auto outputBytes = [] {
    std::ifstream file(shell::Globals.OutputFileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  ASSERT_EQ(Semblance(input, setting).size(), 300U);
  const std::string allCores = outputBytes();
  // Inside a part of another parallel run (whose other part has nothing to do) the step's own
  // parts run on the one thread that calls them.
  platform::RunParallelParts(2, [&](int part) {
    if (part == 0) Semblance(input, setting);
  });
  const std::string oneThread = outputBytes();
  // Without this size check two empty strings would pass as equal. 300 traces of 64 four-byte
  // samples alone take 76800 bytes, and the trace headers come on top.
  ASSERT_GT(oneThread.size(), 300U * 64 * 4);
  EXPECT_TRUE(allCores == oneThread);
}

TEST(HyperbolaIndicesTest, TheTableAndThePerSampleIndicesAgreeForEveryOffset) {
  const HyperbolaGeometry geometry{60, 0.5, 0.1, 0.25, 1, 0.1, 3, 2};
  const HyperbolaIndices table(geometry, true);
  const HyperbolaIndices computed(geometry, false);
  ASSERT_TRUE(table.Tabulated());
  ASSERT_FALSE(computed.Tabulated());
  for (int32_t dy = -2; dy <= 2; ++dy) {
    for (int32_t dx = -3; dx <= 3; ++dx) {
      for (int32_t i = 1; i <= 60; ++i) ASSERT_EQ(table.Index(i, dx, dy), computed.Index(i, dx, dy)) << i << dx << dy;
    }
  }
  // t0 = 5 ns, D = 0.1 m: t = sqrt(25 + 4) ns, sample Round(10.77) = 11; D = 0.5 m: sqrt(125), 22.36.
  EXPECT_EQ(table.Index(10, 1, 0), 11);
  // Two lines away is D = 2 * 0.25 = 0.5 m, and the two-way path adds 2 * 0.5 / 0.1 = 10 ns:
  // sqrt(25 + 100) = 11.18 ns, divided by 0.5 ns gives 22.36, rounded to 22. Without an offset the
  // index is the sample itself.
  EXPECT_EQ(table.Index(10, 0, 2), 22);
  EXPECT_EQ(table.Index(10, 0, 0), 10);
}

TEST(HyperbolaIndicesTest, WindowsBeyond128OrBeyondTheMemoryAreNotTabulated) {
  HyperbolaGeometry geometry{512, 1, 1, 1, 1, 0.1, 128, 128};
  EXPECT_TRUE(TabulateHyperbolae(geometry, 0));
  // Offsets 0 to 128 in both directions make 129 * 129 entries for each of 512 samples, at 4 bytes
  // each: 34080768 bytes. One byte less is too little, whereas a 0 in this place sets no limit, as
  // the line above shows.
  EXPECT_FALSE(TabulateHyperbolae(geometry, 129 * 129 * 512 * 4 - 1));
  geometry.HalfTraces = 129;
  EXPECT_FALSE(TabulateHyperbolae(geometry, 0));
  // The limit of 128 holds for each direction alone: 129 lines to each side are refused even with
  // no neighbouring traces, where the table itself would be small.
  geometry = {512, 1, 1, 1, 1, 0.1, 0, 129};
  EXPECT_FALSE(TabulateHyperbolae(geometry, 0));
}

}  // namespace
}  // namespace processing::steptest
