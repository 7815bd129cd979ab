// The line map's drawing, checked on the pixels of the drawn picture: the pixel mapping with its
// ties to even, the thinning of long tracks, line parts, pick colours by code, lines on top of
// each other, the crosshole shot track, x/y data crosses, the shot/receiver geometry, and the
// cursor read-out.
#include "maps/forms/LineMapDrawing.h"

#include <gtest/gtest.h>

#include "maps/MapState.h"
#include "maps/forms/LineTable.h"
#include "maps/forms/LineTraceCache.h"
#include "maps/tests/LineMapFixture.h"
#include "pickfiles/PickRecord.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPicture.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/state/ShellState.h"
#include "velocity/VelocityState.h"

namespace maps {
namespace {

using platform::clBlack;
using platform::clBlue;
using platform::clRed;
using platform::clWhite;

// The QPainter canvas that also keeps the texts written on it.
class RecordingCanvas : public platform::QtCanvas {
 public:
  using QtCanvas::QtCanvas;
  // Passes the text on after keeping it, so the image looks the same as with the plain canvas.
  void TextOut(int x, int y, const std::string& text) override {
    texts.push_back(text);
    QtCanvas::TextOut(x, y, text);
  }
  std::vector<std::string> texts;
};

// A 200 x 200 map without margins of the range 0..200 in both axes: one unit a pixel, pixel
// (x, 200 - y) for the point (x, y).
class LineMapDrawingTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    view.MapXMin = view.MapYMin = 0;
    view.MapXMax = view.MapYMax = 200;
    // The drawing area is fitted first, since the units per pixel follow from the range and the
    // area's size together.
    view.FitDrawingArea(200, 200);
    view.ComputeUnitsPerPixel();
  }
  // Takes picture pixels, not map coordinates: the map point (50, 50) is read at (50, 150).
  platform::Color Rgb(int x, int y) const {
    const QRgb p = picture.Image().pixel(x, y);
    return platform::RgbColor(qRed(p), qGreen(p), qBlue(p));
  }
  // Row i of the table from (x1, y1) to (x2, y2) with state `state`, for the line file `name`.
  void AddRow(double x1, double y1, double x2, double y2, int32_t state = -1, const std::string& name = {}) {
    // The global tables count from 1, so the count is raised first and the first row lands at
    // index 1.
    const int32_t i = ++LineChoice.ChoiceLineCount;
    LineEndCoordinates.StartX[i] = x1, LineEndCoordinates.StartY[i] = y1;
    LineEndCoordinates.EndX[i] = x2, LineEndCoordinates.EndY[i] = y2;
    LineChoice.ChoiceLineState[static_cast<std::size_t>(i)] = state;
    // Index 0 gets an empty filler row, which keeps rows[i] in step with entry i of the global
    // tables.
    if (rows.empty()) rows.emplace_back();
    LineTableRow row;
    // Without a name the row has nothing but its end points. With one, the file must already be
    // written, because its header is read here.
    if (!name.empty()) {
      row.ItemName = name;
      LineFileNames(folder.Path() + "/", name, row.HeaderFile, row.DataFile);
      EXPECT_TRUE(shell::ReadFileHeaderRecord(row.HeaderFile, row.Header));
    }
    rows.push_back(row);
  }
  // Draws with the fixture's current view, options, rows and picks, so a test changes those
  // members and calls it again. The cache is shared by the draws of one test.
  LineMapDrawResult Draw(platform::Canvas* on = nullptr) {
    return DrawLineMap(on != nullptr ? *on : picture.GetCanvas(), view, options, rows, cache, picks, pickCount);
  }
  // Called between two draws when the second has to be judged without the pixels of the first.
  void Clear() { picture.SetSize(200, 200); }

  platform::QtPicture picture{200, 200};
  platform::testsupport::TempFolder folder;
  LineMapView view;
  LineMapDrawOptions options;
  std::vector<LineTableRow> rows;
  LineTraceCache cache;
  picks::TotalLineGraphRecord picks;
  int32_t pickCount = 0;
};

// 2.5 goes to column 2 and 3.5 to column 4, so column 3 stays white. Rounding halves up would have
// put the first mark on 3.
TEST_F(LineMapDrawingTest, PixelsRoundHalvesToTheEvenNeighbour) {
  view.MapXMin = 0;
  view.XUnitsPerPixel = 1;
  DrawPositionMark(picture.GetCanvas(), view, 2.5, 50, clBlue, 0);
  DrawPositionMark(picture.GetCanvas(), view, 3.5, 50, clRed, 0);
  EXPECT_EQ(Rgb(2, 150), clBlue);
  EXPECT_EQ(Rgb(3, 150), clWhite);
  EXPECT_EQ(Rgb(4, 150), clRed);
  EXPECT_EQ(view.PixelX(2.5), 2);
  EXPECT_EQ(view.PixelX(3.5), 4);
}

TEST_F(LineMapDrawingTest, ALongTrackIsReadAtItsFirstAndEveryStepTraceUnlessAllAreShown) {
  const std::string line = folder / "LONG.00T";
  ASSERT_TRUE(linemapfixture::WriteLine(line, linemapfixture::LineAlongX(0, 100, 10, 25000)));
  shell::TFileHeaderRecord header;
  ASSERT_TRUE(shell::ReadFileHeaderRecord(folder / "LONG.00R", header));
  const std::vector<TrackPoint>* thinned = cache.Track(line, header, 25);
  ASSERT_NE(thinned, nullptr);
  // With step 25 the traces are 1, 25, 50 up to 25000: the first one and 25000 / 25 = 1000
  // multiples of the step.
  ASSERT_EQ(thinned->size(), 1001u);
  EXPECT_EQ((*thinned)[0].Trace, 1);
  EXPECT_EQ((*thinned)[1].Trace, 25);
  EXPECT_EQ(thinned->back().Trace, 25000);
  EXPECT_NEAR(thinned->back().RecX, 100, 1e-9);
  // The same cache is asked for the same file with another step and must not answer with the
  // thinned track.
  EXPECT_EQ(cache.Track(line, header, 1)->size(), 25000u);
}

TEST_F(LineMapDrawingTest, LinePartsLeaveTheGapBetweenEnsemblesWhite) {
  linemapfixture::LineShape shape = linemapfixture::LineAlongX(10, 190, 50, 20);
  // Trace 10 lies at x = 100 and trace 11 at 150, and the ensemble changes between them. That
  // change is where the line is to be split.
  shape.Position = [](int32_t t) {
    linemapfixture::TracePosition p;
    p.RecX = t <= 10 ? 10 * t : 10 * t + 40;  // 10..100, then 150..240
    p.RecY = 50;
    p.Ensemble = t <= 10 ? 1 : 2;
    return p;
  };
  ASSERT_TRUE(linemapfixture::WriteLine(folder / "PARTS.00T", shape));
  AddRow(10, 50, 190, 50, 0, "PARTS.00T");
  options.ChoiceMode = 3;
  options.ProfileLinePanelVisible = true;
  options.UseTraceHeaderCoordinates = true;
  options.DataFileNames[1] = folder / "PARTS.00T";
  options.UseLineparts = true;
  EXPECT_TRUE(Draw().Completed);
  EXPECT_EQ(Rgb(50, 150), clRed);
  // Covers the open gap from 101 to 149; columns 100 and 150 belong to the ends of the two parts.
  for (int x = 101; x < 150; ++x) EXPECT_EQ(Rgb(x, 150), clWhite) << "column " << x;
  EXPECT_EQ(Rgb(170, 150), clRed);
  Clear();
  options.UseLineparts = false;
  Draw();
  // Without parts, traces 10 and 11 are joined straight across the gap, so its middle is red.
  EXPECT_EQ(Rgb(125, 150), clRed);
}

TEST_F(LineMapDrawingTest, PicksByCodeTakeTheirLayerColourAndCodesOutsideOneToHundredColourHundred) {
  shell::LayerShow.LayerShowColors[5] = platform::RgbColor(0, 200, 0);
  shell::LayerShow.LayerShowColors[100] = platform::RgbColor(200, 0, 200);
  const struct {
    int32_t code;
    double x;
    platform::Color colour;
  } cases[] = {{5, 20, platform::RgbColor(0, 200, 0)}, {105, 60, platform::RgbColor(0, 200, 0)},
               {200, 100, platform::RgbColor(200, 0, 200)}, {0, 140, platform::RgbColor(200, 0, 200)},
               {-3, 180, platform::RgbColor(200, 0, 200)}};
  // Code 105 shares the colour of 5 because it is 5 beyond a full hundred. 200, 0 and -3 give no
  // remainder from 1 to 99 and fall to colour 100. The picks lie 40 units apart so that their
  // symbols stay separate.
  for (const auto& c : cases) {
    picks::LineGraphValueRecord pick{};
    pick.ReceiverX = c.x;
    pick.ReceiverY = 100;
    pick.Code = c.code;
    picks.LineGraphValues.push_back(pick);
  }
  // The number of picks is handed over beside the record, so it has to be set after the last one
  // is added.
  pickCount = static_cast<int32_t>(picks.LineGraphValues.size());
  options.ChoiceMode = 1;
  options.ShowPicks = true;
  options.PicksByCode = true;
  Draw();
  for (const auto& c : cases) EXPECT_EQ(Rgb(static_cast<int>(c.x), 100), c.colour) << "code " << c.code;
  Clear();
  options.PicksByCode = false;
  Draw();
  // With the option off the layer colour is ignored: the pick of code 5 turns from green to red.
  EXPECT_EQ(Rgb(20, 100), clRed);
}

TEST_F(LineMapDrawingTest, TwoLinesOnTopOfEachOtherShowTheirNumberInPlaceOfTheStartCross) {
  QImage image(200, 200, QImage::Format_RGB32);
  // Paints on an image of its own, so the texts are gathered here while the pixels are checked on
  // the fixture's picture.
  RecordingCanvas recording(image);
  AddRow(100, 20, 100, 180);
  options.ChoiceMode = 1;
  Draw(&recording);
  Draw();
  EXPECT_TRUE(recording.texts.empty());
  EXPECT_EQ(Rgb(100, 100), clBlack);  // not chosen
  // The same end points again make the two rows coincide. Nothing was recorded before, so the
  // texts that follow come from this pair.
  AddRow(100, 20, 100, 180);
  Draw(&recording);
  // Each of the two starts shows the number.
  EXPECT_EQ(recording.texts, (std::vector<std::string>{"2", "2"}));
  // A chosen copy makes the other one red as well.
  LineChoice.ChoiceLineState[1] = 1;
  Clear();
  Draw();
  // Row 2 is still not chosen and lies on the same pixels, yet it must not paint the line black
  // again.
  EXPECT_EQ(Rgb(100, 100), clRed);
}

TEST_F(LineMapDrawingTest, TheCrossholeModeDrawsTheShotTrackBesideTheReceivers) {
  linemapfixture::LineShape shape = linemapfixture::LineAlongX(50, 50, 0, 2);
  shape.Position = [](int32_t t) {
    linemapfixture::TracePosition p;
    p.RecX = 50;
    p.RecY = t == 1 ? 40 : 160;
    p.ShotX = 150;
    p.ShotY = t == 1 ? 40 : 160;
    return p;
  };
  ASSERT_TRUE(linemapfixture::WriteLine(folder / "HOLE.00T", shape));
  // The end points span a diagonal that does not pass through (150, 100), the pixel tested for the
  // shot track.
  AddRow(50, 40, 150, 160, -1, "HOLE.00T");
  options.ChoiceMode = 1;
  options.UseTraceHeaderCoordinates = true;
  Draw();
  EXPECT_EQ(Rgb(150, 100), clWhite);
  EXPECT_NE(Rgb(50, 100), clWhite);
  options.CrossholeMode = true;
  // No Clear is needed: the pixel was just found white, so a colour there comes from this draw.
  Draw();
  EXPECT_NE(Rgb(150, 100), clWhite);
}

TEST_F(LineMapDrawingTest, XYDataLinesBecomeCrossesInTheSymbolFontColour) {
  shell::Globals.SymbolFont.color = platform::RgbColor(0, 0, 160);
  shell::Globals.SymbolFont.size = 30;
  options.ShowXYData = true;
  // The first line has text after its numbers and the last has no numbers; neither may keep the
  // other points from being drawn.
  options.XYDataFileName = folder.Write("points.txt", "20 30 first\n150.5 170\nno numbers here\n");
  Draw();
  EXPECT_EQ(Rgb(20, 170), platform::RgbColor(0, 0, 160));
  // x = 150.5 is a tie and goes to the even column 150; y = 170 is row 200 - 170 = 30.
  EXPECT_EQ(Rgb(150, 30), platform::RgbColor(0, 0, 160));
  options.ShowXYData = false;
  Clear();
  Draw();
  EXPECT_EQ(Rgb(20, 170), clWhite);
}

TEST_F(LineMapDrawingTest, TheGeometryModeMarksEachShotBlueAndItsReceiversRed) {
  velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  g.CMPGeometryAllocated = true;
  g.TraceCount = 12;
  // 13 entries for 12 traces, because the arrays are indexed by the trace number from 1.
  for (auto* v : {&g.GeometryShotX, &g.GeometryShotY, &g.GeometryReceiverX, &g.GeometryReceiverY}) v->assign(13, 0);
  for (auto* v : {&g.ShotNumbers, &g.ReceiverNumbers, &g.CmpNumbers, &g.OffsetNumbers}) v->assign(13, 0);
  for (int t = 1; t <= 12; ++t) {
    // Four traces make a shot: trace 5 gives (5 - 1) / 4 + 1 = 2 and receiver 1.
    const int shot = (t - 1) / 4 + 1;
    const int receiver = (t - 1) % 4 + 1;
    g.ShotNumbers[t] = shot;
    // Receiver numbers repeat between shots at different places: number 3 is at x = 50 for shot 1
    // and at x = 85 for shot 2.
    g.ReceiverNumbers[t] = shot + receiver;
    g.GeometryShotX[t] = 40 * shot;
    g.GeometryShotY[t] = 20;
    g.GeometryReceiverX[t] = 40 * shot + 5 * receiver;
    g.GeometryReceiverY[t] = 60;
  }
  g.LastShot = 3;
  AddRow(40, 20, 140, 60);
  options.ChoiceMode = 5;
  options.ProfileLinePanelVisible = true;
  options.UseTraceHeaderCoordinates = true;
  Draw();
  for (int shot = 1; shot <= 3; ++shot) {
    EXPECT_EQ(Rgb(40 * shot, 180), clBlue) << "shot " << shot;
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(Rgb(40 * shot + 5 * r, 140), clRed) << "shot " << shot << " receiver " << r;
  }
  // Between the shot's x of 40 and its first receiver at 45 nothing is drawn, so the receivers are
  // separate marks.
  EXPECT_EQ(Rgb(42, 140), clWhite);
}

TEST_F(LineMapDrawingTest, AnUnsetRangeDrawsNothing) {
  // SetUp left a valid range, which is taken back so that even a chosen row has no scale to be
  // drawn with.
  view.ResetRange();
  AddRow(10, 10, 190, 190, 1);
  Draw();
  for (int k = 0; k < 200; k += 10) EXPECT_EQ(Rgb(k, 200 - k - 1), clWhite);
}

TEST_F(LineMapDrawingTest, TheReadOutWritesTheCoordinatesOfAPixelByTheirSize) {
  // The decimals shrink as the number grows: five for 1.5, three for 12.3 and two for 1234.6.
  EXPECT_EQ(CursorCoordinateText(1234.567), "1234.57");
  EXPECT_EQ(CursorCoordinateText(-12.34567), "-12.346");
  EXPECT_EQ(CursorCoordinateText(1.5), "1.50000");
  view.MarginLeft = 10;
  view.MarginTop = 5;
  // The margins are taken off before scaling: x = 60 - 10 = 50 and y = 200 - (25 - 5) = 180.
  EXPECT_DOUBLE_EQ(view.XOfPixel(60), 50);
  EXPECT_DOUBLE_EQ(view.YOfPixel(25), 180);
}

}  // namespace
}  // namespace maps
