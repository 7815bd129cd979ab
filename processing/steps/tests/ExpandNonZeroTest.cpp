// "expand" with "keep 0 value" 1: weighted means of the non-zero samples on the refined grid.
#include "processing/steps/ExpandNonZero.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "processing/control/StepParameters.h"
#include "processing/steps/tests/StepTestFixture.h"

namespace processing::steptest {
namespace {

using P = CompressExpandParams;

class ExpandNonZeroTest : public StepTest {
 protected:
  std::vector<OutputTrace> Expand(const std::string& input, float fx, float ft) {
    PrepareStep(input, "expand");
    Step().FloatParams = {};
    Step().FloatParams[P::XFactor] = fx;
    Step().FloatParams[P::YFactor] = ft;
    Step().FloatParams[P::KeepZero] = 1;
    const RunResult result = RunFilter();
    EXPECT_FALSE(result.failed) << prompter_.LastMessageText();
    return ReadOutput();
  }
};

TEST_F(ExpandNonZeroTest, ZerosNeverContributeAndWideGapsStayEmpty) {
  // One non-zero sample (trace 1, sample 1) and zeros elsewhere: with factors 1 it is copied,
  // every neighbour holds only its weight-1 share of it.
  const std::string lonely = Input(3, 5, [](int32_t t, int32_t s) { return t == 1 && s == 1 ? 8.0F : 0.0F; });
  std::vector<OutputTrace> out = Expand(lonely, 0.3F, 1);
  ASSERT_EQ(out.size(), 3U) << "0.3 acts as 1";
  EXPECT_FLOAT_EQ(out[0].samples[0], 8);
  EXPECT_FLOAT_EQ(out[0].samples[1], 8) << "the only non-zero cell of its window";
  EXPECT_FLOAT_EQ(out[1].samples[1], 8);
  EXPECT_FLOAT_EQ(out[0].samples[2], 0) << "beyond the window";
  EXPECT_FLOAT_EQ(out[2].samples[0], 0);
  EXPECT_EQ(Step().FloatParams[P::XFactor], 1);

  // Factors 1: sample (2, 2) = (1000 * 10 + 1 * 4 + 1 / sqrt(2) * 2) / (1000 + 1 + 1 / sqrt(2)).
  const std::string three = Input(3, 3, [](int32_t t, int32_t s) {
    if (t == 2 && s == 2) return 10.0F;
    if (t == 2 && s == 1) return 4.0F;
    return t == 1 && s == 1 ? 2.0F : 0.0F;
  });
  out = Expand(three, 1, 1);
  const double r = 1 / std::sqrt(2.0);
  EXPECT_NEAR(out[1].samples[1], (10000 + 4 + r * 2) / (1001 + r), 1e-4);
}

TEST_F(ExpandNonZeroTest, RefinedGridHeadersAndIncrements) {
  // 3 traces of 2 samples, every sample t * 10 + s; fx = 2, ft = 3: 5 traces of 4 samples.
  const std::string input = Input(3, 2, [](int32_t t, int32_t s) { return static_cast<float>(t * 10 + s); });
  const std::vector<OutputTrace> out = Expand(input, 2, 3);
  ASSERT_EQ(out.size(), 5U);
  ASSERT_EQ(out[0].samples.size(), 4U);
  std::vector<int32_t> numbers;
  for (const OutputTrace& trace : out) numbers.push_back(trace.number);
  EXPECT_EQ(numbers, (std::vector<int32_t>{1, 1, 3, 3, 5}));
  // At an input position the input value weighs 1000 against its neighbours' 1 / distance.
  EXPECT_NEAR(out[2].samples[0], 21, 0.02);
  EXPECT_NEAR(out[2].samples[3], 22, 0.02);
  // Between two input traces only their samples count: (11 + 21) / 2 at distance 1 each.
  EXPECT_NEAR(out[1].samples[0], (1 * 11 + 1 * 21 + 1 / std::sqrt(10.0) * (12 + 22)) / (2 + 2 / std::sqrt(10.0)), 1e-4);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 4);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 5);
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 1.0F / 3);
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 0.5);
}

}  // namespace
}  // namespace processing::steptest
