// Geometry lines, multicomponent lines, the check of a geometry file and the header geometry of
// the next output of each conversion sequence.
#include "headers/GeometryFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headers/IoState.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectState.h"

namespace io {
namespace {

TEST(ParseGeometryLineTest, ValidatesNameLettersAndNumbers) {
  struct Case {
    const char* line;
    bool error;
  };
  // The fields are name, direction letter, constant letter, then start and end along the direction
  // and start and end of the constant axis. Blanks and tabs both separate, letters may have either
  // case, and forms such as "10.", "+2" and "1e3" count as numbers.
  const Case cases[] = {
      {"a.dt1 y x 0 10. 5 5", false},
      {"a.dt1\tX\tz\t-1.5\t+2\t1e3\t4", false},
      {"sub\\a.dt1 x y 0 1 2 3", true},   // a folder part in either separator is refused
      {"sub/a.dt1 x y 0 1 2 3", true},
      {"a.dt1 XY x 0 1 2 3", true},
      {"a.dt1 W x 0 1 2 3", true},
      {"a.dt1 x 1 0 1 2 3", true},
      {"a.dt1 x y 0 1 2", true},           // a number missing
      {"a.dt1 x y 0 1,5 2 3", true},       // commas do not separate or convert
      {"a.dt1 x y 0 nan 2 3", true},
      {"", true},
      {"../a.dt1 x y 0 1 2 3", true},      // names cannot leave the input folder
      {"sub/../../a.dt1 x y 0 1 2 3", true},
      {"/etc/a.dt1 x y 0 1 2 3", true},
      {"..\\a.dt1 x y 0 1 2 3", true},
      {"c:\\a.dt1 x y 0 1 2 3", true},
  };
  for (const Case& c : cases) {
    GeometryLineFields fields;
    // Starts as the opposite of the expected result, so the parser has to set the flag on success
    // as well as on failure.
    bool error = !c.error;
    ParseGeometryLine(c.line, fields, error);
    EXPECT_EQ(error, c.error) << c.line;
  }
}

TEST(ParseGeometryLineTest, SplitsFieldsNameAndComment) {
  GeometryLineFields fields;
  fields.Comment = "earlier";
  bool error = true;
  ParseGeometryLine("a.dt1 y x 0 10. 5 5", fields, error);
  ASSERT_FALSE(error);
  EXPECT_EQ(fields.Name, "a.dt1");
  EXPECT_EQ(fields.Direction, "y");
  EXPECT_EQ(fields.Constant, "x");
  EXPECT_EQ(fields.DirectionStart, 0);
  EXPECT_EQ(fields.DirectionEnd, 10);
  EXPECT_EQ(fields.ConstantStart, 5);
  EXPECT_EQ(fields.ConstantEnd, 5);
  EXPECT_EQ(fields.ProfileName, "");
  EXPECT_EQ(fields.Comment, "earlier");  // an empty rest keeps the comment

  // The name is cut from 90 to 80 characters. Both blanks before LINE7 are skipped, but the
  // comment keeps the blank that separates it from the profile name.
  ParseGeometryLine(std::string(90, 'n') + "\tx y 0 1 2 3  LINE7 wet sand, 2 m", fields, error);
  ASSERT_FALSE(error);
  EXPECT_EQ(fields.Name, std::string(80, 'n'));
  EXPECT_EQ(fields.ProfileName, "LINE7");
  EXPECT_EQ(fields.Comment, " wet sand, 2 m");
}

TEST(ParseMultiComponentLineTest, ReadsUpTo128ChannelAngles) {
  struct Case {
    std::string line;
    bool error;
    int count;
  };
  std::string line128 = "s.sg2 10 5 128";
  for (int i = 1; i <= 128; ++i) line128 += " " + std::to_string(i);
  // The fourth field is the number of angles that must follow. It has to be a whole number from 0
  // to 128, and fewer angles than announced is an error.
  const Case cases[] = {
      {"s.sg2 10 5. 3 0 90 180", false, 3}, {line128, false, 128},
      {"s.sg2 10 5 129 0", true, 0},        {"s.sg2 10 5 0", false, 0},
      {"s.sg2 10 5 3 0 90", true, 3},       {"s.sg2 10 5 -2", true, 0},
      {"s.sg2 10 5 2.5 0 90", true, 0},     {"../s.sg2 10 5 0", true, 0},
  };
  for (const Case& c : cases) {
    MultiComponentFields fields;
    bool error = !c.error;
    ParseMultiComponentLine(c.line, fields, error);
    EXPECT_EQ(error, c.error) << c.line;
    if (!c.error) {
      EXPECT_EQ(fields.Count, c.count) << c.line;
      // Angles are stored from index 1, so Angles[Count] is the last one: 180 for the three
      // angles, 128 for the long line. With a count of 0 this reads Angles[0], which stays 0.
      EXPECT_EQ(fields.Angles[c.count], c.count == 3 ? 180.0F : static_cast<float>(c.count)) << c.line;
    }
  }
  MultiComponentFields fields;
  fields.Count = 4;
  bool error = false;
  // Unlike in ParseGeometryLine, an empty line is no error here, and the fields keep their earlier
  // values.
  ParseMultiComponentLine("", fields, error);
  EXPECT_FALSE(error);
  EXPECT_EQ(fields.Count, 4);
  ParseMultiComponentLine("s.sg2 10 5. 3 0 90 180", fields, error);
  EXPECT_EQ(fields.AngleOffset, 10);
  EXPECT_EQ(fields.SecondValue, 5);
  EXPECT_EQ(fields.Angles[2], 90);
}

// Starts from a line along X from 0 to 20 with Y and Z at 0. XEnd of 20 serves in many tests as
// the sign that the geometry was left alone.
class GeometrySequenceTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.ProfileDirection = "X";
    h.ProfileConstant = "Y";
    h.XStart = 0, h.XEnd = 20;
    h.YStart = 0, h.YEnd = 0;
    h.ZStart = 0, h.ZEnd = 0;
  }

  // Runs one step of a sequence on the shared header and returns its error flag. The header is not
  // reset between calls, so each step builds on the coordinates the previous one left.
  bool Next(const std::string& sequence, std::string listLine = "", const std::string& input = "",
            float lineDistance = 0.5F) {
    bool error = false;
    SetGeometryForNextFile(sequence, geometryFile_, input, lineDistance, error, listLine);
    return error;
  }

  std::string WriteGeometryFile(const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) content += line + "\r\n";
    geometryFile_ = folder_.Write("geometry.txt", content);
    return geometryFile_;
  }

  platform::testsupport::TempFolder folder_;
  // Needs folder_ to be declared first. Until WriteGeometryFile is called it names a file that
  // does not exist, which the test of the missing file uses.
  std::string geometryFile_ = folder_ / "geometry.txt";
  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter scopedPrompter_{prompter_};
};

TEST_F(GeometrySequenceTest, ParallelLinesStepTheConstantAxis) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  std::vector<double> ys = {h.YStart};
  for (int file = 2; file <= 3; ++file) {
    EXPECT_FALSE(Next("parallel lines"));
    EXPECT_EQ(h.YStart, h.YEnd);
    ys.push_back(h.YStart);
  }
  EXPECT_EQ(ys, (std::vector<double>{0, 0.5, 1.0}));
  EXPECT_EQ(h.XStart, 0);
  EXPECT_EQ(h.XEnd, 20);
  // These two sequences leave the coordinates alone, so YStart stays at the 1.0 reached above.
  Next("no");
  Next("combine lines/shots");
  EXPECT_EQ(h.YStart, 1.0);
}

TEST_F(GeometrySequenceTest, InlineLinesMoveReceiversShotAndLineNumber) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  ImportConversion.MoveReceivers = true;
  ImportConversion.MoveShots = true;
  h.DataType = 5;
  // With automatic names the line number goes up by one per file but stops at 100: 99 becomes 100,
  // and the second call leaves it there.
  h.LineNumber = 99;
  h.FileNameSpec = "automatic name";
  Next("inline lines", "", "", 2);
  // The whole receiver range moves by the line distance of 2, from 0..20 to 2..22, so its length
  // is kept.
  EXPECT_EQ(h.XStart, 2);
  EXPECT_EQ(h.XEnd, 22);
  EXPECT_EQ(h.ZEnd, 2);  // the shot of a borehole line is its ZEnd
  EXPECT_EQ(h.LineNumber, 100);
  EXPECT_EQ(ImportConversion.NextLineNumber, 100);
  Next("inline lines", "", "", 2);
  EXPECT_EQ(h.LineNumber, 100);  // counts no further

  h.DataType = 1;
  h.ProfileDirection = "z";
  h.FileNameSpec = "original name";
  h.LineNumber = 4;
  Next("inline lines", "", "", 2);
  // For data type 1 ZStart is also the shot position, and both kinds of move are switched on.
  // Moving it twice would give 4; the receiver move along z comes first and is the only one.
  EXPECT_EQ(h.ZStart, 2);  // moved as receivers along z, not as the shot
  EXPECT_EQ(h.LineNumber, 4);
}

TEST_F(GeometrySequenceTest, FileListLineSetsAxesCoordinatesAndManualName) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.ProfileName = "KEEP";
  h.CommentLines[1] = "old comment";
  EXPECT_FALSE(Next("geometry filelist", "a.dt1 y x 0 10. 5 5"));
  // The letters are stored in upper case, whatever the case in the list.
  EXPECT_EQ(h.ProfileDirection.View(), "Y");
  EXPECT_EQ(h.ProfileConstant.View(), "X");
  EXPECT_EQ(h.YStart, 0);
  EXPECT_EQ(h.YEnd, 10);
  EXPECT_EQ(h.XStart, 5);
  EXPECT_EQ(h.XEnd, 5);
  EXPECT_EQ(h.ProfileName.View(), "KEEP");
  EXPECT_EQ(h.CommentLines[1].View(), "old comment");

  EXPECT_FALSE(Next("geometry filelist", "a.dt1 z z 1 2 3 4"));
  EXPECT_EQ(h.ZStart, 3);  // equal letters: the constant values win
  EXPECT_EQ(h.ZEnd, 4);

  h.FileNameSpec = "manual input";
  const std::string comment = " " + std::string(19, 'a') + std::string(20, 'b') + std::string(100, 'c');
  EXPECT_FALSE(Next("geometry filelist", "a.dt1 x y 0 1 2 3 " + std::string(25, 'P') + comment));
  EXPECT_EQ(h.ProfileName.View(), std::string(20, 'P'));
  // With manual input the profile name, cut from 25 to 20 characters, also becomes the file name.
  EXPECT_EQ(shell::FileNaming.ManualFileName, std::string(20, 'P'));
  EXPECT_EQ(h.CommentLines[1].View(), " " + std::string(19, 'a'));
  EXPECT_EQ(h.CommentLines[2].View(), std::string(20, 'b'));
  EXPECT_EQ(h.CommentLines[6].View(), std::string(20, 'c'));
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(GeometrySequenceTest, FileListNameOutsideTheInputFolderIsRefused) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_TRUE(Next("geometry filelist", "../../etc/passwd y x 0 10 5 5"));
  EXPECT_EQ(prompter_.LastMessageText(), "file name leaves the input folder - please check ../../etc/passwd");
  // The refused line would have set direction Y and other coordinates; none of its values may
  // reach the header.
  EXPECT_EQ(h.ProfileDirection.View(), "X");
  EXPECT_EQ(h.XEnd, 20);
  prompter_.Clear();
  EXPECT_TRUE(Next("geometry filelist", "a.dt1 y x 0 ten 5 5"));  // an ordinary bad line: no message
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(GeometrySequenceTest, GeometryFileGivesTheFirstValidLineOfTheInputFile) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // Names match without regard to case. The second line fits a.dt1 but has a bad number, so it is
  // passed over without an error; the third supplies 4 to 7, and the valid fourth line is no
  // longer used.
  WriteGeometryFile({"b.dt1 x y 0 1 2 3", "A.DT1 x y 0 oops 2 3", "a.Dt1 x y 4 5 6 7 NAME comment",
                     "a.dt1 x y 8 9 10 11"});
  EXPECT_FALSE(Next("geometry file", "", "a.dt1"));
  EXPECT_EQ(h.XStart, 4);
  EXPECT_EQ(h.XEnd, 5);
  EXPECT_EQ(h.YStart, 6);
  EXPECT_EQ(h.YEnd, 7);

  // Puts the header back to 0..20, otherwise XEnd would still be 5 from the first search and the
  // check below could not show an unchanged geometry.
  SetUp();
  EXPECT_FALSE(Next("geometry file", "", "c.dt1"));  // not listed: geometry unchanged
  EXPECT_EQ(h.XEnd, 20);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(GeometrySequenceTest, GeometryFileSearchesOnlyItsFirst5000Lines) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  std::vector<std::string> lines(6000, "other.dt1 x y 0 1 2 3");
  lines[4999] = "line5000.dt1 x y 50 51 0 0";
  lines[5000] = "line5001.dt1 x y 60 61 0 0";
  WriteGeometryFile(lines);
  // The name beyond the limit is tried first, while XEnd is still 20; after the successful search
  // it would be 51.
  Next("geometry file", "", "line5001.dt1");
  EXPECT_EQ(h.XEnd, 20);
  Next("geometry file", "", "line5000.dt1");
  EXPECT_EQ(h.XEnd, 51);
}

TEST_F(GeometrySequenceTest, MissingGeometryFileIsAnError) {
  EXPECT_TRUE(Next("geometry file", "", "a.dt1"));
  // The message joins text and path without a blank between them.
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening geometry file" + geometryFile_);
  EXPECT_EQ(shell::FileHeader.XEnd, 20);
}

TEST_F(GeometrySequenceTest, CheckFindsBadLinesAndUnlistedFiles) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::string> chosen;
    bool error;
    std::string message;
  };
  const std::string readError = "error during reading geometry file " + geometryFile_;
  const std::string notFound = "at least one choosen file not found within the geometry file - please check";
  // Blank lines are skipped and names match in any case. One bad line fails the whole check, even
  // if the chosen file is listed correctly, in contrast to the search for a single file, which
  // passes over bad lines.
  const Case cases[] = {
      {{"a.dt1 x y 0 1 2 3", "", "  ", "B.DT1 x y 0 1 2 3"}, {"A.DT1", "b.dt1"}, false, ""},
      {{"a.dt1 x y 0 1 2 3"}, {"a.dt1", "c.dt1"}, true, notFound},
      {{"a.dt1 x y 0 1 2 3", "b.dt1 x 0 1 2 3"}, {"a.dt1"}, true, readError},
      {{"../b.dt1 x y 0 1 2 3"}, {"a.dt1"}, true, readError},
  };
  for (const Case& c : cases) {
    // Messages add up over the cases; without clearing them, an earlier text could be taken for
    // that of the current case.
    prompter_.Clear();
    WriteGeometryFile(c.lines);
    ImportConversion.ImportFileCount = static_cast<int32_t>(c.chosen.size());
    for (std::size_t i = 0; i < c.chosen.size(); ++i) ImportConversion.ImportFileList[i + 1] = c.chosen[i];
    bool error = !c.error;
    CheckGeometryFileNames(error, geometryFile_);
    EXPECT_EQ(error, c.error) << c.lines[0];
    EXPECT_EQ(prompter_.LastMessageText(), c.message) << c.lines[0];
  }
  // Looks at the last case of the loop, which shows two messages: first the refused name, then the
  // general read error that the loop compared.
  EXPECT_EQ(prompter_.MessageTexts().front(), "file name leaves the input folder - please check ../b.dt1");

  prompter_.Clear();
  bool error = false;
  CheckGeometryFileNames(error, folder_ / "none.txt");
  EXPECT_TRUE(error);
  // A file that cannot be opened sets only the error flag here, while SetGeometryForNextFile also
  // shows a message.
  EXPECT_TRUE(prompter_.Messages().empty());
}

}  // namespace
}  // namespace io
