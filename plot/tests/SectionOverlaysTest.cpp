// Overlays over a plotted section, drawn on off-screen pictures: comment texts from the comment
// file, marker boxes and lines, trace marks, and the hatched edit curves and polygons.
#include "plot/SectionOverlays.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/qt/QtPicture.h"
#include "platform/testing/TempFolder.h"
#include "plot/PlotOptionSetup.h"
#include "plot/PlotState.h"
#include "plot/tests/DisplayStateFixture.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "signal/ProcessingState.h"

namespace plot {
namespace {

using platform::Color;

// Slot 1 shows distance 0 at the left edge and time 0 at the top edge at one unit per pixel;
// trace t lies at x = kLeft + 10 (t - 1).
class SectionOverlaysTest : public testsupport::DisplayStateTest {
 protected:
  // With these margins the plot area covers x = 20 to 189 and starts at y = 30. The expected
  // pixels in the tests are worked out from these numbers, so changing one of them moves nearly
  // every probe.
  static constexpr int kLeft = 20;
  static constexpr int kTop = 30;
  static constexpr int kRight = 10;
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 140;

  // The base fixture is set up first, so the values below are the ones that hold when a test
  // starts. Tests change only what they need on top of them.
  void SetUp() override {
    DisplayStateTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
    PlotGlobals.PlotMarginLeft = kLeft;
    PlotGlobals.PlotMarginTop = kTop;
    PlotGlobals.PlotMarginRight = kRight;
    PlotGlobals.XUnitsPerPixel[1] = 1;
    PlotGlobals.YUnitsPerPixel[1] = 1;
    // Blue for the wiggles and red for the symbols keep the two sources of colour apart, so a
    // probe also tells which setting a pixel was drawn with.
    PlotGlobals.WiggleColor = platform::clBlue;
    shell::FileHeader.ProfileStart = 0;
    shell::FileHeader.TraceIncrement = 10;
    shell::FileHeader.DataFileNames[1] = "/data/PROCDATA/profile1.00T";
    shell::Globals.SymbolFont.size = 16;  // point marks of +-4 pixels
    shell::Globals.SymbolFont.color = platform::clRed;
    shell::Globals.SymbolFont.style = 0;
    PlotOptionControls.Exists = true;
  }
  void TearDown() override {
    DisplayStateTest::TearDown();
  }

  // The text starts out as "stale", so a call that leaves its output untouched fails the cases
  // that expect an empty string.
  static std::string CommentOf(int32_t marker, const std::string& dataFile = "/d/PROCDATA/profile1.00T") {
    std::string text = "stale";
    GetCommentMarkerText(text, marker, dataFile);
    return text;
  }
  // Takes pairs of trace number and time. The edit arrays are filled from index 1, so the first
  // pair lands in entry 1 and Count is also the index of the last point.
  static void SetEditPoints(const std::vector<std::pair<int32_t, float>>& points) {
    shell::EditValues.Count = static_cast<int32_t>(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
      shell::EditValues.TraceNumbers[i + 1] = points[i].first;
      shell::EditValues.Values[i + 1] = points[i].second;
    }
  }

  Color At(int x, int y) { return picture_.GetCanvas().Pixel(x, y); }
  // Pixels of `color` in the rectangle x0..x1, y0..y1 (inclusive).
  int Count(Color color, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) n += At(x, y) == color ? 1 : 0;
    }
    return n;
  }
  // Counts whatever was drawn, in any colour, as the area minus its white pixels. It relies on a
  // blank picture being white; a result of 0 over the whole picture means nothing was drawn.
  int NonWhite(int x0, int y0, int x1, int y1) {
    return (x1 - x0 + 1) * (y1 - y0 + 1) - Count(platform::clWhite, x0, y0, x1, y1);
  }

  // SetUp makes this the project folder, so the comment files written here are the ones the lookup
  // finds, whatever folder the data file path names.
  platform::testsupport::TempFolder folder_;
  platform::QtPicture picture_{kWidth, kHeight};
};

TEST_F(SectionOverlaysTest, CommentTextIsTheMarkersLineOfTheCommentFile) {
  // Marker 100 + n selects line n: 103 gives the third line. The CRLF ends and trailing blanks
  // must not reach the text, except that a line of blanks only shrinks to a single one.
  folder_.Write("COMMENT.FIL", "gps\r\nbridge  \r\nconstruction change  \r\n   \r\n");
  EXPECT_EQ(CommentOf(103), "construction change");
  EXPECT_EQ(CommentOf(102), "bridge");
  EXPECT_EQ(CommentOf(104), " ") << "one blank stays";
  EXPECT_EQ(CommentOf(105), "") << "beyond the last line";
  EXPECT_EQ(CommentOf(100), "");
  EXPECT_EQ(CommentOf(1), "");
}

TEST_F(SectionOverlaysTest, CommentFileOfTheDataFileIsChosenWhenItExists) {
  folder_.Write("comment.fil", "project\n");
  EXPECT_EQ(CommentOf(101), "project") << "the file is found in any case";
  shell::GlobalSettings.CommentMarkerFileFromDataFileName = 1;
  EXPECT_EQ(CommentOf(101), "project") << "no file of its own yet";
  folder_.Write("PROFILE1_COMMENT.FIL", "own\n");
  EXPECT_EQ(CommentOf(101), "own");
  // There is no comment file named after "other", so the lookup falls back to the project's file
  // even with the setting on.
  EXPECT_EQ(CommentOf(101, "/d/PROCDATA/other.00T"), "project");
  shell::GlobalSettings.CommentMarkerFileFromDataFileName = 0;
  EXPECT_EQ(CommentOf(101), "project");
  // The file named after profile1 still exists, but with the setting at 0 it must not stand in for
  // the removed one.
  std::filesystem::remove(folder_ / "comment.fil");
  EXPECT_EQ(CommentOf(101), "") << "no comment file";
}

TEST_F(SectionOverlaysTest, ConstructionChangeCommentGetsAYellowBoxItsTextAndALine) {
  folder_.Write("COMMENT.FIL", "culvert\r\nconstruction change  \r\n");
  PlotOptionControls.ShowCommentMarker.Checked = true;
  shell::Traces.TraceHeader.Marker = 102;
  const int x = kLeft + 40;  // trace 5
  DrawTraceCommentMarker(picture_, 5, 1, 80, 0, 190, 1);
  EXPECT_EQ(At(x - 2, kTop + 5), platform::clYellow);
  EXPECT_GT(NonWhite(x - 30, kTop + 11, x + 30, kTop + 22), 10) << "the text below the box";
  // Rows 40 to 85 are 46 pixels, so the line has to be solid. The range starts below the text,
  // which ends above row 40.
  EXPECT_EQ(Count(platform::clBlack, x, kTop + 40, x, kTop + 85), 46) << "the line below";

  // Another comment: box and text, no line.
  picture_.SetSize(kWidth, kHeight);
  shell::Traces.TraceHeader.Marker = 101;
  DrawTraceCommentMarker(picture_, 5, 1, 80, 0, 190, 1);
  EXPECT_EQ(At(x - 2, kTop + 5), platform::clYellow);
  EXPECT_EQ(NonWhite(x - 1, kTop + 40, x + 1, kTop + 85), 0);

  // Comment markers switched off: nothing.
  picture_.SetSize(kWidth, kHeight);
  PlotOptionControls.ShowCommentMarker.Checked = false;
  DrawTraceCommentMarker(picture_, 5, 1, 80, 0, 190, 1);
  EXPECT_EQ(NonWhite(0, 0, kWidth - 1, kHeight - 1), 0);
}

TEST_F(SectionOverlaysTest, PlainMarkerIsABoxOrADashedLineAtTheTracePosition) {
  PlotOptionControls.ShowHeadermarker.Checked = true;
  shell::Traces.TraceHeader.Marker = 1;
  DrawTraceCommentMarker(picture_, 3, 1, 60, 0, 190, 1);  // x = 40
  // The box reaches 5 pixels to either side of the trace, so its left edge is at 40 - 5 = 35. It
  // is only an outline, hence the white pixel at its centre.
  EXPECT_EQ(At(35, kTop + 5), platform::clBlack) << "left edge of the box";
  EXPECT_EQ(At(40, kTop + 5), platform::clWhite);

  // Setting the size again, even to the same values, gives a blank picture, so marks of the
  // previous step cannot satisfy or spoil the next checks.
  picture_.SetSize(kWidth, kHeight);
  shell::GlobalSettings.MarkerType = 1;
  DrawTraceCommentMarker(picture_, 3, 1, 60, 0, 190, 1);
  const int dashes = Count(platform::clBlack, 40, kTop, 40, kTop + 59);
  EXPECT_GT(dashes, 20);
  EXPECT_LT(dashes, 60) << "dash-dot, not solid";
  EXPECT_EQ(At(35, kTop + 5), platform::clWhite);

  // Mirrored x axis: measured from xMax = 190, so distance 20 lies at x = 20 + 170.
  picture_.SetSize(kWidth, kHeight);
  shell::GlobalSettings.MarkerType = 0;
  PlotOptionControls.FlipXAxis.Checked = true;
  DrawTraceCommentMarker(picture_, 3, 1, 60, 0, 190, 1);
  // The marker is centred on x = 190, which puts the left edge of its box at 185.
  EXPECT_EQ(At(185, kTop + 5), platform::clBlack);

  // Trace-header distances replace start and increment.
  picture_.SetSize(kWidth, kHeight);
  // The flip has to be off again here, or distance 100 would be mirrored to 20 + 90 = 110 instead
  // of lying at 20 + 100 = 120. The box edge is then at 115, and 35 is where start and increment
  // would have put it.
  PlotOptionControls.FlipXAxis.Checked = false;
  PlotGlobals.TraceHeaderDistances = true;
  shell::Traces.TraceHeader.Distance = 100;
  DrawTraceCommentMarker(picture_, 3, 1, 60, 0, 190, 1);
  EXPECT_EQ(At(115, kTop + 5), platform::clBlack);
  EXPECT_EQ(At(35, kTop + 5), platform::clWhite);
}

TEST_F(SectionOverlaysTest, MarkBoxesAreDrawnOnlyOverThePlotArea) {
  DrawTraceMarkBox(picture_, 3, 1, true);  // x = 40
  EXPECT_EQ(At(40, kTop + 10), platform::clAqua);
  EXPECT_EQ(At(35, kTop + 10), platform::clBlue) << "outline in the wiggle colour";

  picture_.SetSize(kWidth, kHeight);
  PlotGlobals.ShownXMinValues[1] = 30;  // trace 3 now lies 10 pixels left of the plot area
  DrawTraceMarkBox(picture_, 3, 1, true);
  DrawTraceMarkBox(picture_, 0, 1, true);
  // 20 + 200 - 30 = 190 is the first column past the plot area, so this checks the right limit
  // exactly.
  DrawTraceMarkBox(picture_, 21, 1, true);  // x = 190: inside the right margin
  EXPECT_EQ(NonWhite(0, 0, kWidth - 1, kHeight - 1), 0);

  // The shown minimum is still 30. The value 40 is the top of the symbol, so its centre is 5
  // pixels lower at kTop + 45, and the corner of its bounding square at (55, kTop + 40) stays
  // white.
  DrawTraceMarkSymbol(picture_, 8, 1, platform::clLime, 40, true);  // x = 20 + 70 - 30 = 60
  EXPECT_EQ(At(60, kTop + 45), platform::clLime);
  EXPECT_EQ(At(55, kTop + 40), platform::clWhite) << "a circle, not a box";
}

TEST_F(SectionOverlaysTest, TheSimpleMarkerOfACutHasItsTextAtTheTopAndNoYellowBox) {
  folder_.Write("COMMENT.FIL", "culvert\r\n");
  PlotOptionControls.ShowCommentMarker.Checked = true;
  PlotOptionControls.ShowHeadermarker.Checked = true;
  shell::GlobalSettings.MarkerType = 1;  // the simple form draws boxes only
  shell::Traces.TraceHeader.Marker = 101;
  DrawTraceCommentMarkerSimple(picture_.GetCanvas(), 5, 50, 60, 40, 5, 0, 1);  // x = 50 + 5 + 40 = 95
  EXPECT_EQ(Count(platform::clYellow, 0, 0, kWidth - 1, kHeight - 1), 0);
  EXPECT_GT(NonWhite(75, 60, 115, 72), 10) << "the text with its top at 60";
  // Everything above the given top of 60 must stay empty, so neither box nor text may reach
  // upwards.
  EXPECT_EQ(NonWhite(0, 0, kWidth - 1, 59), 0);

  picture_.SetSize(kWidth, kHeight);
  shell::Traces.TraceHeader.Marker = 3;
  DrawTraceCommentMarkerSimple(picture_.GetCanvas(), 5, 50, 60, 40, 5, 0, 1);
  EXPECT_EQ(At(90, 65), platform::clBlack) << "left edge of the box";
  EXPECT_EQ(At(95, 65), platform::clWhite);
  EXPECT_EQ(NonWhite(95, 72, 95, 100), 0) << "no dashed line";
}

TEST_F(SectionOverlaysTest, RangeMarksAreErasedWhenDrawnWithoutHighlight) {
  DrawTraceRangeMarks(picture_, 2, 6, 1, true);  // x = 30 and 70
  EXPECT_EQ(At(30, kTop - 5), platform::clAqua);
  EXPECT_EQ(At(70, kTop - 5), platform::clRed);
  // The same two traces are passed again, so the erased places match the drawn ones. The whole
  // picture is checked, to catch remains of either mark.
  DrawTraceRangeMarks(picture_, 2, 6, 1, false);
  EXPECT_EQ(NonWhite(0, 0, kWidth - 1, kHeight - 1), 0);
}

TEST_F(SectionOverlaysTest, PrinterMarkerUsesTheBlockRangeAndThePrintLineLength) {
  PlotBlocks.BlockXMin[1] = 20;
  PlotGlobals.YMinValues[1] = 0;
  shell::FileHeader.StartTime = 10;
  shell::Traces.TraceHeader.Marker = 5;
  platform::Canvas& canvas = picture_.GetCanvas();
  // The last two numbers combine as (6 - 1 + 1) * 10 = 60 here and (10 - 1 + 0) * 10 = 90 below.
  // The top is kTop plus the start time 10, and this box reaches 3 pixels to the side, so its edge
  // is at 57.
  DrawTraceCommentMarkerOnCanvas(canvas, 1, 6, 1, false);  // x = 20 + 0 - 20 + 60 = 60, y = 40
  EXPECT_EQ(At(57, kTop + 13), platform::clBlue);
  EXPECT_EQ(At(60, kTop + 13), platform::clWhite);

  folder_.Write("COMMENT.FIL", "construction change\n");
  shell::Traces.TraceHeader.Marker = 101;
  PlotGlobals.PrintMarkerLineLength = 50;
  DrawTraceCommentMarkerOnCanvas(canvas, 1, 10, 0, false);  // x = 90
  // The line length of 50 counts from the marker's top at kTop + 10, so the last row is kTop + 59.
  // Rows 25 to 59 make 35 pixels, and kTop + 65 lies beyond the end.
  EXPECT_EQ(Count(platform::clBlue, 90, kTop + 25, 90, kTop + 59), 35);
  EXPECT_EQ(At(90, kTop + 65), platform::clWhite);
}

TEST_F(SectionOverlaysTest, MutingCurveHatchesAboveFromTheLeftMarginAndKeepsTheAxisStrip) {
  platform::Canvas& canvas = picture_.GetCanvas();
  // Silver differs from both the hatch and the blank background, so the strip check fails if the
  // strip is hatched over and also if it is merely wiped white.
  canvas.brush.color = platform::clSilver;
  canvas.FillRect({0, 0, kLeft, kHeight});  // the axis strip
  SetEditPoints({{4, 40}, {10, 80}});         // (50, 70) and (110, 110)
  DrawTimeCurveOnSection(picture_, 1, true, true, true, false);

  const Color hatch = platform::clRed;
  EXPECT_EQ(Count(platform::clSilver, 0, 0, kLeft - 1, kHeight - 1), kLeft * kHeight) << "strip restored";
  // With the stretch on, the curve runs level at y = 70 from the margin to the first point, and at
  // y = 110 from the last point to the right edge. The probed areas stop 5 pixels short of those
  // levels.
  EXPECT_GT(Count(hatch, kLeft + 2, kTop + 5, kLeft + 25, 65), 20) << "between the margin and the first point";
  EXPECT_GT(Count(hatch, 150, kTop + 5, 190, 105), 40) << "up to the right edge";
  EXPECT_EQ(Count(hatch, kLeft + 2, 75, kLeft + 25, kHeight - 1), 0) << "nothing below the curve";
  // The curve is at about y = 77 when x = 60, so this patch lies below its sloping part.
  EXPECT_EQ(Count(hatch, 52, 85, 60, 95), 0);
  EXPECT_EQ(At(50, 70), hatch) << "the point mark";

  // Without the stretch to the edges the polygon runs from the corner straight to the first point.
  picture_.SetSize(kWidth, kHeight);
  DrawTimeCurveOnSection(picture_, 1, true, false, true, false);
  // The edge now runs from (20, 30) to (50, 70) and is only at y = 46 when x = 32, so this patch
  // lies below it, although the stretched form would have hatched it.
  EXPECT_EQ(Count(hatch, kLeft + 2, 55, kLeft + 12, 65), 0);
}

TEST_F(SectionOverlaysTest, CurvePointsFollowMoveTracesFlipAndRotation) {
  struct Case {
    const char* name;
    bool moveTraces;
    bool flip;
    bool rotate;
    int x;
    int y;
  };
  // Trace 4 at time 40; StartTime 15; shown times 0..100.
  const Case cases[] = {
      {"plain", false, false, false, 50, 70},
      {"moved traces", true, false, false, 50, 85},
      {"flipped", false, true, false, 50, kTop + 60},
      {"rotated", false, false, true, kLeft + 40, kTop + 30},
  };
  // The start time of 15 counts only when traces are moved: 30 + 40 + 15 = 85 against 70 in the
  // plain case. The shown maximum of 100 is what the flip measures from: 100 - 40 = 60.
  shell::FileHeader.StartTime = 15;
  PlotGlobals.ShownYMaxValues[1] = 100;
  SetEditPoints({{4, 40}});
  for (const Case& c : cases) {
    picture_.SetSize(kWidth, kHeight);
    processing::TraceProcessingDialog.Exists = true;
    // All three switches are set in each round, so none carries over from the case before.
    processing::TraceProcessingDialog.MoveTraces = c.moveTraces;
    PlotGlobals.FlipYAxis = c.flip;
    PlotGlobals.Rotate90Degree = c.rotate;
    DrawTimeCurveOnSection(picture_, 1, false, false, false, false);
    EXPECT_EQ(At(c.x, c.y), platform::clRed) << c.name;
    // The arms run diagonally: the pixel 3 right and 3 up is coloured while the one 3 straight up
    // is blank, which an upright cross would reverse.
    EXPECT_EQ(At(c.x + 3, c.y - 3), platform::clRed) << c.name << ": oblique cross";
    EXPECT_EQ(At(c.x, c.y - 3), platform::clWhite) << c.name;
  }
}

TEST_F(SectionOverlaysTest, FilterPolygonIsClosedHatchedAndBoxedAtItsEnds) {
  SetEditPoints({{1, 20}, {15, 20}, {8, 100}});  // (20, 50), (160, 50), (90, 130)
  DrawFilterPolygonOnSection(picture_, 1, true);
  const Color hatch = platform::clRed;
  // At y = 90 the triangle spans x = 55 to 125, so this patch is wholly inside and the next one,
  // from x = 140, wholly outside.
  EXPECT_GT(Count(hatch, 70, 60, 110, 90), 40) << "inside";
  EXPECT_EQ(Count(hatch, 140, 90, 190, 130), 0) << "outside";
  // The first point lies on the margin at x = 20, so a box reaching 6 pixels to the side would
  // enter the strip unless the strip is put back.
  EXPECT_EQ(Count(hatch, 0, 0, kLeft - 1, kHeight - 1), 0) << "strip restored";
  EXPECT_EQ(At(90 - 6, 128), hatch) << "box of the last point";
  // A box around the middle point (160, 50) would have its right edge at x = 166, outside the
  // polygon, so hatching cannot colour this pixel.
  EXPECT_EQ(At(160 + 6, 50 + 5), platform::clWhite) << "no box for a middle point";
}

}  // namespace
}  // namespace plot
