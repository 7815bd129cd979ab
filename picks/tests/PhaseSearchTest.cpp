// The phase searches on a sampled sine of known extrema and zero crossings.
#include "picks/PhaseSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"

namespace picks {
namespace {

class PhaseSearchTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    // sin(2 pi (k - 1.3) / 20): zero crossings at k = 1.3, 11.3, 21.3, a maximum at k = 6.3
    // (sample 6 largest) and a minimum at k = 16.3 (sample 16 largest).
    for (int32_t k = 1; k <= 40; ++k) {
      samples_[static_cast<size_t>(k)] = static_cast<float>(std::sin(2 * std::numbers::pi * (k - 1.3) / 20));
    }
    shell::FileHeader.NumberOfSamples = 40;
    shell::FileHeader.TimeIncrement = 0.5F;
    shell::FileHeader.StartTime = 2;
  }
  static double TimeOf(double k) { return 2 + (k - 1) * 0.5; }

  shell::SampleArray samples_{};
};

TEST_F(PhaseSearchTest, FindsTheExtremumOfAPhaseWithinTheRange) {
  struct Case {
    bool keepStart;
    int32_t polarity;
    int32_t start;
    int32_t range;
    int32_t found;
  };
  const Case cases[] = {
      {true, 1, 4, 10, 6},    // up to the maximum of the positive phase
      {true, 1, 9, 10, 6},    // down to it
      {true, 1, 4, 0, 5},     // range 0 still compares the neighbours
      {true, -1, 12, 2, 15},  // the sample at the range's distance is still examined
      {false, -1, 9, 10, 16}, // the nearer phase of the asked polarity (above), then its extremum
      {false, -1, 3, 10, 1},  // the nearer one below; sample 1 is never passed by the search
      {false, 1, 8, 10, 6},   // already on a phase of that polarity
  };
  for (const Case& c : cases) {
    int32_t sample = c.start;
    int32_t polarity = c.polarity;
    int32_t range = c.range;
    float amplitude = 0;
    double time = 0;
    FindPhaseExtremum(c.keepStart, amplitude, time, polarity, sample, range, samples_);
    EXPECT_EQ(sample, c.found) << "start " << c.start << " range " << c.range;
    EXPECT_EQ(amplitude, samples_[static_cast<size_t>(c.found)]);
    EXPECT_EQ(time, TimeOf(c.found));
    EXPECT_EQ(polarity, c.polarity);
  }
}

TEST_F(PhaseSearchTest, InterpolatesTheZeroCrossingOfAPhase) {
  struct Case {
    int32_t start;
    int32_t polarity;
    int32_t after;        // the sample after the crossing
    double crossing;      // the sine's crossing, in samples
  };
  const Case cases[] = {
      {15, -1, 12, 11.3},  // walks down to the start of the negative phase
      {21, -1, 22, 21.3},  // the next sample has the other polarity
      {11, 1, 12, 11.3},   // the last sample of the positive phase
  };
  for (const Case& c : cases) {
    int32_t sample = c.start;
    int32_t polarity = c.polarity;
    float amplitude = samples_[static_cast<size_t>(c.start)];
    double time = 0;
    FindZeroCrossingTime(amplitude, time, polarity, sample, samples_);
    EXPECT_EQ(sample, c.after) << "start " << c.start;
    EXPECT_NEAR(time, TimeOf(c.crossing), 0.01) << "start " << c.start;
  }
}

}  // namespace
}  // namespace picks
