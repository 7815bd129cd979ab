// The line table and map range: which listed lines lie in the plane, the range with its repairs
// and margins, the free-of-distortion adjustment, the header names of a listed line, the limit of
// 3000 lines, and that the current header stays as it was.
#include "maps/forms/LineTable.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "maps/MapState.h"
#include "maps/forms/LineTraceCache.h"
#include "maps/tests/LineMapFixture.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"

namespace maps {
namespace {

// Tests UpdateLineTable, which takes a request and a list of line names and fills the global
// tables LineChoice and LineEndCoordinates as well as the map range in the view. Each test writes
// small lines into a temporary folder, sets request fields where needed, and calls Update, which
// edits the name list in place. The global tables count rows from 1, the lists from 0. Request,
// view, rows and cache are members, so a second Update in one test starts from what the first one
// left.
class LineTableTest : public platform::testsupport::SharedStateTest {
 protected:
  std::string Folder() const { return folder_.Path() + "/"; }
  // Returns void because ASSERT_TRUE may only stand in a function without a return value.
  void Write(const std::string& name, const linemapfixture::LineShape& shape) {
    ASSERT_TRUE(linemapfixture::WriteLine(Folder() + name, shape));
  }
  // Sets just the mode, the directions and the folder; other request fields keep what the test
  // gave them, so they have to be set before the call.
  LineTableOutcome Update(std::vector<std::string>& items, int32_t mode, const std::string& d1 = "X",
                          const std::string& d2 = "Y") {
    request.ChoiceMode = mode;
    request.Direction1 = d1;
    request.Direction2 = d2;
    folder = Folder();
    return UpdateLineTable(request, items, folder, view, rows, cache);
  }

  platform::testsupport::TempFolder folder_;
  LineTableRequest request;
  std::string folder;
  LineMapView view;
  std::vector<LineTableRow> rows;
  LineTraceCache cache;
};

TEST_F(LineTableTest, LinesAlongXShowInTheXYPlaneAndLeaveTheXZPlaneExceptWhereTheyStay) {
  Write("A.00T", linemapfixture::LineAlongX(0, 100, 5));
  // This x range lies inside that of A, so A alone fixes the x limits, while the y limits need
  // both lines.
  Write("B.00T", linemapfixture::LineAlongX(20, 60, 40));
  struct Case {
    int32_t mode;
    const char* d2;
    int32_t rowsLeft;
    bool listKept;
  };
  for (const Case c : {Case{1, "Y", 2, true}, Case{2, "Y", 2, true}, Case{1, "Z", 0, false}, Case{2, "Z", 0, false},
                       Case{3, "Z", 2, true}, Case{7, "Z", 2, true}, Case{8, "Z", 2, true}}) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " plane X" << c.d2);
    // Built anew for each case, because Update empties the list when the lines leave the plane.
    std::vector<std::string> items = {"A.00T", "B.00T"};
    // Mode 3 is given full paths, the other modes bare names that belong to the folder.
    if (c.mode == 3) items = {Folder() + "A.00T", Folder() + "B.00T"};
    Update(items, c.mode, "X", c.d2);
    EXPECT_EQ(LineChoice.ChoiceLineCount, c.rowsLeft);
    EXPECT_EQ(items.size(), c.listKept ? 2u : 0u);
    if (c.rowsLeft == 2 && std::string(c.d2) == "Y") {
      EXPECT_EQ(LineChoice.ChoiceLineState[1], -1);
      EXPECT_DOUBLE_EQ(LineEndCoordinates.EndX[1], 100);
      EXPECT_DOUBLE_EQ(LineEndCoordinates.StartY[2], 40);
      // 0..100 and 5..40 widened by 5 % of their widths.
      EXPECT_DOUBLE_EQ(view.MapXMin, -5);
      EXPECT_DOUBLE_EQ(view.MapXMax, 105);
      EXPECT_DOUBLE_EQ(view.MapYMin, 5 - 1.75);
    } else if (c.rowsLeft == 2) {
      // In the XZ plane a kept row has state 0 instead of -1 and its end stays 0, although the
      // line runs to 100.
      EXPECT_EQ(LineChoice.ChoiceLineState[1], 0);
      EXPECT_DOUBLE_EQ(LineEndCoordinates.EndX[1], 0);
    }
  }
}

TEST_F(LineTableTest, ASingleLineWithEqualEndsGivesOneEachSideWidenedByFivePercent) {
  Write("P.00T", linemapfixture::LineAlongX(7, 7, 3));
  std::vector<std::string> items = {"P.00T"};
  Update(items, 1);
  // The point 7 first becomes 6..8, and 5 % of that width of 2 gives 5.9..8.1. Margins taken first
  // would add nothing to a zero width.
  EXPECT_DOUBLE_EQ(view.MapXMin, 6 - 0.1);
  EXPECT_DOUBLE_EQ(view.MapXMax, 8 + 0.1);
  EXPECT_DOUBLE_EQ(view.MapYMin, 2 - 0.1);
  EXPECT_DOUBLE_EQ(view.MapYMax, 4 + 0.1);
  EXPECT_DOUBLE_EQ(view.SavedXMax, view.MapXMax);
}

TEST_F(LineTableTest, FreeOfDistortionGivesBothAxesTheSameUnitsPerPixel) {
  linemapfixture::LineShape alongY;
  alongY.Direction = "Y";
  alongY.Constant = "X";
  alongY.XStart = alongY.XEnd = 5;
  alongY.YStart = 0;
  alongY.YEnd = 100;
  Write("N1.00T", alongY);
  alongY.YStart = 20;
  alongY.YEnd = 300;
  Write("N2.00T", alongY);
  request.DistortionFree = true;
  request.ImageWidth = 600;
  request.ImageHeight = 400;
  view.MarginLeft = 50;
  view.MarginBottom = 40;
  std::vector<std::string> items = {"N1.00T", "N2.00T"};
  Update(items, 1);
  // Takes the same 600 x 400 as the request, so the scales are compared for the image the range
  // was adjusted to.
  view.FitDrawingArea(600, 400);
  view.ComputeUnitsPerPixel();
  EXPECT_NEAR(view.XUnitsPerPixel, view.YUnitsPerPixel, 1e-12);
  EXPECT_DOUBLE_EQ(view.MapYMax, 300 + 15);  // only the x range moves here
  // The x range of the single value 5 is 4..6 and, with margins, 3.9..6.1, a width of 2.2;
  // anything above that comes from the adjustment.
  EXPECT_GT(view.MapXMax - view.MapXMin, 2.2);
}

TEST_F(LineTableTest, ADatNameReadsItsParHeaderAndOtherNamesTheirRHeader) {
  std::string header, data;
  LineFileNames("/p/", "LINE1.dat", header, data);
  EXPECT_EQ(header, "/p/LINE1.PAR");
  EXPECT_EQ(data, "/p/LINE1.DAT");
  LineFileNames("/p/", "LINE1.00T", header, data);
  EXPECT_EQ(header, "/p/LINE1.00R");
  EXPECT_EQ(data, "/p/LINE1.00T");
  Write("LINE1.DAT", linemapfixture::LineAlongX(0, 10, 0));
  // The file on disk ends in .DAT, so where file names are case-sensitive the row appears only if
  // the upper-case name is opened.
  std::vector<std::string> items = {"LINE1.dat"};
  Update(items, 1);
  ASSERT_EQ(LineChoice.ChoiceLineCount, 1);
  EXPECT_DOUBLE_EQ(LineEndCoordinates.EndX[1], 10);
}

TEST_F(LineTableTest, LinesBeyondThreeThousandStayOutOfTheTableAndInTheList) {
  Write("L.00T", linemapfixture::LineAlongX(0, 10, 0));
  // One file listed again and again is enough, since repeated names each take a row.
  std::vector<std::string> items(LineEndCount + 2, "L.00T");
  Update(items, 1);
  EXPECT_EQ(LineChoice.ChoiceLineCount, LineEndCount);
  EXPECT_EQ(items.size(), static_cast<std::size_t>(LineEndCount + 2));
}

TEST_F(LineTableTest, AnUnreadableHeaderLeavesItsLineOutAndTheCurrentHeaderAsItWas) {
  Write("GOOD.00T", linemapfixture::LineAlongX(0, 10, 0));
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Values unlike those of GOOD.00T, so a header left behind by either the failed or the
  // successful read would show.
  h.ProfileDirection = "Y";
  h.XStart = 1234;
  h.NumberOfTraces = 77;
  std::vector<std::string> items = {"MISSING.00T", "GOOD.00T"};
  const LineTableOutcome outcome = Update(items, 1);
  EXPECT_EQ(outcome.UnreadableHeaders, std::vector<std::string>{"MISSING.00T"});
  EXPECT_EQ(items, std::vector<std::string>{"GOOD.00T"});
  EXPECT_EQ(LineChoice.ChoiceLineCount, 1);
  EXPECT_EQ(h.ProfileDirection.View(), "Y");
  EXPECT_DOUBLE_EQ(h.XStart, 1234);
  EXPECT_EQ(h.NumberOfTraces, 77);
}

TEST_F(LineTableTest, TraceHeaderCoordinatesReplaceTheHeaderRangeAndAnUnopenableFileKeepsIt) {
  linemapfixture::LineShape shape = linemapfixture::LineAlongX(0, 10, 0, 3);
  shape.Position = [](int32_t t) {
    linemapfixture::TracePosition p;
    p.RecX = 100 + t;
    p.RecY = 200 - t;
    p.ShotX = 90;
    p.ShotY = 250;
    return p;
  };
  Write("T.00T", shape);
  Write("GONE.00T", linemapfixture::LineAlongX(0, 10, 0));
  // Removes the data file alone; the header stays readable, so the line keeps its row with the
  // header's 0..10.
  std::filesystem::remove(Folder() + "GONE.00T");
  request.UseTraceHeaderCoordinates = true;
  std::vector<std::string> items = {"T.00T", "GONE.00T"};
  LineTableOutcome outcome = Update(items, 1);
  EXPECT_EQ(outcome.UnopenableDataFiles, std::vector<std::string>{Folder() + "GONE.00T"});
  EXPECT_DOUBLE_EQ(LineEndCoordinates.StartX[1], 101);
  EXPECT_DOUBLE_EQ(LineEndCoordinates.EndX[1], 103);
  // The receivers' y falls from 199 to 197 over the three traces, so start is the smallest value,
  // not that of the first trace.
  EXPECT_DOUBLE_EQ(LineEndCoordinates.StartY[1], 197);
  EXPECT_DOUBLE_EQ(LineEndCoordinates.EndX[2], 10);
  request.WidenByShots = true;
  items = {"T.00T"};
  // Runs with the cache of the first call, so the new flag must also work on a line already read.
  // Shot x 90 lies below 101 and shot y 250 above 199, which moves one limit on each axis.
  Update(items, 1);
  EXPECT_DOUBLE_EQ(LineEndCoordinates.StartX[1], 90);
  EXPECT_DOUBLE_EQ(LineEndCoordinates.EndY[1], 250);
}

TEST_F(LineTableTest, ChosenLinesAreMarkedByTheirFullNameIgnoringCase) {
  Write("A.00T", linemapfixture::LineAlongX(0, 100, 5));
  Write("B.00T", linemapfixture::LineAlongX(0, 100, 9));
  request.ChosenLines = {Folder() + "b.00t"};
  std::vector<std::string> items = {"A.00T", "B.00T"};
  const LineTableOutcome outcome = Update(items, 1);
  // Item 1 of the list is row 2 of the table; a chosen row has state 1, an unchosen one in the
  // plane -1.
  EXPECT_EQ(outcome.CheckedItems, std::vector<int32_t>{1});
  EXPECT_EQ(LineChoice.ChoiceLineState[1], -1);
  EXPECT_EQ(LineChoice.ChoiceLineState[2], 1);
}

}  // namespace
}  // namespace maps
