// "expand 3D-file": the input traces on the coarse grid of the refined volume, the positions and
// lines between them interpolated linearly, zero traces where a line is short.
#include "processing/steps/Expand3DFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "processing/control/StepParameters.h"
#include "processing/steps/tests/ThreeDStepFixture.h"

namespace processing::steptest {
namespace {

using P = Expand3DFileParams;

// Compares the step with a bilinear interpolation computed here on its own from lines_, the number
// of traces in each input line, and Value, the input sample.
class Expand3DFileTest : public ThreeDStepTest {
 protected:
  std::vector<OutputTrace> Expand(const std::string& input, float alongLines, float acrossLines) {
    PrepareStep(input, "expand 3D-file");
    Step().FloatParams[P::LineDirection] = alongLines;
    Step().FloatParams[P::AcrossLines] = acrossLines;
    const RunResult result = RunFilter();
    EXPECT_FALSE(result.failed) << prompter_.LastMessageText();
    EXPECT_TRUE(result.handled);
    return ReadOutput();
  }
  // The input value at position t of line l (from 1), 0 beyond a line's end.
  double Coarse(int32_t s, int32_t t, int32_t l) const {
    return t <= lines_[static_cast<size_t>(l - 1)] ? Value(s, t, l) : 0.0;
  }
  // Output position i of line j (from 1) weighted from its four coarse neighbours.
  double Expected(int32_t s, int32_t i, int32_t j, int32_t fx, int32_t fy) const {
    const int32_t longest = *std::max_element(lines_.begin(), lines_.end());
    const auto lineCount = static_cast<int32_t>(lines_.size());
    // Splits an output position into the coarse trace before it and the fraction beyond: with fx =
    // 3, position 5 gives trace 2 and a = 1/3, position 4 gives trace 2 and a = 0.
    const int32_t t = (i - 1) / fx + 1;
    const int32_t l = (j - 1) / fy + 1;
    const double a = static_cast<double>((i - 1) % fx) / fx;
    const double b = static_cast<double>((j - 1) % fy) / fy;
    // At the last position or line the fraction is 0, so the clamped neighbour carries no weight;
    // without the clamp l2 would index past the end of lines_.
    const int32_t t2 = std::min(t + 1, longest);
    const int32_t l2 = std::min(l + 1, lineCount);
    const double first = Coarse(s, t, l) * (1 - a) + Coarse(s, t2, l) * a;
    const double second = Coarse(s, t, l2) * (1 - a) + Coarse(s, t2, l2) * a;
    return first * (1 - b) + second * b;
  }
  void ExpectGrid(const std::vector<OutputTrace>& output, int32_t fx, int32_t fy) const {
    const int32_t longest = *std::max_element(lines_.begin(), lines_.end());
    // Positions are added between traces and none behind the last: 3 traces with factor 3 give 2 *
    // 3 + 1 = 7. The longest line sets the length of all output lines.
    const int32_t positions = (longest - 1) * fx + 1;
    const auto lines = (static_cast<int32_t>(lines_.size()) - 1) * fy + 1;
    ASSERT_EQ(output.size(), static_cast<size_t>(positions * lines));
    EXPECT_EQ(shell::FileHeader.NumberOfTraces, positions * lines);
    for (int32_t j = 1; j <= lines; ++j) {
      for (int32_t i = 1; i <= positions; ++i) {
        // The output runs line by line, with the position changing fastest, and the ensemble
        // number carries the output line.
        const OutputTrace& trace = output[static_cast<size_t>((j - 1) * positions + i - 1)];
        ASSERT_EQ(trace.ensemble, j);
        for (int32_t s = 1; s <= kSamples; ++s) {
          ASSERT_NEAR(trace.samples[static_cast<size_t>(s - 1)], Expected(s, i, j, fx, fy), 1e-3)
              << "position " << i << " line " << j << " sample " << s;
        }
      }
    }
  }
};

TEST_F(Expand3DFileTest, TheInputTracesLieOnTheCoarseGridWithLinearValuesBetween) {
  const std::string input = ThreeDFile({3, 2, 3});
  // 1 x 1 must reproduce the input with its short line filled up, and the unequal pairs would
  // reveal swapped directions. For 3 x 2 the grid has 7 positions on 5 lines, 35 traces.
  for (const auto& [fx, fy] : {std::pair{1, 1}, {2, 1}, {1, 3}, {3, 2}}) {
    SCOPED_TRACE(testing::Message() << fx << " x " << fy);
    ExpectGrid(Expand(input, static_cast<float>(fx), static_cast<float>(fy)), fx, fy);
    EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 1.0F / static_cast<float>(fx));
    EXPECT_FLOAT_EQ(shell::FileHeader.LineIncrement, 3.0F / static_cast<float>(fy));
  }
}

TEST_F(Expand3DFileTest, TheWorkedCasesOfBothDirections) {
  const std::vector<OutputTrace> along = Expand(ThreeDFile({3}), 2, 1);
  ASSERT_EQ(along.size(), 5U);
  // With factor 2 the third output position is input trace 2 itself, hence the exact comparison.
  EXPECT_EQ(along[2].samples[4], Value(5, 2, 1));
  EXPECT_FLOAT_EQ(along[1].samples[4], (Value(5, 1, 1) + Value(5, 2, 1)) / 2);
  EXPECT_FLOAT_EQ(along[3].samples[4], (Value(5, 2, 1) + Value(5, 3, 1)) / 2);

  // A single trace per line leaves nothing to interpolate along it, so the 4 output traces are one
  // position on (2 - 1) * 3 + 1 lines.
  const std::vector<OutputTrace> across = Expand(ThreeDFile({1, 1}), 1, 3);
  ASSERT_EQ(across.size(), 4U);
  EXPECT_NEAR(across[1].samples[0], Value(1, 1, 1) * 2 / 3.0 + Value(1, 1, 2) / 3.0, 1e-4);
  EXPECT_NEAR(across[2].samples[0], Value(1, 1, 1) / 3.0 + Value(1, 1, 2) * 2 / 3.0, 1e-4);
  EXPECT_EQ(across[3].samples[0], Value(1, 1, 2));
}

TEST_F(Expand3DFileTest, FactorsAreTakenToTheNearestWholeNumberAndRaisedToOneOnlyInTheCurrentStep) {
  const std::string input = ThreeDFile({3, 3});
  // 2.5 lies halfway and is taken to 2; 0.4 becomes 0 and is raised to 1.
  ExpectGrid(Expand(input, 2.5F, 0.4F), 2, 1);
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 0.5F);
  EXPECT_FLOAT_EQ(shell::FileHeader.LineIncrement, 3.0F);
  EXPECT_EQ(Step().FloatParams[P::AcrossLines], 1.0F);
  // The raised factor is written back to the current step, while the rounded one stays as entered.
  // The history entry below keeps 0.4, the value before the raise.
  EXPECT_EQ(Step().FloatParams[P::LineDirection], 2.5F);
  const shell::ProcessingStepRecord recorded = shell::FileHeader.ProcessingHistory[1];
  EXPECT_EQ(recorded.StepName, "expand 3D-file");
  EXPECT_EQ(static_cast<float>(recorded.FloatParams[P::AcrossLines]), 0.4F);
}

TEST_F(Expand3DFileTest, ACancelWhileFillingLeavesNoOutput) {
  const std::string input = ThreeDFile({3, 3});
  progress_.CancelAtPosition(1);
  // Expand is not used here because it expects a run without failure and reads the output.
  PrepareStep(input, "expand 3D-file");
  Step().FloatParams[P::LineDirection] = 2;
  const RunResult result = RunFilter();
  EXPECT_TRUE(platform::CancelProcessing);
  // Whether the cancelled run also reports a failure is left open; result.failed appears just in
  // the message.
  EXPECT_FALSE(platform::FileExists(shell::Globals.OutputFileName)) << result.failed;
}

}  // namespace
}  // namespace processing::steptest
