// Conversion sequences and output files: parallel lines with meandering, the split of long
// inputs into parts, the overwrite question and which output reaches the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "io/import/FreeLayoutImport.h"
#include "io/import/tests/ImportRunFixture.h"
#include "io/import/tests/TestTraceReader.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"

namespace io {
namespace {

using importtest::Free16BitFile;

// Fixture shared by the tests here. It adds two views of a finished run: the coordinates as raw
// bytes in the header file, and the list of outputs passed on for display. The settings the tests
// change are globals, so a test that converts more than once sets them again between runs.
class ConversionSequencesTest : public importtest::ImportRunFixture {
 protected:
  // The double at `offset` of a header file's bytes.
  static double StoredDouble(const std::string& header, size_t offset) {
    // The -1 stays when the header is too short to hold the value, and it equals none of the
    // coordinates the tests expect, so a truncated header fails the comparison. The copy goes
    // through memcpy because an offset such as 556 is no multiple of 8.
    double value = -1;
    if (offset + sizeof value <= header.size()) std::memcpy(&value, header.data() + offset, sizeof value);
    return value;
  }
  // Records the outputs handed to the 2D window.
  void RecordHandOver() {
    ImportResult.ImportCaller = 0;
    // The callback captures the fixture, so it may run only while the test lives. Each call adds
    // one entry of the form "<output> in <slot>".
    ImportHandOver.LoadInto2DWindow = [this](const std::string& output, int32_t slot) {
      loaded_.push_back(output + " in " + std::to_string(slot));
      return true;
    };
  }
  // Entries in the order of the calls. Nothing clears them between the runs of one test, so a
  // later run is judged by whether the list has grown.
  std::vector<std::string> loaded_;
};

TEST_F(ConversionSequencesTest, ParallelLinesStepAcrossAndMeanderAlong) {
  // Each further file lies one increment further across: 0, 0.5 and 1.0 for the three files.
  shell::FileHeader.LineIncrement = 0.5F;
  ImportConversion.ConversionSequence = "parallel lines";
  ImportConversion.Meandering = true;
  for (const char* name : {"parallel1.bin", "parallel2.bin", "parallel3.bin"}) InputFile(name, Free16BitFile(3, 5));
  ChooseFiles({"parallel1.bin", "parallel2.bin", "parallel3.bin"});
  RecordHandOver();

  // Convert returns false when the run went through and true when it stopped early, be it by an
  // error, a refusal or a cancel.
  ASSERT_FALSE(Convert(FreeFormat16Bit));

  struct Line {
    const char* output;
    // One y does for both ends, since these lines run along x. The x values are the same for the
    // backwards line, because its reversal also puts its start back at 0.
    double y, xStart, xEnd;
  };
  // The second line runs backwards and arrives reversed.
  for (const Line& line : {Line{"PARALLEL1.DAT", 0.0, 0, 10}, Line{"PARALLEL2.DAT", 0.5, 0, 10},
                           Line{"PARALLEL3.DAT", 1.0, 0, 10}}) {
    SCOPED_TRACE(line.output);
    // The coordinates as stored (reading a header recomputes the end of a backwards line).
    const std::string header = FileContent(shell::HeaderFileNameFor(Output(line.output)));
    EXPECT_EQ(StoredDouble(header, 556), line.y);  // YStart
    EXPECT_EQ(StoredDouble(header, 580), line.y);  // YEnd
    EXPECT_EQ(StoredDouble(header, 548), line.xStart);
    EXPECT_EQ(StoredDouble(header, 572), line.xEnd);
    const importtest::WrittenProfile profile = ReadProfile(Output(line.output));
    ASSERT_EQ(profile.traces.size(), 3U);
    // The name is wrapped in a std::string because comparing two char pointers would compare
    // addresses and not text.
    const bool reversed = std::string(line.output) == "PARALLEL2.DAT";
    // Trace t of the input starts with 100 t + 1, so a reversed line of three traces begins with
    // 301.
    EXPECT_EQ(profile.traces[0][0], reversed ? 301 : 101);
    // The third line is converted after the reversed one, so its empty step also shows that the
    // history entry of one line does not carry over to the next.
    EXPECT_EQ(profile.header.ProcessingHistory[1].StepName.View(), reversed ? "XFlipProfile" : "");
  }
  // Only the last line goes to the window, into the primary slot.
  EXPECT_EQ(loaded_, std::vector<std::string>{Output("PARALLEL3.DAT") + " in 1"});
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], Output("PARALLEL3.DAT"));
}

// The sequence is left as the fixture sets it. Two files of two traces end up as four traces in
// one output named after the first file, which is handed over once.
TEST_F(ConversionSequencesTest, SequenceNoAppendsEveryFileToTheFirstOutput) {
  for (const char* name : {"profile1.bin", "profile2.bin"}) InputFile(name, Free16BitFile(2, 5));
  ChooseFiles({"profile1.bin", "profile2.bin"});
  RecordHandOver();

  ASSERT_FALSE(Convert(FreeFormat16Bit));

  const importtest::WrittenProfile profile = ReadProfile(Output("PROFILE1.DAT"));
  EXPECT_EQ(profile.header.NumberOfTraces, 4);
  EXPECT_FALSE(std::filesystem::exists(Output("PROFILE2.DAT")));
  EXPECT_EQ(loaded_, std::vector<std::string>{Output("PROFILE1.DAT") + " in 1"});
}

TEST_F(ConversionSequencesTest, CombinedFilesNumberTheirEnsemblesAndMustShareTheirSampleCount) {
  ImportConversion.ConversionSequence = "combine lines/shots";
  for (const char* name : {"combined1.bin", "combined2.bin"}) InputFile(name, Free16BitFile(2, 5));
  ChooseFiles({"combined1.bin", "combined2.bin"});
  ASSERT_FALSE(Convert(FreeFormat16Bit));
  EXPECT_EQ(ReadProfile(Output("COMBINED1.DAT")).traces.size(), 4U);
  platform::RecordFile file;
  ASSERT_TRUE(shell::OpenTraceFile(file, Output("COMBINED1.DAT")));
  // ReadTrace leaves each trace header in a global that the next read overwrites, so the number is
  // taken inside the loop. It counts the input files: two traces from the first, then two from the
  // second.
  std::vector<int32_t> ensembles;
  while (shell::ReadTrace(file, shell::Traces.TraceBuffer, 5)) ensembles.push_back(shell::Traces.TraceHeader.EnsembleNumber);
  EXPECT_EQ(ensembles, (std::vector<int32_t>{1, 1, 2, 2}));

  // A second file with fewer samples per trace stops the run before the output is replaced.
  struct ShorterSecondFile : importtest::TestTraceReader {
    ShorterSecondFile() : TestTraceReader(2, 1) {}
    bool OpenInput(const std::string& path, ImportFrame& frame) override {
      // The base call comes first so that the sample count set below is the one that stands.
      TestTraceReader::OpenInput(path, frame);
      shell::FileHeader.NumberOfSamples = static_cast<uint16_t>(opens_++ == 0 ? 5 : 4);
      return true;
    }
    // Counts the opens over the whole run, which needs one reader to serve both files. With a new
    // reader per file each would report 5 samples and the mismatch would not arise.
    int32_t opens_ = 0;
  };
  // The same two files are still chosen, so the next run aims at this very output. Its bytes are
  // kept to show that the failed run did not touch them.
  const std::string before = FileContent(Output("COMBINED1.DAT"));
  const ImportReaderFactory readers = [](int32_t) -> std::unique_ptr<ImportFormatReader> {
    return std::make_unique<ShorterSecondFile>();
  };
  EXPECT_TRUE(Convert(20, readers));
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"number of samples must be equal for all original files"});
  EXPECT_EQ(FileContent(Output("COMBINED1.DAT")), before);
}

// Sets the cancel flag when the progress shows a given text, as the progress window's Cancel.
class CancelWhenShown : public platform::Progress {
 public:
  explicit CancelWhenShown(std::string text) : text_(std::move(text)) {}
  void Start(const std::string&, int) override {}
  void SetText(const std::string& text) override { shown_ = text; }
  void SetPosition(int) override {}
  void Finish() override {}
  // The flag is raised here and not in SetText, so the cancel arrives when the conversion handles
  // its events, after the text has been shown.
  void ProcessPendingEvents() override {
    if (shown_.find(text_) != std::string::npos) platform::CancelProcessing = true;
  }

 private:
  std::string text_;
  std::string shown_;
};

TEST_F(ConversionSequencesTest, CancelFinishesTheFileBeingReadAndConvertsNoFurtherFile) {
  ImportConversion.ConversionSequence = "parallel lines";
  for (int32_t n = 1; n <= 5; ++n) InputFile("cancel" + std::to_string(n) + "00.bin", Free16BitFile(20, 5));
  ChooseFiles({"cancel100.bin", "cancel200.bin", "cancel300.bin", "cancel400.bin", "cancel500.bin"});
  CancelWhenShown cancel("file 3 of 5 files");
  // The progress object is a local and the cancel flag a global. Both are reset right after the
  // run, since a later conversion would otherwise use a dead object or find itself cancelled.
  platform::SetProgress(&cancel);

  // An EXPECT and not an ASSERT, which would leave the test on failure and skip the two resets
  // below.
  EXPECT_TRUE(Convert(FreeFormat16Bit));
  platform::SetProgress(nullptr);
  platform::CancelProcessing = false;

  EXPECT_EQ(ReadProfile(Output("CANCEL200.DAT")).traces.size(), 20U);
  const importtest::WrittenProfile third = ReadProfile(Output("CANCEL300.DAT"));
  EXPECT_EQ(third.header.NumberOfTraces, 10);  // the user cancelled at its 10th trace
  EXPECT_EQ(third.traces.size(), 10U);
  EXPECT_FALSE(std::filesystem::exists(Output("CANCEL400.DAT")));
  EXPECT_FALSE(std::filesystem::exists(Output("CANCEL500.DAT")));
}

// The two lists run in parallel: entry i of each describes part i, so they need the same length.
struct SplitCase {
  int32_t traces;
  std::vector<std::string> outputs;  // with their line numbers 3, 13, 23
  std::vector<int32_t> traceCounts;
};

class SplitTest : public ConversionSequencesTest, public ::testing::WithParamInterface<SplitCase> {};

// With 1000 traces per part and 0.5 between traces, 2500 traces give parts from 0 to 499.5, 500 to
// 999.5 and 1000 to 1249.5, with line numbers 3, 13 and 23.
TEST_P(SplitTest, ALongInputIsSplitIntoPartsThatContinueTheLine) {
  const SplitCase& c = GetParam();
  ImportSettings.InputFormatName = "SEGY";  // a format whose header gives the trace increment
  ImportRun.MaxTracesPerFile = 1000;
  shell::FileHeader.LineNumber = 3;
  shell::FileHeader.XEnd = 0;
  InputFile("segyline.sgy", "");
  ChooseFiles({"segyline.sgy"});

  ASSERT_FALSE(Convert(20, importtest::TestTraceReaders(c.traces)));

  std::vector<std::string> written;
  for (const auto& entry : std::filesystem::directory_iterator(rawDataDir_)) {
    if (entry.path().extension() == ".DAT") written.push_back(entry.path().filename().string());
  }
  // A directory is listed in no fixed order. Sorted, the name without a number comes first,
  // because '.' sorts before '_'.
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, c.outputs);
  double expectedStart = 0;
  // Both sizes bound the loop because the comparison above does not end the test when the lists
  // differ.
  for (size_t part = 0; part < c.outputs.size() && part < written.size(); ++part) {
    SCOPED_TRACE(c.outputs[part]);
    const importtest::WrittenProfile profile = ReadProfile(Output(c.outputs[part]));
    const int32_t traces = c.traceCounts[part];
    EXPECT_EQ(profile.header.NumberOfTraces, traces);
    EXPECT_EQ(profile.header.LineNumber, 3 + 10 * static_cast<int32_t>(part));
    EXPECT_EQ(profile.header.XStart, expectedStart);
    // The last trace lies one increment short of the next part's start, so the parts join without
    // a gap or a shared position.
    EXPECT_EQ(profile.header.XEnd, expectedStart + (traces - 1) * 0.5);
    ASSERT_FALSE(profile.traces.empty());
    EXPECT_EQ(profile.traces[0][0], 1000.0F * (1 + 1000 * static_cast<float>(part)) + 1);  // input trace 1, 1001, 2001
    expectedStart += traces * 0.5;
  }
}

// The second case is an exact multiple of the limit and must not leave an empty third part.
INSTANTIATE_TEST_SUITE_P(
    Splits, SplitTest,
    ::testing::Values(SplitCase{2500, {"SEGYLINE.DAT", "SEGYLINE_13.DAT", "SEGYLINE_23.DAT"}, {1000, 1000, 500}},
                      SplitCase{2000, {"SEGYLINE.DAT", "SEGYLINE_13.DAT"}, {1000, 1000}}));

TEST_F(ConversionSequencesTest, AnExistingOutputIsReplacedOnlyWhenTheUserAgrees) {
  ImportRun.CheckExistingFiles = true;
  InputFile("profile1.bin", Free16BitFile(3, 5));
  ChooseFiles({"profile1.bin"});
  // The path leads from the input directory into the project's raw data, under the name that
  // profile1.bin is converted to.
  const std::string existing = InputFile("../project/ROHDATA/PROFILE1.DAT", "an earlier profile");

  prompter_.QueueYesNo(false);
  EXPECT_TRUE(Convert(FreeFormat16Bit));
  EXPECT_EQ(FileContent(existing), "an earlier profile");
  EXPECT_TRUE(ImportConversion.ConvertedDataFile.empty());

  prompter_.QueueYesNo(true);
  EXPECT_FALSE(Convert(FreeFormat16Bit));
  EXPECT_EQ(ReadProfile(existing).traces.size(), 3U);
  EXPECT_EQ(prompter_.Questions(), std::vector<std::string>(2, " outputfile already exists - overwrite"));
}

TEST_F(ConversionSequencesTest, OffsetCorrectionOfGeoxPositionedDataIsOfferedToBeSwitchedOff) {
  const std::string question = "offset correction for geox geometry not useful - deactivate correct for offset?";
  struct Case {
    int32_t code;
    std::string update;
    bool answer;
    bool asked;
    bool correctAfter;
  };
  // The question needs both code 19 and IDS-GEOX: the third row changes only the update mode, the
  // fourth only the code. Where nothing is asked, the answer is unused.
  const Case cases[] = {
      {19, "IDS-GEOX", true, true, false},
      {19, "IDS-GEOX", false, true, true},
      {19, "IDS-GPS", true, false, true},
      {20, "IDS-GEOX", true, false, true},
  };
  InputFile("geox1.dat", "");
  ChooseFiles({"geox1.dat"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Set anew for each case, since a yes in the case before has switched it off.
    ImportConversion.CorrectForOffset = true;
    ImportConversion.UpdateTraceHeaders = c.update;
    const size_t questionsBefore = prompter_.Questions().size();
    // Queued only when a question is due, so that no unused answer is left for a later case.
    if (c.asked) prompter_.QueueYesNo(c.answer);
    Convert(c.code, importtest::TestTraceReaders(2));
    EXPECT_EQ(prompter_.Questions().size() - questionsBefore, c.asked ? 1U : 0U);
    if (c.asked) {
      EXPECT_EQ(prompter_.Questions().back(), question);
    }
    EXPECT_EQ(ImportConversion.CorrectForOffset, c.correctAfter);
  }
}

TEST_F(ConversionSequencesTest, EachChannelGetsItsOwnOutputAndOneQuestionCoversThemAll) {
  ImportRun.CheckExistingFiles = true;
  shell::FileHeader.LineNumber = 3;
  InputFile("channels.rd3", "");
  ChooseFiles({"channels.rd3"});
  const std::string existing = InputFile("../project/ROHDATA/CHANNELS_05.DAT", "an earlier profile");
  constexpr int32_t kRamac = 8;

  prompter_.QueueYesNo(false);
  EXPECT_TRUE(Convert(kRamac, importtest::TestTraceReaders(8, 4)));
  EXPECT_EQ(FileContent(existing), "an earlier profile");
  // The earlier profile is the only entry left: the refusal also kept the three channels without a
  // conflict from being written.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(rawDataDir_), std::filesystem::directory_iterator()), 1);

  prompter_.QueueYesNo(true);
  EXPECT_FALSE(Convert(kRamac, importtest::TestTraceReaders(8, 4)));
  EXPECT_EQ(prompter_.Questions(), std::vector<std::string>(2, " outputfile(s) already exist(s) - overwrite"));
  for (int32_t k = 0; k < 4; ++k) {
    const std::string name = "CHANNELS_0" + std::to_string(3 + k) + ".DAT";
    SCOPED_TRACE(name);
    const importtest::WrittenProfile profile = ReadProfile(Output(name));
    EXPECT_EQ(profile.header.LineNumber, 3 + k);
    EXPECT_EQ(profile.header.ChannelNumber, static_cast<float>(k + 1));
    ASSERT_EQ(profile.traces.size(), 2U);
    // Input traces alternate between the channels: channel k holds traces k + 1 and k + 5.
    EXPECT_EQ(profile.traces[0][0], 1000.0F * static_cast<float>(k + 1) + 1);
    EXPECT_EQ(profile.traces[1][0], 1000.0F * static_cast<float>(k + 5) + 1);
  }
}

TEST_F(ConversionSequencesTest, TheQuick2DEditionFinishesAndShowsTheChosenChannelOnly) {
  shell::Globals.Quick2DMode = true;
  shell::FileHeader.LineNumber = 3;
  InputFile("radarline", "");
  ChooseFiles({"radarline"});
  RecordHandOver();
  std::vector<int32_t> offered;
  // The answer counts from 0, so 1 picks the second channel: CH2 in the file names, line number 3
  // + 1 = 4 and channel number 2 in the header.
  ImportHandOver.ChooseChannel = [&offered](int32_t channels) {
    offered.push_back(channels);
    return 1;
  };
  constexpr int32_t kRadan = 1;

  ASSERT_FALSE(Convert(kRadan, importtest::TestTraceReaders(6, 3)));

  EXPECT_EQ(offered, std::vector<int32_t>{3});
  EXPECT_EQ(ImportRun.MultiChannelChoice, 1);
  const std::string chosen = Output("RADARLINE_CH2_04.DAT");
  EXPECT_EQ(loaded_, std::vector<std::string>{chosen + " in 1"});
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], chosen);
  const importtest::WrittenProfile profile = ReadProfile(chosen);
  EXPECT_EQ(profile.header.ChannelNumber, 2.0F);
  ASSERT_EQ(profile.traces.size(), 2U);
  EXPECT_EQ(profile.traces[1][0], 5001.0F);  // the second channel's second trace is input trace 5
  // The other channels are written too.
  EXPECT_TRUE(std::filesystem::exists(Output("RADARLINE_CH2_03.DAT")));
  EXPECT_TRUE(std::filesystem::exists(Output("RADARLINE_CH2_05.DAT")));

  // A form closed without a choice: nothing is converted, and nothing is left under a name.
  const std::vector<std::string> before = platform::FindEntries(rawDataDir_, "*");
  ImportHandOver.ChooseChannel = [](int32_t) { return -1; };
  ASSERT_TRUE(Convert(kRadan, importtest::TestTraceReaders(6, 3)));
  EXPECT_EQ(prompter_.LastMessageText(), "no channel chosen - nothing converted");
  EXPECT_EQ(platform::FindEntries(rawDataDir_, "*"), before);
  EXPECT_TRUE(loaded_.size() == 1U) << "nothing more is shown";

  // Outside the edition nobody is asked and every channel is finished.
  shell::Globals.Quick2DMode = false;
  // Reading the chosen profile back has left its header in the globals, so the line number is set
  // to 3 again. The third channel then becomes 05.
  shell::FileHeader.LineNumber = 3;
  // The form set above still answers -1, which would end this run unconverted if it were
  // consulted.
  ASSERT_FALSE(Convert(kRadan, importtest::TestTraceReaders(6, 3)));
  EXPECT_EQ(offered.size(), 1U);
  EXPECT_EQ(ReadProfile(Output("RADARLINE_05.DAT")).header.NumberOfTraces, 2);
}

}  // namespace
}  // namespace io
