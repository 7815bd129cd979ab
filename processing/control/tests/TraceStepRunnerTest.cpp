/*
 * Runs whole processing steps on small synthetic profiles and checks the files, the header
 * globals, the progress reports and the messages they leave. A test writes an input, makes it
 * current with Prepare, sets parameters or options, calls Run and, where traces are expected,
 * reads them back. Prepare comes before any edit entry because it empties the edit list, and again
 * before each further run because ReadOutput replaces the header globals with those of the output.
 * With TraceNumberValue a sample tells which trace it came from.
 */
#include "processing/control/TraceStepRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/FileSizeLimit.h"
#include "processing/control/StepParameters.h"
#include "processing/control/tests/TraceRunFixture.h"
#include "shell/profile/ProcessingHistory.h"

namespace processing::runtest {
namespace {

using TraceStepRunnerTest = TraceRunTest;

// 120 traces pass the fifty-trace interval twice, at 50 and at 100; the end at 120 brings no
// report of its own.
TEST_F(TraceStepRunnerTest, ProgressEveryFiftyTracesAndTheStepInTheOutputHistory) {
  const std::string input = Input(120, 4, TraceNumberValue);
  std::vector<float> previews;
  // Keeps sample 1 of each previewed trace. Every input sample of trace t is t, so the values 50
  // and 100 prove that the preview gets the trace before the gain is applied.
  options_.DrawPreviewTrace = [&previews](const FilterArray& trace) { previews.push_back(trace[1]); };
  Prepare(input, "AGC-Gain");
  Step().FloatParams[AgcGainParams::WindowLength] = 2;
  Step().FloatParams[AgcGainParams::Scaling] = 1;
  Step().FloatParams[AgcGainParams::MaxGain] = 100;
  const RunResult result = Run();
  EXPECT_TRUE(result.handled);
  EXPECT_FALSE(result.failed);
  EXPECT_EQ(progress_.Texts(), (std::vector<std::string>{"process trace no: 50 of 120", "process trace no: 100 of 120"}));
  EXPECT_EQ(progress_.Positions(), (std::vector<int>{50, 100}));
  EXPECT_EQ(previews, (std::vector<float>{50, 100})) << "the input trace of the moment";
  EXPECT_EQ(shell::Globals.OutputFileName, PathOf("PROCDATA/LINE1.00T"));
  EXPECT_EQ(ProcessingStatus.LogLines.front(), "data-processing: AGC-Gain");
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 120U);
  EXPECT_EQ(output[119].number, 120);
  EXPECT_EQ(shell::CountProcessingFlowSteps(shell::FileHeader.ProcessingHistory), 1);
  // The history counts from 1, so the first step of a fresh input stands at index 1.
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "AGC-Gain");
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].MenuCode, shell::TraceProcessingMenuCode);
}

// Also for a step whose traces are worked on several at once: the traces read ahead of the
// Cancel are not written.
TEST_F(TraceStepRunnerTest, CancelIsSeenWithinFiftyTracesAndTheOutputSaysSo) {
  const std::string input = Input(120, 4, TraceNumberValue);
  for (const char* name : {"reverse polarity", "AGC-Gain"}) {
    Prepare(input, name);
    Step().FloatParams[AgcGainParams::WindowLength] = 2;
    // The pass before leaves the flag set, and a set flag would end this run before it writes
    // anything.
    platform::CancelProcessing = false;
    // The cancel arrives with the report for trace 50. That trace is still written, so exactly 50
    // come out.
    progress_.CancelAtPosition(50);
    const RunResult result = Run();
    EXPECT_FALSE(result.failed) << name;
    EXPECT_TRUE(platform::CancelProcessing) << name;
    const std::vector<OutputTrace> output = ReadOutput();
    ASSERT_EQ(output.size(), 50U) << name;
    EXPECT_EQ(output.back().number, 50) << name;
    // The header's trace count must drop from 120 to the 50 written, since readers such as
    // ReadOutput loop up to it.
    EXPECT_EQ(shell::FileHeader.NumberOfTraces, 50) << name;
    EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, name);
  }
}

TEST_F(TraceStepRunnerTest, ACancelSetByTheCallerStopsTheRunBeforeAnyFile) {
  const std::string input = Input(10, 4, TraceNumberValue);
  Prepare(input, "reverse polarity");
  // Run hands this flag to the runner without clearing it, so the runner sees it set from the
  // start and must leave it set.
  platform::CancelProcessing = true;
  Run();
  EXPECT_TRUE(platform::CancelProcessing);
  EXPECT_FALSE(platform::FileExists(PathOf("PROCDATA/LINE1.00T")));
}

TEST_F(TraceStepRunnerTest, AStepOfAnotherRunnerIsNotHandledAndNothingIsWritten) {
  const std::string input = Input(10, 4, TraceNumberValue);
  // "agc-gain" differs from "AGC-Gain" only in case, so step names are matched case-sensitively.
  for (const char* name : {"meanfilter", "agc-gain", ""}) {
    Prepare(input, name);
    const RunResult result = Run();
    EXPECT_FALSE(result.handled) << name;
    EXPECT_TRUE(folder_.Entries().size() == 3) << "LINE1.DAT, LINE1.PAR and the empty PROCDATA";
    EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*").empty()) << name;
  }
}

TEST_F(TraceStepRunnerTest, StepsOfTheStepLibraryAreRefusedWithAMessage) {
  const std::string input = Input(10, 4, TraceNumberValue);
  Prepare(input, "dispersion curve");
  const RunResult result = Run();
  // Handled and failed are both true here: the runner knows the name and claims the step, then
  // refuses it. An unknown name leaves handled false instead.
  EXPECT_TRUE(result.handled);
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(prompter_.LastMessageText(), "processing step dispersion curve is not available in this version");
  EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*").empty());
}

TEST_F(TraceStepRunnerTest, AnInputThatIsItsOwnOutputIsRefused) {
  // Input also writes LINE1.PAR, which the next copy needs, so this line has to come first.
  platform::CopyFile(Input(10, 4, TraceNumberValue), PathOf("PROCDATA/LINE1.00T"), true);
  platform::CopyFile(PathOf("LINE1.PAR"), PathOf("PROCDATA/LINE1.00R"), true);
  Prepare(PathOf("PROCDATA/LINE1.00T"), "reverse polarity");
  Run();
  // This refusal shows in the cancel flag, along with the message.
  EXPECT_TRUE(platform::CancelProcessing);
  EXPECT_EQ(prompter_.LastMessageText(), "inputfile name = output file name - please change processing label");
  Prepare(PathOf("PROCDATA/LINE1.00T"), "reverse polarity");
  const std::vector<OutputTrace> unchanged = ReadOutput();
  ASSERT_EQ(unchanged.size(), 10U);
  // Index 3 is trace 4, whose samples are all 4; a run over its own input would have changed their
  // sign.
  EXPECT_EQ(unchanged[3].samples[0], 4) << "the input is untouched";
}

TEST_F(TraceStepRunnerTest, TheTraceLimitEndsARegularRunAndAbortsExtraTraces) {
  const std::string input = Input(10, 4, TraceNumberValue);
  options_.OutputTraceLimit = 4;
  Prepare(input, "reverse polarity");
  RunResult result = Run();
  EXPECT_FALSE(result.failed);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"max. traces of 4 reached"});
  EXPECT_EQ(ReadOutput().size(), 4U);
  EXPECT_EQ(shell::CountProcessingFlowSteps(shell::FileHeader.ProcessingHistory), 1);

  // Without this the message of the first run would still be in the list compared below.
  prompter_.Clear();
  Prepare(input, "duplicate");
  // Asks for a copy of trace 4. Traces 1 to 4 already fill the limit of 4, so the copy would be
  // the fifth output trace.
  EditEntry(1, 4, 0);
  result = Run();
  EXPECT_TRUE(result.failed) << "the copy of trace 4 meets the limit";
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"max. traces of 4 reached"});
  EXPECT_EQ(ReadOutput().size(), 4U);
  EXPECT_EQ(shell::CountProcessingFlowSteps(shell::FileHeader.ProcessingHistory), 0) << "no entry claims the step";
}

TEST_F(TraceStepRunnerTest, ATruncatedInputGivesAMessageAndNoOutput) {
  const std::string input = Input(10, 4, TraceNumberValue);
  // Cuts into the last trace only, so the failure comes after earlier traces could be read. No
  // partial output may remain even then.
  std::filesystem::resize_file(input, std::filesystem::file_size(input) - 20);
  for (const char* name : {"reverse polarity", "AGC-Gain"}) {
    prompter_.Clear();
    Prepare(input, name);
    const RunResult result = Run();
    EXPECT_TRUE(result.failed) << name;
    EXPECT_FALSE(prompter_.Messages().empty()) << name;
    EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*").empty()) << name;
  }
}

TEST_F(TraceStepRunnerTest, AFullDiskKeepsTheEarlierOutputAndClaimsNoStep) {
  const std::string input = Input(200, 400, TraceNumberValue);
  // This good run supplies the output that the failing runs below must leave byte for byte as it
  // is.
  Prepare(input, "reverse polarity");
  ASSERT_FALSE(Run().failed);
  const std::string earlier = Contents(PathOf("PROCDATA/LINE1.00T"));
  const std::string earlierHeader = Contents(PathOf("PROCDATA/LINE1.00R"));

  // "AGC-Gain" works on several traces at once.
  for (const char* name : {"set to zero", "AGC-Gain"}) {
    Prepare(input, name);
    EditEntry(1, 1, 200);
    Step().FloatParams[AgcGainParams::WindowLength] = 20;
    RunResult result;
    {
      // 200 traces of 400 samples are 80000 samples, at least 160000 bytes even at two bytes each,
      // so the output cannot fit. The inner block ends the limit before the files are compared.
      platform::testsupport::FileSizeLimit limit(100000);
      result = Run();
    }
    EXPECT_TRUE(result.failed) << name;
    EXPECT_EQ(Contents(PathOf("PROCDATA/LINE1.00T")), earlier) << name;
    EXPECT_EQ(Contents(PathOf("PROCDATA/LINE1.00R")), earlierHeader) << name;
    EXPECT_EQ(shell::FileHeader.NumberOfTraces, 200) << name << ": the header globals are the input's again";
  }
}

// The steps whose traces are worked on several at once give the profile of one trace after
// the other, byte for byte: over more traces than one batch holds, in both number formats,
// with the "all traces" range, whose trace numbers run on across the batches. The trace
// buffer ends holding the last input trace either way.
TEST_F(TraceStepRunnerTest, SeveralTracesAtOnceGiveTheProfileOfOneAfterTheOther) {
  // One comparison: the step, the number format of the input, and whether the step is limited to
  // traces 10 to 8500.
  struct Case {
    const char* name;
    int32_t format;
    bool range;
  };
  const Case cases[] = {
      {"AGC-Gain", 3, false}, {"AGC-Gain", 2, false}, {"AGC-Gain", 3, true}, {"div. compensation", 3, true}};
  for (const Case& c : cases) {
    // Whole numbers of at most 2100 in size (300 times the largest factor, 7), varying with both
    // trace and sample, so that swapped or shifted traces would show.
    const std::string input = Input(
        9000, 40, [](int32_t t, int32_t s) { return std::round(300.0F * std::sin(0.37F * s + 0.011F * t) * (1 + s % 7)); },
        c.format);
    std::string outputs[2];
    std::vector<float> lastInputs[2];
    for (const bool atOnce : {false, true}) {
      // Everything is set anew for each run: the first trace changes Scaling, and both runs must
      // start from the same parameters.
      Prepare(input, c.name);
      Step().FloatParams[AgcGainParams::WindowLength] = 7;  // ns, or the divergence factor
      Step().FloatParams[AgcGainParams::Scaling] = 0;       // set to 1 by the first trace
      Step().FloatParams[AgcGainParams::MaxGain] = 50;
      Step().IntParams[TraceRangeParams::Limited] = c.range ? 1 : 0;
      Step().IntParams[TraceRangeParams::First] = 10;
      Step().IntParams[TraceRangeParams::Last] = 8500;
      options_.TracesAtOnce = atOnce;
      ASSERT_FALSE(Run().failed) << c.name;
      // Both runs write to the same paths, so the bytes are kept here before the second run
      // replaces them. The header file is compared too.
      outputs[atOnce] = Contents(PathOf("PROCDATA/LINE1.00T")) + Contents(PathOf("PROCDATA/LINE1.00R"));
      const FilterArray& buffer = shell::Traces.TraceBuffer;
      lastInputs[atOnce].assign(buffer.begin(), buffer.begin() + 200);
    }
    EXPECT_EQ(lastInputs[1], lastInputs[0]) << c.name << " " << c.format;
    // Sample 40 of trace 9000, the last of the input: 40 % 7 is 5, so the factor is 6. Index 41
    // lies past the 40 samples and must be zero.
    EXPECT_EQ(lastInputs[1][40], std::round(300.0F * std::sin(0.37F * 40 + 0.011F * 9000) * (1 + 40 % 7)));
    EXPECT_EQ(lastInputs[1][41], 0);
    EXPECT_EQ(outputs[0].size(), outputs[1].size()) << c.name << " " << c.format;
    // Compared as a plain truth value, so a mismatch does not print whole files.
    EXPECT_TRUE(outputs[0] == outputs[1]) << c.name << " " << c.format << " " << c.range;
    const std::vector<OutputTrace> output = ReadOutput();
    ASSERT_EQ(output.size(), 9000U);
    EXPECT_EQ(output[8999].number, 9000);
    if (c.range) {
      // Trace 8601 lies past the range's end at 8500, so it must pass unchanged. samples[3] is
      // sample 4, with the factor 1 + 4 % 7 = 5.
      EXPECT_EQ(output[8600].samples[3], std::round(300.0F * std::sin(0.37F * 4 + 0.011F * 8601) * 5));
    }
  }
}

}  // namespace
}  // namespace processing::runtest
