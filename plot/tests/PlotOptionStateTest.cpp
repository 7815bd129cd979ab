/*
 * Checks the default plot options, the copy of axis and palette settings into the view sets, and
 * the plot range worked out for a display slot. The functions under test work on the globals
 * PlotGlobals, Palettes and FileHeader, so a test writes its input there, makes the call and reads
 * the result from the same place. The range tests put a profile into FileHeader before each new
 * calculation and pass the trace header scan in as a function, which lets them run without a data
 * file. For slot 2 the order of calls counts too: slot 1 must already have its range, because the
 * second profile is compared with it.
 */
#include <gtest/gtest.h>

#include <string>

#include "plot/PlotOptionSetup.h"
#include "plot/tests/PlotStateFixture.h"

namespace plot {
namespace {

class PlotOptionStateTest : public testsupport::PlotStateTest {};

TEST_F(PlotOptionStateTest, DefaultsOverwriteEveryOptionOfTheTable) {
  // Start from the opposite of every default.
  PlotOptionGlobals& g = PlotGlobals;
  // The same flags are listed again after the call. A flag added to just one of the lists would be
  // either changed and never checked, or checked without having been changed first.
  for (bool* flag : {&g.ShowSecondLine, &g.AutoInterpolation, &g.DepthAxis, &g.PixelsPerTrace, &g.ManualScaling,
                     &g.TraceNormalize, &g.ShowWiggle, &g.RemoveColorMode, &g.InterpolateColorsMode,
                     &g.XAxisNameManual, &g.YAxisNameManual, &g.ZAxisNameManual, &g.DepthAxisNameManual,
                     &g.TraceHeaderDistances, &g.Rotate90Degree, &g.FlipYAxis, &g.UseReductionVelocity,
                     &g.AGCGain, &g.EnergyDecay, &g.Dewow, &g.TraceGain, &g.StripeRemovalPreview}) {
    *flag = true;
  }
  // These two are on by default, so their opposite is off.
  g.ShowAxis = g.ChangeColorMode = false;
  for (float* value : {&g.EnergyDecayFactor, &g.AGCWindow, &g.DewowWindow, &g.XScale, &g.YScale, &g.XPixelScale,
                       &g.YPixelScale, &g.PlotScaleNormalized}) {
    *value = 7;
  }
  g.DefaultMarginTop = g.DefaultMarginLeft = g.TickNumber = g.NthTrace = 9;
  g.BackgroundColor = g.TotalBackgroundColor = platform::clBlack;
  // Four of the defaults belong to the file header and not to the plot options, so they need
  // values of their own that differ from the expected ones.
  shell::FileHeader.PlotMode = "Wigglemode";
  shell::FileHeader.WiggleScale = 3;
  shell::FileHeader.WiggleFill = 1;
  shell::FileHeader.WiggleScaleNorm = 1;

  InitPlotOptionDefaults();

  EXPECT_EQ(shell::FileHeader.PlotMode.View(), "Pointmode");
  EXPECT_FLOAT_EQ(shell::FileHeader.WiggleScale, 0.01F);
  EXPECT_EQ(shell::FileHeader.WiggleFill, 50);
  EXPECT_EQ(shell::FileHeader.WiggleScaleNorm, 4);
  for (bool flag : {g.ShowSecondLine, g.AutoInterpolation, g.DepthAxis, g.PixelsPerTrace, g.ManualScaling,
                    g.TraceNormalize, g.ShowWiggle, g.RemoveColorMode, g.InterpolateColorsMode, g.XAxisNameManual,
                    g.YAxisNameManual, g.ZAxisNameManual, g.DepthAxisNameManual, g.TraceHeaderDistances,
                    g.Rotate90Degree, g.FlipYAxis, g.UseReductionVelocity, g.AGCGain, g.EnergyDecay, g.Dewow,
                    g.TraceGain, g.StripeRemovalPreview}) {
    EXPECT_FALSE(flag);
  }
  EXPECT_TRUE(g.ShowAxis);
  EXPECT_TRUE(g.ChangeColorMode);
  EXPECT_EQ(g.EnergyDecayFactor, 1);
  EXPECT_EQ(g.AGCWindow, 0);
  EXPECT_EQ(g.DewowWindow, 0);
  EXPECT_EQ(g.DefaultMarginTop, 40);
  EXPECT_EQ(g.DefaultMarginLeft, 50);
  for (float scale : {g.XScale, g.YScale, g.XPixelScale, g.YPixelScale, g.PlotScaleNormalized}) EXPECT_EQ(scale, 1);
  EXPECT_EQ(g.TickNumber, 5);
  EXPECT_EQ(g.NthTrace, 1);
  EXPECT_EQ(g.BackgroundColor, platform::clWhite);
  EXPECT_EQ(g.TotalBackgroundColor, platform::clWhite);
}

TEST_F(PlotOptionStateTest, ViewSetsTakeAxisSwitchesAndTheCurrentPalette) {
  PlotGlobals.ManualScaling = true;
  PlotGlobals.DepthAxis = true;
  PlotGlobals.ShowAxis = false;
  Palettes.ColorPaletteIndex = 5;
  PlotGlobals.View3DSettings.AxisIncrementZ = 2.5F;

  CopyPlotSettingsToViewSets();

  for (const ViewSettings* set : {&PlotGlobals.AnalysisViewSettings, &PlotGlobals.View3DSettings}) {
    EXPECT_TRUE(set->ManualScaling);
    EXPECT_TRUE(set->DepthAxis);
    EXPECT_FALSE(set->ShowAxis);
    EXPECT_EQ(set->PaletteIndex, 5);
  }
  EXPECT_EQ(PlotGlobals.View3DSettings.AxisIncrementZ, 2.5F) << "increments are not touched";
  // The palette index also goes to two places outside the view sets, the CMP and the overlay
  // palette.
  EXPECT_EQ(PlotGlobals.CmpPaletteIndex, 5);
  EXPECT_EQ(PlotGlobals.OverlayPaletteIndex, 5);
}

class WindowPlotRangeTest : public testsupport::PlotStateTest {
 protected:
  // SetWindowPlotRange takes the profile from the file header, so this has to run first. Calling
  // it again replaces the header but leaves ranges already calculated for other slots alone.
  void SetProfile(double start, double end, float increment, int traces, double startTime, float timeRange) {
    shell::FileHeader.ProfileStart = start;
    shell::FileHeader.ProfileEnd = end;
    shell::FileHeader.TraceIncrement = increment;
    shell::FileHeader.NumberOfTraces = traces;
    shell::FileHeader.StartTime = startTime;
    shell::FileHeader.TimeRange = timeRange;
  }
  void ExpectRange(int slot, float xMin, float xMax, float yMin, float yMax) {
    EXPECT_FLOAT_EQ(PlotGlobals.XMinValues[slot], xMin) << slot;
    EXPECT_FLOAT_EQ(PlotGlobals.XMaxValues[slot], xMax) << slot;
    EXPECT_FLOAT_EQ(PlotGlobals.YMinValues[slot], yMin) << slot;
    EXPECT_FLOAT_EQ(PlotGlobals.YMaxValues[slot], yMax) << slot;
  }
  // A scan that is never expected to run.
  static bool NoScan(const std::string&, float&, float&) {
    // ADD_FAILURE records the failure without ending the test, so the false below is still
    // returned to the range calculation.
    ADD_FAILURE() << "trace headers scanned";
    return false;
  }
};

TEST_F(WindowPlotRangeTest, ProfileWidenedByHalfATraceStep) {
  SetProfile(0, 10, 0.5F, 21, 0, 100);
  // Half the increment of 0.5 is added on each side, giving -0.25 and 10.25. The trace count plays
  // no part here: 10 / 21 / 2 would give about 0.238.
  SetWindowPlotRange(1, "a.00T", NoScan);
  ExpectRange(1, -0.25F, 10.25F, 0, 100);

  SetProfile(-4, 4, 2, 5, 12.5, 50);
  SetWindowPlotRange(3, "c.00T", NoScan);
  // Half the increment of 2 takes -4 to 4 out to -5 to 5, and the time axis ends at 12.5 + 50 =
  // 62.5. Slot 1 is checked again below because filling slot 3 must not disturb it.
  ExpectRange(3, -5, 5, 12.5F, 62.5F);
  ExpectRange(1, -0.25F, 10.25F, 0, 100);

  // Slots outside 1..12 are left alone.
  SetWindowPlotRange(0, "x", NoScan);
  SetWindowPlotRange(13, "x", NoScan);
  // The arrays have an element 0, so a write through slot 0 would show up here as a value other
  // than zero.
  ExpectRange(0, 0, 0, 0, 0);
}

TEST_F(WindowPlotRangeTest, TraceHeaderDistancesUseTheTraceCountForTheHalfStep) {
  PlotGlobals.TraceHeaderDistances = true;
  SetProfile(0, 99, 1, 11, 0, 40);
  std::string scanned;
  auto scan = [&scanned](const std::string& file, float& min, float& max) {
    scanned = file;
    min = 2;
    max = 12;
    return true;
  };
  SetWindowPlotRange(1, "line.00T", scan);
  EXPECT_EQ(scanned, "line.00T");
  // The scanned span of 10 is divided by 11 traces and halved, about 0.4545. The header increment
  // of 1 would give 0.5, and the start and end of the header, 0 and 99, must not appear at all.
  const float half = 10.0F / 11 / 2;
  ExpectRange(1, 2 - half, 12 + half, 0, 40);

  // A failed scan falls back to the profile's start and end.
  SetWindowPlotRange(1, "line.00T", [](const std::string&, float&, float&) { return false; });
  // The fallback keeps the division by the trace count: 99 / 11 / 2 = 4.5, so the range runs from
  // -4.5 to 103.5 and not from -0.5 to 99.5.
  ExpectRange(1, 0 - 99.0F / 22, 99 + 99.0F / 22, 0, 40);
  // No traces: no widening.
  shell::FileHeader.NumberOfTraces = 0;
  SetWindowPlotRange(1, "line.00T", scan);
  // A count of zero cannot be used as a divisor, so the scanned 2 and 12 are expected unchanged.
  ExpectRange(1, 2, 12, 0, 40);
}

TEST_F(WindowPlotRangeTest, SecondaryProfileSharesOrSplitsFromTheFirstWindow) {
  struct Case {
    const char* what;
    double ratio;
    bool showSecondLine;
    int slotCount;
    bool horizontalSplit;
    bool sharesRange;
    bool verticalSplit;
  };
  // The first two rows lie on either side of the size limit: at 1000 the second profile takes the
  // range of the first, at 20000 it keeps its own and the window is split. The last two rows do
  // neither.
  const Case cases[] = {
      {"1000 times smaller", 1000, true, 2, false, true, false},
      {"20000 times smaller", 20000, true, 2, false, false, true},
      {"20000 times smaller, second line hidden", 20000, false, 2, false, true, false},
      {"three slots keep their ranges", 20000, true, 3, false, false, false},
      {"split windows keep their ranges", 2, true, 2, true, false, false},
  };
  for (const Case& c : cases) {
    // A split set by one row must not reach the next, so the options are emptied before the row's
    // own switches go in.
    PlotGlobals = {};
    PlotGlobals.ShowSecondLine = c.showSecondLine;
    PlotGlobals.DataSlotCount = c.slotCount;
    PlotGlobals.HorizontalSplit = c.horizontalSplit;
    SetProfile(0, 1000, 1, 1001, 0, 500);
    SetWindowPlotRange(1, "first.00T", NoScan);
    const double scale = 1.0 / c.ratio;
    // Start, increment and time range shrink by the same factor while the trace count stays. With
    // a ratio of 1000 the second profile runs from 0 to 1 in steps of 0.001 over a time of 0.5.
    SetProfile(0, 1000 * scale, static_cast<float>(scale), 1001, 0, static_cast<float>(500 * scale));
    SetWindowPlotRange(2, "second.00T", NoScan);

    EXPECT_EQ(PlotGlobals.VerticalSplit, c.verticalSplit) << c.what;
    if (c.sharesRange) {
      ExpectRange(2, -0.5F, 1000.5F, 0, 500);
    } else {
      // Unshared, the slot has the second profile's own widened range: for 20000 that is -0.000025
      // to 0.050025, with times up to 0.025.
      ExpectRange(2, static_cast<float>(-scale / 2), static_cast<float>(1000.5 * scale), 0,
                  static_cast<float>(500 * scale));
    }
  }
}

}  // namespace
}  // namespace plot
