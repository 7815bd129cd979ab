/*
 * Checks how file header coordinates, their edit texts and the trace table are carried over into
 * one another. All of it works through the shared shell::FileHeader, which is reset to defaults
 * before each test. The data type must be set before a call, because it decides which header
 * fields the shot and receiver coordinates map to. Refusals are seen as a false result, in some
 * cases with a message caught by the scripted prompter.
 */
#include "io/headertables/TableFileHeaderCoordinates.h"

#include <gtest/gtest.h>

#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/ProfileState.h"

namespace headers {
namespace {

class TableFileHeaderCoordinatesTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::SetFileHeaderDefaults();
  }

  // A table of `rows` traces with shot (sx, sy, sz) in every row and the given receiver x.
  void FillTable(std::initializer_list<double> receiverX, double sx = 0, double sy = 0, double sz = 0) {
    table_.Reset(11);
    table_.Resize(static_cast<int32_t>(receiverX.size()));
    int32_t r = 0;
    for (const double x : receiverX) {
      // Rows are numbered from 1, so the counter goes up before the row is filled.
      ++r;
      table_.SetValue(ColumnShotX, r, sx);
      table_.SetValue(ColumnShotY, r, sy);
      table_.SetValue(ColumnShotZ, r, sz);
      table_.SetValue(ColumnRecX, r, x);
      // The fixed receiver y of 3 is what the range test later expects as YStart.
      table_.SetValue(ColumnRecY, r, 3);
    }
    // The header's trace count must agree with the table, since increments are worked out from the
    // number of traces.
    shell::FileHeader.NumberOfTraces = table_.TraceCount();
  }

  TraceHeaderTable table_;
  platform::ScriptedPrompter prompter_;
  // Declared after prompter_, so it is built later and destroyed earlier; it refers to prompter_
  // and must not outlive it.
  platform::ScopedPrompter scoped_{prompter_};
};

TEST_F(TableFileHeaderCoordinatesTest, EditsMapOntoTheHeaderFieldsOfTheDataType) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.NumberOfTraces = 5;
  h.DataType = 7;
  // For data type 7 the receivers run along z, from 10 to 18, at the fixed x of 0.25, and the y
  // fields carry the shot position and offset. Five traces have four intervals, so the increment
  // is (18 - 10) / 4 = 2.
  ASSERT_TRUE(TextsToFileHeaderCoordinates({"1.5", "2", "10", "18", "0.25"}));
  EXPECT_EQ(h.ShotOffset, 1.5f);
  EXPECT_EQ(h.ShotPosition, 2.0f);
  EXPECT_EQ(h.ZStart, 10);
  EXPECT_EQ(h.ZEnd, 18);
  EXPECT_EQ(h.XStart, 0.25);
  EXPECT_EQ(h.XEnd, 0.25);
  EXPECT_EQ(h.YStart, 2);
  EXPECT_EQ(h.YEnd, 1.5);
  EXPECT_EQ(h.TraceIncrement, 2.0f);
  FileHeaderCoordinateTexts texts;
  ASSERT_TRUE(FileHeaderCoordinatesToTexts(texts));
  EXPECT_EQ(texts.RecEnd, "18");
  EXPECT_EQ(SingleShotTypeCaption(7), "data type: single shot/borehole xyz");

  // An empty text is not read as 0: the conversion fails and the message quotes the text.
  EXPECT_FALSE(TextsToFileHeaderCoordinates({"1.5", "", "10", "18", "0.25"}));
  EXPECT_EQ(prompter_.LastMessageText(), "'' is not a valid floating point value");
  // Data type 0 has no such mapping, so no texts are produced.
  h.DataType = 0;
  EXPECT_FALSE(FileHeaderCoordinatesToTexts(texts));
}

TEST_F(TableFileHeaderCoordinatesTest, ShotCheckComparesTheShotOfRowOneWithTheHeader) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  struct Case {
    int32_t type;
    double shotX, shotY, shotZ;
    float position, offset;
    bool differs;
  };
  // Type 1 compares exactly: 12.5 is the same in single and double precision, while 12.1f is not
  // 12.1 and counts as a difference. Types 5 and 6 compare shot y with the header's offset. Type 7
  // compares shot z and allows a small tolerance, which 0.005 passes and 0.02 exceeds.
  for (const Case& c : {Case{1, 12.5, 0, 0, 12.5f, 0, false}, Case{1, 12.1, 0, 0, 12.1f, 0, true},  // single vs double
                        Case{5, 0, 3, 0, 0, 3, false}, Case{6, 0, 3.5, 0, 0, 3, true},
                        Case{7, 0, 0, 4.005, 0, 4, false}, Case{7, 0, 0, 4.02, 0, 4, true}}) {
    SCOPED_TRACE(c.type);
    FillTable({1, 2}, c.shotX, c.shotY, c.shotZ);
    h.DataType = c.type, h.ShotPosition = c.position, h.ShotOffset = c.offset;
    EXPECT_EQ(ShotPositionDiffersFromHeader(table_), c.differs);
  }
}

TEST_F(TableFileHeaderCoordinatesTest, UpdateFileHeaderTakesTheRangeOfTheReceivers) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.DataType = 1;
  // The receivers run backwards on purpose: start and end are the smallest and largest x, not the
  // first and last row. The increment is (20 - 10) / 2 = 5.
  FillTable({20, 15, 10}, 30, 1.5);
  ASSERT_TRUE(DeriveFileHeaderFromTable(table_));
  EXPECT_EQ(h.XStart, 10);
  EXPECT_EQ(h.XEnd, 20);
  EXPECT_EQ(h.YStart, 3);
  EXPECT_EQ(h.ShotPosition, 30);
  EXPECT_EQ(h.ShotOffset, 1.5f);
  // For this data type the z fields repeat the shot's x and y.
  EXPECT_EQ(h.ZStart, 30);
  EXPECT_EQ(h.ZEnd, 1.5);
  EXPECT_EQ(h.TraceIncrement, 5);
}

TEST_F(TableFileHeaderCoordinatesTest, ConstantOffsetRunningBackwardsAsksForAFlip) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.DataType = 0;
  h.ProfileDirection = "x";
  h.ShotOffset = 4;
  h.XStart = 77;
  FillTable({6});  // one trace beyond the previous end
  EXPECT_FALSE(DeriveFileHeaderFromTable(table_));
  EXPECT_EQ(prompter_.LastMessageText(),
            "start coordinate in profile direction greater than endcoordinate - please flip the file before updating "
            "the fileheaders");
  // A refused update leaves the header as it was; 77 was set beforehand to show that.
  EXPECT_EQ(h.XStart, 77);
  FillTable({2, 6});
  EXPECT_TRUE(DeriveFileHeaderFromTable(table_));
  EXPECT_EQ(h.XStart, 2);
  EXPECT_EQ(h.XEnd, 6);
  EXPECT_EQ(h.ShotOffset, 0);
}

TEST_F(TableFileHeaderCoordinatesTest, NonEquidistantSpreadPlacesReceiversByTheirIntervals) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.DataType = 1;
  h.ProfileDirection = "X";
  h.ProfileConstant = "Y";
  h.XStart = 10, h.XEnd = 20, h.TraceIncrement = 5;
  h.ShotPosition = 4, h.ShotOffset = 1;
  FillTable({0, 0, 0});
  table_.SetReceiverIntervalColumn(true);
  // Each interval is the step from the row before, starting at XStart: 10 + 0, then 10 + 2 = 12,
  // then 12 + 3 = 15.
  table_.SetCellText(ColumnRecInterval, 1, "0");
  table_.SetCellText(ColumnRecInterval, 2, "2");
  table_.SetCellText(ColumnRecInterval, 3, "3");
  shell::TTraceHeader header{};
  header.RecZ = 9;
  EXPECT_TRUE(UpdateTableFromFileHeader(table_, {false, true}, header));
  for (const auto& [row, x] : {std::pair{1, 10.0}, {2, 12.0}, {3, 15.0}}) {
    EXPECT_EQ(table_.Value(ColumnRecX, row), x);
    EXPECT_EQ(table_.Value(ColumnDistance, row), x);
    EXPECT_EQ(table_.Value(ColumnShotX, row), 4);
    EXPECT_EQ(table_.Value(ColumnRecZ, row), 9);  // from the trace header last read
  }
  // The header follows the table here: the end moves from 20 to the last receiver at 15, and the
  // increment becomes the mean step (15 - 10) / 2 = 2.5.
  EXPECT_EQ(h.XEnd, 15);
  EXPECT_EQ(h.TraceIncrement, 2.5f);

  // Equidistant: the receivers follow the header's start and increment, or keep theirs.
  EXPECT_FALSE(UpdateTableFromFileHeader(table_, {true, false}, header));
  EXPECT_EQ(table_.Value(ColumnRecX, 3), 15);
  EXPECT_FALSE(UpdateTableFromFileHeader(table_, {false, false}, header));
  EXPECT_EQ(table_.Value(ColumnRecX, 3), 15);
  // Row 3 is 15 by either rule, so row 2 is the one that tells them apart: 10 + 2.5 = 12.5 in
  // place of the 12 from the intervals.
  EXPECT_EQ(table_.Value(ColumnRecX, 2), 12.5);
}

}  // namespace
}  // namespace headers
