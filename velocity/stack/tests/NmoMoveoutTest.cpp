// The moveout kernels of the NMO run against the hyperbola and the line computed here.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "velocity/stack/NmoMoveout.h"

namespace velocity {
namespace {

// At 0.5 per interval the 200 samples run from time 0 to 99.5.
constexpr int32_t kSamples = 200;
constexpr float kDt = 0.5F;

// One element more than samples, because samples count from 1 and element 0 is unused.
std::vector<float> Constant(float v, int32_t n = kSamples) { return std::vector<float>(static_cast<size_t>(n) + 1, v); }

// The input sample of output sample i on the hyperbola t = sqrt(t0^2 + x^2 / v^2).
int32_t HyperbolaSample(int32_t i, float x, double v) {
  const double t0 = (i - 1) * static_cast<double>(kDt);
  // For sample 1, offset 6 and velocity 0.1 the time is 60, which is 120 intervals and therefore
  // sample 121.
  return static_cast<int32_t>(std::lround(std::sqrt(t0 * t0 + x * x / (v * v)) / kDt)) + 1;
}

// A trace of zeros with 1 at sample k.
std::vector<float> Spike(int32_t k, int32_t n = kSamples) {
  std::vector<float> s(static_cast<size_t>(n) + 1, 0.0F);
  s[static_cast<size_t>(k)] = 1;
  return s;
}

int32_t PeakOf(std::span<const float> s) {
  int32_t best = 1;
  // The strict comparison keeps the first of equal peaks, and the magnitude lets a negative peak
  // count.
  for (int32_t i = 1; i < static_cast<int32_t>(s.size()); ++i) {
    if (std::fabs(s[static_cast<size_t>(i)]) > std::fabs(s[static_cast<size_t>(best)])) best = i;
  }
  return best;
}

TEST(NmoMoveoutTest, TheInputSampleLiesOnTheHyperbolaAndNoMoveoutWithoutOffsetOrVelocity) {
  const std::vector<float> v = Constant(0.1F);
  const NormalMoveout moveout(v, kSamples, kDt);
  // The negative offset must act like a positive one. Offset 9 at sample 150 leads to sample 235,
  // past the 200 samples, so InputSample is expected to return the hyperbola's sample without
  // cutting at the trace end.
  for (const float x : {0.0F, 1.5F, -4.0F, 9.0F}) {
    for (const int32_t i : {1, 7, 40, 150}) {
      EXPECT_EQ(moveout.InputSample(i, x), HyperbolaSample(i, x, 0.1)) << x << " " << i;
    }
  }
  std::vector<float> noVelocity = Constant(0);
  // One negative value among zeros covers both cases without a usable velocity.
  noVelocity[5] = -2;
  const NormalMoveout none(noVelocity, kSamples, kDt);
  for (const int32_t i : {1, 5, 99}) EXPECT_EQ(none.InputSample(i, 25), i) << "v <= 0 takes the sample itself";
}

TEST(NmoMoveoutTest, AMoveoutBeyond32000IntervalsTakesNoSampleEvenInLongTraces) {
  EXPECT_EQ(MovedOutSample(32000 * kDt, kDt), 32001);
  // 32000.6 intervals round to 32001, one beyond the limit. Result 0 can mean "no sample" because
  // samples count from 1.
  EXPECT_EQ(MovedOutSample(32000.6F * kDt, kDt), 0);
  const int32_t n = 40000;
  const std::vector<float> v = Constant(0.001F, n);
  const NormalMoveout moveout(v, n, 1);
  EXPECT_EQ(moveout.InputSample(1, 33), 0) << "t = 33000 intervals";
  // The trace is longer than the limit on purpose: a zero in the output must then come from the
  // limit and not from the end of the trace.
  EnsembleStack stack(n);
  std::vector<float> input(static_cast<size_t>(n) + 1, 1.0F);
  stack.CountTrace();
  stack.AddMovedOut(moveout, 20, input, 1, {});  // x / v = 20000 intervals
  std::vector<float> out(static_cast<size_t>(n) + 1, 0.0F);
  stack.StackTrace(out);
  EXPECT_EQ(out[1], 1) << "t = 20000 intervals";
  EXPECT_EQ(out[24900], 1) << "t = 31953 intervals";
  EXPECT_EQ(out[25001], 0) << "t = 32016 intervals, input sample 32017 of 40000 taken not";
}

TEST(NmoMoveoutTest, ZeroOffsetLeavesATraceUnchangedByEveryMoveout) {
  std::vector<float> input(kSamples + 1);
  // Values that change from sample to sample make a shift by even one sample visible.
  for (int32_t i = 1; i <= kSamples; ++i) input[static_cast<size_t>(i)] = std::sin(0.3F * i) * 100;
  const std::vector<float> v = Constant(0.08F);
  const NormalMoveout moveout(v, kSamples, kDt);
  std::vector<float> out(kSamples + 1);
  for (int variant = 0; variant < 3; ++variant) {
    // A new stack for each variant keeps sum and fold at a single trace, so the division returns
    // the input exactly.
    EnsembleStack stack(kSamples);
    stack.CountTrace();
    if (variant == 0) stack.AddMovedOut(moveout, 0, input, 1, {});
    if (variant == 1) stack.AddInverseMovedOut(moveout, 0, input, 1, {});
    if (variant == 2) stack.AddSlant(0, 0.08F, kDt, input);
    stack.StackTrace(out);
    for (int32_t i = 1; i <= kSamples; ++i) ASSERT_EQ(out[static_cast<size_t>(i)], input[static_cast<size_t>(i)]) << variant;
  }
}

TEST(NmoMoveoutTest, NmoThenInverseNmoReturnsEachEventToItsSample) {
  const std::vector<float> v = Constant(0.1F);
  const NormalMoveout moveout(v, kSamples, kDt);
  const float x = 6;
  for (const int32_t event : {20, 61, 140}) {
    // An event at t0 recorded at the hyperbola's time.
    const int32_t recordedAt = HyperbolaSample(event, x, 0.1);
    const std::vector<float> recorded = Spike(recordedAt);
    EnsembleStack corrected(kSamples);
    // CountTrace is not needed here, since the test reads the plain Sum() and no division by the
    // fold takes place.
    corrected.AddMovedOut(moveout, x, recorded, 1, {});
    std::vector<float> flat(kSamples + 1, 0.0F);
    for (int32_t i = 1; i <= kSamples; ++i) {
      const int32_t k = HyperbolaSample(i, x, 0.1);
      // The expected trace is built from the hyperbola alone; samples whose time lies past the end
      // read as 0 instead of outside the vector.
      flat[static_cast<size_t>(i)] = k <= kSamples ? recorded[static_cast<size_t>(k)] : 0.0F;
      ASSERT_EQ(corrected.Sum()[static_cast<size_t>(i)], flat[static_cast<size_t>(i)]) << event << " " << i;
    }
    EXPECT_EQ(flat[static_cast<size_t>(event)], 1) << "NMO puts the event at t0";
    EnsembleStack restored(kSamples);
    restored.AddInverseMovedOut(moveout, x, flat, 1, {});
    for (int32_t k = 1; k <= kSamples; ++k) {
      // For event 20 the output samples 12 to 20 all read recorded sample 122, so `flat` holds
      // nine ones. The inverse must bring them back as a single 1 and not as their sum 9.
      ASSERT_EQ(restored.Sum()[static_cast<size_t>(k)], k == recordedAt ? 1.0F : 0.0F) << event << " " << k;
    }
  }
}

TEST(NmoMoveoutTest, InverseNmoKeepsTheLargestMagnitudeAndLeavesUnmappedSamplesZero) {
  // Early samples at a large offset all map onto few late samples.
  std::vector<float> input(kSamples + 1, 0.0F);
  // Offset 5 at velocity 0.1 takes 50 or 100 intervals, so samples 1 to 3 all map onto sample 101.
  // The largest magnitude stands in the middle: -5 has to replace the 2 before it and withstand
  // the 3 after it, with its sign kept.
  input[1] = 2;
  input[2] = -5;
  input[3] = 3;
  const std::vector<float> v = Constant(0.1F);
  const NormalMoveout moveout(v, kSamples, kDt);
  EnsembleStack stack(kSamples);
  stack.AddInverseMovedOut(moveout, 5, input, 1, {});
  const int32_t k = HyperbolaSample(1, 5, 0.1);
  ASSERT_EQ(HyperbolaSample(2, 5, 0.1), k);
  ASSERT_EQ(HyperbolaSample(3, 5, 0.1), k);
  EXPECT_EQ(stack.Sum()[static_cast<size_t>(k)], -5);
  EXPECT_EQ(stack.Sum()[1], 0) << "nothing maps onto the first sample";
}

TEST(NmoMoveoutTest, TheLinearOffsetLimitDividesEachSampleByItsOwnFold) {
  // limit(i) = round(m0 + (max - m0) i / nLin) with m0 = 6 div 3 = 2, nLin = 10.
  const std::vector<int32_t> limits = LinearOffsetLimits(6, 3, 10, 20);
  for (int32_t i = 1; i <= 20; ++i) {
    EXPECT_EQ(limits[static_cast<size_t>(i)], std::lround(2 + 4.0 * i / 10)) << i;
  }
  // Velocity 0 means no moveout, so only the offset limit decides what each sample receives.
  const std::vector<float> v = Constant(0, 20);
  const NormalMoveout moveout(v, 20, kDt);
  EnsembleStack stack(20);
  std::vector<float> ones(21, 1.0F);
  for (int32_t offsetNumber = 1; offsetNumber <= 6; ++offsetNumber) {
    stack.CountTrace();
    stack.AddMovedOut(moveout, 1, ones, offsetNumber, limits);
  }
  // With ones alone every sum divided by its fold would be 1; the trace of twos at offset number 3
  // makes a wrong fold show.
  std::vector<float> twos(21, 2.0F);
  stack.CountTrace();
  stack.AddMovedOut(moveout, 1, twos, 3, limits);
  std::vector<float> out(21);
  stack.StackTrace(out);
  for (int32_t i = 1; i <= 20; ++i) {
    const int32_t limit = limits[static_cast<size_t>(i)];
    // Sample 1 has limit 2 and gets two ones, 2 / 2 = 1. Sample 3 has limit 3 and gets three ones
    // and the two, 5 / 4 = 1.25. Limits grow past 6 after sample 10, hence the min with the six
    // offsets.
    const int32_t fold = std::min(limit, 6) + (limit >= 3 ? 1 : 0);
    const float sum = static_cast<float>(std::min(limit, 6)) + (limit >= 3 ? 2.0F : 0.0F);
    EXPECT_FLOAT_EQ(out[static_cast<size_t>(i)], sum / static_cast<float>(fold)) << i;
  }
}

TEST(NmoMoveoutTest, TheFoldCountsAlsoSamplesWhoseMoveoutFallsOutsideTheTrace) {
  const std::vector<float> v = Constant(0.01F, 20);
  const NormalMoveout moveout(v, 20, kDt);
  const std::vector<int32_t> limits(21, 5);
  EnsembleStack stack(20);
  std::vector<float> ones(21, 1.0F);
  // No CountTrace call: with limits given, AddMovedOut counts the fold of each sample itself. The
  // second trace adds nothing at sample 4 but is counted, giving 1 / 2.
  stack.AddMovedOut(moveout, 0, ones, 1, limits);
  stack.AddMovedOut(moveout, 5, ones, 1, limits);  // t >= 500 intervals: beyond the trace
  std::vector<float> out(21);
  stack.StackTrace(out);
  EXPECT_FLOAT_EQ(out[4], 0.5F);
}

TEST(NmoMoveoutTest, TheSlantStackShiftsByTheLinearMoveout) {
  const std::vector<float> input = Spike(50);
  EnsembleStack stack(kSamples);
  stack.CountTrace();
  stack.AddSlant(-3, 0.2F, kDt, input);  // |x| / v = 15 = 30 intervals
  std::vector<float> out(kSamples + 1);
  stack.StackTrace(out);
  // Output sample i reads input sample i + 30, so the spike at 50 arrives at 20; the sign of the
  // offset plays no part.
  EXPECT_EQ(PeakOf(out), 20);
  EXPECT_EQ(out[20], 1);
}

TEST(NmoMoveoutTest, AStackWithoutTracesIsZero) {
  EnsembleStack stack(5);
  // Filled with 7 so that the zeros must have been written; a fold of 0 must not end in a division
  // 0 / 0.
  std::vector<float> out(6, 7.0F);
  stack.StackTrace(out);
  for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(out[static_cast<size_t>(i)], 0) << i;
}

TEST(NmoMoveoutTest, TheTimeOfTheLinearIncreaseComesFromItsText) {
  struct Case {
    const char* text;
    int32_t nLin;
  };
  // Time 10 at 0.5 per interval is 20 samples. Time 60 would be 120, more than the 100 samples of
  // the trace, and falls back to 100 like an empty, unreadable or negative text.
  for (const Case& c : {Case{"10", 20}, Case{"", 100}, Case{"abc", 100}, Case{"-3", 100}, Case{"60", 100}}) {
    EXPECT_EQ(LinearIncreaseSamples(c.text, kDt, 100), c.nLin) << c.text;
  }
}

}  // namespace
}  // namespace velocity
