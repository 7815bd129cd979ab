/*
 * Checks two running-mean filters on short hand-computed traces, a sine and a trace of 65500
 * samples. SubtractRunningMean receives its sample count as an argument, whereas RunningMeanTrace
 * takes it from the shared shell::FileHeader, which the last test therefore sets before each call.
 * Both take a window as first and last offset from the current sample.
 */
#include "signal/TraceFilters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"

namespace processing {
namespace {

class TraceFiltersTest : public platform::testsupport::SharedStateTest {
 protected:
  // Positions up to 65500 are used, so the arrays are kept on the heap and not on the stack.
  std::unique_ptr<FilterArray> source_ = std::make_unique<FilterArray>();
  std::unique_ptr<FilterArray> destination_ = std::make_unique<FilterArray>();
};

TEST_F(TraceFiltersTest, SubtractRunningMeanUsesFewerSamplesAtTheEnds) {
  FilterArray& s = *source_;
  s[1] = 1, s[2] = 2, s[3] = 3, s[4] = 4, s[5] = 10, s[6] = 1000;  // sample 6 lies beyond the count
  EXPECT_EQ(SubtractRunningMean(s, *destination_, 5, -1, 1), 2);
  // Element 0 is a filler so that expected[j] matches sample j. Sample 1 has the mean (1 + 2) / 2
  // and gives -0.5; sample 5 has (4 + 10) / 2 and gives 3.
  const float expected[] = {0, -0.5F, 0, 0, 4 - 17.0F / 3, 3};
  for (int j = 1; j <= 5; ++j) EXPECT_NEAR((*destination_)[j], expected[j], 1e-5) << j;

  // The window 0..0 holds just the sample itself, so nothing remains.
  EXPECT_EQ(SubtractRunningMean(s, *destination_, 5, 0, 0), 1);
  for (int j = 1; j <= 5; ++j) EXPECT_EQ((*destination_)[j], 0) << j;

  // A window that never meets the trace subtracts nothing.
  SubtractRunningMean(s, *destination_, 5, 7, 9);
  for (int j = 1; j <= 5; ++j) EXPECT_EQ((*destination_)[j], s[j]) << j;
}

TEST_F(TraceFiltersTest, SubtractRunningMeanRemovesTheOffsetOfASine) {
  // Period of 21 samples = the window -10..10: the window mean is the offset exactly.
  constexpr int kCount = 500;
  for (int i = 1; i <= kCount; ++i) (*source_)[i] = 250.0F + 40.0F * std::sin(2 * std::numbers::pi_v<float> * i / 21);
  SubtractRunningMean(*source_, *destination_, kCount, -10, 10);
  // Within 10 samples of either end the window is cut short and no longer spans a full period.
  for (int i = 11; i <= kCount - 10; ++i) {
    EXPECT_NEAR((*destination_)[i], (*source_)[i] - 250.0F, 0.01) << i;
  }
}

TEST_F(TraceFiltersTest, RunningMeanTraceCountsPositionsUpTo65500) {
  shell::FileHeader.NumberOfSamples = 65500;
  // Values equal to their positions make the output show which positions were averaged.
  for (int i = 1; i <= 65500; ++i) (*source_)[i] = static_cast<float>(i);
  RunningMeanTrace(*source_, *destination_, 5, 5);
  EXPECT_EQ((*destination_)[1], 6);
  EXPECT_EQ((*destination_)[65495], 65500);
  EXPECT_EQ((*destination_)[65496], 65496);  // no position within 1..65500: the sample itself

  shell::FileHeader.NumberOfSamples = 4;
  (*source_)[5] = 17;  // beyond the trace but within the array: counts
  RunningMeanTrace(*source_, *destination_, -1, 1);
  // Position 0 is not counted: (1 + 2) / 2 = 1.5.
  EXPECT_EQ((*destination_)[1], 1.5F);
  EXPECT_EQ((*destination_)[2], 2);
  EXPECT_EQ((*destination_)[4], (3 + 4 + 17) / 3.0F);
}

}  // namespace
}  // namespace processing
