#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/RecordFile.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotState.h"
#include "plot/SectionWindow.h"
#include "plot/tests/SectionWindowFixture.h"

namespace plot {
namespace {

using testsupport::CellIndex;

class SectionPlotPassTest : public testsupport::SectionWindowTest {
 protected:
  // 20 traces of 30 samples in an 80 x 60 plot area: 4 pixels per trace, 2 per sample.
  std::string PlotStandardProfile() {
    const std::string file = WriteCellProfile(20, 30);
    SetRange(1, -0.5F, 19.5F, 0, 30);
    Plot(Request(file));
    return file;
  }

  // Every cell of traces first..last appears at pixel(t, s) in the colour CellIndex + shift.
  void ExpectCells(int32_t first, int32_t last, int32_t samples, const std::function<QPoint(int, int)>& pixel,
                   int32_t shift = 0) {
    for (int32_t t = first; t <= last; ++t) {
      for (int32_t s = 1; s <= samples; ++s) {
        const QPoint p = pixel(t, s);
        ASSERT_EQ(Red(image_, p.x(), p.y()), CellIndex(t, s) + shift + 10) << "trace " << t << " sample " << s;
      }
    }
  }
};

struct OrientationCase {
  const char* name;
  bool flipY;
  bool flipX;
  bool rotated;
  int width;
  int height;
  std::function<QPoint(int, int)> pixel;  // where cell (t, s) shows
};

TEST_F(SectionPlotPassTest, PointModeCellsLandOnTheirPixelsInEveryOrientation) {
  const std::vector<OrientationCase> cases = {
      {"normal", false, false, false, 80, 60, [](int t, int s) { return QPoint(4 * (t - 1) + 1, 2 * (s - 1)); }},
      {"flip y", true, false, false, 80, 60, [](int t, int s) { return QPoint(4 * (t - 1) + 1, 59 - 2 * (s - 1)); }},
      {"flip x", false, true, false, 80, 60, [](int t, int s) { return QPoint(78 - 4 * (t - 1), 2 * (s - 1)); }},
      {"rotated", false, false, true, 60, 80, [](int t, int s) { return QPoint(2 * (s - 1), 4 * (t - 1) + 1); }},
  };
  for (const OrientationCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlotGlobals.FlipYAxis = c.flipY;
    PlotGlobals.Rotate90Degree = c.rotated;
    PlotOptionControls.Exists = true;
    PlotOptionControls.FlipXAxis.Checked = c.flipX;
    image_.SetSize(c.width, c.height);
    PlotStandardProfile();
    EXPECT_EQ(bitmap_.Width(), c.width);
    EXPECT_EQ(bitmap_.Height(), c.height);
    ExpectCells(1, 20, 30, c.pixel);
  }
  EXPECT_TRUE(prompter_.Messages().empty());
}

// The whole of a 256-sample profile on 666 rows (2.6 per sample), bright at samples 3 and 250:
// in both modes and both directions each bright sample sits where the time axis puts its time.
TEST_F(SectionPlotPassTest, SampleRowsMeetTheTimeAxisAtBothEnds) {
  constexpr int32_t samples = 256;
  constexpr int height = 666;
  constexpr double rowsPerSample = static_cast<double>(height) / samples;
  constexpr int traceColumn = 24;  // trace 2 of three on 48 columns
  struct Case {
    const char* name;
    bool point;
    bool flipY;
  };
  for (const Case& c : {Case{"point", true, false}, Case{"point, flipped", true, true}, Case{"wiggle", false, false},
                        Case{"wiggle, flipped", false, true}}) {
    SCOPED_TRACE(c.name);
    PlotGlobals.FlipYAxis = c.flipY;
    PlotGlobals.ShowWiggle = !c.point;
    PlotGlobals.BackgroundColor = platform::clWhite;
    shell::FileHeader.PlotMode = c.point ? "Pointmode" : "Wigglemode";
    shell::FileHeader.WiggleFill = 100;  // no fill
    shell::FileHeader.WiggleScale = 1;   // a sample of 6 swings 6 pixels to the right
    shell::FileHeader.WiggleClip = 100;
    image_.SetSize(48, height);
    const std::string file = WriteProfile(3, samples, [&](int32_t, int32_t s) {
      const bool bright = s == 3 || s == 250;
      if (c.point) return testsupport::AmplitudeOfIndex(bright ? 100 : 20);
      return bright ? 6.0F : 0.0F;
    });
    SetRange(1, -0.5F, 2.5F, 0, samples);
    Plot(Request(file));
    // The axis puts time t (sample t + 1) t * rowsPerSample below the top, or above the bottom.
    const auto axisRow = [&](double t) { return c.flipY ? height - t * rowsPerSample : t * rowsPerSample; };
    // The rows within 8 of `row` where `hit` finds the bright sample.
    const auto rowsNear = [&](double row, const std::function<bool(int)>& hit) {
      std::vector<int> rows;
      const auto centre = static_cast<int>(row);
      for (int y = std::max(0, centre - 8); y <= std::min(height - 1, centre + 8); ++y) {
        if (hit(y)) rows.push_back(y);
      }
      return rows;
    };
    for (const int32_t s : {3, 250}) {
      SCOPED_TRACE(s);
      if (c.point) {
        // The cell covers the time from its sample to the next one.
        const double top = std::min(axisRow(s - 1), axisRow(s));
        const std::vector<int> rows = rowsNear(top, [&](int y) { return Red(image_, traceColumn, y) == 110; });
        ASSERT_FALSE(rows.empty());
        EXPECT_NEAR(rows.front(), top, 1.0);
        EXPECT_NEAR(rows.back() + 1, top + rowsPerSample, 1.0);
      } else {
        // The tip of the swing, by the centres of its pixel rows.
        const double tip = axisRow(s - 1);
        const std::vector<int> rows =
            rowsNear(tip, [&](int y) { return ColorAt(image_, traceColumn + 6, y) == platform::clBlack; });
        ASSERT_FALSE(rows.empty());
        for (const int y : rows) EXPECT_NEAR(y + 0.5, tip, 1.0);
      }
    }
  }
}

TEST_F(SectionPlotPassTest, PointPictureHasOneColumnPerDecimatedTraceAndOneRowPerKeptSample) {
  // 200 traces on 80 pixels: every 3rd trace (201 traces div 81 columns + 1); 30 samples fit.
  const std::string file = WriteCellProfile(200, 30);
  SetRange(1, -0.5F, 199.5F, 0, 30);
  Plot(Request(file));
  EXPECT_EQ(rawPaintBox_.Width(), 67);  // traces 0 (before the file, empty), 3, 6, .., 198
  EXPECT_EQ(rawPaintBox_.Height(), 30);
  EXPECT_EQ(paintBox_.Width(), 67);
  // The top row of the surface is the first sample.
  const int top = paintBox_.Height() - 1;
  EXPECT_EQ(paintBox_.ReadPixel(0, top), 0);
  EXPECT_EQ(paintBox_.ReadPixel(1, top), CellIndex(3, 1) + 10);
  EXPECT_EQ(paintBox_.ReadPixel(2, top), CellIndex(6, 1) + 10);
  EXPECT_EQ(paintBox_.ReadPixel(2, 0), CellIndex(6, 30) + 10);
}

// 3000 traces on 800 columns: every 4th trace, taken from the file in blocks read ahead of the
// pass, shown as they are or through the display processing (a stored-gain option without
// gains, which leaves them as they are), of a whole file or of one cut short in trace 1802.
// Each column shows its trace; those beyond the cut show the last trace read whole. The last
// trace read stays in the trace buffers after the plot, and the display trace of the last
// column shown.
TEST_F(SectionPlotPassTest, DecimatedTracesShowInTheirColumnsAlsoFromAFileCutShort) {
  constexpr int32_t samples = 8;
  struct Case {
    const char* name;
    bool processed;
    int32_t lastWhole;
  };
  for (const Case& c : {Case{"as they are", false, 3000}, Case{"as they are, cut", false, 1801},
                        Case{"processed, cut", true, 1801}}) {
    SCOPED_TRACE(c.name);
    PlotGlobals.TraceGain = c.processed;
    image_.SetSize(800, 2 * samples);
    const std::string file = WriteCellProfile(3000, samples);
    const int64_t length = shell::TraceRecordLength();
    if (c.lastWhole < 3000) std::filesystem::resize_file(file, c.lastWhole * length + length / 3);
    SetRange(1, -0.5F, 2999.5F, 0, samples);
    Plot(Request(file));
    ASSERT_EQ(paintBox_.Width(), 751);  // traces 0 (before the file), 4, 8, .., 3000
    ASSERT_EQ(paintBox_.Height(), samples);
    const int32_t lastRead = c.lastWhole / 4 * 4;
    const int top = paintBox_.Height() - 1;
    for (int32_t k = 1; k <= 750; ++k) {
      const int32_t shown = std::min(4 * k, lastRead);
      for (int32_t s = 1; s <= samples; ++s) {
        ASSERT_EQ(paintBox_.ReadPixel(k, top - (s - 1)), CellIndex(shown, s) + 10) << "column " << k << " sample " << s;
      }
    }
    EXPECT_EQ(shell::Traces.TraceHeader.TraceNumber, lastRead);
    for (int32_t s = 1; s <= samples; ++s) {
      const float sample = testsupport::AmplitudeOfIndex(CellIndex(lastRead, s));
      EXPECT_EQ(shell::Traces.TraceBuffer[static_cast<size_t>(s)], sample) << s;
      EXPECT_EQ(DisplayProcessing.DisplayTrace[static_cast<size_t>(s)], sample) << s;
    }
  }
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(SectionPlotPassTest, CellsWithoutDataShowTheNoDataEntryWithBackgroundForZeroValues) {
  // Traces 21 and 22 lie beyond the file; their columns stay empty.
  image_.SetSize(88, 60);
  const std::string file = WriteCellProfile(20, 30);
  SetRange(1, -0.5F, 21.5F, 0, 30);
  Plot(Request(file));
  EXPECT_EQ(Red(image_, 85, 10), 255);  // entry 0: white
  PlotOptionControls.Exists = true;
  PlotOptionControls.UseBackgroundColorFor0Value.Checked = true;
  Plot(Request(file));
  EXPECT_EQ(Red(image_, 81, 10), 10);
  EXPECT_EQ(Red(image_, 85, 10), 10);
  EXPECT_EQ(Red(image_, 77, 10), CellIndex(20, 6) + 10);
}

TEST_F(SectionPlotPassTest, WiggleModeDrawsEachTraceAtItsRoundedColumnOnTheBackground) {
  shell::FileHeader.PlotMode = "Wigglemode";
  shell::FileHeader.WiggleFill = 100;  // no fill
  PlotGlobals.ShowWiggle = true;
  PlotGlobals.BackgroundColor = platform::RgbColor(250, 250, 200);
  const std::string file = WriteProfile(5, 30, [](int32_t, int32_t) { return 0.0F; });
  SetRange(1, -0.5F, 4.5F, 0, 30);  // 16 pixels per trace
  Plot(Request(file));
  for (int t = 1; t <= 5; ++t) {
    EXPECT_EQ(ColorAt(image_, 16 * t - 8, 30), platform::clBlack) << t;
    EXPECT_EQ(ColorAt(image_, 16 * t - 4, 30), PlotGlobals.BackgroundColor) << t;
  }
}

TEST_F(SectionPlotPassTest, WigglesDrawnInPointModeStayBlackUnderTheColours) {
  PlotGlobals.ShowWiggle = true;
  shell::FileHeader.WiggleFill = 100;
  // Point rectangles in white, so that only the wiggle line and the cells remain.
  for (int e = 0; e < ColorTableSize; ++e) Palettes.ColorTable.SetEntry(e, platform::clWhite);
  shell::FileHeader.WiggleScale = 0;  // straight wiggle lines
  const std::string file =
      WriteProfile(5, 30, [](int32_t t, int32_t) { return t == 3 ? 0.0F : testsupport::AmplitudeOfIndex(90); });
  SetRange(1, -0.5F, 4.5F, 0, 30);
  Plot(Request(file));
  EXPECT_EQ(ColorAt(image_, 16 * 2 - 8, 30), platform::clBlack);
  EXPECT_EQ(Red(image_, 16 * 2 - 4, 30), 100);  // a cell of trace 2 (index 90)
  EXPECT_EQ(ColorAt(image_, 16 * 3 - 8, 30), platform::clBlack);
}

TEST_F(SectionPlotPassTest, HeaderDistancesDrawRectanglesAndSkipATraceOnTheSameColumn) {
  PlotGlobals.TraceHeaderDistances = true;
  for (int e = 0; e <= 128; ++e) Palettes.ColorTable.SetEntry(e, platform::RgbColor(e, e, e));
  const double distances[] = {0, 0, 10, 10.05, 30};
  const std::string file = WriteProfile(
      4, 30, [](int32_t t, int32_t) { return testsupport::AmplitudeOfIndex(20 * t); },
      [&](int32_t t, shell::TTraceHeader& h) { h.Distance = distances[t]; });
  SetRange(1, -5, 35, 0, 30);  // half a distance unit per pixel
  Plot(Request(file));
  EXPECT_EQ(state_.FirstTrace, 1);
  EXPECT_EQ(state_.LastTrace, 4);
  // Rectangles in colour index + 1, centred on columns 10, 30 and 70; trace 3 falls on
  // trace 2's column and is not drawn.
  EXPECT_EQ(Red(image_, 5, 30), 21);
  EXPECT_EQ(Red(image_, 30, 30), 41);
  EXPECT_EQ(Red(image_, 22, 30), 41);
  EXPECT_EQ(Red(image_, 70, 30), 81);
  for (int x = 0; x < 80; ++x) ASSERT_NE(Red(image_, x, 30), 61) << x;
}

TEST_F(SectionPlotPassTest, ElevationReferenceBecomesTheHighestReceiverElevation) {
  PlotOptionControls.Exists = true;
  PlotOptionControls.UseTraceHeaderEvalationLevel.Checked = true;
  PlotOptionControls.ElevationAxis.Checked = true;
  PlotOptionControls.ElevationReferenceEdit.Text = "99";
  const double elevations[] = {0, 5, 12.5, 7};
  const std::string file = WriteProfile(
      3, 30, [](int32_t t, int32_t s) { return testsupport::AmplitudeOfIndex(CellIndex(t, s)); },
      [&](int32_t t, shell::TTraceHeader& h) { h.RecZ = elevations[t]; });
  SetRange(1, -0.5F, 2.5F, 0, 30);
  Plot(Request(file));
  EXPECT_EQ(PlotOptionControls.ElevationReferenceEdit.Text, "12.5");
}

// The flag holds while every trace drawn in window 1 has receiver x, y and z 0.
TEST_F(SectionPlotPassTest, TracesWithoutReceiverCoordinatesAreNoted) {
  for (const double z : {0.0, 3.0}) {
    SCOPED_TRACE(z);
    const std::string file = WriteProfile(
        3, 30, [](int32_t t, int32_t s) { return testsupport::AmplitudeOfIndex(CellIndex(t, s)); },
        [&](int32_t t, shell::TTraceHeader& h) { h.RecZ = t == 2 ? z : 0; });
    SetRange(1, -0.5F, 2.5F, 0, 30);
    Plot(Request(file));
    EXPECT_EQ(SectionPlot.TraceHeaderCoordinatesMissing, z == 0);
  }
}

TEST_F(SectionPlotPassTest, AxesSitInTheMarginsAndTheSectionBetweenThem) {
  PlotGlobals.ShowAxis = true;
  PlotGlobals.DefaultMarginLeft = 50;
  PlotGlobals.DefaultMarginTop = 40;
  PlotGlobals.TotalBackgroundColor = platform::RgbColor(230, 240, 250);
  image_.SetSize(130, 100);
  const std::string file = WriteCellProfile(20, 30);
  SetRange(1, -0.5F, 19.5F, 0, 30);
  SetRange(2, -0.5F, 19.5F, 0, 30);
  const auto marksInMargins = [&] {
    int marks = 0;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 130; ++x) {
        const bool margin = x < 50 || y < 40;
        if (margin && ColorAt(image_, x, y) != PlotGlobals.TotalBackgroundColor) ++marks;
      }
    }
    return marks;
  };
  Plot(Request(file));
  EXPECT_EQ(PlotGlobals.PlotMarginLeft, 50);
  EXPECT_EQ(PlotGlobals.PlotMarginTop, 40);
  ExpectCells(1, 20, 30, [](int t, int s) { return QPoint(50 + 4 * (t - 1) + 1, 40 + 2 * (s - 1)); });
  EXPECT_GT(marksInMargins(), 50);

  // Slot 2 lies over slot 1 when two profiles are shown without a split: margins, no axes.
  PlotGlobals.DataSlotCount = 2;
  Plot(Request(file, 2));
  EXPECT_EQ(marksInMargins(), 0);
  PlotGlobals.VerticalSplit = true;
  Plot(Request(file, 2));
  EXPECT_GT(marksInMargins(), 50);
}

TEST_F(SectionPlotPassTest, ColourBarOfSlotOneOnButtonFaceAndOfSlotSevenOnWhite) {
  CreateStandardPalettes(false);
  platform::QtPicture bar(40, 300);
  colorBar_ = &bar;
  const std::string file = WriteCellProfile(20, 30);
  SetRange(1, -0.5F, 19.5F, 0, 30);
  SetRange(7, -0.5F, 19.5F, 0, 30);
  SectionPlotRequest request = Request(file);
  request.ShowColorBar = true;
  Plot(request);
  EXPECT_EQ(ColorAt(bar, 39, 299), platform::clBtnFace);
  // The middle of the bar shows a colour of the table.
  bool tableColour = false;
  for (int e = 1; e <= 128; ++e) tableColour = tableColour || ColorAt(bar, 3, 150) == Palettes.ColorTable.Entry(e);
  EXPECT_TRUE(tableColour);
  request.Slot = 7;
  Plot(request);
  EXPECT_EQ(ColorAt(bar, 39, 299), platform::clWhite);
}

class SectionScrollTest : public SectionPlotPassTest {
 protected:
  // 40 traces, 20 of them in view (4 pixels per trace).
  std::string PlotFirstView() {
    const std::string file = WriteCellProfile(40, 30);
    SetRange(1, -0.5F, 19.5F, 0, 30, 40);
    Plot(Request(file));
    return file;
  }
  void ScrollBy(double offset, bool keep = false) {
    state_.XScrollOffset = offset;
    SectionPlotRequest request = Request(file_);
    request.NewPlot = false;
    request.KeepScrollPosition = keep;
    Plot(request);
  }
  // A white picture, so that a copy of the work bitmap shows.
  void WhitenPicture() {
    image_.GetCanvas().brush.color = platform::clWhite;
    image_.GetCanvas().FillRect({0, 0, image_.Width(), image_.Height()});
  }
  std::string file_;
};

TEST_F(SectionScrollTest, AStepMovesThePictureAndDrawsOnlyTheExposedStrip) {
  file_ = PlotFirstView();
  EXPECT_EQ(state_.FirstTrace, 0);
  EXPECT_EQ(state_.LastTrace, 20);
  // New sample values: only what is read again shows them.
  WriteCellProfile(40, 30, 1);
  ScrollBy(5);
  EXPECT_EQ(state_.PixelShift, -20);
  EXPECT_DOUBLE_EQ(state_.ShownXMin, 4.5);
  EXPECT_EQ(state_.DrawFirstTrace, 19);  // one trace before the strip
  EXPECT_EQ(state_.DrawLastTrace, 26);   // one after it
  const auto pixel = [](int t, int s) { return QPoint(4 * (t - 6) + 1, 2 * (s - 1)); };
  ExpectCells(6, 20, 30, pixel);      // moved
  ExpectCells(21, 25, 30, pixel, 1);  // read again
  EXPECT_EQ(state_.PrevFirstTrace, 4);
  EXPECT_EQ(state_.PrevLastTrace, 25);

  // Back again: the strip on the left.
  ScrollBy(2);
  EXPECT_EQ(state_.PixelShift, 12);
  EXPECT_EQ(state_.DrawFirstTrace, 0);
  EXPECT_EQ(state_.DrawLastTrace, 5);
  const auto back = [](int t, int s) { return QPoint(4 * (t - 3) + 1, 2 * (s - 1)); };
  ExpectCells(3, 5, 30, back, 1);
  ExpectCells(6, 20, 30, back);
  ExpectCells(21, 22, 30, back, 1);
}

TEST_F(SectionScrollTest, AStepWiderThanThePictureOrWithKeptPositionRedrawsWhole) {
  file_ = PlotFirstView();
  WriteCellProfile(40, 30, 1);
  ScrollBy(21);  // 84 pixels on an 80-pixel picture
  EXPECT_EQ(state_.DrawFirstTrace, state_.FirstTrace);
  EXPECT_EQ(state_.DrawLastTrace, state_.LastTrace);
  ExpectCells(22, 40, 30, [](int t, int s) { return QPoint(4 * (t - 22) + 1, 2 * (s - 1)); }, 1);

  WriteCellProfile(40, 30, 2);
  ScrollBy(20, true);
  ExpectCells(21, 40, 30, [](int t, int s) { return QPoint(4 * (t - 21) + 1, 2 * (s - 1)); }, 2);
}

// A view of every 4th of 3000 traces scrolled by one screen shows what a new plot there shows.
TEST_F(SectionScrollTest, AScreenOfDecimatedTracesScrolledInShowsAsANewPlotThere) {
  image_.SetSize(400, 16);
  file_ = WriteCellProfile(3000, 8);
  SetRange(1, -0.5F, 1499.5F, 0, 8, 3000);
  Plot(Request(file_));
  ScrollBy(1500);
  ASSERT_GE(state_.DrawLastTrace - state_.DrawFirstTrace, 1500);
  const QImage scrolled = image_.Image().copy();
  SectionPlotRequest replot = Request(file_);
  replot.KeepScrollPosition = true;
  Plot(replot);
  EXPECT_DOUBLE_EQ(state_.ShownXMin, 1499.5);
  EXPECT_EQ(scrolled, image_.Image());
}

TEST_F(SectionScrollTest, RotatedStepsMoveRows) {
  PlotGlobals.Rotate90Degree = true;
  image_.SetSize(60, 80);
  file_ = PlotFirstView();
  WriteCellProfile(40, 30, 1);
  ScrollBy(5);
  EXPECT_EQ(state_.PixelShift, -20);
  const auto pixel = [](int t, int s) { return QPoint(2 * (s - 1), 4 * (t - 6) + 1); };
  ExpectCells(6, 20, 30, pixel);
  ExpectCells(21, 25, 30, pixel, 1);
}

TEST_F(SectionScrollTest, ReusingTheBitmapCopiesItAgainWithoutReading) {
  file_ = PlotFirstView();
  WriteCellProfile(40, 30, 1);
  WhitenPicture();
  SectionPlotRequest request = Request(file_);
  request.NewPlot = false;
  request.ReuseBitmap = true;
  Plot(request);
  ExpectCells(1, 20, 30, [](int t, int s) { return QPoint(4 * (t - 1) + 1, 2 * (s - 1)); });
}

TEST_F(SectionScrollTest, AStepOfNoPixelDrawsNothing) {
  file_ = PlotFirstView();
  WriteCellProfile(40, 30, 1);
  ScrollBy(0.1);  // less than half a pixel
  EXPECT_EQ(state_.PixelShift, 0);
  ExpectCells(1, 20, 30, [](int t, int s) { return QPoint(4 * (t - 1) + 1, 2 * (s - 1)); });
}

// Entry e of the palette shows (e, 0, 255 - e) when tinted, else the fixture's grey (e, e, e).
void TintPalette(platform::TPalette& palette, bool tinted = true) {
  for (int e = 1; e < platform::kPaletteSize; ++e) {
    const auto v = static_cast<uint8_t>(e);
    palette.LogPalette[static_cast<size_t>(e)] = {v, tinted ? uint8_t{0} : v, static_cast<uint8_t>(tinted ? 255 - e : e), 1};
  }
}

platform::Color TintedCellColor(int32_t t, int32_t s) {
  const int entry = CellIndex(t, s) + 10;
  return platform::RgbColor(entry, 0, 255 - entry);
}

TEST_F(SectionScrollTest, RecolouringShowsTheKeptPointPictureInTheNewPaletteWithoutReading) {
  struct Case {
    const char* name;
    bool rotated;
    bool autoInterpolation;
    bool flipX;
    bool flipY;
  };
  const std::vector<Case> cases = {{"normal", false, false, false, false},
                                   {"rotated", true, false, false, false},
                                   {"interpolated", false, true, false, false},
                                   {"x flipped", false, false, true, false},
                                   {"y flipped", false, false, false, true},
                                   {"rotated, y flipped", true, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TintPalette(palette_, false);
    PlotGlobals.Rotate90Degree = c.rotated;
    PlotGlobals.AutoInterpolation = c.autoInterpolation;
    PlotOptionControls.Exists = true;
    PlotOptionControls.FlipXAxis.Checked = c.flipX;
    PlotGlobals.FlipYAxis = c.flipY;
    image_.SetSize(c.rotated ? 60 : 80, c.rotated ? 80 : 60);
    file_ = PlotFirstView();
    const QImage grey = image_.Image().copy();
    ASSERT_TRUE(std::filesystem::remove(file_));  // any trace read fails from here on
    TintPalette(palette_);
    SectionWindowControls controls = Controls();
    ASSERT_TRUE(RecolorPointPicture(controls, state_, Request(file_)));
    // Every pixel shows its palette entry (the grey value it had) in the tinted colour.
    for (int y = 0; y < image_.Height(); ++y) {
      for (int x = 0; x < image_.Width(); ++x) {
        const int entry = qRed(grey.pixel(x, y));
        ASSERT_EQ(ColorAt(image_, x, y), platform::RgbColor(entry, 0, 255 - entry)) << x << ", " << y;
      }
    }
    if (!c.autoInterpolation && !c.flipX && !c.flipY) {
      const QPoint cell = c.rotated ? QPoint(2 * 4, 4 * 3 + 1) : QPoint(4 * 3 + 1, 2 * 4);  // trace 4, sample 5
      EXPECT_EQ(ColorAt(image_, cell.x(), cell.y()), TintedCellColor(4, 5));
    }
    EXPECT_TRUE(prompter_.Messages().empty());
  }
}

TEST_F(SectionScrollTest, RecolouringKeepsTheAxesAndTheGridOverTheSection) {
  PlotGlobals.ShowAxis = true;
  PlotGlobals.ShowGrid = true;
  image_.SetSize(300, 200);
  file_ = PlotFirstView();
  const QImage before = image_.Image().copy();
  TintPalette(palette_);
  SectionWindowControls controls = Controls();
  ASSERT_TRUE(RecolorPointPicture(controls, state_, Request(file_)));
  const QRect section(PlotGlobals.PlotMarginLeft, PlotGlobals.PlotMarginTop,
                      image_.Width() - PlotGlobals.PlotMarginLeft - PlotGlobals.PlotMarginRight,
                      image_.Height() - PlotGlobals.PlotMarginTop - PlotGlobals.PlotMarginBottom);
  int gridPixels = 0;
  for (int y = 0; y < image_.Height(); ++y) {
    for (int x = 0; x < image_.Width(); ++x) {
      const QRgb was = before.pixel(x, y);
      const bool cell = section.contains(x, y) && qRed(was) == qGreen(was) && qRed(was) > 0 && qRed(was) < 255;
      if (cell) continue;
      if (section.contains(x, y)) ++gridPixels;
      ASSERT_EQ(image_.Image().pixel(x, y), was) << x << ", " << y;
    }
  }
  EXPECT_GT(gridPixels, 0);
}

TEST_F(SectionScrollTest, PicturesWithMoreThanPointsOrOnlyAStripKeptAreNotRecoloured) {
  struct Case {
    const char* name;
    std::function<void()> setting;  // before the plot
    std::function<void()> after;    // after the plot
  };
  const std::vector<Case> cases = {
      {"wiggles over the points", [] { PlotGlobals.ShowWiggle = true; }, nullptr},
      {"comment markers", [] { PlotGlobals.ShowMarker = true; }, nullptr},
      {"wiggle mode", [] { shell::FileHeader.PlotMode = "Wigglemode"; }, nullptr},
      {"header distances", [] { PlotGlobals.TraceHeaderDistances = true; }, nullptr},
      {"scroll step", nullptr, [this] { ScrollBy(5); }},
      {"rotated since", nullptr, [] { PlotGlobals.Rotate90Degree = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlotGlobals.ShowWiggle = false;
    PlotGlobals.ShowMarker = false;
    PlotGlobals.TraceHeaderDistances = false;
    PlotGlobals.Rotate90Degree = false;
    shell::FileHeader.PlotMode = "Pointmode";
    TintPalette(palette_, false);
    if (c.setting) c.setting();
    file_ = PlotFirstView();
    if (c.after) c.after();
    const QImage before = image_.Image().copy();
    TintPalette(palette_);
    SectionWindowControls controls = Controls();
    EXPECT_FALSE(RecolorPointPicture(controls, state_, Request(file_)));
    EXPECT_EQ(image_.Image(), before);
  }
}

// Tinted entries have no green: a grey pixel of the plot area is one left in the old colours.
int GreyPixelsOfPlotArea(const platform::QtPicture& picture) {
  int grey = 0;
  for (int y = PlotGlobals.PlotMarginTop; y < picture.Height() - PlotGlobals.PlotMarginBottom; ++y) {
    for (int x = PlotGlobals.PlotMarginLeft; x < picture.Width() - PlotGlobals.PlotMarginRight; ++x) {
      const QRgb p = picture.Image().pixel(x, y);
      if (qGreen(p) != 0 && p != qRgb(255, 255, 255)) ++grey;
    }
  }
  return grey;
}

TEST_F(SectionScrollTest, AfterRecolouringAScrollStepOrAReuseShowsOnlyTheNewColours) {
  struct Case {
    const char* name;
    std::function<void()> next;  // what follows the colour change
    int32_t traceAtLeft;         // then shown at the left edge
  };
  const std::vector<Case> cases = {
      {"scroll step", [this] { ScrollBy(5); }, 6},
      {"reuse of the bitmap",
       [this] {
         SectionPlotRequest request = Request(file_);
         request.NewPlot = false;
         request.ReuseBitmap = true;
         Plot(request);
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TintPalette(palette_, false);
    state_ = {};
    file_ = PlotFirstView();
    TintPalette(palette_);
    SectionWindowControls controls = Controls();
    ASSERT_TRUE(RecolorPointPicture(controls, state_, Request(file_)));
    ASSERT_EQ(GreyPixelsOfPlotArea(image_), 0);
    c.next();
    EXPECT_EQ(GreyPixelsOfPlotArea(image_), 0);
    EXPECT_EQ(ColorAt(image_, 1, 0), TintedCellColor(c.traceAtLeft, 1));
    EXPECT_FALSE(state_.BitmapOutOfDate);
  }
}

TEST_F(SectionScrollTest, ReusingTheBitmapKeepsThePointPictureForRecolouring) {
  file_ = PlotFirstView();
  SectionPlotRequest request = Request(file_);
  request.NewPlot = false;
  request.ReuseBitmap = true;
  Plot(request);
  TintPalette(palette_);
  SectionWindowControls controls = Controls();
  EXPECT_TRUE(RecolorPointPicture(controls, state_, Request(file_)));
  EXPECT_EQ(ColorAt(image_, 1, 0), TintedCellColor(1, 1));
}

}  // namespace
}  // namespace plot

namespace plot {
namespace {

TEST_F(SectionPlotPassTest, PolarisationColoursShowTheAngleOfTheComponentTriple) {
  PlotHost.ThreeCompMode = true;
  PlotHost.ThreeCompColorAssignment = true;
  PlotHost.ThreeCompPlanes = true;
  PlotHost.ThreeCompAnalysisWindow = 4;
  // Two triples; components 1 and 2 move together (a straight line at 45 degrees).
  const auto motion = [](int32_t t, int32_t s) {
    const int32_t component = (t - 1) % 3 + 1;
    const float v = 1000.0F * std::sin(0.7F * static_cast<float>(s + (t - 1) / 3));
    return component == 3 ? 0.5F * v : v;
  };
  const std::string file = WriteProfile(6, 30, motion);
  // The component numbers go into the trace headers.
  {
    platform::RecordFile f;
    ASSERT_TRUE(f.Open(file, platform::OpenMode::ReadWrite, shell::TraceRecordLength()));
    shell::SampleArray samples{};
    for (int32_t t = 1; t <= 6; ++t) {
      shell::SeekRecord64(f, t - 1);
      ASSERT_TRUE(shell::ReadTrace(f, samples, 30));
      shell::Traces.TraceHeader.FieldRecordNumber = (t - 1) % 3 + 1;
      shell::SeekRecord64(f, t - 1);
      bool failed = false;
      shell::WriteTrace(f, samples, shell::Traces.TraceHeader, 30, "", 0, failed);
    }
    f.Close();
  }
  image_.SetSize(96, 60);
  SetRange(1, -0.5F, 5.5F, 0, 30);  // 16 pixels per trace
  Plot(Request(file));
  const auto cell = [&](int t, int s) { return Red(image_, 16 * (t - 1) + 8, 2 * (s - 1)); };
  // Angle 0 (index 64) for the component outside the plane; 45 or 225 degrees in the plane.
  EXPECT_EQ(cell(3, 15), 74);
  for (int t : {1, 2, 4, 5}) {
    for (int s = 5; s <= 25; s += 5) EXPECT_TRUE(cell(t, s) == 75 || cell(t, s) == 81) << t << " " << s << ": " << cell(t, s);
  }
  EXPECT_EQ(cell(1, 12), cell(2, 12));  // one triple, one angle

  PlotHost.ThreeCompColorTransfer = true;  // the third component takes the plane's colours
  Plot(Request(file));
  EXPECT_EQ(cell(3, 15), cell(1, 15));
}

}  // namespace
}  // namespace plot
