#include "processing/control/SequenceRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "processing/control/FilterStepRunner.h"
#include "processing/control/StepParameters.h"
#include "processing/control/tests/TraceRunFixture.h"
#include "shell/profile/ProcessingHistory.h"

namespace processing::runtest {
namespace {

struct FlowEntry {
  const char* name;
  int16_t menuCode = shell::FilterWindowMenuCode;
};

// What a written profile holds: its history length, the first sample of its first trace and
// its trace count.
struct WrittenProfile {
  int32_t history = 0;
  float first = NAN;
  size_t traces = 0;
};

class SequenceRunnerTest : public TraceRunTest {
 protected:
  void SetUp() override {
    TraceRunTest::SetUp();
    input_ = Input(4, 3, [](int32_t t, int32_t s) { return static_cast<float>(100 * t + s); });
    Prepare(input_, "");
  }

  // The flow: "addition" entries add 10 to every sample.
  static void Flow(std::initializer_list<FlowEntry> entries) {
    shell::ClearProcessingFlow(Sequence.SequenceList);
    int32_t i = 0;
    for (const FlowEntry& e : entries) {
      shell::ProcessingStepRecord& record = Sequence.SequenceList[++i];
      record.StepName = e.name;
      record.MenuCode = e.menuCode;
      record.FloatParams[1] = 10.0F;
    }
    Sequence.SequenceStepCount = i;
  }

  // Runs the flow over DataFileNames[1], its header globals read first as callers have them.
  bool RunFlow(bool keepLabel = false) {
    shell::ReadListedFileHeader(1);
    bool failed = false;
    RunProcessingSequence(keepLabel, failed, platform::CancelProcessing, true, options_);
    return failed;
  }

  // The profile `data` as written (its header by the naming rule); the output names stay.
  static WrittenProfile Written(const std::string& data) {
    const std::string output = shell::Globals.OutputFileName;
    const std::string header = shell::FileHeader.OutputHeaderFileName;
    shell::Globals.OutputFileName = data;
    shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(data);
    const std::vector<OutputTrace> traces = ReadOutput();
    WrittenProfile written{shell::CountProcessingFlowSteps(shell::FileHeader.ProcessingHistory),
                           traces.empty() ? NAN : traces[0].samples[0], traces.size()};
    shell::Globals.OutputFileName = output;
    shell::FileHeader.OutputHeaderFileName = header;
    return written;
  }

  // The input and its header globals, the label and the output names are back as at the start.
  void ExpectInputRestored(int32_t label) const {
    EXPECT_EQ(shell::FileHeader.DataFileNames[1], input_);
    EXPECT_EQ(shell::FileHeader.HeaderFileName4, PathOf("LINE1.PAR"));
    EXPECT_EQ(shell::FileHeader.NumberOfTraces, 4);
    EXPECT_EQ(Sequence.ProcessingLabel, label);
    EXPECT_FALSE(Sequence.SequenceRunning);
  }

  std::string Final() const { return PathOf("PROCDATA/LINE1.00T"); }
  std::string Scratch() const { return PathOf("DUMMYDAT.DAT"); }
  std::string SecondScratch() const { return PathOf("DUMMYDA2.DAT"); }

  std::string input_;
  SequenceRunOptions options_;
};

// Trace 1, sample 1 of the input is 101; every entry adds 10. The last entry's scratch data
// becomes the final data.
TEST_F(SequenceRunnerTest, ChainsAlternateTwoScratchPairsAndRenameTheResultIntoTheFinalPair) {
  struct Case {
    int entries;
    int finalHistory;
  };
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
    std::filesystem::remove(SecondScratch());
    std::filesystem::remove(Scratch());
    std::filesystem::remove(Final());
    std::filesystem::remove(shell::HeaderFileNameFor(Final()));
    if (c.entries == 1) Flow({{"addition"}});
    if (c.entries == 2) Flow({{"addition"}, {"addition"}});
    if (c.entries == 3) Flow({{"addition"}, {"addition"}, {"addition"}});
    ASSERT_FALSE(RunFlow()) << c.entries;
    EXPECT_EQ(shell::Globals.OutputFileName, Final());
    ExpectInputRestored(0);
    const WrittenProfile result = Written(Final());
    EXPECT_EQ(result.history, c.finalHistory) << c.entries;
    EXPECT_FLOAT_EQ(result.first, 101.0F + 10.0F * c.entries) << c.entries;
    EXPECT_EQ(result.traces, 4U);
  }
}

// A chain writes the samples its steps write when they run one after the other: neither the
// scratch pairs between the entries nor the rename of the last into place changes a byte.
TEST_F(SequenceRunnerTest, AChainWritesWhatItsStepsWriteOneAfterTheOther) {
  input_ = Input(60, 40, [](int32_t t, int32_t s) { return static_cast<float>(100 * std::sin(0.3 * s + 0.1 * t) + t); });
  Prepare(input_, "");
  shell::ClearProcessingFlow(Sequence.SequenceList);
  const auto entry = [](int32_t i, const char* name, int16_t menuCode) -> shell::ProcessingStepRecord& {
    shell::ProcessingStepRecord& record = Sequence.SequenceList[i];
    record.StepName = name;
    record.MenuCode = menuCode;
    return record;
  };
  entry(1, "meanfilter", shell::FilterWindowMenuCode).FloatParams[WindowFilterParams::WindowLength] = 5;
  shell::ProcessingStepRecord& agc = entry(2, "AGC-Gain", shell::TraceProcessingMenuCode);
  agc.FloatParams[AgcGainParams::WindowLength] = 7;
  agc.FloatParams[AgcGainParams::Scaling] = 1;
  agc.FloatParams[AgcGainParams::MaxGain] = 100;
  entry(3, "addition", shell::FilterWindowMenuCode).FloatParams[ArithmeticParams::Value] = 10;
  Sequence.SequenceStepCount = 3;
  ASSERT_FALSE(RunFlow());
  const std::string flow = folder_.Read("PROCDATA/LINE1.00T");
  ASSERT_EQ(flow.size(), size_t{60} * (shell::TraceRecordLength()));

  // The same steps one after the other, each on the output of the one before.
  FilterRunOptions filterOptions;
  for (int32_t i = 1; i <= 3; ++i) {
    Sequence.ProcessingLabel = i;
    shell::ReadListedFileHeader(1);
    shell::LoadStepIntoCurrentStep(Sequence.SequenceList[i]);
    bool failed = false;
    bool handled = false;
    bool rescale = false;
    if (Sequence.SequenceList[i].MenuCode == shell::FilterWindowMenuCode) {
      RunFilterProcessingStep(failed, platform::CancelProcessing, handled, rescale, true, true, filterOptions);
    } else {
      RunTraceProcessingStep(failed, platform::CancelProcessing, handled, true, true, options_.Trace);
    }
    ASSERT_TRUE(handled && !failed) << i;
    shell::FileHeader.DataFileNames[1] = shell::Globals.OutputFileName;
  }
  EXPECT_TRUE(folder_.Read("PROCDATA/LINE1.03T") == flow);
}

TEST_F(SequenceRunnerTest, IntermediateWritesEveryEntryUnderTheNextLabel) {
  SequenceOptions.IntermediateProcessing = true;
  for (const bool keep : {false, true}) {
    for (const std::string& f : platform::FindEntries(PathOf("PROCDATA"), "*")) std::filesystem::remove(PathOf("PROCDATA/" + f));
    Sequence.ProcessingLabel = 5;
    Flow({{"addition"}, {"addition"}, {"addition"}});
    ASSERT_FALSE(RunFlow(keep));
    const std::vector<std::string> labels = keep ? std::vector<std::string>{"05", "06", "07"}
                                                 : std::vector<std::string>{"06", "07", "08"};
    for (size_t k = 0; k < labels.size(); ++k) {
      const WrittenProfile written = Written(PathOf("PROCDATA/LINE1." + labels[k] + "T"));
      EXPECT_EQ(written.history, static_cast<int32_t>(k + 1)) << labels[k];
      EXPECT_FLOAT_EQ(written.first, 111.0F + 10.0F * k) << labels[k] << " reads the entry before";
    }
    EXPECT_EQ(platform::FindEntries(PathOf("PROCDATA"), "*.*T").size(), 3U) << keep;
    EXPECT_EQ(shell::Globals.OutputFileName, PathOf("PROCDATA/LINE1." + labels.back() + "T"));
    ExpectInputRestored(5);
  }
}

TEST_F(SequenceRunnerTest, SingleRunsEveryEntryOnTheStartInput) {
  SequenceOptions.SingleProcessing = true;
  Sequence.ProcessingLabel = 2;
  Flow({{"addition"}, {"addition"}});
  ASSERT_FALSE(RunFlow(true));
  for (const char* label : {"02", "03"}) {
    const WrittenProfile written = Written(PathOf(std::string("PROCDATA/LINE1.") + label + "T"));
    EXPECT_EQ(written.history, 1) << label;
    EXPECT_FLOAT_EQ(written.first, 111.0F) << label;
  }
  EXPECT_FALSE(platform::FileExists(Scratch()));
  ExpectInputRestored(2);
}

TEST_F(SequenceRunnerTest, TheSequenceWindowsOptionsAreOffInThe3DScanEdition) {
  SequenceOptions.IntermediateProcessing = true;
  SequenceOptions.PlotProcData = true;
  int plots = 0;
  options_.PlotInput = options_.PlotOutput = [&plots] { return ++plots > 0; };
  options_.MainFormName = "Snv3DScanForm";
  Flow({{"addition"}});
  ASSERT_FALSE(RunFlow());
  EXPECT_EQ(Written(Final()).history, 1) << "a chain over the scratch pair";
  EXPECT_FALSE(platform::FileExists(PathOf("PROCDATA/LINE1.01T"))) << "no output of its own";
  EXPECT_EQ(plots, 0);
}

TEST_F(SequenceRunnerTest, PlotDataDrawsTheInputAndEveryOutputAndAnInputItCannotDrawFails) {
  SequenceOptions.PlotProcData = true;
  std::vector<std::string> drawn;
  options_.PlotInput = [&drawn] {
    drawn.push_back(shell::FileHeader.DataFileNames[1]);
    return true;
  };
  options_.PlotOutput = [&drawn] {
    drawn.push_back(shell::Globals.OutputFileName);
    return true;
  };
  Flow({{"addition"}, {"addition"}});
  ASSERT_FALSE(RunFlow());
  EXPECT_EQ(drawn, (std::vector<std::string>{input_, Scratch(), SecondScratch()}));

  options_.PlotInput = [] { return false; };
  std::filesystem::remove(Final());
  EXPECT_TRUE(RunFlow());
  EXPECT_FALSE(platform::FileExists(Final()));
}

TEST_F(SequenceRunnerTest, Label99StopsTheFlowAtTheEntryThatNeedsAnother) {
  SequenceOptions.IntermediateProcessing = true;
  Sequence.ProcessingLabel = 98;
  Flow({{"addition"}, {"addition"}, {"addition"}});
  EXPECT_TRUE(RunFlow());
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"max. processing label 99 reached"});
  EXPECT_EQ(platform::FindEntries(PathOf("PROCDATA"), "*.*T"), std::vector<std::string>{"LINE1.99T"});
  ExpectInputRestored(98);
}

TEST_F(SequenceRunnerTest, AStepGoesToTheOtherRunnerWhenItsOwnDoesNotKnowIt) {
  // "YFlipProfile" belongs to the trace-processing window, "addition" to the filter window.
  Flow({{"YFlipProfile", shell::FilterWindowMenuCode}, {"addition", shell::TraceProcessingMenuCode}});
  ASSERT_FALSE(RunFlow());
  EXPECT_FLOAT_EQ(Written(Final()).first, 113.0F) << "turned in time, then 10 added";
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "YFlipProfile");
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[2].StepName, "addition");
}

TEST_F(SequenceRunnerTest, AnEntryNoRunnerTakesFailsTheFlow) {
  struct Case {
    FlowEntry entry;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {{"addition", 5}, {}},
      {{"Addition"}, {"processing step Addition is not known"}},
      {{"FD-migration"}, {"processing step FD-migration is not available in this version"}},
  };
  for (const Case& c : cases) {
    prompter_.Clear();
    Flow({c.entry});
    EXPECT_TRUE(RunFlow()) << c.entry.name;
    EXPECT_EQ(prompter_.MessageTexts(), c.messages) << c.entry.name;
    EXPECT_FALSE(platform::FileExists(Final())) << c.entry.name;
    ExpectInputRestored(0);
  }
}

// Neither a part of the flow nor the scratch pair left by an earlier run becomes the result of
// a flow that did not finish: a profile that stood under the final name stays byte for byte.
TEST_F(SequenceRunnerTest, AFailedOrCancelledFlowLeavesTheFinalNameAlone) {
  const std::string large = Input(120, 3, TraceNumberValue);
  Prepare(large, "");
  ASSERT_TRUE(std::filesystem::copy_file(large, Scratch()));
  ASSERT_TRUE(std::filesystem::copy_file(PathOf("LINE1.PAR"), PathOf("DUMMYDAT.PAR")));
  ASSERT_TRUE(std::filesystem::copy_file(input_, Final()));
  ASSERT_TRUE(std::filesystem::copy_file(PathOf("LINE1.PAR"), PathOf("PROCDATA/LINE1.00R")));
  const std::string finalBefore = folder_.Read("PROCDATA/LINE1.00T");
  const std::string headerBefore = folder_.Read("PROCDATA/LINE1.00R");
  SequenceOptions.PlotProcData = true;
  struct Case {
    const char* what;
    std::vector<const char*> entries;
    bool cancelBefore = false;
    int cancelInEntry = 0;  // cancelled at trace 50 of this entry
  };
  const Case cases[] = {
      {"cancelled before", {"addition", "addition", "addition"}, true},
      {"cancelled in entry 1 of 3", {"addition", "addition", "addition"}, false, 1},
      {"cancelled in entry 2 of 2", {"addition", "addition"}, false, 2},
      {"failed in entry 1 of 3", {"Kirchhoff migration", "addition", "addition"}},
      {"failed in entry 3 of 3", {"addition", "addition", "Kirchhoff migration"}},
  };
  for (const Case& c : cases) {
    platform::CancelProcessing = c.cancelBefore;
    int entry = 1;
    if (c.cancelInEntry == 1) progress_.CancelAtPosition(50);
    options_.PlotOutput = [&] {
      if (++entry == c.cancelInEntry) progress_.CancelAtPosition(50);
      return true;
    };
    shell::ClearProcessingFlow(Sequence.SequenceList);
    for (size_t i = 0; i < c.entries.size(); ++i) {
      Sequence.SequenceList[static_cast<int32_t>(i + 1)].StepName = c.entries[i];
      Sequence.SequenceList[static_cast<int32_t>(i + 1)].FloatParams[1] = 10.0F;
    }
    Sequence.SequenceStepCount = static_cast<int32_t>(c.entries.size());
    const bool failed = RunFlow();
    EXPECT_TRUE(failed || platform::CancelProcessing) << c.what;
    EXPECT_EQ(folder_.Read("PROCDATA/LINE1.00T"), finalBefore) << c.what;
    EXPECT_EQ(folder_.Read("PROCDATA/LINE1.00R"), headerBefore) << c.what;
    EXPECT_EQ(shell::FileHeader.DataFileNames[1], large);
    platform::CancelProcessing = false;
  }
}

TEST_F(SequenceRunnerTest, AMarkerFileThatCannotBeReadStopsTheFlow) {
  struct Case {
    int32_t mode;
    std::string entryFile;
    std::string read;
  };
  const Case cases[] = {{1, PathOf("NONE.mar"), PathOf("NONE.mar")}, {2, "", PathOf("LINE1.mar")}};
  for (const Case& c : cases) {
    prompter_.Clear();
    SequenceOptions.MarkerIncrementMode = c.mode;
    Flow({{"markerinterpol", shell::TraceProcessingMenuCode}});
    Sequence.SequenceEditCurveFiles[1] = c.entryFile;
    EXPECT_TRUE(RunFlow());
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"error during reading markerfile " + c.read});
    EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*").empty());
    EXPECT_FALSE(platform::FileExists(Scratch()));
  }
}

TEST_F(SequenceRunnerTest, InputEqualToTheOutputAsksBeforeAnything) {
  std::filesystem::copy_file(input_, Final());
  std::filesystem::copy_file(PathOf("LINE1.PAR"), PathOf("PROCDATA/LINE1.00R"));
  Prepare(Final(), "");
  Flow({{"addition"}});
  prompter_.QueueYesNo(true);
  EXPECT_TRUE(RunFlow());
  EXPECT_EQ(prompter_.Questions(), std::vector<std::string>{"inputdatafile = outputdatafile - cancel sequence processing?"});
  EXPECT_FALSE(platform::FileExists(Scratch()));
  EXPECT_FLOAT_EQ(Written(Final()).first, 101.0F);
}

}  // namespace
}  // namespace processing::runtest
