/*
 * Saves the global edit-point table shell::EditValues to files in a temporary project folder,
 * reads them back, and checks the exact bytes, the table and the messages shown to the user. The
 * name of the current step decides the file's name and its columns, so it has to be set before
 * loading. Further tests run the table operations: sorting, range, duplicates and periodic groups.
 * Entries are 1-based and valid up to Count; slots beyond that may hold old values.
 */
#include "signal/EditCurveFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProcessingStepRecord.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"

namespace processing {
namespace {

class EditCurveFilesTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
    // The global prompter points at a member of this fixture, so TearDown must reset it before the
    // member is destroyed.
    platform::SetPrompter(&prompter_);
  }
  void TearDown() override {
    platform::SetPrompter(nullptr);
    SharedStateTest::TearDown();
  }

  static void SetEntries(const std::vector<std::tuple<int, float, float>>& entries) {
    auto& t = shell::EditValues;
    t.Count = static_cast<int32_t>(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
      // The tuple order is trace number, Values, Values2. Count is set above and slots past it are
      // not cleared.
      std::tie(t.TraceNumbers[i + 1], t.Values[i + 1], t.Values2[i + 1]) = entries[i];
    }
  }
  static std::vector<int> TraceNumbers() {
    return {shell::EditValues.TraceNumbers.begin() + 1,
            shell::EditValues.TraceNumbers.begin() + 1 + shell::EditValues.Count};
  }
  std::string ReadFile(const std::string& name) {
    // Binary mode keeps the \r\n line ends as they are on disk on every platform.
    std::ifstream in(folder_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void WriteFile(const std::string& name, const std::string& content) {
    // The temporary stream is destroyed at the end of the statement, which closes the file before
    // a test loads it.
    std::ofstream(folder_ / name, std::ios::binary) << content;
  }
  static void Load(const std::string& step, const std::string& fileName) {
    // LoadEditCurveFile gets the file name alone; the layout follows from this global step name.
    shell::StepGlobals.CurrentStep.StepName = step;
    LoadEditCurveFile(fileName);
  }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
};

TEST_F(EditCurveFilesTest, FilesHaveTheirLayoutAndReadBack) {
  SetEntries({{3, 15.0F, 2.5F}, {7, -0.125F, 6.5F}});
  // Muting files hold two columns, Values2 first and then Values, and no trace number. That is why
  // loading has to work the numbers out from the profile geometry. The remove layout below stores
  // trace number and Values and drops Values2.
  SaveEditCurveFile("muting", "001");
  EXPECT_EQ(ReadFile("muting.001"),
            " 2.50000000000000E+0000  1.50000000000000E+0001\r\n"
            " 6.50000000000000E+0000 -1.25000000000000E-0001\r\n");
  SaveEditCurveFile("remove", "002");
  EXPECT_EQ(ReadFile("remove.002"),
            "3  1.50000000000000E+0001\r\n"
            "7 -1.25000000000000E-0001\r\n");

  // Position files get their trace numbers from the profile's start and increment (0-based).
  shell::EditValues = shell::EditPointTable{};
  shell::FileHeader.ProfileStart = 0.5;
  shell::FileHeader.TraceIncrement = 0.5F;
  Load("muting", folder_ / "muting.001");
  ASSERT_EQ(shell::EditValues.Count, 2);
  // (2.5 - 0.5) / 0.5 = 4 and (6.5 - 0.5) / 0.5 = 12, with no 1 added.
  EXPECT_EQ(TraceNumbers(), (std::vector<int>{4, 12}));
  EXPECT_FLOAT_EQ(shell::EditValues.Values[2], -0.125F);
  EXPECT_FLOAT_EQ(shell::EditValues.Values2[2], 6.5F);
  // No increment: trace numbers 0.
  shell::FileHeader.TraceIncrement = 0;
  // An increment of 0 must not be divided by; the entries are still read.
  Load("muting", folder_ / "muting.001");
  EXPECT_EQ(TraceNumbers(), (std::vector<int>{0, 0}));

  Load("remove", folder_ / "remove.002");
  // Here the numbers come straight from the file, so the increment of 0 still in force does not
  // matter.
  EXPECT_EQ(TraceNumbers(), (std::vector<int>{3, 7}));
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(EditCurveFilesTest, YGainCurveNamesTheProfileSourceAndUsesSamples) {
  shell::FileHeader.StartTime = 2;
  shell::FileHeader.TimeIncrement = 0.5F;
  SetEntries({{0, 6.0F, 4.0F}});
  SaveEditCurveFile("manual gain (y)", "003");
  // The header gets the name in capitals, while the load below opens the file in lower case; a
  // case-sensitive file system tells the two apart.
  EXPECT_EQ(shell::FileHeader.SourceFileName, "YGAIN.003");
  EXPECT_EQ(shell::StepGlobals.CurrentStep.IntParams[1], 1);
  shell::EditValues = shell::EditPointTable{};
  // The flag and the table are reset so that the checks after loading see what Load itself sets.
  shell::StepGlobals.CurrentStep.IntParams[1] = 0;
  Load("manual gain (y)", folder_ / "ygain.003");
  ASSERT_EQ(shell::EditValues.Count, 1);
  EXPECT_EQ(shell::EditValues.TraceNumbers[1], 4);  // (4 - 2) / 0.5
  EXPECT_EQ(shell::StepGlobals.CurrentStep.IntParams[1], 1);
}

TEST_F(EditCurveFilesTest, ShortLinesCommentsAndOtherSteps) {
  // Preset in slot 2, where the second line of the file supplies a trace number but no value.
  shell::EditValues.Values[2] = 99;
  WriteFile("extract.001", "4 1.5 a comment\r\n9\r\nx 3\r\n");
  Load("extract", folder_ / "extract.001");
  // The line "x 3" has no readable number and still counts as an entry, so there are three.
  ASSERT_EQ(shell::EditValues.Count, 3);
  EXPECT_EQ(shell::EditValues.TraceNumbers[1], 4);
  EXPECT_FLOAT_EQ(shell::EditValues.Values[1], 1.5F);
  EXPECT_EQ(shell::EditValues.TraceNumbers[2], 9);
  EXPECT_FLOAT_EQ(shell::EditValues.Values[2], 99);  // a missing field keeps its value

  // The Walsh filter's file is empty, and loading for it changes nothing.
  SaveEditCurveFile("2D-Walsh filter", "001");
  EXPECT_EQ(ReadFile("Walsh2D.001"), "");
  Load("2D-Walsh filter", folder_ / "Walsh2D.001");
  // The 3 is left from the extract file.
  EXPECT_EQ(shell::EditValues.Count, 3);
  // A step without a file writes nothing.
  EXPECT_EQ(EditCurveFileName("bandpassfrequency", "001"), "");

  Load("remove", folder_ / "missing.001");
  // The table is emptied even when the file cannot be read, so entries of an earlier step do not
  // linger.
  EXPECT_EQ(shell::EditValues.Count, 0);
  EXPECT_EQ(prompter_.LastMessageText(), "error during reading file " + (folder_ / "missing.001"));
}

TEST_F(EditCurveFilesTest, MarkerFileWithComments) {
  SetEntries({{12, 1.0F, 0}, {30, 2.0F, 0}, {41, 3.0F, 0}});
  // Row k of the grid belongs to entry k, and row 0 is not used. The leading number is cut off
  // before the text is written, and an empty row adds nothing to its line.
  const std::vector<std::string> grid{"", "1 bridge", "", "3 culvert"};
  SaveEditCurveFile("markerinterpol", "LINE1", &grid);
  EXPECT_EQ(ReadFile("LINE1.MAR"),
            "12  1.00000000000000E+0000  bridge\r\n"
            "30  2.00000000000000E+0000\r\n"
            "41  3.00000000000000E+0000  culvert\r\n");
  // The comment text after the two numbers does not disturb reading.
  Load("markerinterpol", folder_ / "LINE1.MAR");
  EXPECT_EQ(TraceNumbers(), (std::vector<int>{12, 30, 41}));
}

// The lines that do not fit are dropped and counted by the edit-point table's appender; a file
// that just fills the table loses nothing and is not reported.
TEST_F(EditCurveFilesTest, LinesBeyondAFullTableAreDroppedAndReported) {
  // One file fills the table exactly, the other has five lines more; together they pin the limit
  // from both sides.
  const std::pair<int, std::vector<std::string>> cases[] = {
      {32000, {}},
      {32005, {"too many edit points - only the first 32000 are kept (5 dropped)"}},
  };
  for (const auto& [lines, messages] : cases) {
    SCOPED_TRACE(lines);
    prompter_.Clear();
    std::string content;
    for (int i = 1; i <= lines; ++i) content += std::to_string(i) + " 1\r\n";
    WriteFile("remove.001", content);
    Load("remove", folder_ / "remove.001");
    EXPECT_EQ(shell::EditValues.Count, 32000);
    EXPECT_EQ(shell::EditValues.TraceNumbers[32000], 32000);
    // Compares the whole list, so five dropped lines must give one message, not five.
    EXPECT_EQ(prompter_.MessageTexts(), messages);
  }
}

TEST_F(EditCurveFilesTest, SaveFailureLeavesNoFile) {
  shell::Globals.ProjectDir = folder_ / "no such folder";
  SetEntries({{1, 1, 1}});
  SaveEditCurveFile("remove", "001");
  // The folder does not exist, so opening fails; the user is told through the prompter, with the
  // full path.
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening file " + (folder_ / "no such folder") + "/remove.001");
}

TEST_F(EditCurveFilesTest, TableOperations) {
  // Sorting keeps entries of trace number 0 in place.
  SetEntries({{9, 1, 0}, {0, 2, 0}, {4, 3, 0}, {6, 4, 0}});
  SortEditValues();
  // Slot 2 keeps its 0 while 9, 4 and 6 are sorted among slots 1, 3 and 4. The values travel with
  // their numbers, as the next two checks show.
  EXPECT_EQ(TraceNumbers(), (std::vector<int>{4, 0, 6, 9}));
  EXPECT_FLOAT_EQ(shell::EditValues.Values[1], 3);
  EXPECT_FLOAT_EQ(shell::EditValues.Values[4], 1);

  float low = 0, high = 0;
  GetEditValueRange(low, high);
  EXPECT_FLOAT_EQ(low, 1);
  EXPECT_FLOAT_EQ(high, 4);
  shell::EditValues.Count = 0;
  GetEditValueRange(low, high);
  // An empty table gives a low above the high, which a caller can use to recognise it.
  EXPECT_FLOAT_EQ(low, 1e20F);
  EXPECT_FLOAT_EQ(high, -1e20F);

  SetEntries({{7, 1, 0}, {7, 2, 0}, {7, 3, 0}, {8, 4, 0}, {0, 5, 0}, {0, 6, 0}});
  RemoveDuplicateEditValues();
  // A run of equal numbers shrinks to its first entry and later entries move up with their values.
  // Entries of number 0 are not treated as duplicates.
  EXPECT_EQ(TraceNumbers(), (std::vector<int>{7, 8, 0, 0}));
  EXPECT_FLOAT_EQ(shell::EditValues.Values[2], 4);

  SetEntries({{5, 0, 0}, {5, 0, 0}, {5, 0, 0}, {0, 0, 0}, {0, 0, 0}});
  SeparateEqualEditTraceNumbers();
  // The second 5 becomes 6, after which the third no longer equals its neighbour and stays 5. The
  // result can therefore be out of order and repeat a number; zeros are left alone.
  EXPECT_EQ(TraceNumbers(), (std::vector<int>{5, 6, 5, 0, 0}));
}

TEST_F(EditCurveFilesTest, PeriodicTraceGroups) {
  shell::FileHeader.ProfileStart = 10;
  shell::FileHeader.TraceIncrement = 0.5F;
  // Traces 1..21, every 4 traces, groups of 3 traces.
  GenerateEditTraceGroups(true, 10, 20, 2, 1);
  // Positions convert to 1-based traces here: (10 - 10) / 0.5 + 1 = 1 up to (20 - 10) / 0.5 + 1 =
  // 21, in steps of 2 / 0.5 = 4. Loading a muting file adds no 1.
  EXPECT_EQ(TraceNumbers(), (std::vector<int>{1, 5, 9, 13, 17, 21}));
  EXPECT_FLOAT_EQ(shell::EditValues.Values[1], 4);
  // Appending, with an interval below half a trace: every trace.
  GenerateEditTraceGroups(false, 10, 11, 0.2F, 0);
  // An interval of 0.2 / 0.5 = 0.4 traces is raised to 1, which appends traces 1, 2 and 3 to the
  // six entries already there.
  EXPECT_EQ(shell::EditValues.Count, 9);
  EXPECT_EQ(shell::EditValues.TraceNumbers[9], 3);
  shell::FileHeader.TraceIncrement = 0;
  GenerateEditTraceGroups(true, 10, 20, 2, 1);
  // Without a trace increment no group can be placed, and the nine old entries are gone as well.
  EXPECT_EQ(shell::EditValues.Count, 0);
}

}  // namespace
}  // namespace processing
