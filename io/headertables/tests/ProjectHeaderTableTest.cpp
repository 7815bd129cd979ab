// The project file-header table without its window: the file choice, titles, rows to headers
// and back, the checks, the interpolation, the table files and the save run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/headertables/ProjectHeaderSave.h"
#include "io/headertables/ProjectTableFile.h"
#include "io/headertables/tests/ProjectTableFixture.h"
#include "platform/IoResult.h"

namespace headers {
namespace {

using platform::MessageKind;
using platform::ShownMessage;
using testsupport::ProjectTableTest;

// Runs the save without the window: the tests edit cells of the fixture's table and then save them
// into the header files.
class ProjectHeaderTableTest : public ProjectTableTest {
 protected:
  // The update options keep their defaults; a test varies the save options alone.
  ProjectSaveResult Save(const ProjectSaveOptions& save = {}) {
    ProjectUpdateOptions updates;
    return SaveProjectHeaders(table_, save, updates);
  }
};

// The cut comes before the sort. The names arrive from F6999 downwards, so the first 5000 chosen
// reach down to F2000, and F1000 to F1999 are dropped although they would sort first.
TEST_F(ProjectHeaderTableTest, AChoiceOfMoreThan5000FilesKeepsTheFirst5000SortedWithOneMessage) {
  std::vector<std::string> chosen;
  for (int i = 5999; i >= 0; --i) chosen.push_back("/data/F" + std::to_string(1000 + i) + ".DAT");
  // Replaces F6998. By character code a lower-case a would come after F, so finding it in entry 1
  // shows that case is ignored in sorting.
  chosen[1] = "/data/a1.dat";  // a lower-case name among them sorts by its letters
  EXPECT_EQ(StoreChosenFiles(chosen), 5000);
  const io::ImportConversionState& c = io::ImportConversion;
  EXPECT_EQ(c.ImportFileCount, 5000);
  EXPECT_EQ(c.ImportFileList[1], "a1.dat");
  EXPECT_EQ(c.ImportFileList[2], "F2000.DAT");
  EXPECT_EQ(c.ImportFileList[5000], "F6999.DAT");
  EXPECT_EQ(prompter_.Messages(),
            (std::vector<ShownMessage>{{MessageKind::Error, "max.number of datafiles of 5000 reached"}}));
}

// An extension DAT gives PAR in either case, and one that ends in T, such as 03T, gets an R in its
// place. The base name keeps its case.
TEST_F(ProjectHeaderTableTest, HeaderNamesOfRawAndProcessedFiles) {
  MultiFileChoice.MultiFileDir = "/p/ROHDATA/";
  const struct {
    const char* data;
    const char* header;
  } cases[] = {{"LINE1.DAT", "/p/ROHDATA/LINE1.PAR"}, {"LINE1.03T", "/p/ROHDATA/LINE1.03R"},
               {"line1.dat", "/p/ROHDATA/line1.PAR"}};
  for (const auto& c : cases) {
    io::ImportConversion.ImportFileList[1] = c.data;
    EXPECT_EQ(ListedHeaderFile(1), c.header) << c.data;
  }
}

// Row 0 holds the titles and the files follow from row 1, with Cell taking the column first and
// the row second. Columns 3 to 6 change their meaning with the data type, so they can be titled by
// type as long as all chosen files share one.
TEST_F(ProjectHeaderTableTest, TitlesFollowACommonDataTypeAndDifferentTypesWarnAndKeepTheDefaults) {
  const struct {
    int32_t type;
    std::vector<std::string> columns3To6;
  } cases[] = {{0, {"x-start", "x-end", "y-start", "y-end"}},   {1, {"rec-start", "rec-end", "rec-offs.", ""}},
               {2, {"", "", "", ""}},                            {3, {"x-start", "", "y-start", ""}},
               {4, {"x-start", "x-end", "z-start", "z-end"}},    {5, {"rec-offs.", "", "rec-start", "rec-end"}},
               {6, {"rec-offs.", "", "rec-start", "rec-end"}}};
  for (const auto& c : cases) {
    WriteLine("A.DAT", 11, 0.5F, 0, c.type);
    WriteLine("B.DAT", 11, 0.5F, 0, c.type);
    // Chosen in reverse order; A.DAT in row 1 then shows that the table is sorted by name.
    Choose({"B.DAT", "A.DAT"});
    EXPECT_TRUE(prompter_.Messages().empty()) << c.type;
    EXPECT_EQ(std::vector<std::string>(table_.Rows[0].begin() + 3, table_.Rows[0].begin() + 7), c.columns3To6)
        << c.type;
    EXPECT_EQ(table_.Cell(0, 1), "A.DAT");
  }
  EXPECT_EQ(table_.Cell(11, 0), "shot pos.");  // type 6
  EXPECT_EQ(table_.Cell(12, 0), "");

  WriteLine("A.DAT", 11, 0.5F, 0, 1);
  WriteLine("B.DAT", 11, 0.5F, 0, 5);
  Choose({"A.DAT", "B.DAT"});
  EXPECT_EQ(prompter_.Messages(),
            (std::vector<ShownMessage>{{MessageKind::Warning, "you have choosen profile with different data types"}}));
  EXPECT_EQ(std::vector<std::string>(table_.Rows[0].begin() + 3, table_.Rows[0].begin() + 7),
            (std::vector<std::string>{"x-start", "x-end", "y-start", "y-end"}));
  // 11 traces at 0.5 from 0 end at 10 * 0.5 = 5.
  EXPECT_EQ(table_.Cell(4, 1), "5");  // file A's own x end, not the "0" of a common type
  WriteLine("C.DAT", 11, 0.5F, 0, 0, [] { shell::FileHeader.LineNumber = 12; });
  // A different value in the global header, so that the 12 can come only from the file.
  shell::FileHeader.LineNumber = 3;
  Choose({"C.DAT"});
  EXPECT_EQ(table_.Cell(8, 1), "12");  // the file's own line number
}

// For data type 1 column 5 holds the receiver offset, taken from the y start, and column 6 has no
// title and shows 0. Saving makes the line run along x at a constant y.
TEST_F(ProjectHeaderTableTest, SingleShotsShowZeroInColumn6AndSaveAShotLineAlongX) {
  const auto across = [] {
    shell::FileHeader.YStart = 3;
    shell::FileHeader.YEnd = 7;
  };
  WriteLine("A.DAT", 11, 0.5F, 0, 1, across);
  WriteLine("B.DAT", 11, 0.5F, 2, 1, across);
  Choose({"A.DAT", "B.DAT"});
  EXPECT_EQ(table_.Cell(6, 1), "0");
  EXPECT_EQ(table_.Cell(5, 2), "3");
  table_.Cell(1, 2) = "Y";  // the letters of a shot line cannot be changed
  EXPECT_EQ(Save().Written, 2);
  ReadBack("B.DAT");
  // Written as 7, but a shot line has one y, so the end now equals the start.
  EXPECT_EQ(shell::FileHeader.YEnd, 3);
  EXPECT_EQ(shell::FileHeader.ProfileDirection.View(), "X");
  EXPECT_EQ(shell::FileHeader.ProfileConstant.View(), "Y");
  // B starts at 2 and has 10 steps of 0.5.
  EXPECT_DOUBLE_EQ(shell::FileHeader.XEnd, 7);
}

// An empty increment is treated differently by row: in row 1 it is refused as not positive and
// ends the run, while in a later row that file keeps the increment from its own header.
TEST_F(ProjectHeaderTableTest, AnEmptiedIncrementInRow1StopsTheSaveAtTheFirstFileOtherRowsKeepTheirs) {
  WriteLine("A.DAT");
  WriteLine("B.DAT");
  WriteLine("C.DAT", 11, 0.25F);
  Choose({"A.DAT", "B.DAT", "C.DAT"});
  table_.Cell(7, 1) = "";
  const ProjectSaveResult stopped = Save();
  EXPECT_TRUE(stopped.Stopped);
  EXPECT_EQ(stopped.Written, 0);
  EXPECT_EQ(prompter_.LastMessageText(), "traceincrement must not be <= 0");
  ReadBack("A.DAT");
  EXPECT_EQ(shell::FileHeader.TraceIncrement, 0.5F);  // not written

  prompter_.Clear();
  // Choosing again refills the table from the headers, which also restores the emptied cell.
  Choose({"A.DAT", "B.DAT", "C.DAT"});
  table_.Cell(7, 1) = "1";
  table_.Cell(7, 3) = "";
  EXPECT_EQ(Save().Written, 3);
  EXPECT_TRUE(prompter_.Messages().empty());
  ReadBack("A.DAT");
  EXPECT_EQ(shell::FileHeader.TraceIncrement, 1);
  // The end follows the new increment: 10 steps of 1 from 0.
  EXPECT_DOUBLE_EQ(shell::FileHeader.XEnd, 10);
  ReadBack("C.DAT");
  EXPECT_EQ(shell::FileHeader.TraceIncrement, 0.25F);
}

// With the increment fixed, the end typed into the table does not count. It is computed as 100 *
// 0.5 = 50 and goes both into the header and back into the cell.
TEST_F(ProjectHeaderTableTest, ASavedRowWithTheIncrementFixedGetsItsEndCoordinate) {
  WriteLine("A.DAT", 101, 0.5F, 0, 0, [] { shell::FileHeader.YStart = shell::FileHeader.YEnd = 4; });
  Choose({"A.DAT"});
  table_.Cell(4, 1) = "0";  // the end follows from 101 traces at 0.5
  Save();
  ReadBack("A.DAT");
  EXPECT_DOUBLE_EQ(shell::FileHeader.XEnd, 50);
  EXPECT_EQ(table_.Cell(4, 1), "50");
}

TEST_F(ProjectHeaderTableTest, TheCheckBeforeWriting) {
  // The direction letter selects the pair of coordinates to compare, in upper or lower case. Equal
  // start and end pass for a single trace along x but not along z. In the Y case the good x range
  // does not help, because y runs from 0 to 0.
  const struct {
    const char* direction;
    int32_t traces;
    double xStart, xEnd, zStart, zEnd;
    float increment;
    const char* message;  // "" when the check passes
  } cases[] = {
      {"X", 1, 5, 5, 0, 0, 0.5F, ""},
      {"x", 2, 5, 5, 0, 0, 0.5F, "endcoordinate in profile direction must not be smaller than startcoordinate"},
      {"Z", 1, 0, 0, 3, 3, 0.5F, "endcoordinate in profile direction must not be smaller than startcoordinate"},
      {"Z", 1, 0, 0, 3, 4, 0.5F, ""},
      {"Y", 5, 0, 10, 0, 0, 0.5F, "endcoordinate in profile direction must not be smaller than startcoordinate"},
      {"X", 5, 0, 10, 0, 0, 0, "traceincrement must not be <= 0"},
  };
  for (const auto& c : cases) {
    // Without this a passing case would still see the message of the case before it.
    prompter_.Clear();
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.ProfileDirection = c.direction;
    h.NumberOfTraces = c.traces;
    h.XStart = c.xStart, h.XEnd = c.xEnd, h.ZStart = c.zStart, h.ZEnd = c.zEnd, h.YStart = h.YEnd = 0;
    h.TraceIncrement = c.increment;
    EXPECT_EQ(CheckHeaderValues(), std::string(c.message).empty()) << c.direction << c.traces;
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
  }
}

// In a line separated by blanks the first 13 fields split at blanks, and the remainder, with its
// leading blank, becomes the comment in column 13, as nothing there marks where it ends. A number
// that ends in a point gets a zero added, so "12." becomes "12.0".
TEST_F(ProjectHeaderTableTest, TableLinesSplitAtTabsAndBlanksButTheCommentAndFrequencyOnlyAtTabs) {
  const ProjectTableRow blanks = TableLineTokens("A.DAT X Y 0. 12. 1 2 0.5 3 0.1 0 0 0 two words 100 1");
  EXPECT_EQ(blanks[3], "0.0");
  EXPECT_EQ(blanks[4], "12.0");
  EXPECT_EQ(blanks[13], " two words 100 1");  // the comment runs to the end of the line
  EXPECT_EQ(blanks[14], "");
  ProjectTableRow row = {"A.DAT", "X", "Y", "0", "5", "1", "1", "0.5", "3", "0.1", "0", "0", "0", "two words",
                         "100 MHz", "1"};
  // Row 0 is the title row and does not appear in the file text.
  table_.Rows = {ProjectTableRow{}, row};
  io::ImportConversion.ImportFileCount = 1;
  const std::string text = TableFileText(table_);
  EXPECT_EQ(text, "A.DAT\tX\tY\t0\t5\t1\t1\t0.5\t3\t0.1\t0\t0\t0\ttwo words\t100 MHz\t1\r\n");
  // The line end is cut off first, since the splitter takes one line without it. Text and row must
  // convert into each other without loss, blanks in the comment included.
  EXPECT_EQ(TableLineTokens(text.substr(0, text.size() - 2)), row);
}

// The step is (20 - 10) / (6 - 2) = 2.5, written from row 2 to row 5. The row of the second point
// is not written.
TEST_F(ProjectHeaderTableTest, InterpolationFillsTheRowsFromTheFirstPointUpToTheSecond) {
  SetTableTitles(table_, false);
  // Filled in beforehand, because the interpolation leaves this end row as it is.
  table_.Cell(3, 6) = "20";
  InterpolateColumn(table_, 3, 2, 10, 6, 20);
  EXPECT_EQ((std::vector<std::string>{table_.Cell(3, 2), table_.Cell(3, 3), table_.Cell(3, 4), table_.Cell(3, 5),
                                      table_.Cell(3, 6), table_.Cell(3, 7)}),
            (std::vector<std::string>{"10", "12.5", "15", "17.5", "20", " "}));
  // The first point may lie below the second: from row 5 up to row 2 the values fall by 0.25, and
  // row 1 stays blank.
  InterpolateColumn(table_, 4, 5, 1, 1, 0);  // upwards
  EXPECT_EQ(table_.Cell(4, 5), "1");
  EXPECT_EQ(table_.Cell(4, 2), "0.25");
  EXPECT_EQ(table_.Cell(4, 1), " ");
}

TEST_F(ProjectHeaderTableTest, SavedHeadersReadBackWithTheTableValuesInBothLayouts) {
  for (const bool oldFormat : {false, true}) {
    WriteLine("A.DAT");
    Choose({"A.DAT"});
    // Column 4, the x end, is left out on purpose: it has to follow as 2 + 10 * 0.25 = 4.5.
    const std::vector<std::pair<int, const char*>> cells = {
        {3, "2"}, {5, "-4.5"}, {6, "-4.5"}, {7, "0.25"}, {8, "7"}, {9, "0.2"}, {10, "-3"}, {11, "1.5"}, {12, "2.5"},
        {13, "a comment that is longer than twenty characters"}, {14, "250"}, {15, "3"}};
    for (const auto& [column, text] : cells) table_.Cell(column, 1) = text;
    ProjectSaveOptions save;
    save.OldFormat = oldFormat;
    ASSERT_EQ(Save(save).Written, 1) << oldFormat;
    int64_t size = 0;
    std::string content;
    ASSERT_EQ(platform::ReadWholeFile(PathOf("ROHDATA/A.PAR"), content), platform::IoOk);
    size = static_cast<int64_t>(content.size());
    // The file size tells the layouts apart: the old one fits into 2196 bytes and the new one is
    // longer.
    EXPECT_EQ(size <= 2196, oldFormat);
    // Clears the globals, so that the values checked below must come from the file.
    shell::FileHeader = {};
    ReadBack("A.DAT");
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    EXPECT_DOUBLE_EQ(h.XStart, 2);
    EXPECT_DOUBLE_EQ(h.XEnd, 4.5);
    EXPECT_DOUBLE_EQ(h.YStart, -4.5);
    EXPECT_EQ(h.TraceIncrement, 0.25F);
    EXPECT_EQ(h.LineNumber, 7);
    EXPECT_EQ(h.TimeIncrement, 0.2F);
    EXPECT_DOUBLE_EQ(h.StartTime, -3);
    EXPECT_EQ(h.ShotPosition, 1.5F);
    EXPECT_EQ(h.SRDistance, 2.5F);
    EXPECT_EQ(h.CommentText[1], "a comment that is longer than twenty characters");
    EXPECT_EQ(h.NominalFrequency, 250);
    EXPECT_EQ(h.ChannelNumber, 3);
  }
}

// One file that fails does not end the run: A and C are still written, and B is collected for a
// single message at the end. The list names the data file, not its header file.
TEST_F(ProjectHeaderTableTest, HeadersThatCannotBeWrittenAreListedAtTheEndOfTheRun) {
  WriteLine("A.DAT");
  WriteLine("B.DAT");
  WriteLine("C.DAT");
  Choose({"A.DAT", "B.DAT", "C.DAT"});
  // B's header file is a folder now: it can be neither read nor replaced.
  platform::DeleteFile(PathOf("ROHDATA/B.PAR"));
  platform::CreateFolder(PathOf("ROHDATA/B.PAR"));
  prompter_.Clear();
  const ProjectSaveResult result = Save();
  EXPECT_EQ(result.Written, 2);
  EXPECT_FALSE(result.Stopped);
  EXPECT_EQ(result.NotWritten, std::vector<std::string>{PathOf("ROHDATA/B.DAT")});
  EXPECT_EQ(prompter_.LastMessageText(),
            "the file headers of the following files could not be written:\n" + PathOf("ROHDATA/B.DAT"));
}

TEST_F(ProjectHeaderTableTest, ATableFileIsReplacedOnlyAfterYes) {
  WriteLine("A.DAT");
  Choose({"A.DAT"});
  // An extension typed in spite of the prompt is replaced, so this gives lines.TAB.
  prompter_.QueueText("lines.txt");
  ASSERT_TRUE(SaveTableFile(table_));
  const std::string path = PathOf("ASCII/lines.TAB");
  EXPECT_EQ(Contents(path), TableFileText(table_));
  EXPECT_EQ(prompter_.TextPrompts().back(), "enter name of ASCII geometry table without extension");

  // Puts other content in place, so that an overwrite after the answer no would show.
  platform::WriteFileAtomically(path, "kept\r\n");
  prompter_.QueueText("lines");
  prompter_.QueueYesNo(false);
  EXPECT_FALSE(SaveTableFile(table_));
  EXPECT_EQ(Contents(path), "kept\r\n");
  EXPECT_EQ(prompter_.Questions().back(), "file already exists - overwrite");
  prompter_.QueueText("lines");
  prompter_.QueueYesNo(true);
  EXPECT_TRUE(SaveTableFile(table_));
  EXPECT_EQ(Contents(path), TableFileText(table_));
  // No text stands for a cancelled prompt, and nothing is saved.
  prompter_.QueueText(std::nullopt);
  EXPECT_FALSE(SaveTableFile(table_));
}

TEST_F(ProjectHeaderTableTest, ALoadedTableTakesTheFilesFoundAndRefusesNamesOutsideTheFolder) {
  WriteLine("A.DAT");
  WriteLine("C.DAT");
  const std::string path = PathOf("ASCII/T.TAB");
  // The first line is separated by tabs and the others by blanks, as both forms may occur in one
  // file.
  platform::WriteFileAtomically(path,
                                "A.DAT\tX\tY\t1\t6\t0\t0\t0.5\t4\t0.1\t0\t0\t0\tfirst line\t100\t1\r\n"
                                "MISSING.DAT X Y 0 5 0 0 0.5 1 0.1 0 0 0\r\n"
                                "../A.DAT X Y 0 5 0 0 0.5 1 0.1 0 0 0\r\n"
                                "C.DAT X Y 2. 7 0 0 0.5 1 0.1 0 0 0\r\n");
  ASSERT_TRUE(LoadTableFile(table_, path, true));
  const io::ImportConversionState& c = io::ImportConversion;
  ASSERT_EQ(c.ImportFileCount, 2);
  EXPECT_EQ(c.ImportFileList[1], "A.DAT");
  EXPECT_EQ(c.ImportFileList[2], "C.DAT");
  EXPECT_EQ(table_.Cell(13, 1), "first line");
  EXPECT_EQ(table_.Cell(3, 2), "2.0");
  // Two rows were taken, so the third stays blank.
  EXPECT_EQ(table_.Cell(0, 3), " ");
  EXPECT_EQ(prompter_.MessageTexts(),
            (std::vector<std::string>{"file name leaves the input folder - please check ../A.DAT",
                                      "error 2 for load file " + PathOf("ROHDATA") + "/MISSING.DAT",
                                      "some files not found - they are not taken within the table"}));
  // The rows loaded go into the headers on saving.
  EXPECT_EQ(Save().Written, 2);
  ReadBack("A.DAT");
  // The profile was written with start 0; the 1 comes from the loaded table.
  EXPECT_DOUBLE_EQ(shell::FileHeader.XStart, 1);
  EXPECT_EQ(shell::FileHeader.LineNumber, 4);
}

}  // namespace
}  // namespace headers
