/*
 * Checks how a slot's range becomes a section window, from the bare arithmetic up to the full
 * setup. The first tests feed tables of numbers to functions that snap times, choose decimation
 * steps and round to columns. The fixture tests set a range and display flags in the globals, run
 * SetupSectionWindow over a small profile written in SetUp, and read the outcome from state_, the
 * scroll bars, the bitmap size and PlotGlobals. Ranges and flags must therefore be in place before
 * Setup is called.
 */
#include "plot/SectionGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/BmpFile.h"
#include "plot/PlotState.h"
#include "plot/SectionWindow.h"
#include "plot/tests/SectionWindowFixture.h"
#include "shell/state/ShellState.h"

namespace plot {
namespace {

TEST(SectionGeometry, TimesSnapToTheSampleGridWithNegativeTimesOneSampleEarlier) {
  struct Case {
    double time;
    float dt;
    double snapped;
  };
  // The quotient time / dt is rounded half to even, and a negative time then moves one sample
  // earlier. So -2.6 goes to -3 and on to -4, while -1.3 at 0.5 gives -2.6, -3, -4 and hence -2.
  // The ties 2.5 and 3.5 go to 2 and 4. With dt 0 the time comes back unchanged instead of being
  // divided.
  const std::vector<Case> cases = {
      {-2.6, 1, -4}, {-2.4, 1, -3}, {-3, 1, -4}, {2.6, 1, 3}, {2.4, 1, 2}, {2.5, 1, 2},
      {3.5, 1, 4},   {-1.3, 0.5F, -2}, {0.75, 0.5F, 1}, {7, 0, 7},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(SnapTimeToSampleGrid(c.time, c.dt), c.snapped) << c.time;
}

TEST(SectionGeometry, StepsDecimateTracesAndSamplesToTheRegion) {
  struct Case {
    int32_t traces, samples, width, height;
    bool rotated, pixelsPerTrace, showAll;
    SectionSteps steps;
  };
  // In the first row 50 div 61 + 1 less 1 would be 0, yet the step stays at 1. Pixels per trace
  // sets the trace step alone to 1, and showAll the last step alone. Rotated, traces are divided
  // by the height and samples by the width.
  const std::vector<Case> cases = {
      {100, 50, 101, 61, false, false, false, {1, 1, 1}},
      {1000, 500, 101, 61, false, false, false, {10, 8, 8}},  // 1000 div 101 + 1; 500 div 61 + 1 - 1
      {1000, 500, 101, 61, false, false, true, {10, 8, 1}},
      {1000, 500, 101, 61, false, true, false, {1, 8, 8}},
      {1000, 130, 101, 61, false, false, false, {10, 2, 2}},  // 130 div 61 + 1 = 3, less 1
      {1000, 500, 61, 101, true, false, false, {9, 7, 7}},    // 1000 div 101; 500 div 61 - 1
      {150, 70, 61, 101, true, false, false, {1, 1, 1}},      // 150 div 101 = 1; 70 div 61 = 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ComputeSectionSteps(c.traces, c.samples, c.width, c.height, c.rotated, c.pixelsPerTrace, c.showAll),
              c.steps)
        << c.traces << " x " << c.samples << (c.rotated ? " rotated" : "");
  }
}

TEST(SectionGeometry, PointColumnsTruncateAndWiggleColumnsRoundHalfToEven) {
  EXPECT_EQ(PointColumnOf(3.9, 0, 1), 3);
  EXPECT_EQ(PointColumnOf(-0.5, 0, 1), 0);  // toward zero
  EXPECT_EQ(WiggleColumnOf(2.5, 0, 1), 2);
  EXPECT_EQ(WiggleColumnOf(3.5, 0, 1), 4);
  // The quotient here is 1e40, far beyond an int, so converting it unchecked would be undefined.
  EXPECT_EQ(WiggleColumnOf(1e30, 0, 1e-10F), 1 << 30);  // held, not overflowing
}

class SectionSetupTest : public testsupport::SectionWindowTest {
 protected:
  void SetUp() override {
    SectionWindowTest::SetUp();
    file_ = WriteCellProfile(100, 200);
  }
  // Works on a fresh set of controls; the results stay readable because they land in the fixture's
  // members and the globals. With `keep` false the scroll offsets and bar positions go back to 0.
  void Setup(int32_t slot = 1, bool keep = false) {
    SectionWindowControls c = Controls();
    SetupSectionWindow(c, state_, keep, slot, file_);
  }
  std::string file_;
};

TEST_F(SectionSetupTest, ShownRangesTracesSamplesAndUnitsPerPixelFollowTheSlotRange) {
  struct Case {
    float xMin, xMax, yMin, yMax;
    float xScale, yScale;
    double shownYMin, shownYMax;
    int32_t firstTrace, lastTrace, firstSample, lastSample;
    float xPerPixel, yPerPixel;
  };
  // An 80 x 60 plot area; traces at distances 0, 1, .., samples at times 0, 1, ..
  const std::vector<Case> cases = {
      {-0.5F, 19.5F, 0, 29, 1, 1, 0, 29, 0, 20, 1, 30, 0.25F, 29.0F / 60},
      {10, 50, -2.6F, 27.4F, 1, 1, -4, 26, 10, 51, -3, 27, 0.5F, 0.5F},   // -2.6 dt snaps to -4 dt
      {10, 50, -2.4F, 27.6F, 1, 1, -3, 27, 10, 51, -2, 28, 0.5F, 0.5F},   // -2.4 dt snaps to -3 dt
      {0, 80, 0, 120, 2, 4, 0, 30, 0, 41, 1, 31, 0.5F, 0.5F},            // scales shrink the view
  };
  // Trace n lies at distance n - 1, and the plot starts one trace early: distance 10 is trace 11,
  // but the first trace is 10. The end is snapped start plus range: -2.6 to 27.4 spans 30, so -4
  // leads to 26. In the last row 80 / 2 = 40 units over 80 pixels give 0.5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yMin);
    SetRange(1, c.xMin, c.xMax, c.yMin, c.yMax);
    PlotGlobals.XScale = c.xScale;
    PlotGlobals.YScale = c.yScale;
    Setup();
    EXPECT_DOUBLE_EQ(state_.ShownXMin, c.xMin);
    EXPECT_DOUBLE_EQ(state_.ShownXRange, (c.xMax - c.xMin) / c.xScale);
    EXPECT_DOUBLE_EQ(state_.ShownYMin, c.shownYMin);
    EXPECT_DOUBLE_EQ(state_.ShownYMax, c.shownYMax);
    EXPECT_EQ(state_.FirstTrace, c.firstTrace);
    EXPECT_EQ(state_.LastTrace, c.lastTrace);
    EXPECT_EQ(state_.DrawFirstTrace, c.firstTrace);
    EXPECT_EQ(state_.DrawLastTrace, c.lastTrace);
    EXPECT_EQ(state_.FirstSample, c.firstSample);
    EXPECT_EQ(state_.LastSample, c.lastSample);
    EXPECT_FLOAT_EQ(PlotGlobals.XUnitsPerPixel[1], c.xPerPixel);
    EXPECT_FLOAT_EQ(PlotGlobals.YUnitsPerPixel[1], c.yPerPixel);
    EXPECT_EQ(bitmap_.Width(), 80);
    EXPECT_EQ(bitmap_.Height(), 60);
  }
  EXPECT_EQ(SectionPlot.WindowTimeDimension[1], "ns");
  EXPECT_EQ(SectionPlot.WindowDistanceDimension[1], "METER");
}

// Without header distances the range 10 to 50 would select traces 10 to 51; with them the whole
// file is taken.
TEST_F(SectionSetupTest, HeaderDistancesTakeEveryTraceAndRotationExchangesTheAxes) {
  SetRange(3, 10, 50, 0, 30);
  PlotGlobals.TraceHeaderDistances = true;
  PlotGlobals.Rotate90Degree = true;
  Setup(3);
  EXPECT_EQ(state_.FirstTrace, 1);
  EXPECT_EQ(state_.LastTrace, 100);
  EXPECT_FLOAT_EQ(PlotGlobals.XUnitsPerPixel[3], 40.0F / 60);  // distance down the 60 rows
  EXPECT_FLOAT_EQ(PlotGlobals.YUnitsPerPixel[3], 30.0F / 80);  // time across the 80 columns
}

// 100 traces of 2 pixels need 200 columns where 80 exist, so XScale becomes 2.5. The 100 units of
// distance shrink to 40 shown ones, which over 80 pixels are 0.5 each.
TEST_F(SectionSetupTest, PixelModeUnrotatesAndGivesEachTraceItsPixels) {
  SetRange(1, -0.5F, 99.5F, 0, 199);
  PlotGlobals.PixelsPerTrace = true;
  PlotGlobals.Rotate90Degree = true;
  PlotGlobals.XPixelScale = 2;
  shell::GlobalSettings.ScrollSize = 10;
  Setup();
  EXPECT_FALSE(PlotGlobals.Rotate90Degree);
  EXPECT_FLOAT_EQ(PlotGlobals.XScale, 100 * 2 / 80.0F);
  EXPECT_FLOAT_EQ(PlotGlobals.YScale, 200 / 60.0F);
  EXPECT_EQ(horz_.Max, 25);
  EXPECT_FLOAT_EQ(PlotGlobals.XUnitsPerPixel[1], 0.5F);  // two pixels per trace
}

// The depth axis takes the side opposite the time axis: right when upright, bottom when rotated.
// Flipping moves the top margin to the bottom. The bitmap gets what remains, such as 200 - 50 - 50
// = 100 columns.
TEST_F(SectionSetupTest, MarginsFollowAxesFlipAndDepthAxis) {
  PlotGlobals.ShowAxis = true;
  PlotGlobals.DefaultMarginLeft = 50;
  PlotGlobals.DefaultMarginTop = 40;
  image_.SetSize(200, 150);
  SetRange(1, 0, 100, 0, 100);
  struct Case {
    bool flipY, depth, rotated;
    int left, right, top, bottom;
  };
  for (const Case& c : std::vector<Case>{{false, false, false, 50, 0, 40, 0},
                                          {false, true, false, 50, 50, 40, 0},
                                          {false, true, true, 50, 0, 40, 40},
                                          {true, false, false, 50, 0, 0, 40},
                                          {true, true, false, 50, 50, 0, 40}}) {
    PlotGlobals.FlipYAxis = c.flipY;
    PlotGlobals.DepthAxis = c.depth;
    PlotGlobals.Rotate90Degree = c.rotated;
    Setup();
    EXPECT_EQ(PlotGlobals.PlotMarginLeft, c.left);
    EXPECT_EQ(PlotGlobals.PlotMarginRight, c.right);
    EXPECT_EQ(PlotGlobals.PlotMarginTop, c.top);
    EXPECT_EQ(PlotGlobals.PlotMarginBottom, c.bottom);
    EXPECT_EQ(bitmap_.Width(), 200 - c.left - c.right);
    EXPECT_EQ(bitmap_.Height(), 150 - c.top - c.bottom);
  }
}

TEST_F(SectionSetupTest, ScrollStepsShareTheHiddenRangeOverTheBar) {
  // The sixth argument is the full distance range of 100, of which 40 units are shown; the time
  // range of 200 is set separately below.
  SetRange(1, 0, 40, 0, 100, 100);
  PlotGlobals.YRangeValues[1] = 200;
  horz_ = {0, 30, 7};
  vert_ = {0, 50, 3};
  state_.XScrollOffset = 12;
  Setup(1, true);
  EXPECT_DOUBLE_EQ(state_.ShownXMin, 12);
  EXPECT_DOUBLE_EQ(state_.XScrollStep, 2);  // (100 - 40) / 30
  EXPECT_DOUBLE_EQ(state_.YScrollStep, 2);  // (200 - 100) / 50
  EXPECT_EQ(horz_.Position, 7);
  Setup(1, false);
  EXPECT_DOUBLE_EQ(state_.XScrollOffset, 0);
  EXPECT_EQ(horz_.Position, 0);
  EXPECT_EQ(vert_.Position, 0);
}

// The range spans 70001 samples, one per time unit from 0 to 70000. Point mode refuses them and
// falls back to a single sample, whereas wiggle mode takes them all.
TEST_F(SectionSetupTest, TooManySamplesInPointModeCollapseToOneAfterTheMessage) {
  SetRange(1, 0, 100, 0, 70000);
  Setup();
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"max. number of samples to plot reached - please reduce max. time"});
  EXPECT_EQ(state_.FirstSample, 1);
  EXPECT_EQ(state_.LastSample, 1);

  prompter_.Clear();
  shell::FileHeader.PlotMode = "Wigglemode";
  Setup();
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(state_.LastSample, 70001);
}

TEST_F(SectionSetupTest, AnEmptyTimeRangeLeavesAnEmptyBitmapAndNothingIsDrawn) {
  SetRange(1, 0, 100, 10, 10);
  SectionPlotRequest request = Request(file_);
  Plot(request);
  EXPECT_EQ(bitmap_.Height(), 0);
  EXPECT_EQ(Red(image_, 40, 30), 255);  // the picture was not touched
}

TEST_F(SectionSetupTest, OverviewShowsTheShownPartOfTheData) {
  platform::QtPicture overview(100, 50);
  state_.ShownXMin = 10;
  state_.ShownXMax = 30;
  state_.ShownYMin = 5;
  state_.ShownYMax = 25;
  // One picture pixel equals one data unit here, so the outline runs from (10, 5) to (29, 24),
  // with the end values 30 and 25 exclusive. The inside stays unfilled.
  DrawOverviewRectangle(overview, state_, 0, 100, 0, 50);
  EXPECT_EQ(ColorAt(overview, 10, 5), platform::clBlack);
  EXPECT_EQ(ColorAt(overview, 29, 24), platform::clBlack);
  EXPECT_EQ(ColorAt(overview, 20, 15), platform::clWhite);
  EXPECT_EQ(ColorAt(overview, 31, 15), platform::clWhite);
}

}  // namespace
}  // namespace plot
