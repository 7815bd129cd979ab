// The frequency medians of first-arrival picking, kept along the window as it moves, against the
// median taken directly at each sample: ties, steps, windows at the trace's ends and values that
// are not numbers.
#include "picks/AutoPickFrequency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

}  // namespace
}  // namespace picks
