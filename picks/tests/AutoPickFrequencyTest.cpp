// The frequency medians of first-arrival picking, kept along the window as it moves, against the
// median taken directly at each sample: ties, steps, windows at the trace's ends and values that
// are not numbers; and its plain code against the AVX2 one.
#include "picks/AutoPickFrequency.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "platform/SharedStateRegistry.h"
#include "shell/profile/ProfileState.h"

namespace picks {
namespace {

class AutoPickFrequencyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ResetSharedState();
    shell::FileHeader.NumberOfSamples = 200;
    shell::FileHeader.TimeIncrement = 0.5F;
  }
  void TearDown() override { platform::ResetSharedState(); }

  // Samples 1..200 (index 0 unused) shaped by `sample`.
  template <typename Shape>
  static std::vector<float> Trace(Shape sample) {
    std::vector<float> x(201, 0.0F);
    for (int32_t i = 1; i <= 200; ++i) x[static_cast<size_t>(i)] = sample(i);
    return x;
  }

  static void ExpectMediansDirect(const std::vector<float>& x, int32_t first, int32_t last) {
    WindowFrequencies result;
    const FrequencyJob job{x.data(), first, last, &result};
    ComputeWindowFrequencies(std::span<const FrequencyJob>(&job, 1));
    ASSERT_EQ(result.Medians.size(), result.Raw.size());
    for (int32_t i = result.Low; i <= result.High; ++i) {
      const float direct = result.MedianAround(i);
      const float kept = result.Smoothed(i);
      if (std::isnan(direct)) {
        EXPECT_TRUE(std::isnan(kept)) << "sample " << i;
      } else {
        EXPECT_EQ(kept, direct) << "sample " << i;
      }
    }
  }
};

TEST_F(AutoPickFrequencyTest, KeptMediansEqualTheDirectOnesEverywhereInTheWindow) {
  const auto wave = [](int32_t i) { return static_cast<float>(std::sin(i * 0.37) + 0.3 * std::sin(i * 1.9)); };
  const auto steps = [](int32_t i) { return static_cast<float>((i / 7) % 3) - 1.0F; };  // many ties
  for (const auto& x : {Trace(wave), Trace(steps)}) {
    ExpectMediansDirect(x, 1, 200);   // both ends of the trace
    ExpectMediansDirect(x, 3, 9);     // the window's margin cut at the first sample
    ExpectMediansDirect(x, 60, 140);  // inside
    ExpectMediansDirect(x, 120, 120);
  }
}

TEST_F(AutoPickFrequencyTest, ValuesThatAreNoNumbersFallBackToTheDirectMedian) {
  const auto x = Trace([](int32_t i) {
    return i == 50 ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(std::sin(i * 0.21));
  });
  ExpectMediansDirect(x, 40, 60);
}

// The plain code of the medians and the AVX2 one the program takes on this machine, on the same
// windows: random values, many ties, zeros of either sign, infinities and a value that is not a
// number, over windows of odd and even length around the 64 samples taken together.
TEST_F(AutoPickFrequencyTest, ThePlainAndTheAvx2MediansAreTheSame) {
  if (!ProcessorRuns(MedianCode::Avx2)) GTEST_SKIP() << "the processor has no AVX2";
  std::mt19937 random(46);
  std::uniform_real_distribution<float> spread(-1e3F, 1e3F);
  std::uniform_int_distribution<int> level(-2, 2);
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const std::vector<std::pair<const char*, std::function<float(size_t)>>> shapes{
      {"random", [&](size_t) { return spread(random); }},
      {"ties", [&](size_t) { return static_cast<float>(level(random)); }},
      {"signed zeros", [&](size_t) { return level(random) < 0 ? -0.0F : 0.0F; }},
      {"infinities", [&](size_t i) { return i % 7 == 0 ? kInf : i % 5 == 0 ? -kInf : spread(random); }},
      {"not a number", [&](size_t i) { return i == 3 ? std::numeric_limits<float>::quiet_NaN() : spread(random); }},
  };
  for (const auto& [what, shape] : shapes) {
    for (const size_t length : {1, 2, 3, 10, 11, 12, 63, 64, 65, 127, 128, 129, 200}) {
      SCOPED_TRACE(testing::Message() << what << ", " << length << " samples");
      WindowFrequencies plain;
      plain.Low = 7;
      plain.High = 7 + static_cast<int32_t>(length) - 1;
      for (size_t i = 0; i < length; ++i) plain.Raw.push_back(shape(i));
      WindowFrequencies avx2 = plain;
      FillMedians(plain, MedianCode::Plain);
      FillMedians(avx2, MedianCode::Avx2);
      ASSERT_EQ(plain.Medians.size(), length);
      ASSERT_EQ(avx2.Medians.size(), length);
      for (int32_t i = plain.Low; i <= plain.High; ++i) {
        const size_t j = static_cast<size_t>(i - plain.Low);
        EXPECT_EQ(std::bit_cast<uint32_t>(avx2.Medians[j]), std::bit_cast<uint32_t>(plain.Medians[j]))
            << "sample " << i << ": " << avx2.Medians[j] << " and " << plain.Medians[j];
        const float direct = plain.MedianAround(i);
        if (std::isnan(direct)) {
          EXPECT_TRUE(std::isnan(plain.Medians[j])) << "sample " << i;
        } else {
          EXPECT_EQ(plain.Medians[j], direct) << "sample " << i;
        }
      }
    }
  }
}

}  // namespace
}  // namespace picks
