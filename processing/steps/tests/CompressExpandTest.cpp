// "compress", "compress 3D-file", "expand", "stack traces" and "subtract traces": the kept,
// interpolated and combined traces and samples, the output header, the refusals and the markers.
#include "processing/steps/CompressExpand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/StepTestFixture.h"

namespace processing::steptest {
namespace {

using P = CompressExpandParams;

// Sample s of trace t: t * 100 + s.
float TraceAndSample(int32_t t, int32_t s) { return static_cast<float>(t * 100 + s); }

// RunStep serves five steps through the same four float slots, whose meaning depends on the step.
// For "compress" they are trace factor, sample factor, start trace and start sample; for "stack
// traces" the second one is the number of channels. Since a sample is t * 100 + s, its value names
// the trace and sample it was taken from.
class CompressExpandTest : public StepTest {
 protected:
  // `traces` traces of `samples` samples t * 100 + s, trace t in ensemble ensemble(t) with
  // marker marker(t); trace increment 0.5, sample interval 2.
  template <class Ensemble, class Marker>
  std::string Profile(int32_t traces, uint16_t samples, Ensemble ensemble, Marker marker) {
    return WriteProfile("LINE1.DAT", {traces, samples, 3, 0.5F, 2.0F, 0.0},
                        [&](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
                          header.TraceNumber = t;
                          header.EnsembleNumber = ensemble(t);
                          header.Marker = marker(t);
                          for (int32_t s = 1; s <= samples; ++s) trace[s] = TraceAndSample(t, s);
                        });
  }
  std::string Plain(int32_t traces, uint16_t samples) {
    return Profile(traces, samples, [](int32_t) { return 1; }, [](int32_t) { return uint16_t{0}; });
  }
  // Runs `name` with FloatParams 1..4 and returns the output (its header in the header globals).
  std::vector<OutputTrace> RunStep(const std::string& input, const std::string& name, std::array<float, 4> params,
                                   int32_t keepIncrement = 0) {
    PrepareStep(input, name);
    // Cleared after the preparation, so that the messages counted later come from the run alone.
    prompter_.Clear();
    // The slots count from 1: params[0] goes to FloatParams[1].
    for (size_t k = 0; k < 4; ++k) Step().FloatParams[k + 1] = params[k];
    Step().IntParams[P::KeepTraceIncrement] = keepIncrement;
    const RunResult result = RunFilter();
    EXPECT_FALSE(result.failed) << prompter_.LastMessageText();
    return ReadOutput();
  }
};

TEST_F(CompressExpandTest, CompressKeepsEveryXthTraceAndSampleFromTheStartValues) {
  const std::string input = Plain(9, 10);
  // From trace 2 in steps of 3 the traces 2, 5 and 8 remain, from sample 3 the samples 3, 6 and 9.
  std::vector<OutputTrace> out = RunStep(input, "compress", {3, 3, 2, 3});
  ASSERT_EQ(out.size(), 3U);
  for (size_t k = 0; k < 3; ++k) {
    const int32_t t = static_cast<int32_t>(k) * 3 + 2;
    EXPECT_EQ(out[k].samples, (std::vector<float>{TraceAndSample(t, 3), TraceAndSample(t, 6), TraceAndSample(t, 9)}));
    EXPECT_EQ(out[k].number, static_cast<int32_t>(k) + 1);
  }
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 3);
  // Both increments grow with their factors: 2 * 3 = 6 and 0.5 * 3 = 1.5.
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 6);
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 1.5);
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].IntParams[P::StartSample], 3) << "the rounded values recorded";

  // Start values beyond the factors are set to 1, each with its message; the increment is kept.
  out = RunStep(input, "compress", {4, 3, 0, 5}, 1);
  ASSERT_EQ(out.size(), 3U);
  // Start trace 0 is too small and start sample 5 exceeds factor 3, so both become 1. Trace factor
  // 4 keeps traces 1, 5 and 9, of which the second is checked. Samples 1, 4 and 7 remain: the
  // output has 10 / 3 = 3 samples, so sample 10 is left out although it lies on the grid.
  EXPECT_EQ(out[1].samples, (std::vector<float>{TraceAndSample(5, 1), TraceAndSample(5, 4), TraceAndSample(5, 7)}));
  EXPECT_EQ(prompter_.MessageTexts().size(), 2U) << ::testing::PrintToString(prompter_.MessageTexts());
  EXPECT_EQ(prompter_.LastMessageText(), "start value > compress factor or <= 0 - start value has been set to 1");
  // The corrected start value is also written back into the step.
  EXPECT_EQ(Step().IntParams[P::StartTrace], 1);
  // The last argument asked for the increment to be kept, so it is not multiplied by 4.
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 0.5);
}

TEST_F(CompressExpandTest, MarkersCarryOverToTheNextOutputTrace) {
  const std::string input = Profile(
      9, 2, [](int32_t) { return 1; }, [](int32_t t) { return uint16_t(t == 2 ? 7 : (t == 3 ? 8 : (t == 8 ? 9 : 0))); });
  // Traces 3, 6 and 9 are kept, and each takes the first marker found since the one before it.
  // Traces 2 and 3 carry 7 and 8, so output 1 gets 7 and the 8 is lost. Trace 8 is dropped but
  // passes its 9 on to trace 9.
  const std::vector<OutputTrace> out = RunStep(input, "compress", {3, 1, 3, 1});
  ASSERT_EQ(out.size(), 3U);
  EXPECT_EQ(out[0].marker, 7) << "the first marker since the last output";
  EXPECT_EQ(out[1].marker, 0);
  EXPECT_EQ(out[2].marker, 9);
  // Stacking by 3 forms the groups 1-3, 4-6 and 7-9, so the markers land as they do when
  // compressing.
  const std::vector<OutputTrace> stacked = RunStep(input, "stack traces", {3, 0, 0, 0});
  EXPECT_EQ(stacked[0].marker, 7);
  EXPECT_EQ(stacked[2].marker, 9);
}

TEST_F(CompressExpandTest, Compress3DKeepsEveryLthLineAndRenumbersIt) {
  // Lines 1..5 of 4 traces each.
  const std::string input = Profile(20, 2, [](int32_t t) { return (t - 1) / 4 + 1; }, [](int32_t) { return uint16_t{0}; });
  shell::FileHeader.LineIncrement = 0;
  const std::vector<OutputTrace> out = RunStep(input, "compress 3D-file", {2, 2, 1, 1});
  ASSERT_EQ(out.size(), 6U);
  const std::vector<int32_t> traces{1, 3, 9, 11, 17, 19};
  const std::vector<int32_t> lines{1, 1, 2, 2, 3, 3};
  for (size_t k = 0; k < out.size(); ++k) {
    EXPECT_EQ(out[k].samples[0], TraceAndSample(traces[k], 1)) << k;
    EXPECT_EQ(out[k].ensemble, lines[k]) << k;
  }
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 6);
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 1);
}

TEST_F(CompressExpandTest, StackAveragesGroupsAndChannelsOfEnsembles) {
  const std::vector<OutputTrace> out = RunStep(Plain(10, 2), "stack traces", {3, 0, 0, 0});
  ASSERT_EQ(out.size(), 3U) << "the tenth trace is dropped";
  // The mean of traces 1 to 3 equals the middle trace, as the values rise evenly by 100 a trace.
  EXPECT_FLOAT_EQ(out[0].samples[0], TraceAndSample(2, 1));
  EXPECT_FLOAT_EQ(out[2].samples[1], TraceAndSample(8, 2));
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 1.5);

  // Ensembles of m = 3 channels, xf = 2: each output stacks one channel of two ensembles; the
  // last, incomplete block of six traces is left out.
  const std::vector<OutputTrace> channels = RunStep(Plain(14, 1), "stack traces", {2, 3, 0, 0});
  // A block is 2 ensembles of 3 traces. Channel 1 of the first block is the mean of traces 1 and
  // 4: (101 + 401) / 2 = 251. Traces 13 and 14 do not fill a third block.
  const std::vector<float> expected{(TraceAndSample(1, 1) + TraceAndSample(4, 1)) / 2,
                                    (TraceAndSample(2, 1) + TraceAndSample(5, 1)) / 2,
                                    (TraceAndSample(3, 1) + TraceAndSample(6, 1)) / 2,
                                    (TraceAndSample(7, 1) + TraceAndSample(10, 1)) / 2,
                                    (TraceAndSample(8, 1) + TraceAndSample(11, 1)) / 2,
                                    (TraceAndSample(9, 1) + TraceAndSample(12, 1)) / 2};
  EXPECT_EQ(FirstSamples(channels), expected);
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 0.5) << "kept with channels";
}

TEST_F(CompressExpandTest, SubtractTakesTheOthersFromTheFirstOrNegates) {
  const std::string input = Plain(5, 2);
  // Factor 1 takes one further trace from the first of each pair and divides by the two traces
  // involved: (101 - 201) / 2 = -50. The fifth trace has no partner and is dropped.
  std::vector<OutputTrace> out = RunStep(input, "subtract traces", {1, 0, 0, 0});
  ASSERT_EQ(out.size(), 2U);
  EXPECT_FLOAT_EQ(out[0].samples[0], (TraceAndSample(1, 1) - TraceAndSample(2, 1)) / 2);
  EXPECT_FLOAT_EQ(out[1].samples[1], (TraceAndSample(3, 2) - TraceAndSample(4, 2)) / 2);
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 1);
  // Factor 0 takes nothing away but flips the sign, so the five traces stay five.
  out = RunStep(input, "subtract traces", {0, 0, 0, 0});
  ASSERT_EQ(out.size(), 5U);
  EXPECT_FLOAT_EQ(out[4].samples[1], -TraceAndSample(5, 2));
  out = RunStep(input, "subtract traces", {-2, 0, 0, 0});
  EXPECT_EQ(out.size(), 2U) << "a negative factor counts as 1";
}

TEST_F(CompressExpandTest, ExpandInterpolatesTracesAndSamplesAndRepeatsTheLastTrace) {
  const std::string input =
      Profile(2, 2, [](int32_t) { return 1; }, [](int32_t t) { return uint16_t(t == 2 ? 5 : 0); });
  // With factor 2 a new value is put halfway between neighbours: 101.5 between samples 101 and
  // 102, and 151 between traces 101 and 201. Past the last sample and the last trace there is no
  // neighbour, so the last one is repeated to reach 2 * 2 = 4.
  const std::vector<OutputTrace> out = RunStep(input, "expand", {2, 2, 0, 0});
  ASSERT_EQ(out.size(), 4U);
  const std::vector<float> first{101, 101.5, 102, 102};
  const std::vector<float> second{151, 151.5, 152, 152};
  const std::vector<float> last{201, 201.5, 202, 202};
  EXPECT_EQ(out[0].samples, first);
  EXPECT_EQ(out[1].samples, second);
  EXPECT_EQ(out[2].samples, last);
  EXPECT_EQ(out[3].samples, last);
  EXPECT_EQ(out[0].number, 0) << "numbered from 0";
  EXPECT_EQ(out[3].number, 3);
  // The marker of input trace 2 goes to the output trace at its own place, not to the repeated
  // copy behind it.
  EXPECT_EQ(out[2].marker, 5);
  EXPECT_EQ(out[3].marker, 0);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 4);
  // The increments shrink by the factors: 2 / 2 = 1 and, for the traces, 0.5 / 2 = 0.25.
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 1);
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 0.25);
}

TEST_F(CompressExpandTest, ExpandBeyondTheLimitsIsRefusedBeforeAnyOutput) {
  // Also between non-zero values ("keep 0 value" 1), whose grid is (n - 1) * f + 1 long.
  const struct {
    int32_t traces;
    uint16_t samples;
    float xf;
    float tf;
    float keepZero;
    const char* message;
  } cases[] = {{1, 1, 1, 65501, 0, "max. number of samples 65500 reached"},
               {3, 1, 1000001, 1, 0, "max. number of scans 3000000 reached"},
               {1, 2, 1, 65500, 1, "max. number of samples 65500 reached"},
               {3, 1, 1500001, 1, 1, "max. number of scans 3000000 reached"}};
  for (const auto& c : cases) {
    PrepareStep(Plain(c.traces, c.samples), "expand");
    // Zeroes the slots first, so that nothing but the values of this case is set.
    Step().FloatParams = {};
    Step().FloatParams[P::XFactor] = c.xf;
    Step().FloatParams[P::YFactor] = c.tf;
    Step().FloatParams[P::KeepZero] = c.keepZero;
    EXPECT_TRUE(RunFilter().failed) << c.message;
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    // The output folder must still be empty after each case: the size is checked before a file is
    // created.
    EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*").empty()) << c.message;
  }
}

}  // namespace
}  // namespace processing::steptest
