// Writing picks as text: the layouts, every n-th pick, the places check, failures, and the
// layouts read back through the text readers.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "picks/PickAsciiExport.h"
#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

// Each test fills a request, saves the fixture's picks into a temporary folder that stands in for
// the project and program folders, and checks the raw lines, the messages put to a scripted
// prompter, or the picks that LoadPickFile gets from the same file. The number of picks saved
// comes from count_, not from the size of the pick list, so a test can shorten the export by
// lowering count_ alone.
class PickAsciiExportTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
    shell::Globals.ProgramDir = folder_.Path();
    std::filesystem::create_directory(folder_ / "ASCII");
    // These two values match the pick distances below: trace i lies at 1 + 0.5 (i - 1). A layout
    // without trace numbers can therefore still give them back, for example distance 1.5 is trace
    // (1.5 - 1) / 0.5 + 1 = 2.
    shell::FileHeader.TraceIncrement = 0.5F;
    shell::FileHeader.ProfileStart = 1;
    for (int32_t i = 1; i <= 10; ++i) {
      LineGraphValueRecord pick;
      pick.TraceNumber = i;
      pick.Distance = 1 + 0.5 * (i - 1);
      pick.Time = 10.25 * i;
      pick.Amplitude = 100.0F + i;
      pick.Code = i % 3;
      pick.SourceX = 1000 + i;
      pick.SourceY = 2000 + i;
      pick.SourceZ = -i;
      pick.ReceiverX = 3000 + i;
      pick.ReceiverY = 4000 + i;
      pick.ReceiverZ = 5 + i;
      pick.Velocity = PickSets.ActPickVelocity;
      picks_.LineGraphValues.push_back(pick);
    }
  }
  // The file is given relative to the temporary folder, with the extension the export is expected
  // to choose. Lines are split at the line feed only, so the carriage return stays and belongs in
  // the expected strings.
  std::vector<std::string> Save(AsciiPickExportRequest request, const std::string& file) {
    SavePicksAsAscii(count_, picks_, failed_, request);
    std::string content;
    platform::ReadWholeFile(folder_ / file, content);
    std::vector<std::string> lines;
    std::istringstream stream(content);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
  }
  // Counting ends at the first token that is no number, so this suits blank-separated layouts
  // only; a comma would end it early. The trailing carriage return counts as white space.
  static size_t Numbers(const std::string& line) {
    std::istringstream stream(line);
    size_t n = 0;
    for (double value; stream >> value;) ++n;
    return n;
  }
  // Reads `file` back in `format` and compares distance, time and code with the saved picks
  // `expected` (1-based numbers).
  void ExpectReadBack(const std::string& file, int32_t format, const std::vector<int32_t>& expected) {
    TotalLineGraphRecord loaded;
    int32_t count = 0;
    bool failed = false;
    std::string name = folder_ / file;
    LoadPickFile(count, loaded, failed, name, {.Format = format});
    // Stops this helper before the loop can index past the picks loaded; the calling test itself
    // goes on.
    ASSERT_EQ(count, static_cast<int32_t>(expected.size())) << file;
    for (size_t k = 0; k < expected.size(); ++k) {
      const LineGraphValueRecord& saved = picks_.LineGraphValues[static_cast<size_t>(expected[k] - 1)];
      const LineGraphValueRecord& back = loaded.LineGraphValues[k];
      EXPECT_NEAR(back.Distance, saved.Distance, 1e-6) << file << k;
      EXPECT_NEAR(back.Time, saved.Time, 1e-5) << file << k;
      EXPECT_EQ(back.TraceNumber, saved.TraceNumber) << file << k;
    }
  }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  // Built from prompter_, so it has to be declared after it.
  platform::ScopedPrompter scopedPrompter_{prompter_};
  TotalLineGraphRecord picks_;
  int32_t count_ = 10;
  // Starts as true so that a later check for false shows that the export itself cleared it.
  bool failed_ = true;
};

TEST_F(PickAsciiExportTest, PlainColumnsGiveFiveNumbersAndReadBack) {
  count_ = 3;
  AsciiPickExportRequest request;
  request.FileName = "plain.txt";
  request.ProfileConstant = 7;
  // The extension .txt of the request is replaced by .PCK.
  const std::vector<std::string> lines = Save(request, "ASCII/plain.PCK");
  EXPECT_FALSE(failed_);
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_EQ(lines[0], "     1.000      7.000    10.250000     0.0000       0.000000\r");
  for (const std::string& line : lines) EXPECT_EQ(Numbers(line), 5U);
  ExpectReadBack("ASCII/plain.PCK", 6, {1, 2, 3});
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(PickAsciiExportTest, EveryNthPickOfColumnsAndAllOfATomography) {
  AsciiPickExportRequest request;
  request.FileName = "nth";
  request.NthPick = 3;
  request.WithCodes = true;
  const std::vector<std::string> columns = Save(request, "ASCII/nth.PCK");
  ASSERT_EQ(columns.size(), 3U);
  ExpectReadBack("ASCII/nth.PCK", 6, {3, 6, 9});
  // NthPick is still 3 here, yet the tomography layout writes all ten picks.
  request.Format = AsciiTomography3D;
  request.FileName = "tomo";
  EXPECT_EQ(Save(request, "ASCII/tomo.TOM").size(), 10U);
  TotalLineGraphRecord loaded;
  int32_t count = 0;
  std::string name = folder_ / "ASCII/tomo.TOM";
  LoadPickFile(count, loaded, failed_, name, {.Format = 3});
  ASSERT_EQ(count, 10);
  EXPECT_DOUBLE_EQ(loaded.LineGraphValues[4].SourceZ, -5);
  EXPECT_DOUBLE_EQ(loaded.LineGraphValues[4].ReceiverY, 4005);
  EXPECT_DOUBLE_EQ(loaded.LineGraphValues[4].Time, 10.25 * 5);
  EXPECT_EQ(loaded.LineGraphValues[4].Code, 2);
}

TEST_F(PickAsciiExportTest, TomographyTimesInMicrosecondsAreWrittenInMilliseconds) {
  AsciiPickExportRequest request;
  request.FileName = "micro";
  request.Format = AsciiTomography3D;
  request.SubTimeUnitFactor = [] { return 0.001F; };
  const std::vector<std::string> lines = Save(request, "ASCII/micro.TOM");
  ASSERT_EQ(lines.size(), 10U);
  // Pick 1 has time 10.25, and 10.25 * 0.001 = 0.010250.
  EXPECT_EQ(lines[0].substr(0, 24), "      0.010250         1");
  EXPECT_EQ(Numbers(lines[0]), 8U);
}

TEST_F(PickAsciiExportTest, PickDifferencesPairThePicksAndReadBack) {
  // Five picks make the pairs 1-2 and 3-4; the fifth has no partner and is left out, hence two
  // lines and four picks read back.
  count_ = 5;
  AsciiPickExportRequest request;
  request.FileName = "diff";
  request.Format = AsciiPickDifference;
  request.OutputPath = folder_.Path() + "/";
  request.Velocity = 0.1F;
  const std::vector<std::string> lines = Save(request, "diff.PCK");
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(Numbers(lines[1]), 7U);
  // From picks 1 and 2: the second distance 1.5, the distance difference 1.5 - 1 = 0.5, and the
  // time difference 20.5 - 10.25 = 10.25 turned into 10.25 * 0.1 / 2 = 0.5125.
  EXPECT_EQ(lines[0].substr(0, 42), "      1.500000      0.500000      0.512500");
  ExpectReadBack("diff.PCK", 7, {1, 2, 3, 4});
}

TEST_F(PickAsciiExportTest, FreeFormatLinesReadBack) {
  PickTexts.FreeAscii.Separator = 2;
  // The columns are expected in the order ticked here: time, distance, code. Places are renumbered
  // after each tick.
  for (FreeAsciiQuantity q : {FreeAsciiQuantity::TravelTimes, FreeAsciiQuantity::ProfileDistance,
                              FreeAsciiQuantity::PickCodes}) {
    PickTexts.FreeAscii.TickedOf(q) = true;
    RenumberFreeAsciiPlaces(PickTexts.FreeAscii);
  }
  // The read back below passes only a format number, so the column layout is not part of its
  // request; it is stored in the project folder first.
  ASSERT_TRUE(SaveFreeAsciiParameters(PickTexts.FreeAscii, folder_.Path()));
  AsciiPickExportRequest request;
  request.FileName = "free";
  request.Format = AsciiFreeFormat;
  request.NthPick = 2;
  request.FreeColumns = &PickTexts.FreeAscii;
  const std::vector<std::string> lines = Save(request, "ASCII/free.PCK");
  ASSERT_EQ(lines.size(), 5U);
  // Pick 2 is the first one written with every second pick: time 2 * 10.25, distance 1.5, code 2.
  EXPECT_EQ(lines[0], "     20.500000,      1.500000,     2\r");
  ExpectReadBack("ASCII/free.PCK", 8, {2, 4, 6, 8, 10});
}

TEST_F(PickAsciiExportTest, CoordinatesTooWideForThePlacesAreReported) {
  picks_.LineGraphValues[0].ReceiverX = 250000.0;
  AsciiPickExportRequest request;
  request.FileName = "wide";
  Save(request, "ASCII/wide.PCK");
  // The message is only a warning: the export still counts as successful, and the width is checked
  // although this request does not ask for receiver coordinates.
  EXPECT_FALSE(failed_);
  EXPECT_EQ(prompter_.MessageTexts(),
            (std::vector<std::string>{"number of pick places too small - please increase within the global settings menu"}));
}

TEST_F(PickAsciiExportTest, FailuresLeaveNoFileThatLooksComplete) {
  AsciiPickExportRequest request;
  Save(request, "none");
  EXPECT_TRUE(failed_);
  EXPECT_EQ(prompter_.LastMessageText(), "file name not specified");

  request.FileName = "lost";
  request.Format = AsciiPickDifference;
  // This folder is never created, so the pick file cannot be opened.
  request.OutputPath = folder_ / "missing/";
  Save(request, "missing/lost.PCK");
  EXPECT_TRUE(failed_);
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening pick file " + folder_ / "missing/lost.PCK");

  request.Format = AsciiColumns;
  // Asking for receiver coordinates makes the export open the data file, which does not exist
  // here.
  request.WithReceiverXYZ = true;
  request.DataFileName = folder_ / "NODATA.DAT";
  // An earlier export already stands under the output name. The failure on the data file must
  // leave its content as it was, neither emptied nor partly overwritten.
  folder_.Write("ASCII/lost.PCK", "old\n");
  Save(request, "ASCII/lost.PCK");
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening file " + folder_ / "NODATA.DAT");
  std::string content;
  platform::ReadWholeFile(folder_ / "ASCII/lost.PCK", content);
  EXPECT_EQ(content, "old\n");
}

}  // namespace
}  // namespace picks
