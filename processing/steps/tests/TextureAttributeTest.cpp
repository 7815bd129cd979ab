// "texture attribute": the co-occurrence counts of the sliding window against a count made here
// and the four statistics from them, the grey levels, and the step's output and refusals.
#include "processing/steps/TextureAttribute.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "plot/PlotState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/GreyLevelCooccurrence.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "shell/scans/ScanState.h"

namespace processing::steptest {
namespace {

using P = TextureParams;

float Irregular(int32_t t, int32_t s) { return static_cast<float>(std::sin(t * 1.9 + s * 0.83) * 100 + std::cos(t * s * 0.3) * 40); }

TEST(GreyLevelCooccurrenceTest, TheCountsOfTheSlidingWindowAndTheirStatistics) {
  // Levels 0..4 of 7 traces x 9 samples; level 0 is never counted.
  GreyLevels grey{{}, 7, 9};
  for (int32_t t = 1; t <= 7; ++t) {
    for (int32_t s = 1; s <= 9; ++s) grey.Levels.push_back(static_cast<uint8_t>((t * 7 + s * s * 3) % 5));
  }
  const std::vector<std::array<int32_t, 2>> offsets{{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
  const struct {
    int32_t hs;
    int32_t ht;
    std::vector<int32_t> flags;  // horizontal, vertical, 45, 135
  } cases[] = {{1, 1, {1, 1, 1, 1}}, {2, 0, {1, 0, 0, 1}}, {0, 2, {0, 1, 1, 0}}, {3, 1, {1, 0, 1, 0}}};
  for (const auto& c : cases) {
    shell::ProcessingStep step;
    step.FloatParams[P::GrayLevels] = 4;
    step.FloatParams[P::WindowSamples] = static_cast<float>(2 * c.hs + 1);
    step.FloatParams[P::WindowTraces] = static_cast<float>(2 * c.ht);  // even: the same half-width
    for (size_t k = 0; k < 4; ++k) step.IntParams[P::Horizontal + k] = c.flags[k];
    for (int32_t statistic = 0; statistic <= 3; ++statistic) {
      step.IntParams[P::Statistic] = statistic;
      const TextureSetUp setUp = TextureSetUpOf(step);
      // Bands of the whole section, of its middle and of its end, moved down together.
      for (const auto& [first, last] : {std::pair{1, 7}, std::pair{3, 5}, std::pair{6, 7}}) {
        CooccurrenceBand band(grey, setUp, first, last);
        for (int32_t s = 1; s <= 9; ++s) {
          band.MoveTo(s);
          for (int32_t n = first; n <= last; ++n) {
            const CooccurrenceWindow& window = band.Window(n);
            // The count made here: every element of the window and ticked direction.
            const int32_t s1 = std::max(s - c.hs, 2), s2 = std::min(s + c.hs, 8);
            const int32_t t1 = std::max(n - c.ht, 2), t2 = std::min(n + c.ht, 6);
            int32_t counts[5][5] = {};
            int32_t directions = 0;
            for (size_t k = 0; k < 4; ++k) {
              if (c.flags[k] == 0) continue;
              ++directions;
              for (int32_t t = t1; t <= t2; ++t) {
                for (int32_t j = s1; j <= s2; ++j) {
                  ++counts[grey.At(t, j)][grey.At(t + offsets[k][0], j + offsets[k][1])];
                }
              }
            }
            const double w = std::max(s2 - s1 + 1, 0) * 2.0 * std::max(t2 - t1 + 1, 0) * directions;
            float expected = 0;
            for (int32_t a = 1; a <= 4; ++a) {
              for (int32_t b = 1; b <= 4; ++b) {
                const int32_t sm = counts[a][b] + counts[b][a];
                ASSERT_EQ(window.Count(a, b), sm) << "trace " << n << " sample " << s << " cell " << a << " " << b;
                const float p = w > 0 ? static_cast<float>(sm / w) : 0.0F;
                switch (statistic) {
                  case 0: expected += p * p; break;
                  case 1: expected -= p > 0 ? p * std::log10(p) : 0.0F; break;
                  case 2: expected += p / static_cast<float>((a - b) * (a - b) + 1); break;
                  default: expected += static_cast<float>(std::abs(a - b)) * p; break;
                }
              }
            }
            EXPECT_EQ(window.Normaliser(), static_cast<int64_t>(w));
            ASSERT_NEAR(window.Attribute(), expected, 1e-6 + 1e-6 * std::fabs(expected))
                << "statistic " << statistic << " trace " << n << " sample " << s;
          }
        }
      }
    }
  }
}

TEST(GreyLevelCooccurrenceTest, GreyLevelsOfSamples) {
  const struct {
    float v;
    float largest;
    float levels;
    int32_t level;
  } cases[] = {{-10, 10, 8, 0}, {10, 10, 8, 8}, {0, 10, 8, 4}, {-9.0F, 10, 8, 0},  // 0.4 rounds to 0
               {-8.75F, 10, 8, 0}, {-8.74F, 10, 8, 1},  // 0.5 rounds to the even 0
               {5, 0, 8, 0},       {10, 10, 300, 0},    {-9.9F, 10, 300, 2}, {3, 10, -4, 0}};
  for (const auto& c : cases) EXPECT_EQ(GreyLevelOf(c.v, c.largest, c.levels), c.level) << c.v << " of " << c.largest;
}

class TextureAttributeTest : public StepTest {
 protected:
  // "texture attribute" over `input` from the filter window with `floats` (levels, window size
  // in samples and traces), `statistic` and the direction flags.
  RunResult RunTexture(const std::string& input, std::array<float, 5> floats, int32_t statistic,
                       std::array<int32_t, 4> directions) {
    PrepareStep(input, "texture attribute");
    Step().FloatParams = floats;
    Step().IntParams[P::Statistic] = statistic;
    for (size_t k = 0; k < 4; ++k) Step().IntParams[P::Horizontal + k] = directions[k];
    return RunFilter();
  }
};

TEST_F(TextureAttributeTest, TheOutputIsAFloatPointSectionScaledToTheAttribute) {
  // 16-bit input; equal traces: "horizontal" pairs lie on the diagonal.
  const std::string input = Input(8, 12, [](int32_t, int32_t s) { return static_cast<float>(s * 1000); }, 2);
  shell::EditValues.Count = 5;
  plot::PlotGlobals.ShowWiggle = true;
  ASSERT_FALSE(RunTexture(input, {0, 8, 3, 3, 0}, 3, {1, 0, 0, 0}).failed) << prompter_.LastMessageText();
  std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 8U);
  EXPECT_EQ(shell::FileHeader.DataFormat, 3);
  EXPECT_EQ(shell::FileHeader.PlotMode, "Pointmode");
  EXPECT_FALSE(plot::PlotGlobals.ShowWiggle);
  EXPECT_EQ(shell::EditValues.Count, 0);
  for (const OutputTrace& trace : output) {
    for (const float x : trace.samples) EXPECT_EQ(x, 0) << "dissimilarity";
  }

  // Homogeneity is then the sum of P: 1 for a window without level 0 (sample s has level
  // Round((s + 12) / 3) >= 4), also at the edges, whose windows reach trace or sample 2 or 7.
  ASSERT_FALSE(RunTexture(input, {0, 8, 3, 3, 0}, 2, {1, 0, 0, 0}).failed);
  output = ReadOutput();
  for (const OutputTrace& trace : output) {
    for (const float x : trace.samples) EXPECT_EQ(x, 1) << "homogeneity";
  }
  EXPECT_EQ(shell::FileHeader.PlotScale, 2048) << "2048 / the largest value";
}

TEST_F(TextureAttributeTest, EdgeWindowsAndSectionsWithoutCounts) {
  const std::string input = Input(10, 14, Irregular);
  // Size in samples 1 (hs = 0) and traces 1 (ht = 0): the first and last sample and trace have
  // empty windows.
  ASSERT_FALSE(RunTexture(input, {0, 8, 1, 1, 0}, 0, {1, 1, 1, 1}).failed);
  std::vector<OutputTrace> output = ReadOutput();
  for (size_t t = 0; t < 10; ++t) {
    EXPECT_EQ(output[t].samples[0], 0) << t;
    EXPECT_EQ(output[t].samples[13], 0) << t;
  }
  for (const float x : output[0].samples) EXPECT_EQ(x, 0);
  for (const float x : output[9].samples) EXPECT_EQ(x, 0);
  EXPECT_GT(output[4].samples[6], 0);

  // No direction ticked: 0 everywhere, and the header keeps its plot scale.
  PrepareStep(input, "texture attribute");
  const float scale = shell::FileHeader.PlotScale;
  ASSERT_FALSE(RunTexture(input, {0, 8, 5, 5, 0}, 0, {0, 0, 0, 0}).failed);
  output = ReadOutput();
  EXPECT_EQ(shell::FileHeader.PlotScale, scale);
  for (const OutputTrace& trace : output) {
    for (const float x : trace.samples) ASSERT_EQ(x, 0);
  }

  // A section of zeros has level 0 everywhere: every statistic is 0.
  const std::string zeros = Input(10, 14, [](int32_t, int32_t) { return 0.0F; });
  for (int32_t statistic = 0; statistic <= 3; ++statistic) {
    ASSERT_FALSE(RunTexture(zeros, {0, 8, 5, 5, 0}, statistic, {1, 1, 1, 1}).failed);
    for (const OutputTrace& trace : ReadOutput()) {
      for (const float x : trace.samples) ASSERT_EQ(x, 0) << statistic;
    }
  }
}

TEST_F(TextureAttributeTest, SectionsOfFewerThanThreeTracesOrSamplesAreRefused) {
  for (const auto& [traces, samples] : {std::pair{2, 10}, std::pair{10, 2}}) {
    const std::string input = Input(traces, static_cast<uint16_t>(samples), Irregular);
    EXPECT_TRUE(RunTexture(input, {0, 8, 5, 5, 0}, 0, {1, 1, 1, 1}).failed);
    EXPECT_EQ(prompter_.LastMessageText(), "texture attribute needs at least 3 traces and 3 samples");
    EXPECT_FALSE(platform::FileExists(PathOf("PROCDATA/LINE1.00T")));
  }
}

TEST_F(TextureAttributeTest, ACancelEndsTheRunAtTheNextProgressPointWithTheTracesWritten) {
  const std::string input = Input(120, 16, Irregular);
  progress_.CancelAtPosition(50);
  const RunResult result = RunTexture(input, {0, 8, 5, 5, 0}, 1, {1, 1, 1, 1});
  EXPECT_FALSE(result.failed);
  EXPECT_TRUE(platform::CancelProcessing);
  EXPECT_EQ(ReadOutput().size(), 49U) << "the Cancel is seen before trace 50 is written";
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 49);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "texture attribute");
}

}  // namespace
}  // namespace processing::steptest
