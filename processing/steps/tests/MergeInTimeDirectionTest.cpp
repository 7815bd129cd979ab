// "merge in timedir.": channel files found by their digit or chosen, joined trace by trace in
// time direction, each read in its own format, with the warning for unlike channels and the
// refusals before any output.
#include "processing/steps/MergeInTimeDirection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "processing/control/StepParameters.h"
#include "processing/steps/tests/MultiFileStepFixture.h"

namespace processing::steptest {
namespace {

using P = MergeInTimeParams;

// The tests differ in how the channels are named: an empty list with the automatic choice leaves
// the step to find them, while the manual choice takes exactly the list passed in.
class MergeInTimeDirectionTest : public MultiFileStepTest {
 protected:
  RunResult MergeInTime(const std::string& primary, const std::vector<std::string>& second, int32_t choice) {
    return RunLines(primary, second, "merge in timedir.", choice);
  }
};

TEST_F(MergeInTimeDirectionTest, AutomaticChoiceJoinsTheChannelsFoundInTheirOrder) {
  Line("D1_0.DAT", {100, 256}, 0);
  Line("D1_1.DAT", {100, 256}, 10000);
  // The primary is the channel with the highest digit, yet its samples must come last: the order
  // follows the digits and not the file the step was started from.
  const std::string primary = Line("D1_2.DAT", {100, 256}, 20000);
  ASSERT_FALSE(MergeInTime(primary, {}, P::Automatic).failed) << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  const std::vector<OutputTrace> out = ReadOutput();
  ASSERT_EQ(out.size(), 100U);
  ASSERT_EQ(shell::FileHeader.NumberOfSamples, 768);
  // Trace 7 holds base + 70 + s, and each channel adds 256 samples. Index 255 is therefore the
  // last sample of the first channel (326) and index 256 the first of the second (10071). Checking
  // both sides of each joint shows a shift by a single sample.
  const std::vector<float>& trace7 = out[6].samples;
  EXPECT_EQ(trace7[0], 71);
  EXPECT_EQ(trace7[255], 70 + 256);
  EXPECT_EQ(trace7[256], 10071);
  EXPECT_EQ(trace7[511], 10070 + 256);
  EXPECT_EQ(trace7[512], 20071);
  EXPECT_EQ(trace7[767], 20070 + 256);
  // The new length has to be in the trace headers too, not just in the file header checked above.
  EXPECT_EQ(OutputTraceHeaders()[6].NumberOfSamples, 768);
}

TEST_F(MergeInTimeDirectionTest, ManualChoiceTakesThePrimaryAndTheChosenLines) {
  const std::string primary = Line("LINE1.DAT", {100, 4});
  // With no line chosen there is nothing to append, and the step still succeeds.
  ASSERT_FALSE(MergeInTime(primary, {}, P::Manual).failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> copy = ReadOutput();
  ASSERT_EQ(copy.size(), 100U);
  EXPECT_EQ(copy[9].samples, (std::vector<float>{101, 102, 103, 104})) << "a copy of the primary line";

  // A channel of 16-bit traces, read in its own format.
  const std::string longer = Line("LONG.DAT", {120, 2, 2}, 1000);
  prompter_.Clear();
  ASSERT_FALSE(MergeInTime(primary, {longer}, P::Manual).failed) << prompter_.LastMessageText();
  // Unlike channels bring one warning and no failure. The whole list is compared, so a second
  // message would fail the test as well.
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"number of traces or data format of the single datafiles are different"});
  const std::vector<OutputTrace> out = ReadOutput();
  ASSERT_EQ(out.size(), 100U) << "the primary line's traces";
  // Trace 10 has its 4 samples followed by the 2 of the longer file, 6 in all. The 20 surplus
  // traces of that file are left out.
  EXPECT_EQ(out[9].samples, (std::vector<float>{101, 102, 103, 104, 1101, 1102}));
}

TEST_F(MergeInTimeDirectionTest, RefusalsLeaveTheEarlierOutputAsItWas) {
  const std::string primary = Line("LINE1.DAT", {10, 40000});
  const std::string shorter = Line("SHORT.DAT", {9, 4});
  const std::string deep = Line("DEEP.DAT", {10, 30000});
  struct Case {
    std::vector<std::string> lines;
    std::string message;
    int32_t limit = MaxOutputTraces;
  };
  // A second file with 9 traces can't serve 10 primary traces, and 40000 + 30000 = 70000 samples
  // are too many for one trace. The last case repeats the run that makes the earlier output, so
  // the limit of 9 against 10 traces is the sole cause of its refusal.
  const Case cases[] = {
      {std::vector<std::string>(5001, shorter), "number of chosen lines exceeds max. number of 5000"},
      {{shorter}, "second datafile holds fewer traces than the original file " + shorter},
      {{deep}, "resulting number of samples too big"},
      {{}, "max. traces of 9 reached", 9},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(MergeInTime(primary, {}, P::Manual).failed);
    const std::string earlier = Contents(shell::Globals.OutputFileName);
    // Cleared after the successful run, so that the message compared below stems from the refused
    // one.
    prompter_.Clear();
    options_.OutputTraceLimit = c.limit;
    EXPECT_TRUE(MergeInTime(primary, c.lines, P::Manual).failed) << c.message;
    // With a limit of 9 left in place, the ten-trace run at the start of a following round would
    // be refused.
    options_.OutputTraceLimit = MaxOutputTraces;
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    EXPECT_EQ(Contents(shell::Globals.OutputFileName), earlier) << c.message;
  }
}

}  // namespace
}  // namespace processing::steptest
