/*
 * Checks how a trace is drawn as a wiggle line, as filled lobes and as point cells, by comparing
 * recorded shapes with pixel positions worked out by hand. The tests put samples into
 * DisplayProcessing.DisplayTrace, set scales and switches in the global header, plot and option
 * state, give the placement in geometry_, and then call a drawing function on a RecordingCanvas.
 * The drawing functions read those globals, so they must be set before the call. The last test
 * draws on a real QImage and reads its pixels back.
 */
#include "plot/TraceDrawing.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <string>
#include <vector>

#include "platform/PaletteSurface.h"
#include "platform/qt/QtCanvas.h"
#include "platform/testing/NullCanvas.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"
#include "plot/PlotOptionSetup.h"
#include "plot/tests/DisplayStateFixture.h"
#include "shell/profile/ProfileState.h"

namespace plot {
namespace {

using platform::Color;
using platform::Point;

// A canvas that records the shapes drawn on it with the pen and brush colours of the moment.
class RecordingCanvas : public platform::testsupport::NullCanvas {
 public:
  // The colours are copied at the moment of drawing, so a later change of pen or brush does not
  // alter a shape already recorded.
  struct Shape {
    std::string kind;  // "polyline", "polygon", "rectangle", "line"
    std::vector<Point> points;
    Color pen;
    Color brush;
  };

  explicit RecordingCanvas(bool printer = false) : NullCanvas(1000, 1000, printer) {}

  std::vector<Shape> shapes;

  // Returns copies in drawing order, so an index gives the order of drawing and a result stays
  // usable after shapes.clear().
  std::vector<Shape> Of(const std::string& kind) const {
    std::vector<Shape> found;
    for (const Shape& s : shapes) {
      if (s.kind == kind) found.push_back(s);
    }
    return found;
  }

  void Polyline(std::span<const Point> points) override { Record("polyline", points); }
  void Polygon(std::span<const Point> points) override { Record("polygon", points); }
  // Keeps the two corners as passed, without sorting them, so a mirrored cell shows its larger y
  // first, as in {27, 106}, {33, 101}.
  void Rectangle(int x1, int y1, int x2, int y2) override {
    const Point corners[] = {{x1, y1}, {x2, y2}};
    Record("rectangle", corners);
  }

 protected:
  void DrawLine(Point from, Point to) override {
    const Point ends[] = {from, to};
    Record("line", ends);
  }

 private:
  void Record(const std::string& kind, std::span<const Point> points) {
    shapes.push_back({kind, {points.begin(), points.end()}, pen.color, brush.color});
  }
};

class TraceDrawingTest : public testsupport::DisplayStateTest {
 protected:
  void SetUp() override {
    DisplayStateTest::SetUp();
    PlotOptionControls.Exists = true;
    // At 0.01 pixels per unit a sample of 1000 swings 10 pixels; the clip of 20 pixels is reached
    // at 2000.
    shell::FileHeader.WiggleScale = 0.01F;
    shell::FileHeader.WiggleClip = 20;
    shell::FileHeader.NumberOfSamples = 1000;
    // Trace 3 at x = 2 with 0.1 units per pixel: x0 = 10 + 20 = 30; sample k at y = 5 + (k - 1).
    geometry_.trace = 3;
    geometry_.dx = 1;
    geometry_.dt = 1;
    geometry_.xPerPixel = 0.1F;
    geometry_.top = 5;
    geometry_.left = 10;
    geometry_.width = 200;
    geometry_.height = 100;
  }

  // Fills from index 1, as sample k lies in DisplayTrace[k]. Entry 0 and the entries behind the
  // list keep their values, so a short list does not clear the tail of a longer one.
  static void SetShown(std::initializer_list<float> samples) {
    size_t i = 1;
    for (const float v : samples) DisplayProcessing.DisplayTrace[i++] = v;
  }

  TraceGeometry geometry_;
};

TEST_F(TraceDrawingTest, WiggleOffsetsAreScaledAndClipped) {
  // About x0 = 30 the swings are 10, 50 clipped to 20, -50 clipped to -20, and 0, which gives x =
  // 40, 50, 10 and 30.
  SetShown({1000, 5000, -5000, 0});
  geometry_.n = 4;
  RecordingCanvas canvas;
  DrawWiggleTrace(canvas, geometry_);
  ASSERT_EQ(canvas.shapes.size(), 1u);
  EXPECT_EQ(canvas.shapes[0].points, (std::vector<Point>{{40, 5}, {50, 6}, {10, 7}, {30, 8}}));

  // Normalised traces: the clip is a percentage of the normalised wiggle width.
  PlotGlobals.TraceNormalize = true;
  // A clip of 100 percent of the width 4 is 4 pixels: 1 swings 4, 2 would swing 8 and is held at
  // 4, -0.5 swings -2, and -3 is held at -4.
  shell::FileHeader.WiggleScaleNorm = 4;
  shell::FileHeader.WiggleClip = 100;
  SetShown({1, 2, -0.5F, -3});
  canvas.shapes.clear();
  DrawWiggleTrace(canvas, geometry_);
  EXPECT_EQ(canvas.shapes[0].points, (std::vector<Point>{{34, 5}, {34, 6}, {28, 7}, {26, 8}}));
}

TEST_F(TraceDrawingTest, PlacementFollowsDistancesFlipsAndRotation) {
  SetShown({0, 1000});
  geometry_.n = 2;
  geometry_.first = 1;
  struct Case {
    bool headerDistances, flipY, rotate, flipX, printer;
    std::vector<Point> points;
  };
  // The printer flip mirrors the trace's base line, 2 * 10 + 200 - 30 = 190, but not its swing:
  // the sample of 1000 still goes 10 pixels to the right, to 200. Rotation swaps x and y of the
  // finished points.
  const Case cases[] = {
      {false, false, false, false, false, {{30, 5}, {40, 6}}},
      {true, false, false, false, false, {{60, 5}, {70, 6}}},    // header distance 5
      {false, true, false, false, false, {{30, 105}, {40, 104}}},  // 2 * 5 + 100 - y
      {false, false, true, false, false, {{5, 30}, {6, 40}}},
      {false, false, false, true, false, {{30, 5}, {40, 6}}},    // flipped only on the printer
      {false, false, false, true, true, {{190, 5}, {200, 6}}},
  };
  // Set once for all cases, as it counts just where headerDistances is on: 10 + 5 / 0.1 = 60.
  shell::Traces.TraceHeader.Distance = 5;
  for (const Case& c : cases) {
    PlotGlobals.TraceHeaderDistances = c.headerDistances;
    geometry_.flipY = c.flipY;
    PlotGlobals.Rotate90Degree = c.rotate;
    PlotOptionControls.FlipXAxis.Checked = c.flipX;
    RecordingCanvas canvas(c.printer);
    DrawWiggleTrace(canvas, geometry_);
    EXPECT_EQ(canvas.shapes[0].points, c.points) << &c - cases;
  }
}

TEST_F(TraceDrawingTest, LongTracesAreDrawnInJoinedChunks) {
  shell::FileHeader.NumberOfSamples = 40000;
  geometry_.n = 40000;
  // Puts 100 samples on one pixel row, so the 40000 samples span about 400 rows.
  geometry_.yPerPixel = 100;
  RecordingCanvas canvas;
  DrawWiggleTrace(canvas, geometry_);
  const auto lines = canvas.Of("polyline");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].points.size(), 15000u);
  EXPECT_EQ(lines[1].points.front(), lines[0].points.back());
  EXPECT_EQ(lines[2].points.front(), lines[1].points.back());
  // The second and third chunk repeat the last point of the chunk before, so that the line has no
  // gap; the sum of the sizes is 40002, and taking off the two repeated points gives the sample
  // count.
  EXPECT_EQ(lines[0].points.size() + lines[1].points.size() + lines[2].points.size() - 2, 40000u);
}

TEST_F(TraceDrawingTest, WiggleColourAndSinglePointCrosses) {
  PlotGlobals.WiggleColor = platform::clNavy;
  PlotGlobals.SecWiggleColor = platform::clRed;
  shell::LayerShow.LayerShowColors[1] = platform::clLime;
  shell::LayerShow.LayerShowColors[100] = platform::clFuchsia;
  shell::LayerShow.LayerShowColors[3] = platform::clTeal;
  geometry_.n = 1;
  struct Case { bool ikomp, layers; int32_t component, trace; Color color; };
  // The second colour needs both the switch and component 2, which is read from FieldRecordNumber.
  // Layer colours win over it, as the fourth case shows, and are indexed by trace number with 100
  // as the highest entry, so trace 200 takes entry 100.
  const Case cases[] = {{false, false, 2, 3, platform::clNavy},  {true, false, 1, 3, platform::clNavy},
                        {true, false, 2, 3, platform::clRed},    {true, true, 2, 3, platform::clTeal},
                        {false, true, 1, 200, platform::clFuchsia}, {false, true, 1, 1, platform::clLime}};
  for (const Case& c : cases) {
    PlotOptionControls.UseSecColorForIkomp2.Checked = c.ikomp;
    PlotOptionControls.UseLayerShowColors.Checked = c.layers;
    shell::Traces.TraceHeader.FieldRecordNumber = c.component;
    geometry_.trace = c.trace;
    RecordingCanvas canvas;
    DrawWiggleTrace(canvas, geometry_);
    EXPECT_EQ(canvas.shapes.back().pen, c.color) << &c - cases;
  }

  PlotOptionControls.UseLayerShowColors.Checked = false;
  // A cross reaches two pixels from the point (30, 5) on each side, the vertical stroke being
  // drawn first.
  PlotOptionControls.ShowSinglePoints.Checked = true;
  geometry_.trace = 3;
  RecordingCanvas canvas;
  DrawWiggleTrace(canvas, geometry_);
  const auto strokes = canvas.Of("line");
  ASSERT_EQ(strokes.size(), 2u);
  EXPECT_EQ(strokes[0].points, (std::vector<Point>{{30, 3}, {30, 7}}));
  EXPECT_EQ(strokes[1].points, (std::vector<Point>{{28, 5}, {32, 5}}));
}

TEST_F(TraceDrawingTest, FilledLobesCloseAtTheZeroCrossings) {
  // Wiggle scale 1; sample k at y = 5 + 3 (k - 1).
  shell::FileHeader.WiggleScale = 1;
  shell::FileHeader.WiggleClip = 100;
  PlotGlobals.WiggleFillColor = platform::clOlive;
  geometry_.dt = 3;
  geometry_.n = 5;
  // The samples lie at x = 30, 32, 34, 32, 29 and y = 5, 8, 11, 14, 17. Between 2 and -1 the line
  // crosses zero after 2 / 3 of the step, at y = 14 + 2 = 16, where the positive lobe ends and the
  // negative one starts.
  SetShown({0, 2, 4, 2, -1});

  shell::FileHeader.WiggleFill = 1;  // positive lobes
  RecordingCanvas canvas;
  DrawWiggleTraceFilled(canvas, geometry_);
  auto polygons = canvas.Of("polygon");
  ASSERT_EQ(polygons.size(), 1u);
  // Start at the time of the 0 (f = 1), the lobe, the end two thirds of a step after the last 2.
  EXPECT_EQ(polygons[0].points, (std::vector<Point>{{30, 5}, {32, 8}, {34, 11}, {32, 14}, {30, 16}, {30, 5}}));
  EXPECT_EQ(polygons[0].brush, platform::clOlive);
  // The fill colour must not stay on the canvas, or it would carry over into whatever is drawn
  // next.
  EXPECT_EQ(canvas.pen.color, platform::clBlack);
  EXPECT_EQ(canvas.brush.color, platform::clWhite);

  shell::FileHeader.WiggleFill = -1;  // the negative lobe: one third after sample 4, to sample 6's 0
  canvas.shapes.clear();
  DrawWiggleTraceFilled(canvas, geometry_);
  polygons = canvas.Of("polygon");
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0].points, (std::vector<Point>{{30, 16}, {29, 17}, {30, 20}, {30, 16}}));

  shell::FileHeader.WiggleFill = 2;  // both
  canvas.shapes.clear();
  DrawWiggleTraceFilled(canvas, geometry_);
  EXPECT_EQ(canvas.Of("polygon").size(), 2u);

  shell::FileHeader.WiggleFill = 1;  // samples beyond the sample count are not filled
  // The lobe is still open at sample 2, the last one, so it is closed straight back to the centre
  // line at that sample's own y = 8 instead of at a crossing.
  shell::FileHeader.NumberOfSamples = 2;
  canvas.shapes.clear();
  DrawWiggleTraceFilled(canvas, geometry_);
  polygons = canvas.Of("polygon");
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0].points, (std::vector<Point>{{30, 5}, {32, 8}, {30, 8}, {30, 5}}));
}

TEST_F(TraceDrawingTest, ColouredLobesTakeTheColourOfTheirLargestSample) {
  shell::FileHeader.WiggleScale = 1;
  shell::FileHeader.WiggleClip = 100;
  shell::FileHeader.WiggleFill = 0;  // "colors"
  shell::FileHeader.PlotScale = 32;  // one colour per unit: 4 -> index 68, -3 -> index 61
  // The table entry is the colour index + 1, so index 68 is found in entry 69 and index 61 in
  // entry 62. The lobes are 1, 4, 2 with the peak 4, and -3, -1 with the peak -3.
  Palettes.ColorTable.SetEntry(69, platform::clMaroon);
  Palettes.ColorTable.SetEntry(62, platform::clAqua);
  geometry_.n = 5;
  SetShown({1, 4, 2, -3, -1});
  RecordingCanvas canvas;
  DrawWiggleTraceFilled(canvas, geometry_);
  const auto polygons = canvas.Of("polygon");
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(polygons[0].brush, platform::clMaroon);
  EXPECT_EQ(polygons[0].pen, platform::clMaroon);
  EXPECT_EQ(polygons[1].brush, platform::clAqua);
  EXPECT_EQ(polygons[0].points.front(), (Point{31, 5}));  // the first sample starts without a crossing
}

TEST_F(TraceDrawingTest, PointCellsReachBackOverThePreviousCell) {
  shell::FileHeader.PlotScale = 32;
  Palettes.ColorTable.SetEntry(66, platform::clRed);   // value 1: index 65
  Palettes.ColorTable.SetEntry(68, platform::clBlue);  // value 3: index 67
  SetShown({1, 3, 1});
  geometry_.n = 3;
  RecordingCanvas canvas;
  DrawPointTraceRectangles(canvas, geometry_, 4, 4);  // width 4 drawn as 5: half sizes 3 and 2
  const auto cells = canvas.Of("rectangle");
  ASSERT_EQ(cells.size(), 3u);
  // Sample k is centred at y = 5 + k.
  EXPECT_EQ(cells[0].points, (std::vector<Point>{{27, 4}, {33, 8}}));
  // Sample 2 is centred at y = 7 and its half size of 2 would give 5 to 9; the top is moved one
  // pixel further back, to 4. The first cell has no predecessor and keeps 4 to 8.
  EXPECT_EQ(cells[1].points, (std::vector<Point>{{27, 4}, {33, 9}}));
  EXPECT_EQ(cells[2].points, (std::vector<Point>{{27, 5}, {33, 10}}));
  EXPECT_EQ(cells[0].brush, platform::clRed);
  EXPECT_EQ(cells[1].brush, platform::clBlue);
  EXPECT_EQ(cells[1].pen, platform::clBlue);

  geometry_.flipY = true;  // y mirrored as 2 * 5 + 100 - y
  canvas.shapes.clear();
  DrawPointTraceRectangles(canvas, geometry_, 4, 4);
  // Both corners are mirrored in place: 110 - 4 = 106 and 110 - 9 = 101.
  EXPECT_EQ(canvas.Of("rectangle")[1].points, (std::vector<Point>{{27, 106}, {33, 101}}));
  // flipY is still on here, yet the expected cell is the unmirrored one with x and y swapped: with
  // rotation the y flip has no effect on the cells.
  PlotGlobals.Rotate90Degree = true;
  canvas.shapes.clear();
  DrawPointTraceRectangles(canvas, geometry_, 4, 4);
  EXPECT_EQ(canvas.Of("rectangle")[1].points, (std::vector<Point>{{4, 27}, {9, 33}}));
}

TEST_F(TraceDrawingTest, TraceDrawsOverAPaletteSectionOnTheQtCanvas) {
  // The point section as the windows show it: a palette surface copied onto the picture, the
  // wiggle and a column of cells drawn over it.
  QImage picture(60, 40, QImage::Format_ARGB32);
  shell::FileHeader.PlotScale = 32;
  Palettes.ColorTable.SetEntry(66, platform::clRed);
  // Drops the fixture's placement, so that the fields not set below have their defaults.
  geometry_ = {};
  geometry_.n = 3;
  geometry_.trace = 1;
  geometry_.dx = 1;
  geometry_.dt = 10;
  geometry_.xPerPixel = 0.1F;  // trace 1 at x = 5, trace 5 at x = 45
  geometry_.top = 2;
  geometry_.left = 5;
  geometry_.width = 50;
  geometry_.height = 35;
  {
    // The canvas lives in this inner block, so it is destroyed before the pixels of the picture
    // are read.
    platform::QtCanvas canvas(picture);
    platform::PaletteSurface section(60, 40);
    section.SetPaletteEntry(0, {200, 200, 200, 0});
    canvas.StretchSurface({0, 0, 60, 40}, section, platform::CopyMode::Copy);
    SetShown({0, 1000, 0});  // a spike of 10 pixels at y = 12
    DrawWiggleTrace(canvas, geometry_);
    SetShown({1, 1, 1});
    geometry_.trace = 5;
    DrawPointTraceRectangles(canvas, geometry_, 5, 10);  // cells 42..47 from y = 7 on
  }
  EXPECT_EQ(picture.pixelColor(5, 2), QColor(Qt::black));
  EXPECT_EQ(picture.pixelColor(15, 12), QColor(Qt::black));
  // This is the midpoint of the stroke from (5, 2) to (15, 12), so it proves that the samples are
  // joined; (12, 5) lies beside the stroke and must still show the grey of the section.
  EXPECT_EQ(picture.pixelColor(10, 7), QColor(Qt::black));
  EXPECT_EQ(picture.pixelColor(12, 5), QColor(200, 200, 200));
  // The cells are centred at y = 12, 22 and 32 with a half height of 5, so the column runs from 7
  // to 37 and takes in both red test points, while x = 38 lies left of its edge at 42.
  EXPECT_EQ(picture.pixelColor(45, 20), QColor(Qt::red));
  EXPECT_EQ(picture.pixelColor(42, 35), QColor(Qt::red));
  EXPECT_EQ(picture.pixelColor(38, 20), QColor(200, 200, 200));
}

}  // namespace
}  // namespace plot
