// The xy-filters against direct definitions over the window cells that exist, their refusals and
// the line rule of the "3*3 disk/li." element.
#include "processing/steps/XYFilters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <random>
#include <utility>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/StepTestFixture.h"

namespace processing::steptest {
namespace {

using Section = std::vector<std::vector<float>>;  // [trace][sample], from 0

// What a direct definition makes of the cells of trace n, sample s.
struct Window {
  // Half widths in traces and samples: the full window has 2 * hx + 1 by 2 * hy + 1 cells, and 0
  // by 0 is the cell alone.
  int32_t hx = 0;
  int32_t hy = 0;
  int32_t distance = 1 << 20;  // largest city-block distance of a cell
};

// The cells of the window around (n, s) that exist, trace by trace and sample by sample.
std::vector<float> Cells(const Section& in, const Window& w, int32_t n, int32_t s) {
  // n and s count from 1. Cells beyond the section are dropped, not replaced, so at trace 1,
  // sample 1 a window with hx = 1 and hy = 2 keeps 2 x 3 = 6 of its 15 cells. The centre is at
  // distance 0 and always stays, so the rules below never get an empty list.
  std::vector<float> cells;
  const auto traces = static_cast<int32_t>(in.size());
  const auto samples = static_cast<int32_t>(in[0].size());
  for (int32_t t = n - w.hx; t <= n + w.hx; ++t) {
    for (int32_t k = s - w.hy; k <= s + w.hy; ++k) {
      if (t < 1 || t > traces || k < 1 || k > samples || std::abs(t - n) + std::abs(k - s) > w.distance) continue;
      cells.push_back(in[t - 1][k - 1]);
    }
  }
  return cells;
}

// Applies the rule to every cell. It reads from `in` and writes to `out`, so no filtered value
// enters a neighbour's window.
template <class Rule>
Section Direct(const Section& in, const Window& w, Rule rule) {
  Section out = in;
  for (size_t n = 0; n < in.size(); ++n) {
    for (size_t s = 0; s < in[n].size(); ++s) {
      out[n][s] = rule(Cells(in, w, static_cast<int32_t>(n + 1), static_cast<int32_t>(s + 1)), in[n][s]);
    }
  }
  return out;
}

float Mean(const std::vector<float>& cells, float) {
  double sum = 0;
  for (const float v : cells) sum += v;
  return static_cast<float>(sum / static_cast<double>(cells.size()));
}
// Takes its cells by value because it sorts them. A full window has an odd count, but one cut off
// at the edge can have an even one, and then the upper of the two middle values counts: {1, 2, 3,
// 4} gives 3.
float Median(std::vector<float> cells, float) {
  std::sort(cells.begin(), cells.end());
  return cells[cells.size() / 2];
}
// Compares magnitudes but returns the value with its sign, so {-3, 2} gives -3. Of equal
// magnitudes the first in the order of Cells wins, which decides between -4 and 4; the exact
// comparisons depend on that order.
float Largest(const std::vector<float>& cells, float) {
  return *std::max_element(cells.begin(), cells.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); });
}
float Smallest(const std::vector<float>& cells, float) {
  return *std::min_element(cells.begin(), cells.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); });
}

class XYFiltersTest : public StepTest {
 protected:
  // A profile of random samples (ties in magnitude included), kept as `section_`.
  std::string RandomInput(int32_t traces, int32_t samples) {
    // The fixed seed makes every run of the test filter the same section.
    std::mt19937 random(7);
    // Halved, the values run from -20 to 20 in steps of 0.5, which float holds exactly. There are
    // only 41 magnitudes, so a section of 180 samples must contain ties.
    std::uniform_int_distribution<int> value(-40, 40);
    section_.assign(static_cast<size_t>(traces), std::vector<float>(static_cast<size_t>(samples)));
    for (auto& trace : section_) {
      for (float& v : trace) v = static_cast<float>(value(random)) * 0.5F;
    }
    return Input(traces, static_cast<uint16_t>(samples),
                 [this](int32_t t, int32_t s) { return section_[static_cast<size_t>(t - 1)][static_cast<size_t>(s - 1)]; });
  }
  static Section OutputSection() {
    Section out;
    for (const OutputTrace& trace : ReadOutput()) out.push_back(trace.samples);
    return out;
  }
  // Runs `name` with the four real parameters and the element; the output section.
  Section Run(const std::string& input, const char* name, std::array<float, 5> params, int32_t element = 0) {
    PrepareStep(input, name);
    // Replaces all five slots at once. Slot 0 is passed as 0 throughout; the others are the width
    // in traces, the width in samples, and the start and end time.
    Step().FloatParams = params;
    Step().IntParams[XYFilterParams::Element] = element;
    const RunResult result = RunFilter();
    EXPECT_FALSE(result.failed) << name << ": " << prompter_.LastMessageText();
    return OutputSection();
  }
  Section section_;
};

// A failed assertion here leaves only this helper, not the test that called it. A tolerance of 0
// demands equal values.
void ExpectSections(const Section& actual, const Section& expected, float tolerance, const std::string& what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (size_t t = 0; t < actual.size(); ++t) {
    for (size_t s = 0; s < actual[t].size(); ++s) {
      ASSERT_NEAR(actual[t][s], expected[t][s], tolerance) << what << " trace " << t + 1 << " sample " << s + 1;
    }
  }
}

TEST_F(XYFiltersTest, AverageAndMedianMatchTheDirectMeanAndUpperMiddleWithShrunkenEdgeWindows) {
  const std::string input = RandomInput(23, 31);
  const float end = 40;  // every sample
  for (const auto& [x, y] : {std::pair{3.0F, 5.0F}, std::pair{5.0F, 7.0F}, std::pair{1.0F, 4.0F}, std::pair{9.0F, 1.0F}}) {
    // Integer halving gives 3 -> 1 and 5 -> 2, and also 4 -> 2, so the case 1 x 4 expects a window
    // of five samples.
    const Window w{static_cast<int32_t>(x) / 2, static_cast<int32_t>(y) / 2};
    const std::string what = std::to_string(x) + " x " + std::to_string(y);
    // The mean is rounded and needs a tolerance; the median is one of the input's own samples and
    // has to match exactly.
    ExpectSections(Run(input, "average xy-filter", {0, x, y, 0, end}), Direct(section_, w, Mean), 1e-5F, what);
    ExpectSections(Run(input, "median xy-filter", {0, x, y, 0, end}), Direct(section_, w, Median), 0, what);
  }
  // Even sizes widen by one.
  EXPECT_EQ(Run(input, "median xy-filter", {0, 4, 6, 0, end}), Run(input, "median xy-filter", {0, 5, 7, 0, end}));
  EXPECT_EQ(Run(input, "average xy-filter", {0, 4, 6, 0, end}), Run(input, "average xy-filter", {0, 5, 7, 0, end}));
}

TEST_F(XYFiltersTest, SamplesOutsideTheTimeWindowAreTheInputsAndTheMedianIsSubtractedWithItsTaper) {
  const std::string input = RandomInput(9, 20);
  // Times 4 and 11 from a start time of 0: samples 5..12.
  const Section median = Direct(section_, {1, 2}, Median);
  const Section out = Run(input, "median xy-filter", {0, 3, 5, 4, 11});
  for (size_t t = 0; t < out.size(); ++t) {
    for (size_t s = 0; s < out[t].size(); ++s) {
      // s counts from 0 here, and sample number s + 1 lies at time s, so both end times belong to
      // the window.
      const bool inside = s + 1 >= 5 && s + 1 <= 12;
      ASSERT_EQ(out[t][s], inside ? median[t][s] : section_[t][s]) << t << " " << s;
    }
  }
  // "subtracting average" with the median: one taper length for both ends.
  PrepareStep(input, "subtracting average");
  Step().FloatParams[SubtractingMedianParams::Traces] = 3;
  Step().FloatParams[SubtractingMedianParams::StartTime] = 4;
  Step().FloatParams[SubtractingMedianParams::EndTime] = 11;
  Step().FloatParams[SubtractingMedianParams::Samples] = 5;
  // The value 2 selects the median as what is subtracted.
  Step().IntParams[SubtractingMedianParams::Averaging] = 2;
  Step().IntParams[SubtractingMedianParams::Taper] = 3;
  ASSERT_FALSE(RunFilter().failed);
  const Section subtracted = OutputSection();
  for (size_t t = 0; t < subtracted.size(); ++t) {
    for (int32_t s = 1; s <= 20; ++s) {
      const float c = section_[t][static_cast<size_t>(s - 1)];
      double expected = c;
      if (s >= 5 && s <= 12) {
        expected = c - median[t][static_cast<size_t>(s - 1)];
        // Stays -1 in the middle of the window, where no taper applies; within the tapers f is at
        // least 0.5.
        double f = -1;
        if (s < 8) f = std::cos((s - 5) / 3.0 * 1.5707);
        else if (s > 9) f = std::cos((12 - s) / 3.0 * 1.5707);
        // This equals c - (1 - f) * median, so the subtraction fades in and out. Sample 5 has f =
        // 1 and keeps the input, sample 6 has 0.87, sample 7 has 0.5, samples 8 and 9 lose the
        // full median, and 10 to 12 mirror the start.
        if (f >= 0) expected = f * c + (1 - f) * expected;
      }
      ASSERT_NEAR(subtracted[t][static_cast<size_t>(s - 1)], expected, 1e-4) << t << " " << s;
    }
  }
}

TEST_F(XYFiltersTest, DilationAndErosionMatchTheDirectDefinitionForEveryElement) {
  const std::string input = RandomInput(12, 15);
  // Entry 0 only fills the place of the line rule, which has its own test. Entries 1 to 5 are a
  // cross of 5 cells, the full 3 x 3, a diamond of 13, the full 5 x 5, and a 7 x 7 without three
  // cells at each corner, which leaves 37.
  const Window elements[] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 2}, {2, 2, 2}, {2, 2, 4}, {3, 3, 4}};
  for (int32_t item = 1; item <= 5; ++item) {
    const Window& w = elements[item];
    ExpectSections(Run(input, "dilation xy-filter", {0, 0, 0, 0, 30}, item), Direct(section_, w, Largest), 0,
                   "dilation " + std::to_string(item));
    ExpectSections(Run(input, "erosion xy-filter", {0, 0, 0, 0, 30}, item), Direct(section_, w, Smallest), 0,
                   "erosion " + std::to_string(item));
  }
}

TEST_F(XYFiltersTest, TheLineRuleBridgesAWeakSampleOnlyBetweenTwoStrongOnes) {
  // In a field of 0.5, trace 3 sample 3 is weak (1) between 5 on its left and 8 on its right;
  // trace 3 sample 4 below it has the stronger 1 on one side only.
  const auto weak = [](int32_t t, int32_t s) {
    // Only trace 3 lies between two stronger neighbours. A plain 3 x 3 maximum would also lift
    // sample 4 of trace 3 to 8, so the second expectation below tells the two rules apart.
    if (s == 3 && t >= 2 && t <= 4) return t == 2 ? 5.0F : t == 4 ? 8.0F : 1.0F;
    return 0.5F;
  };
  const Section dilated = Run(Input(5, 5, weak), "dilation xy-filter", {0, 0, 0, 0, 10}, 0);
  EXPECT_EQ(dilated[2][2], 8) << "the stronger of the two sides";
  EXPECT_EQ(dilated[2][3], 0.5F);
  // The same for erosion in a field of 30: 20 between 2 and 3 falls to 2; the 20 below it, with
  // 4 on one side only, stays.
  const auto strong = [](int32_t t, int32_t s) {
    if (s == 3 && t >= 2 && t <= 4) return t == 2 ? 2.0F : t == 4 ? 3.0F : 20.0F;
    if (t == 3) return s == 4 ? 20.0F : s == 5 ? 4.0F : 30.0F;
    return 30.0F;
  };
  // Element 0 selects the line rule. Indices count from 0, so [2][3] is trace 3, sample 4.
  const Section eroded = Run(Input(5, 5, strong), "erosion xy-filter", {0, 0, 0, 0, 10}, 0);
  EXPECT_EQ(eroded[2][2], 2);
  EXPECT_EQ(eroded[2][3], 20);
}

TEST_F(XYFiltersTest, WindowsTooLargeAreRefusedBeforeAnythingIsWritten) {
  const std::string input = Input(4, 8, [](int32_t t, int32_t s) { return static_cast<float>(t + s); });
  // The limits concern the requested size, not the 4 x 8 profile. The median is bounded by its
  // cell count, 257 * 257 = 66049 being above 65500, which the average accepts. The average is
  // bounded by its half width: 1026 widens to 1027, whose half is 513.
  const struct {
    const char* name;
    float x;
    float y;
    const char* message;  // none: accepted
  } cases[] = {
      {"median xy-filter", 257, 257, "size of xy-range too big (65500 allowed)"},
      {"average xy-filter", 257, 257, nullptr},
      {"average xy-filter", 1026, 1, "width of 513 too big (512 allowed)"},
      {"median xy-filter", 1025, 1, nullptr},
  };
  for (const auto& c : cases) {
    // An output or message left by the previous case would be taken for this one's, so both are
    // cleared first.
    platform::DeleteFile(PathOf("PROCDATA/LINE1.00T"));
    prompter_.Clear();
    PrepareStep(input, c.name);
    Step().FloatParams[XYFilterParams::Traces] = c.x;
    Step().FloatParams[XYFilterParams::Samples] = c.y;
    Step().FloatParams[XYFilterParams::StartTime] = 0;
    Step().FloatParams[XYFilterParams::EndTime] = 10;
    const RunResult result = RunFilter();
    EXPECT_EQ(result.failed, c.message != nullptr) << c.name << " " << c.x;
    EXPECT_EQ(prompter_.LastMessageText(), c.message ? c.message : "") << c.name << " " << c.x;
    // The output must exist exactly when the step was accepted, which shows that a refusal comes
    // before the file is created.
    EXPECT_EQ(platform::FileExists(PathOf("PROCDATA/LINE1.00T")), c.message == nullptr) << c.name << " " << c.x;
  }
  // A step name the filter does not offer fails with a message that repeats the name.
  PrepareStep(input, "sharpen edges xy");
  EXPECT_TRUE(RunFilter().failed);
  EXPECT_EQ(prompter_.LastMessageText(), "processing step sharpen edges xy is not available in this version");
}

}  // namespace
}  // namespace processing::steptest
