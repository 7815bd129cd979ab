/*
 * Pins down how data file names are built from the header and naming globals, and how a coordinate
 * and the processing labels in use are read back from names. A test sets the globals, calls the
 * routine and compares the string or the paths left in FileHeader and FileNaming. An automatic
 * name is the axis letter, P or N for the sign, the scaled coordinate and the line number. The
 * table tests run their cases without a reset in between, so a case has to set whatever its result
 * depends on.
 */
#include "shell/project/FileNaming.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// Fresh header and naming globals: a line along X, constant Y.
class FileNamingTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    FileHeader.ProfileDirection = "X";
    FileHeader.ProfileConstant = "Y";
  }

  // Sets the start of one axis and clears the other two, so a value from the previous case cannot
  // slip into a name. Letters other than x and y set ZStart. Case "Q" therefore has ZStart 5 but
  // expects 0000, which shows that the composer itself checks the letter.
  void UseConstant(const char* letter, double start, int32_t line) {
    FileHeader.ProfileConstant = letter;
    FileHeader.XStart = FileHeader.YStart = FileHeader.ZStart = 0;
    switch (letter[0]) {
      case 'X': case 'x': FileHeader.XStart = start; break;
      case 'Y': case 'y': FileHeader.YStart = start; break;
      default: FileHeader.ZStart = start; break;
    }
    FileHeader.LineNumber = line;
  }
};

TEST_F(FileNamingTest, AutomaticNames) {
  struct Case {
    const char* constant;
    double start;
    float factor;
    int32_t line;
    const char* expected;
  };
  const Case cases[] = {
      {"x", -0.034, 1, 5, "XN000305"},     // -0.34, -3.4: rounds to 3
      {"X", 123456, 1, 12, "XP123512"},    // 12345.6, 1234.56: rounds to 1235
      {"X", 0, 1, 3, "XP000003"},          // 0 stays 0
      {"Y", 12.5, 1, 3, "YP001203"},       // halves to even
      {"Y", 12.5, 10, 3, "YP012503"},      // times the factor
      {"z", 99999.5, 1, 123, "ZP9999123"}, // 9999.95 is above 9999
      {"Y", 5, 1, -5, "YP0005-5"},
      {"Q", 5, 1, 1, "QP000001"},          // no such axis: coordinate 0
  };
  for (const Case& c : cases) {
    UseConstant(c.constant, c.start, c.line);
    FileNaming.FileNameFactor = c.factor;
    // The text passed in must not influence the result, since the name is output only.
    std::string name = "ignored";
    ComposeAutomaticFileName(name);
    EXPECT_EQ(name, c.expected);
  }
  UseConstant("Y", 12.5, 3);
  FileNaming.FileNameFactor = 1;
  std::string name;
  ComposeAutomaticLongFileName(name);
  EXPECT_EQ(name, "YP0000012_5003");
  UseConstant("Y", -123456789.123, 3);
  ComposeAutomaticLongFileName(name);
  EXPECT_EQ(name, "YN1234567_8903");
}

TEST_F(FileNamingTest, AutomaticPartsSetTheShotPositionExceptForShotData) {
  // Y is the constant axis from SetUp, so the 7 expected in ShotPosition is not the coordinate
  // that goes into the name. With DataType 1 the position must stay at 7 although XStart has moved
  // to 9.
  FileHeader.XStart = 7;
  std::string name;
  ComposeAutomaticFileName(name);
  EXPECT_EQ(FileHeader.ShotPosition, 7);
  FileHeader.DataType = 1;
  FileHeader.XStart = 9;
  ComposeAutomaticFileName(name);
  EXPECT_EQ(FileHeader.ShotPosition, 7);
}

TEST_F(FileNamingTest, ManualNamesWithLineAndCoordinateParts) {
  struct Case {
    std::string name;
    bool withLine;
    bool withCoordinate;
    float factor;
    double coordinate;
    int32_t line;
    std::string expected;
  };
  // Names are put in upper case and padded with "_" to 8 characters, or to 6 before a
  // two-character line. A coordinate takes six characters including its minus sign, hence
  // "-00003". The 80-character name is cut to 68, so that with six coordinate digits and the line
  // the result has 76 characters.
  const Case cases[] = {
      {"ab", true, false, 1, 0, 7, "AB____07"},
      {"abcdefg", true, false, 1, 0, 123, "ABCDEFG_12"},  // one "_"; the line cut to 2 characters
      {"ab", true, true, 1, 123.4, 7, "AB00012307"},
      {"a", false, true, 1, -3.4, 7, "A_-00003"},
      {"a", false, true, 2, 1234567.8, 7, "A_246914"},    // 2469135.6 below 1,000,000: 246913.56
      {"abc", false, false, 1, 0, 7, "ABC_____"},
      {std::string(80, 'q'), true, true, 1, 1, 7, std::string(68, 'Q') + "00000107"},
  };
  for (const Case& c : cases) {
    UseConstant("Y", c.coordinate, c.line);
    std::string name = c.name;
    ComposeManualAutomaticFileName(name, c.withLine, c.withCoordinate, c.factor);
    EXPECT_EQ(name, c.expected) << c.name;
  }
}

TEST_F(FileNamingTest, RawDataNamesByFileNameMode) {
  struct Case {
    const char* mode;
    const char* manual;
    int32_t reverseDotSearch;
    bool withLine;
    const char* expected;
  };
  const Case cases[] = {
      {"original name", "", 0, false, "LINE____"},
      {"original name", "", 1, false, "LINE_1__"},
      {"original name", "p_", 0, false, "p_LINE____"},
      {"original name", "", 0, true, "LINE__04"},
      {"manual input", "ab", 0, true, "AB____04"},
      {"manual/automatic1", "ab", 0, false, "AB000012"},
      {"manual/automatic2", "ab", 0, false, "AB00001204"},
      {"automatic long name", "", 0, false, "YP0000012_5004"},
      {"automatic name", "", 0, false, "YP001204"},
      {"manual input", "../evil", 0, false, ".._EVIL_"},  // a typed name never leaves the folder
  };
  UseConstant("Y", 12.5, 4);
  // The dot in the folder "dots.d" must not be taken for the start of the extension.
  FileNaming.ImportInputFileName = "/in/dots.d/line.1.dzt";
  FileNaming.ImportOutputDir = "/out/ROHDATA";
  for (const Case& c : cases) {
    FileHeader.FileNameSpec = c.mode;
    FileNaming.ManualFileName = c.manual;
    FileNaming.ReverseDotSearch = c.reverseDotSearch;
    BuildRawDataFileNames(1, c.withLine);
    EXPECT_EQ(FileHeader.HeaderFileName2, std::string("/out/ROHDATA/") + c.expected + ".PAR") << c.mode;
    EXPECT_EQ(FileNaming.DataFileName2, std::string("/out/ROHDATA/") + c.expected + ".DAT") << c.mode;
  }
}

TEST_F(FileNamingTest, ProcessedNamesGoToTheExistingProcessedDataFolder) {
  platform::testsupport::TempFolder project;
  Globals.ProjectDir = project.Path();
  // The folder is created in lower case, and the expected paths repeat that spelling: the folder
  // found on disk decides, not the built-in name.
  fs::create_directory(project / "procdata");
  UseConstant("Y", 12.5, 3);

  FileHeader.FileNameSpec = "automatic name";
  BuildProcessedFileNames(1, false);
  EXPECT_EQ(FileNaming.ProcessedHeaderFileName, project / "procdata/TP001203.00R");
  EXPECT_EQ(FileNaming.ProcessedDataFileName, project / "procdata/TP001203.00T");
  FileHeader.FileNameSpec = "manual/automatic1";
  FileNaming.ManualFileName = "ab";
  // The true asks for a line number, but this mode puts in the coordinate alone; manual input
  // below does follow the flag and ends in 03.
  BuildProcessedFileNames(1, true);
  EXPECT_EQ(FileNaming.ProcessedDataFileName, project / "procdata/AB000012.00T") << "coordinate only";
  FileHeader.FileNameSpec = "manual input";
  BuildProcessedFileNames(1, true);
  EXPECT_EQ(FileNaming.ProcessedDataFileName, project / "procdata/AB____03.00T");
}

TEST_F(FileNamingTest, ProcessedNamesOfTheOtherModes) {
  struct Case {
    const char* mode;
    const char* expected;
  };
  // Modes without a processed form of their own fall back to the short automatic name, which
  // starts with T instead of the axis letter.
  const Case cases[] = {
      {"original name", "TP001203"},  // processed files have no imported name
      {"automatic long name", "TP001203"},
      {"manual/automatic2", "AB00001203"},
  };
  // A folder that is not expected to exist, so the paths use the default spelling PROCDATA.
  Globals.ProjectDir = "/project";
  UseConstant("Y", 12.5, 3);
  FileNaming.ImportInputFileName = "/in/line.dzt";
  FileNaming.ManualFileName = "ab";
  for (const Case& c : cases) {
    FileHeader.FileNameSpec = c.mode;
    BuildProcessedFileNames(1, false);
    EXPECT_EQ(FileNaming.ProcessedHeaderFileName, std::string("/project/PROCDATA/") + c.expected + ".00R") << c.mode;
    EXPECT_EQ(FileNaming.ProcessedDataFileName, std::string("/project/PROCDATA/") + c.expected + ".00T") << c.mode;
  }
}

TEST_F(FileNamingTest, CoordinateFromAnAutomaticName) {
  std::string name = "/p/PROCDATA/xp123512.00T";
  // The start value differs from the results below, so a call that left it alone would show.
  double coordinate = -1;
  EXPECT_TRUE(CoordinateFromFileName(name, 10, coordinate));
  // The name is replaced by its four coordinate digits; dividing 1235 by the factor 10 gives
  // 123.5.
  EXPECT_EQ(name, "1235");
  EXPECT_EQ(coordinate, 123.5);
  // A backslash also ends the folder part. The N does not make the result negative: 0003 gives 3.
  name = "C:\\data\\YN0003_05.DAT";
  EXPECT_TRUE(CoordinateFromFileName(name, 1, coordinate));
  EXPECT_EQ(coordinate, 3);
  name = "/p/MY_LINE.DAT";
  EXPECT_FALSE(CoordinateFromFileName(name, 1, coordinate));
  // A name without digits in the coordinate place leaves the previous value, 3, unchanged.
  EXPECT_EQ(coordinate, 3);
}

TEST_F(FileNamingTest, UsedProcessingLabelsOfThePrimaryProfile) {
  platform::testsupport::TempFolder project;
  Globals.ProjectDir = project.Path();
  const std::string processed = project / "PROCDATA";
  fs::create_directory(processed);
  // Three files count for LINE1: labels 00, 05 and 17, the last one in lower case. The others
  // differ in one point each: no number in the label, a header instead of a data file, a longer
  // base name, another profile.
  for (const char* file : {"LINE1.00T", "LINE1.05T", "line1.17t", "LINE1.AXT", "LINE1.05R", "LINE10.07T", "OTHER.03T"}) {
    std::ofstream(processed + "/" + file) << "x";
  }
  std::array<bool, 100> flags{};
  // Starts with all flags set, so the call has to clear them even when there is no profile to look
  // for.
  flags.fill(true);
  FindUsedProcessingLabels(flags);
  EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 0) << "no primary profile";

  FileHeader.DataFileNames[1] = processed + "/Line1.00T";
  FindUsedProcessingLabels(flags);
  EXPECT_EQ(FileNaming.PrimaryBaseName, "Line1");
  std::vector<int> used;
  for (int i = 0; i < 100; ++i) {
    if (flags[i]) used.push_back(i);
  }
  EXPECT_EQ(used, (std::vector<int>{0, 5, 17}));

  // For the DUMMYFK profile the base name comes from FkSourceFileName. Its folder does not matter:
  // label 3 is found from OTHER.03T in PROCDATA. The count of 1 shows that labels 0, 5 and 17 of
  // the previous call were cleared.
  FileHeader.DataFileNames[1] = processed + "/DUMMYFK.00T";
  FileNaming.FkSourceFileName = "/elsewhere/OTHER.DAT";
  FindUsedProcessingLabels(flags);
  EXPECT_EQ(FileNaming.PrimaryBaseName, "OTHER");
  EXPECT_TRUE(flags[3]);
  EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 1);
}

}  // namespace
}  // namespace shell
