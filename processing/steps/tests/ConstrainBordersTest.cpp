// "constrain borders": exact zeros grow by the margins, clipped at the section's edges.
#include "processing/steps/ConstrainBorders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "processing/control/StepParameters.h"
#include "processing/steps/tests/StepTestFixture.h"

namespace processing::steptest {
namespace {

class ConstrainBordersTest : public StepTest {
 protected:
  // 12 traces of 20 samples t * 100 + s, with exact zeros where `zero` says.
  template <class Zero>
  std::string Profile(Zero zero) {
    // The other samples are at least 101, so a zero in the output can come only from the chosen
    // places or from their growth.
    return Input(12, 20, [&](int32_t t, int32_t s) { return zero(t, s) ? 0.0F : static_cast<float>(t * 100 + s); });
  }
  // The first margin counts traces to either side, the second samples up and down. Both are passed
  // as floats, the way the step takes them.
  std::vector<OutputTrace> Constrain(const std::string& input, float traces, float samples) {
    PrepareStep(input, "constrain borders");
    Step().FloatParams[ConstrainBordersParams::Traces] = traces;
    Step().FloatParams[ConstrainBordersParams::Samples] = samples;
    const RunResult result = RunFilter();
    EXPECT_FALSE(result.failed) << prompter_.LastMessageText();
    return ReadOutput();
  }
  // True where the output sample of trace t, sample s is 0, else whether it kept its input.
  static void ExpectZeroWhere(const std::vector<OutputTrace>& output, const auto& zero) {
    ASSERT_EQ(output.size(), 12U);
    for (int32_t t = 1; t <= 12; ++t) {
      for (int32_t s = 1; s <= 20; ++s) {
        const float value = output[static_cast<size_t>(t - 1)].samples[static_cast<size_t>(s - 1)];
        ASSERT_EQ(value, zero(t, s) ? 0.0F : static_cast<float>(t * 100 + s)) << t << " " << s;
      }
    }
  }
};

TEST_F(ConstrainBordersTest, AZeroGrowsIntoABlockOfTheMarginsClippedAtTheEdges) {
  const auto zeros = [](int32_t t, int32_t s) { return (t == 6 && s == 10) || (t == 1 && s == 2); };
  const std::vector<OutputTrace> output = Constrain(Profile(zeros), 2, 3);
  // The zero at trace 6, sample 10 clears traces 4 to 8 and samples 7 to 13. The one at trace 1,
  // sample 2 would reach from trace -1 and sample -1, so traces 1 to 3 and samples 1 to 5 are what
  // is left of its block.
  ExpectZeroWhere(output, [](int32_t t, int32_t s) {
    return (std::abs(t - 6) <= 2 && std::abs(s - 10) <= 3) || (t <= 3 && s <= 5);
  });
  EXPECT_EQ(output[4].number, 5);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "constrain borders");
}

TEST_F(ConstrainBordersTest, WithoutExactZerosOrMarginsTheProfileStaysAndSmallValuesAreNotEmpty) {
  const auto none = [](int32_t, int32_t) { return false; };
  ExpectZeroWhere(Constrain(Profile(none), 3, 3), none);
  const auto one = [](int32_t t, int32_t s) { return t == 4 && s == 4; };
  // A margin of 0 or below adds nothing: the input zero remains and its neighbours keep their
  // values.
  ExpectZeroWhere(Constrain(Profile(one), 0, -2), one);

  // The step looks for exact zeros without a tolerance, so 1e-20 must not spread.
  const std::string tiny = Input(12, 20, [](int32_t t, int32_t s) { return t == 6 && s == 10 ? 1e-20F : 1.0F; });
  for (const OutputTrace& trace : Constrain(tiny, 2, 2)) {
    for (const float v : trace.samples) ASSERT_NE(v, 0.0F);
  }
}

TEST_F(ConstrainBordersTest, ACancelWhileProcessingWritesTheTracesProcessed) {
  // The one zero lies in trace 51, just behind the cancel at 50. With a margin of one trace it
  // would clear sample 4 of trace 50 if it were still processed.
  const std::string input = Input(120, 8, [](int32_t t, int32_t s) { return t == 51 && s == 4 ? 0.0F : 1.0F; });
  progress_.CancelAtPosition(50);
  PrepareStep(input, "constrain borders");
  Step().FloatParams[ConstrainBordersParams::Traces] = 1;
  const RunResult result = RunFilter();
  // Unlike a failure, the cancel keeps what is done: the output is a valid file of 50 traces, and
  // its header says so.
  EXPECT_FALSE(result.failed);
  EXPECT_TRUE(platform::CancelProcessing);
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 50U);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 50);
  EXPECT_EQ(output[49].samples[3], 1) << "trace 51 was not processed, so its zero does not reach trace 50";
  EXPECT_EQ(progress_.Texts().front(), "read data trace no: 50 of 120 traces");
}

}  // namespace
}  // namespace processing::steptest
