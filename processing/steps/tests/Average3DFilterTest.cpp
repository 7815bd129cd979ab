// "average 3D-filter": every output sample is the mean of the voxel box around it, the box cut at
// the volume's edges and positions that a shorter line lacks counting as zeros.
#include "processing/steps/Average3DFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "processing/control/StepParameters.h"
#include "processing/steps/tests/OneThreadRun.h"
#include "processing/steps/tests/ThreeDStepFixture.h"

namespace processing::steptest {
namespace {

using P = Average3DFilterParams;

// The indices around c a box covers: c - before .. c + after.
struct Extent {
  // Both reaches default to 0, so an empty pair of braces in a box table means "the sample itself
  // and nothing around it" in that direction.
  int32_t before = 0;
  int32_t after = 0;
};

// The expected means are recomputed here by plain summation over the input formula, independent of
// how the filter gets its sums. Box index 0 runs along the samples, 1 along the positions of a
// line, 2 across the lines, the same order as the three sizes given to Average.
class Average3DFilterTest : public ThreeDStepTest {
 protected:
  // The volume value, 0 where a line is shorter than the longest.
  double Voxel(int32_t s, int32_t t, int32_t l) const {
    return t <= lines_[static_cast<size_t>(l - 1)] ? Value(s, t, l) : 0.0;
  }
  // The mean of the box around (s, t, l), summed directly.
  double Mean(int32_t s, int32_t t, int32_t l, const std::array<Extent, 3>& box) const {
    // Positions are cut at the longest line, not at the length of line l. A position missing in a
    // shorter line therefore adds 0 to the sum but still 1 to the divisor.
    const int32_t longest = *std::max_element(lines_.begin(), lines_.end());
    const auto lineCount = static_cast<int32_t>(lines_.size());
    double sum = 0;
    int32_t count = 0;
    for (int32_t i = std::max(s - box[0].before, 1); i <= std::min(s + box[0].after, kSamples); ++i) {
      for (int32_t j = std::max(t - box[1].before, 1); j <= std::min(t + box[1].after, longest); ++j) {
        for (int32_t k = std::max(l - box[2].before, 1); k <= std::min(l + box[2].after, lineCount); ++k) {
          sum += Voxel(i, j, k);
          ++count;
        }
      }
    }
    // The box contains its own centre, so count is at least 1 for a centre inside the volume.
    return sum / count;
  }
  std::vector<OutputTrace> Average(const std::string& input, std::array<float, 3> sizes) {
    PrepareStep(input, "average 3D-filter");
    Step().FloatParams[P::Time] = sizes[0];
    Step().FloatParams[P::Inline] = sizes[1];
    Step().FloatParams[P::Crossline] = sizes[2];
    const RunResult result = RunFilter();
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns the traces.
    EXPECT_FALSE(result.failed) << prompter_.LastMessageText();
    EXPECT_TRUE(result.handled);
    return ReadOutput();
  }
  void ExpectMeans(const std::vector<OutputTrace>& output, const std::array<Extent, 3>& box) const {
    ASSERT_EQ(output.size(), static_cast<size_t>(shell::FileHeader.NumberOfTraces));
    for (size_t n = 0; n < output.size(); ++n) {
      // Output traces run line after line, so the running number n + 1 is turned back into
      // position t and line l before the mean is formed.
      const auto [t, l] = Position(static_cast<int32_t>(n) + 1);
      ASSERT_EQ(output[n].ensemble, 10 + l);
      for (int32_t s = 1; s <= kSamples; ++s) {
        // Mean sums in double while the output holds floats, hence a tolerance instead of
        // equality.
        ASSERT_NEAR(output[n].samples[static_cast<size_t>(s - 1)], Mean(s, t, l, box), 1e-4)
            << "trace " << n + 1 << " sample " << s;
      }
    }
  }

};

TEST_F(Average3DFilterTest, EveryOutputSampleIsTheMeanOfItsBoxCutAtTheEdges) {
  struct Case {
    std::array<float, 3> sizes;
    std::array<Extent, 3> box;
  };
  // A size is rounded first: 2.6 acts like 3 and reaches one to both sides. An even size has no
  // middle and reaches one further after the centre: 4 covers c - 1 .. c + 2, and 2 covers c .. c
  // + 1. In the last row the reach exceeds the 4 lines and the 4 positions, so in those two
  // directions each box is the whole extent.
  const Case cases[] = {
      {{1, 1, 1}, {}},
      {{3, 1, 1}, {{{1, 1}, {}, {}}}},
      {{4, 1, 1}, {{{1, 2}, {}, {}}}},
      {{2.6F, 1, 1}, {{{1, 1}, {}, {}}}},
      {{2, 1, 1}, {{{0, 1}, {}, {}}}},
      {{1, 3, 1}, {{{}, {1, 1}, {}}}},
      {{1, 1, 3}, {{{}, {}, {1, 1}}}},
      {{5, 4, 3}, {{{2, 2}, {1, 2}, {1, 1}}}},
      {{20, 20, 20}, {{{10, 10}, {10, 10}, {10, 10}}}},
  };
  const std::string input = ThreeDFile({4, 3, 4, 2});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sizes[0] << " " << c.sizes[1] << " " << c.sizes[2]);
    ExpectMeans(Average(input, c.sizes), c.box);
  }
}

TEST_F(Average3DFilterTest, SizesOneGiveTheInputAndATimeBoxOfThreeAtTheFirstSampleTakesTwo) {
  const std::string input = ThreeDFile({3, 3});
  const std::vector<OutputTrace> same = Average(input, {1, 1, 1});
  for (size_t n = 0; n < same.size(); ++n) {
    const auto [t, l] = Position(static_cast<int32_t>(n) + 1);
    // Exact equality: a box of one sample must hand the value through without rounding.
    for (int32_t s = 1; s <= kSamples; ++s) ASSERT_EQ(same[n].samples[static_cast<size_t>(s - 1)], Value(s, t, l));
  }
  const std::vector<OutputTrace> time = Average(input, {3, 1, 1});
  // Sample 1 has no predecessor, so the sum of two is divided by 2 and not by the nominal 3.
  EXPECT_FLOAT_EQ(time[0].samples[0], (Value(1, 1, 1) + Value(2, 1, 1)) / 2);
  EXPECT_FLOAT_EQ(time[0].samples[4], (Value(4, 1, 1) + Value(5, 1, 1) + Value(6, 1, 1)) / 3);
}

TEST_F(Average3DFilterTest, SizesBelowOneStayRaisedWhileTheHistoryKeepsTheEnteredValues) {
  const std::string input = ThreeDFile({3, 2});
  const std::vector<OutputTrace> output = Average(input, {0, -2, 0.5F});
  ExpectMeans(output, {});
  // The run itself lifts the parameters to 1 in the step, while the history entry below must still
  // show 0, -2 and 0.5 as entered.
  EXPECT_EQ(Step().FloatParams[P::Time], 1.0F);
  EXPECT_EQ(Step().FloatParams[P::Inline], 1.0F);
  EXPECT_EQ(Step().FloatParams[P::Crossline], 1.0F);
  const shell::ProcessingStepRecord recorded = shell::FileHeader.ProcessingHistory[1];
  EXPECT_EQ(recorded.StepName, "average 3D-filter");
  EXPECT_EQ(static_cast<float>(recorded.FloatParams[P::Time]), 0.0F);
  EXPECT_EQ(static_cast<float>(recorded.FloatParams[P::Inline]), -2.0F);
  EXPECT_EQ(static_cast<float>(recorded.FloatParams[P::Crossline]), 0.5F);
}

TEST_F(Average3DFilterTest, OneLineCutsTheCrosslineBox) {
  const std::string input = ThreeDFile({6});
  // With a single line the crossline reach of 2 is cut to nothing, so the expected box is the bare
  // sample.
  ExpectMeans(Average(input, {1, 1, 5}), {});
  ExpectMeans(Average(input, {3, 3, 5}), {{{1, 1}, {1, 1}, {2, 2}}});
}

// The lines and positions are summed on the kept workers: the file they write is the one a single
// thread writes, byte for byte, also where shorter lines leave positions empty.
TEST_F(Average3DFilterTest, AllCoresWriteTheFileOneThreadWrites) {
  // The file name is looked up when the lambda is called, so it must be called directly after the
  // run whose bytes are wanted.
  const auto outputBytes = [] {
    std::ifstream file(shell::Globals.OutputFileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  const std::string input = ThreeDFile({20, 17, 20, 20, 9, 20, 20, 20, 19, 20, 20, 20, 20});
  // Ten lines of 20 traces plus 17, 9 and 19 make 245.
  ASSERT_EQ(Average(input, {5, 5, 5}).size(), 245U);
  const std::string allCores = outputBytes();
  RunOnOneThread([&] { Average(input, {5, 5, 5}); });
  const std::string oneThread = outputBytes();
  // The bound of four bytes a sample keeps two empty or cut-off files from passing as equal.
  ASSERT_GT(oneThread.size(), 245U * kSamples * 4);
  // Compared as a bool so that a mismatch does not print the binary contents.
  EXPECT_TRUE(oneThread == allCores);
}

TEST(BoxExtentTest, ASizeIsTakenToItsNearestWholeNumberAndEvenBoxesReachOneFurtherAfter) {
  struct Case {
    float size;
    Extent box;
  };
  // Halves go to the even neighbour: 1.5 and 2.5 both become 2, so {0, 1}. 0.4 rounds to 0 and is
  // raised to 1. 1e30 does not fit an int32_t and is capped: 49999999 + 1 + 50000000 is a box of
  // 100000000.
  const Case cases[] = {{1, {0, 0}},   {0.4F, {0, 0}}, {1.5F, {0, 1}}, {2.5F, {0, 1}},
                        {3, {1, 1}},   {3.6F, {1, 2}}, {4, {1, 2}},    {1e30F, {49999999, 50000000}}};
  for (const auto& [size, box] : cases) {
    const BoxExtent extent = BoxExtentOfSize(size);
    EXPECT_EQ(extent.Before, box.before) << size;
    EXPECT_EQ(extent.After, box.after) << size;
  }
}

}  // namespace
}  // namespace processing::steptest
