/*
 * Checks the time-dependent deconvolution stage by stage, in the order the stages feed one
 * another. The transform length n, frequency step df and cut-off index kc come first; the falling
 * cut-off for later samples follows, then the operators built from them, one row per sample, and
 * their application to a trace. The last two tests drive the same chain through
 * PrepareTimeDependentDecon, which takes its settings from a processing step. Samples, rows and
 * operator values are counted from 1 throughout, and the calculation routines return results
 * through reference arguments.
 */
#include "signal/TimeDependentDeconvolution.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/ScriptedPrompter.h"

namespace processing {
namespace {

TEST(TimeDependentDeconvolutionTest, TransformLengthAndCutoff) {
  struct Case {
    int32_t samples;
    int32_t n;
  };
  // 1000 samples go to 2048 although 1024 would hold them, while 800 stay at 1024, so the length
  // leaves headroom beyond the trace. The one-sample case covers the smallest transform.
  for (const Case c : {Case{1000, 2048}, Case{800, 1024}, Case{1, 2}, Case{65500, 131072}}) {
    int32_t n = 0, kc = 0;
    float df = 0;
    CalcFFTSizeAndCutoff(n, kc, df, 0.1F, c.samples, 0.5F);
    EXPECT_EQ(n, c.n) << c.samples;
    EXPECT_FLOAT_EQ(df, 1 / (c.n * 0.5F));
    EXPECT_GE(kc, 1);
    // For n = 2 the term n / 2 - 1 is 0, so the outer max keeps the upper bound from falling below
    // the lower bound of 1.
    EXPECT_LE(kc, std::max(c.n / 2 - 1, 1));
  }
  int32_t n = 0, kc = 0;
  float df = 0;
  CalcFFTSizeAndCutoff(n, kc, df, 0.1F, 800, 0.5F);  // df = 1/512
  // kc counts from 1 with index 1 at frequency zero, hence the + 1: 0.1 * 512 = 51.2 rounds to 51
  // and gives 52.
  EXPECT_EQ(kc, static_cast<int32_t>(std::nearbyint(0.1 * 512)) + 1);
}

TEST(TimeDependentDeconvolutionTest, CutoffFollowsTheNoiseLevelAndOnlyFalls) {
  const TimeDeconMedium medium{0.2F, 0.1F, 0.01F, 20};
  const float dt = 0.5F;
  int32_t lim = 0;
  // Velocity cancels out of the frequency term, so the exponent grows by (0.1 * 0.01 + pi * 0.2 /
  // 20) * 0.5, about 0.0162 per sample. Reaching 0.01 takes ln(100) / 0.0162, about 284 steps,
  // which puts lim near sample 285.
  GetDampingLimitSample(lim, 0.01F, medium, 1000, dt);
  // At the limit sample the damping at the cut-off frequency reaches the noise level.
  const auto damping = [&](double f, int32_t i) {
    return std::exp(-(medium.StaticDamping + std::numbers::pi * f / (medium.Velocity * medium.Quality)) *
                    medium.Velocity * (i - 1) * dt);
  };
  // One sample changes the damping by about 1.6 %, so the tolerance of 0.001 allows an error of a
  // few samples.
  EXPECT_NEAR(damping(0.2, lim), 0.01, 0.001);
  int32_t limZero = 0;
  GetDampingLimitSample(limZero, 0.01F, TimeDeconMedium{0.2F, 0, 0, 20}, 1000, dt);
  // Zero velocity would put a zero in the denominator of the damping formula; the expected answer
  // is then the first sample.
  EXPECT_EQ(limZero, 1);

  int32_t n = 0, kc = 0;
  float df = 0;
  CalcFFTSizeAndCutoff(n, kc, df, 0.2F, 1000, dt);
  float noise = 0.01F;
  int32_t previous = kc;
  // kc goes in and out by reference, so each call starts from the previous result. The loop begins
  // just past lim, where the noise level starts to push the cut-off down.
  for (int32_t i = lim + 1; i <= 1000; i += 37) {
    DampingCutoffIndex(i, kc, n, noise, medium, df, dt);
    EXPECT_LE(kc, previous) << i;
    previous = kc;
    if (kc > 1) {
      // (kc - 1) * df turns the index back into a frequency. kc is a whole number, and near sample
      // 1000 a change of one index alters the damping by nearly 8 %, so the relative tolerance has
      // to be wide.
      EXPECT_NEAR(damping((kc - 1) * df, i), 0.01, 0.01 * 0.3) << i;
    }
  }
  noise = 0;  // falls back to 0.00001, written back
  DampingCutoffIndex(lim + 1, kc, n, noise, medium, df, dt);
  EXPECT_EQ(noise, 0.00001F);
}

// Energy of row values first..last.
double OperatorEnergy(const TimeDeconOperators& operators, int32_t row, int32_t first, int32_t last) {
  // Summed in double so that small squares are not lost beside large ones; positions count from 1
  // while the storage of a row starts at 0, hence j - 1.
  double sum = 0;
  for (int32_t j = first; j <= last; ++j) sum += static_cast<double>(operators.Row(row)[j - 1]) * operators.Row(row)[j - 1];
  return sum;
}

TEST(TimeDependentDeconvolutionTest, ZeroPhaseOperatorsAreSymmetricAndMinimumPhaseOnesCausal) {
  const TimeDeconMedium medium{0.2F, 0.1F, 0.0F, 30};
  const int32_t samples = 100;
  const float dt = 1;
  int32_t n = 0, kc0 = 0;
  float df = 0;
  CalcFFTSizeAndCutoff(n, kc0, df, medium.CutoffFrequency, samples, dt);
  for (const bool zeroPhase : {true, false}) {
    TimeDeconOperators operators;
    ASSERT_TRUE(operators.Allocate(samples, n));
    // A fresh copy for each pass keeps kc0 as the common starting value, whatever the builder does
    // with its argument.
    int32_t kc = kc0;
    BuildTimeDependentDeconOperators(operators, samples, kc, n, zeroPhase, CosWindow, 0.001F, medium, df, dt);
    const int32_t row = 60;
    if (zeroPhase) {
      // Position 1 is time zero and has no partner. Position 2 mirrors the last value, so storage
      // index 1 is compared with n - 1, index 2 with n - 2, and so on. The tolerance is relative
      // to the value at time zero.
      for (int32_t j = 2; j <= n / 2; ++j) ASSERT_NEAR(operators.Row(row)[j - 1], operators.Row(row)[n + 1 - j], 1e-3F * std::abs(operators.Row(row)[0])) << j;
    } else {
      // Times after zero hold most of the energy, the wrapped negative times little.
      EXPECT_GT(OperatorEnergy(operators, row, 1, n / 4), 20 * OperatorEnergy(operators, row, 3 * n / 4, n));
    }
    // Later operators compensate more damping.
    EXPECT_GT(OperatorEnergy(operators, 90, 1, n), OperatorEnergy(operators, 10, 1, n));
  }
}

TEST(TimeDependentDeconvolutionTest, ApplicationUsesTheOperatorLengthAndTheFirstScale) {
  const int32_t n = 320;
  TimeDeconOperators operators;
  ASSERT_TRUE(operators.Allocate(40, n));
  // With operators and source all ones, an output sample is simply the number of operator values
  // that met the trace.
  for (int32_t i = 1; i <= 40; ++i) {
    for (int32_t j = 1; j <= n; ++j) operators.Row(i)[j - 1] = 1;
  }
  auto source = std::make_unique<FilterArray>();
  auto destination = std::make_unique<FilterArray>();
  for (int32_t i = 1; i <= 50; ++i) (*source)[i] = 1;
  (*destination)[45] = 7;
  float scale = 0;
  // n / kc = 10: 80 values, a quarter with the limit.
  ApplyTimeDependentDecon(*source, *destination, operators, n, 32, true, scale, 50);
  // Sample 5 has five source samples at or before it and gives 5; from sample 20 on the operator
  // length of 20 is the limit.
  for (int32_t i = 1; i <= 40; ++i) ASSERT_EQ((*destination)[i], std::min(i, 20)) << i;
  // Rows exist for samples 1 to 40 only, so the 7 placed at 45 must be cleared although the count
  // passed is 50.
  EXPECT_EQ((*destination)[45], 0);
  // Entered with scale 0, the first call leaves its output unscaled and hands back 1/20, here the
  // reciprocal of the largest value. The second call applies that scale: 20 / 20 = 1.
  EXPECT_FLOAT_EQ(scale, 1 / 20.0F);
  ApplyTimeDependentDecon(*source, *destination, operators, n, 32, true, scale, 50);
  EXPECT_FLOAT_EQ((*destination)[40], 1);
  // A low cut-off would ask for more values than an operator has.
  scale = 1;
  ApplyTimeDependentDecon(*source, *destination, operators, n, 1, false, scale, 50);
  // By the same ratio kc = 1 asks for 2560 values, more than the 320 stored. Sample 40 has 40
  // source samples up to it, so the sum is 40.
  EXPECT_EQ((*destination)[40], 40);
}

TEST(TimeDependentDeconvolutionTest, PreparationBuildsOperatorsThatLiftLateSamples) {
  shell::ProcessingStep step;
  step.FloatParams = {0, 0.2F, 0.1F, 0.0F, 30};
  step.IntParams[1] = 10;  // noise 0.001
  step.IntParams[2] = 0;   // minimum phase
  TimeDependentDecon decon;
  ASSERT_TRUE(PrepareTimeDependentDecon(step, 256, 1, decon));
  EXPECT_EQ(decon.N, 512);
  auto source = std::make_unique<FilterArray>();
  auto destination = std::make_unique<FilterArray>();
  // A damped sine: the deconvolution restores the late amplitudes relative to the early ones.
  for (int32_t i = 1; i <= 256; ++i) (*source)[i] = static_cast<float>(std::exp(-0.02 * i) * std::sin(0.5 * i));
  float scale = 0;
  ApplyTimeDependentDecon(*source, *destination, decon.Operators, decon.N, decon.Kc, decon.Limit, scale, 256);
  // Each window of 51 samples spans about four periods of the sine, so its peak follows the
  // envelope and not the phase.
  const auto peak = [](const FilterArray& trace, int32_t first, int32_t last) {
    float largest = 0;
    for (int32_t i = first; i <= last; ++i) largest = std::max(largest, std::abs(trace[i]));
    return largest;
  };
  // Comparing late-to-early ratios makes the check independent of the overall scale chosen by the
  // application.
  EXPECT_GT(peak(*destination, 150, 200) / peak(*destination, 20, 70), 2 * peak(*source, 150, 200) / peak(*source, 20, 70));
}

TEST(TimeDependentDeconvolutionTest, AsksBeforeUsingMostOfThePhysicalMemory) {
  // 65500 samples need 65500 x 131072 singles, about 32 GB.
  const double physicalKb = static_cast<double>(sysconf(_SC_PHYS_PAGES)) * (sysconf(_SC_PAGE_SIZE) / 1024);
  // The product exceeds 32 bits, so it starts from int64_t. In kilobytes it is 65500 * 512 =
  // 33536000.
  const int64_t needed = int64_t{65500} * 131072 * 4 / 1024;
  // With enough memory no question would be asked and the operators would really be allocated, so
  // the test is skipped there.
  if (physicalKb * 0.8 >= static_cast<double>(needed)) GTEST_SKIP() << "this machine has the memory";
  platform::ScriptedPrompter prompter;
  // The prompter is registered globally but lives on this stack frame, so it must be unregistered
  // before the test returns. The check in between is an EXPECT, which does not leave the function
  // early.
  platform::SetPrompter(&prompter);
  prompter.QueueYesNo(false);
  shell::ProcessingStep step;
  step.FloatParams = {0, 0.2F, 0.1F, 0.0F, 30};
  TimeDependentDecon decon;
  EXPECT_FALSE(PrepareTimeDependentDecon(step, 65500, 1, decon));
  platform::SetPrompter(nullptr);
  // ASSERT stops here when no question was asked, before the element access below.
  ASSERT_EQ(prompter.Questions().size(), 1U);
  EXPECT_EQ(prompter.Questions()[0], "needed memory of " + std::to_string(needed) +
                                          " kybte exceeds 80 % of physical memory - do you want to proceed nevertheless?");
  // Declining must leave the operators unallocated.
  EXPECT_EQ(decon.Operators.Samples(), 0);
}

}  // namespace
}  // namespace processing
