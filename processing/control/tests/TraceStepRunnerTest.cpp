#include "processing/control/TraceStepRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/FileSizeLimit.h"
#include "processing/control/tests/TraceRunFixture.h"
#include "shell/profile/ProcessingHistory.h"

namespace processing::runtest {
namespace {

using TraceStepRunnerTest = TraceRunTest;

TEST_F(TraceStepRunnerTest, ProgressEveryFiftyTracesAndTheStepInTheOutputHistory) {
  const std::string input = Input(120, 4, TraceNumberValue);
  Prepare(input, "AGC-Gain");
  Step().FloatParams[1] = 2;
  Step().FloatParams[2] = 1;
  Step().FloatParams[3] = 100;
  const RunResult result = Run();
  EXPECT_TRUE(result.handled);
  EXPECT_FALSE(result.failed);
  EXPECT_EQ(progress_.Texts(), (std::vector<std::string>{"process trace no: 50 of 120", "process trace no: 100 of 120"}));
  EXPECT_EQ(progress_.Positions(), (std::vector<int>{50, 100}));
  EXPECT_EQ(shell::Globals.OutputFileName, PathOf("PROCDATA/LINE1.00T"));
  EXPECT_EQ(ProcessingStatus.LogLines.front(), "data-processing: AGC-Gain");
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 120U);
  EXPECT_EQ(output[119].number, 120);
  EXPECT_EQ(shell::CountProcessingFlowSteps(shell::FileHeader.ProcessingHistory), 1);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "AGC-Gain");
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].MenuCode, shell::TraceProcessingMenuCode);
}

TEST_F(TraceStepRunnerTest, CancelIsSeenWithinFiftyTracesAndTheOutputSaysSo) {
  const std::string input = Input(120, 4, TraceNumberValue);
  Prepare(input, "reverse polarity");
  progress_.CancelAtPosition(50);
  const RunResult result = Run();
  EXPECT_FALSE(result.failed);
  EXPECT_TRUE(platform::CancelProcessing);
  const std::vector<OutputTrace> output = ReadOutput();
  EXPECT_EQ(output.size(), 50U);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 50);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "reverse polarity");
}

TEST_F(TraceStepRunnerTest, ACancelSetByTheCallerStopsTheRunBeforeAnyFile) {
  const std::string input = Input(10, 4, TraceNumberValue);
  Prepare(input, "reverse polarity");
  platform::CancelProcessing = true;
  Run();
  EXPECT_TRUE(platform::CancelProcessing);
  EXPECT_FALSE(platform::FileExists(PathOf("PROCDATA/LINE1.00T")));
}

TEST_F(TraceStepRunnerTest, AStepOfAnotherRunnerIsNotHandledAndNothingIsWritten) {
  const std::string input = Input(10, 4, TraceNumberValue);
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
  Prepare(input, "fk filter");
  const RunResult result = Run();
  EXPECT_TRUE(result.handled);
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(prompter_.LastMessageText(), "processing step fk filter is not available in this version");
  EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*").empty());
}

TEST_F(TraceStepRunnerTest, AnInputThatIsItsOwnOutputIsRefused) {
  platform::CopyFile(Input(10, 4, TraceNumberValue), PathOf("PROCDATA/LINE1.00T"), true);
  platform::CopyFile(PathOf("LINE1.PAR"), PathOf("PROCDATA/LINE1.00R"), true);
  Prepare(PathOf("PROCDATA/LINE1.00T"), "reverse polarity");
  Run();
  EXPECT_TRUE(platform::CancelProcessing);
  EXPECT_EQ(prompter_.LastMessageText(), "inputfile name = output file name - please change processing label");
  Prepare(PathOf("PROCDATA/LINE1.00T"), "reverse polarity");
  const std::vector<OutputTrace> unchanged = ReadOutput();
  ASSERT_EQ(unchanged.size(), 10U);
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

  prompter_.Clear();
  Prepare(input, "duplicate");
  EditEntry(1, 4, 0);
  result = Run();
  EXPECT_TRUE(result.failed) << "the copy of trace 4 meets the limit";
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"max. traces of 4 reached"});
  EXPECT_EQ(ReadOutput().size(), 4U);
  EXPECT_EQ(shell::CountProcessingFlowSteps(shell::FileHeader.ProcessingHistory), 0) << "no entry claims the step";
}

TEST_F(TraceStepRunnerTest, ATruncatedInputGivesAMessageAndNoOutput) {
  const std::string input = Input(10, 4, TraceNumberValue);
  std::filesystem::resize_file(input, std::filesystem::file_size(input) - 20);
  Prepare(input, "reverse polarity");
  const RunResult result = Run();
  EXPECT_TRUE(result.failed);
  EXPECT_FALSE(prompter_.Messages().empty());
  EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*").empty());
}

TEST_F(TraceStepRunnerTest, AFullDiskKeepsTheEarlierOutputAndClaimsNoStep) {
  const std::string input = Input(200, 400, TraceNumberValue);
  Prepare(input, "reverse polarity");
  ASSERT_FALSE(Run().failed);
  const std::string earlier = Contents(PathOf("PROCDATA/LINE1.00T"));
  const std::string earlierHeader = Contents(PathOf("PROCDATA/LINE1.00R"));

  Prepare(input, "set to zero");
  EditEntry(1, 1, 200);
  RunResult result;
  {
    platform::testsupport::FileSizeLimit limit(100000);
    result = Run();
  }
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(Contents(PathOf("PROCDATA/LINE1.00T")), earlier);
  EXPECT_EQ(Contents(PathOf("PROCDATA/LINE1.00R")), earlierHeader);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 200) << "the header globals are the input's again";
}

}  // namespace
}  // namespace processing::runtest
