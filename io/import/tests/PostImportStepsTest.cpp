// The steps run on a converted profile in place: the reversal of backward lines, the resorting
// of MALA RD6 grids and the project's import processing flow, and what a step that fails or
// writes nothing leaves behind.
#include "io/import/PostImportSteps.h"

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "headers/IoState.h"
#include "io/import/tests/ConvertedProfileFixture.h"
#include "platform/PlatformState.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/ProcessingFlowFile.h"

namespace io {
namespace {

// Runs RunPostImportSteps on converted profiles and checks the samples, the processing history and
// the files afterwards. Run passes in the results to be filled, and WriteFlow stores an import
// flow in the project folder and switches its use on. The first sample of each trace carries the
// trace's number, so the order of these samples shows directly how traces were moved. The reversal
// comes before the flow; PostImportDone reports a completed resorting or flow, but stays false
// after a reversal alone.
class PostImportStepsTest : public followuptest::ConvertedProfileTest {
 protected:
  struct Result {
    // Starts as true so that a test expecting false also proves that the steps wrote the result.
    bool flipped = true;
    double start = 0;
    double end = 0;
  };
  Result Run() {
    Result r;
    RunPostImportSteps(r.flipped, r.start, r.end);
    return r;
  }
  // A flow file of `steps` (menu code of the filter window) in the project folder.
  void WriteFlow(const std::vector<std::string>& steps) {
    shell::ProcessingFlow flow{};
    for (size_t i = 0; i < steps.size(); ++i) {
      // Flow entries count from 1, so the first step goes to entry 1.
      shell::ProcessingStepRecord& entry = flow[static_cast<int32_t>(i) + 1];
      // Clears the entry before it is filled, so that parameters not set here have their cleared
      // values.
      shell::ClearProcessingStep(entry);
      entry.StepName = steps[i];
      entry.FloatParams[1] = 3;  // meanfilter: over 3 samples
    }
    // An empty `steps` still writes a file, one without entries, which a test below uses.
    // ASSERT_TRUE leaves only this helper, not the calling test.
    ASSERT_TRUE(processing::WriteProcessingFlowFile(folder_ / "project/importprocessingflow.pfl", flow));
    ImportSettings.ApplyProcessingFlow = true;
  }
};

TEST_F(PostImportStepsTest, ABackwardLineIsReversedInPlaceWithItsHistoryEntry) {
  struct Case {
    const char* label;
    char direction;  // the other two axes run the other way
    double start, end;
    const char* format;
    bool idsFlip;
    const char* sequence;
    bool meandering;
    std::vector<float> firstSamples;  // after the steps
    std::vector<std::string> history;
  };
  const std::vector<Case> cases = {
      {"start 50, end 0 along X", 'X', 50, 0, "PULSEEKKO", false, "no", false, {3, 2, 1}, {"XFlipProfile"}},
      {"forward line", 'X', 0, 50, "PULSEEKKO", false, "no", false, {1, 2, 3}, {}},
      {"start 50, end 0 along Y", 'Y', 50, 0, "PULSEEKKO", false, "no", false, {3, 2, 1}, {"XFlipProfile"}},
      {"forward along Y", 'Y', 0, 50, "PULSEEKKO", false, "no", false, {1, 2, 3}, {}},
      {"start 50, end 0 along Z", 'Z', 50, 0, "PULSEEKKO", false, "no", false, {3, 2, 1}, {"XFlipProfile"}},
      {"forward along Z", 'Z', 0, 50, "PULSEEKKO", false, "no", false, {1, 2, 3}, {}},
      {"IDS with its flip flag", 'X', 0, 50, "IDS", true, "no", false, {3, 2, 1}, {"XFlipProfile"}},
      {"flip flag of another format", 'X', 0, 50, "PULSEEKKO", true, "no", false, {1, 2, 3}, {}},
      {"combined without meandering", 'X', 50, 0, "PULSEEKKO", false, "combine lines/shots", false, {1, 2, 3}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string path = Converted("LINE1___.DAT", 3, c.start, c.end);
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.ProfileDirection = std::string(1, c.direction);
    // The constant axis must differ from the profile direction, so X is used for profiles along Y
    // and Z.
    h.ProfileConstant = c.direction == 'X' ? "Y" : "X";
    for (const auto& [axis, start, end] : {std::tuple{'X', &h.XStart, &h.XEnd}, std::tuple{'Y', &h.YStart, &h.YEnd},
                                           std::tuple{'Z', &h.ZStart, &h.ZEnd}}) {
      *start = axis == c.direction ? c.start : c.end;
      *end = axis == c.direction ? c.end : c.start;
    }
    // The start and end values were changed in memory after the conversion; this puts them into
    // the header file of the profile too.
    ASSERT_TRUE(shell::WriteFileHeader(false));
    ImportSettings.InputFormatName = c.format;
    ImportConversion.IdsFlipFlag = c.idsFlip;
    ImportConversion.ConversionSequence = c.sequence;
    ImportConversion.Meandering = c.meandering;
    const Result r = Run();
    EXPECT_EQ(r.start, c.start);  // as converted, before the reversal
    EXPECT_EQ(r.end, c.end);
    // A reversal is reported exactly when it adds a history entry, so the expected history also
    // gives the expected flag.
    EXPECT_EQ(r.flipped, !c.history.empty());
    EXPECT_EQ(History(), c.history);
    EXPECT_EQ(shell::FileHeader.DataFileNames[1], "");
    EXPECT_EQ(Read(path).firstSamples, c.firstSamples);
    EXPECT_FALSE(ImportConversion.PostImportDone);
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    // The history is part of the global file header; clearing it keeps an entry of this case from
    // being counted in the next one.
    shell::ClearProcessingFlow(shell::FileHeader.ProcessingHistory);
  }
}

TEST_F(PostImportStepsTest, MeanderingLinesReverseEverySecondLineFromTheirDirection) {
  // Traces 1 and 2 get ensemble number 1, traces 3 and 4 get number 2, by (t + 1) / 2 in whole
  // numbers. The ensemble number is what tells the lines apart.
  const std::string path = WriteProfile("project/ROHDATA/GRID____.DAT", {.traces = 4, .samples = 3},
                                        [](int32_t t, shell::TTraceRecord& h, shell::SampleArray& s) {
                                          h.EnsembleNumber = (t + 1) / 2;  // two lines of two traces
                                          s[1] = static_cast<float>(t);
                                        });
  // The profile is written directly and not through Converted, so the header name and the data
  // file the steps work on are set by hand.
  shell::FileHeader.HeaderFileName2 = shell::HeaderFileNameFor(path);
  ImportConversion.ConvertedDataFile = path;
  ImportConversion.ConversionSequence = "combine lines/shots";
  ImportConversion.Meandering = true;
  const Result r = Run();  // forward: every second line from the second on
  EXPECT_TRUE(r.flipped);
  EXPECT_EQ(Read(path).firstSamples, (std::vector<float>{1, 2, 4, 3}));
  ASSERT_EQ(History(), std::vector<std::string>{"XFlip-3DFile"});
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].FloatParams[1], 1.0F);
}

TEST_F(PostImportStepsTest, AProfileOfSeveralShotsStaysAsConverted) {
  // Running from 50 to 0 would call for a reversal, and a flow is present as well. With DataType 2
  // neither of them runs.
  const std::string path = Converted("SHOTS___.DAT", 3, 50, 0);
  shell::FileHeader.DataType = 2;
  WriteFlow({"meanfilter"});
  const Result r = Run();
  EXPECT_FALSE(r.flipped);
  EXPECT_FALSE(ImportConversion.PostImportDone);
  EXPECT_TRUE(History().empty());
  EXPECT_EQ(Read(path).firstSamples, (std::vector<float>{1, 2, 3}));
}

TEST_F(PostImportStepsTest, TheImportFlowReplacesTheConvertedProfileAndLeavesNoOtherFile) {
  const std::string path = Converted("LINE1___.DAT", 3, 0, 2);
  // Without the flow file, or with a flow without entries, nothing happens.
  ImportSettings.ApplyProcessingFlow = true;
  Run();
  EXPECT_FALSE(ImportConversion.PostImportDone);
  WriteFlow({});
  // Listed after the flow file is written, so that file does not count as a difference.
  const std::vector<std::string> before = AllFiles();
  Run();
  EXPECT_FALSE(ImportConversion.PostImportDone);
  EXPECT_EQ(AllFiles(), before);
  EXPECT_TRUE(History().empty());

  WriteFlow({"meanfilter"});
  Run();
  EXPECT_TRUE(ImportConversion.PostImportDone) << prompter_.LastMessageText();
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], "");
  EXPECT_EQ(History(), std::vector<std::string>{"meanfilter"});
  // The mean over the first two samples (t, 10 t) of every trace.
  const Profile profile = Read(path);
  EXPECT_EQ(History(), std::vector<std::string>{"meanfilter"});  // written into the converted header
  ASSERT_EQ(profile.firstSamples.size(), 3U);
  EXPECT_NE(profile.firstSamples, (std::vector<float>{1, 2, 3}));
  // The flow's output has taken the place of the converted profile, so nothing may be left in the
  // folder for processed data.
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "project/PROCDATA"));
}

TEST_F(PostImportStepsTest, GainAndStaticEntriesTakeTheImportCurvesAndAFailedFlowChangesNothing) {
  const std::string path = Converted("LINE1___.DAT", 3, 50, 0);
  ImportSettings.InputFormatName = "PULSEEKKO";
  // The place of a step in this list is its index in SequenceEditCurveFiles: gain 1, mean filter
  // 2, static correction 3. Entry 2 stays empty because the mean filter needs no curve.
  WriteFlow({"manual gain (y)", "meanfilter", "static correction"});
  const std::vector<std::string> before = AllFiles();
  const Result r = Run();  // neither curve file exists: the flow fails at its first entry
  const processing::SequenceGlobals& s = processing::Sequence;
  EXPECT_EQ(s.SequenceEditCurveFiles[1], folder_ / "project/ygain.import");
  EXPECT_EQ(s.SequenceEditCurveFiles[2], "");
  EXPECT_EQ(s.SequenceEditCurveFiles[3], folder_ / "project/correct.import");
  EXPECT_FALSE(prompter_.Messages().empty());
  // The reversal before the flow stays; the flow added nothing and deleted nothing.
  EXPECT_TRUE(r.flipped);
  EXPECT_FALSE(ImportConversion.PostImportDone);
  EXPECT_EQ(History(), std::vector<std::string>{"XFlipProfile"});
  // The order 3, 2, 1 comes from the reversal alone; a failed flow does not undo the steps that
  // ran before it.
  EXPECT_EQ(Read(path).firstSamples, (std::vector<float>{3, 2, 1}));
  for (const std::string& file : before) EXPECT_TRUE(std::filesystem::exists(folder_ / file)) << file;
}

TEST_F(PostImportStepsTest, AGridHeaderWithoutTracesPerLineSkipsTheResorting) {
  const std::string path = Converted("AREA_1__.DAT", 4, 0, 3);
  ImportSettings.InputFormatName = "MALA RD6";
  ImportConversion.ReadMarkerEvent = true;
  // The count gives the layout of the grid, and with 0 no order can be worked out, so the step
  // reports this and leaves the traces as they are.
  ImportRun.GridTracesPerLine = 0;
  Run();
  EXPECT_EQ(prompter_.LastMessageText(), "no traces per line in the grid header - flip sorting skipped");
  EXPECT_FALSE(ImportConversion.PostImportDone);
  EXPECT_EQ(Read(path).firstSamples, (std::vector<float>{1, 2, 3, 4}));

  prompter_.Clear();
  ImportRun.GridTracesPerLine = 2;  // recorded trace by trace across the two lines
  // Converts again so that the second run starts from the recorded order 1 to 4.
  Converted("AREA_1__.DAT", 4, 0, 3);
  Run();
  EXPECT_TRUE(ImportConversion.PostImportDone) << prompter_.LastMessageText();
  // Four traces at two per line make two lines. Traces 1 and 3 belong to the first line, 2 and 4
  // to the second, and the resorting puts each line's traces together.
  EXPECT_EQ(Read(path).firstSamples, (std::vector<float>{1, 3, 2, 4}));
  EXPECT_EQ(History(), std::vector<std::string>{"resort-group"});
}

}  // namespace
}  // namespace io
