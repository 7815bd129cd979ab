// Pixel to profile position and back in the display windows, and the channel gather.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "analysis/AnalysisState.h"
#include "analysis/ChannelGather.h"
#include "analysis/CursorConversions.h"
#include "platform/FileSystem.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace analysis {
namespace {

// Both windows start with distances 10 to 110 (400 * 0.25) and times 5 to 155 (300 * 0.5). The
// margins put the plot's upper left corner at pixel (50, 40), and the expected values below are
// worked out from these numbers.
class CursorConversionsTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    plot::PlotOptionControls.Exists = true;
    shell::FileHeader.TimeDimension = "xx";  // an unknown unit: velocity factor 1
    plot::PlotOptionGlobals& g = plot::PlotGlobals;
    g.PlotMarginLeft = 50;
    g.PlotMarginTop = 40;
    for (int32_t n = 1; n <= 2; ++n) SetWindow(n, 10.0, 0.25, 5.0, 0.5);
  }

  // Window n shows 400 x 300 plot pixels from distance x0 and time t0.
  static void SetWindow(int32_t n, double x0, float xPerPixel, double t0, float tPerPixel) {
    // Range and units per pixel describe the same 400 x 300 plot and have to be changed together,
    // or the two directions of the conversion no longer refer to one scale.
    plot::SectionWindowState& w = AnalysisWindow.Win[static_cast<size_t>(n)];
    w.ShownXMin = x0;
    w.ShownXMax = x0 + 400 * xPerPixel;
    w.ShownYMin = t0;
    w.ShownYMax = t0 + 300 * tPerPixel;
    plot::PlotGlobals.XUnitsPerPixel[static_cast<size_t>(n)] = xPerPixel;
    plot::PlotGlobals.YUnitsPerPixel[static_cast<size_t>(n)] = tPerPixel;
  }
};

// Every orientation: a pixel gives a position whose plotted place is that pixel again. With the
// reduction velocity the time read is the plotted time plus |distance - shot| / velocity.
TEST_F(CursorConversionsTest, PixelsRoundTripInEveryOrientation) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  g.DepthAxisVelocity = 2;
  // The shot lies inside the shown range, so distances on both sides of it occur and the absolute
  // value in the reduction matters.
  shell::FileHeader.ShotPosition = 40;
  plot::PlotOptionControls.ElevationAxis = {true, true};
  plot::PlotOptionControls.ElevationReferenceEdit.Text = "100";
  // A fixed seed keeps the pixels the same from run to run. The ranges start at 0 and so include
  // the margins, where positions lie outside the shown range.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> column(0, 449);
  std::uniform_int_distribution<int> row(0, 339);
  // Each bit is one switch, so 0 to 15 covers every combination. For example, 5 flips the X axis
  // and rotates.
  for (int combination = 0; combination < 16; ++combination) {
    plot::PlotOptionControls.FlipXAxis.Checked = (combination & 1) != 0;
    g.FlipYAxis = (combination & 2) != 0;
    g.Rotate90Degree = (combination & 4) != 0;
    g.UseReductionVelocity = (combination & 8) != 0;
    SCOPED_TRACE(combination);
    for (int i = 0; i < 200; ++i) {
      const int x = column(random);
      const int y = row(random);
      const CursorValues v = PixelToDataValues(x, y, 1, {});
      // The value read is the true time, while DataToPixel takes the plotted one. With D = 60 and
      // T = 30 the reduction is |60 - 40| / 2 = 10, so the plotted time is 20.
      const double plotted = g.UseReductionVelocity ? v.T - std::fabs(v.D - 40) / 2 : v.T;
      int px = 0;
      int py = 0;
      DataToPixel(px, py, 1, v.D, plotted);
      // Positions are rounded to whole pixels on the way back, hence the tolerance of one.
      ASSERT_LE(std::abs(px - x), 1) << x << "," << y;
      ASSERT_LE(std::abs(py - y), 1) << x << "," << y;
      // Time along the rows unless rotated; the elevation axis counts down from its reference
      // (not rotated only).
      EXPECT_DOUBLE_EQ(g.Rotate90Degree ? v.H : v.V, v.T);
      if (!g.Rotate90Degree) {
        // Depth is time * velocity * 0.5, counted down from the reference 100. A plotted time of
        // 20 gives 100 - 20 * 2 * 0.5 = 80.
        EXPECT_NEAR(v.Z, 100 - plotted * 2 * 0.5, 1e-9);
      }
    }
  }
}

TEST_F(CursorConversionsTest, FlipsAndRotationPlaceTheEdgesOfTheShownRange) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  struct Case {
    bool flipX, flipY, rotate;
    double left, top;  // H and V at the plot's upper left pixel
  };
  // A flip puts the far end of the range at the upper left: 10 + 100 = 110 or 5 + 150 = 155.
  // Rotation swaps the axes, so time 5 is read across and distance 10 down.
  for (const Case& c : {Case{false, false, false, 10, 5}, Case{true, false, false, 110, 5},
                        Case{false, true, false, 10, 155}, Case{false, false, true, 5, 10}}) {
    plot::PlotOptionControls.FlipXAxis.Checked = c.flipX;
    g.FlipYAxis = c.flipY;
    g.Rotate90Degree = c.rotate;
    const CursorValues v = PixelToDataValues(50, 40, 1, {});
    EXPECT_DOUBLE_EQ(v.H, c.left);
    EXPECT_DOUBLE_EQ(v.V, c.top);
  }
}

TEST_F(CursorConversionsTest, LayerShowWindowMeasuresFromItsOwnMarginWithoutDepthFactor) {
  CursorReadOut.LayerShowMarginTop = 10;
  plot::PlotGlobals.DepthAxisVelocity = 4;
  // Row 30 less the window's own margin of 10 leaves 20 rows, so V = 5 + 20 * 0.5 = 15 and Z is
  // the same.
  const CursorValues v = PixelToDataValues(50, 30, 2, {.LayerShowInWindow2 = true});
  EXPECT_DOUBLE_EQ(v.V, 5 + 20 * 0.5);
  EXPECT_DOUBLE_EQ(v.Z, v.V);
  // Row 60 less the normal margin of 40 is again 20 rows and V = 15, but here the velocity
  // applies: Z = 15 * 4 * 0.5 = 30.
  const CursorValues plain = PixelToDataValues(50, 60, 2, {});
  EXPECT_DOUBLE_EQ(plain.V, 5 + 20 * 0.5);
  EXPECT_DOUBLE_EQ(plain.Z, plain.V * 4 * 0.5);
}

class CursorAmplitudeTest : public CursorConversionsTest {
 protected:
  void SetUp() override {
    CursorConversionsTest::SetUp();
    // Traces at distances 10, 11, ...; samples at times 5, 5.5, ...; one spike at trace 7,
    // sample 12.
    const std::string path = WriteProfile("spike.DAT", {.traces = 20, .samples = 40, .traceIncrement = 1,
                                                        .timeIncrement = 0.5F, .profileStart = 10},
                                          [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& s) {
                                            header.Distance = static_cast<float>(9 + t);
                                            // Sample 12 lies at time 5 + 11 * 0.5 = 10.5 and trace
                                            // 7 at distance 16, the position the tests below aim
                                            // at.
                                            if (t == 7) s[12] = 1234.5F;
                                          });
    // The start time is set after the profile was written, so the header is written again to bring
    // it into the file.
    shell::FileHeader.StartTime = 5;
    shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(path);
    ASSERT_TRUE(shell::WriteFileHeader(false));
    shell::FileHeader.DataFileNames[1] = path;
  }
};

TEST_F(CursorAmplitudeTest, ReadsTheSampleUnderThePixelAndNeverANegativeIndex) {
  int px = 0;
  int py = 0;
  // Distance 16 is 6 / 0.25 = 24 pixels right of the margin and time 10.5 is 5.5 / 0.5 = 11 pixels
  // below it, which is pixel (74, 51).
  DataToPixel(px, py, 1, 16, 10.5);
  const CursorValues v = PixelToDataValues(px, py, 1, {.ReadAmplitude = true});
  // The trace and sample numbers are not in the returned values; the conversion leaves them in the
  // shared read-out state.
  EXPECT_EQ(CursorReadOut.ReadOutTraceNo, 7);
  EXPECT_EQ(CursorReadOut.ReadOutSampleNo, 12);
  EXPECT_FLOAT_EQ(v.A, 1234.5F);
  EXPECT_DOUBLE_EQ(v.S, 16);

  // Left of and above the plot: before the first trace and sample.
  const CursorValues outside = PixelToDataValues(0, 0, 1, {.ReadAmplitude = true});
  // Pixel (0, 0) stands for distance -2.5 and time -15. The indices stop at 0 instead of going
  // negative, and the amplitude is then 0.
  EXPECT_EQ(CursorReadOut.ReadOutTraceNo, 0);
  EXPECT_EQ(CursorReadOut.ReadOutSampleNo, 0);
  EXPECT_EQ(outside.A, 0);

  // With the trace-header distances the nearest trace is taken.
  plot::PlotGlobals.TraceHeaderDistances = true;
  DataToPixel(px, py, 1, 16.2, 10.5);
  EXPECT_FLOAT_EQ(PixelToDataValues(px, py, 1, {.ReadAmplitude = true}).A, 1234.5F);
  EXPECT_EQ(CursorReadOut.ReadOutTraceNo, 7);
}

TEST_F(CursorAmplitudeTest, NoAmplitudeWithoutReadOutOrReadableHeader) {
  int px = 0;
  int py = 0;
  DataToPixel(px, py, 1, 16, 10.5);
  // The pixel is over the spike, so a 0 here comes from the missing request and not from the data.
  EXPECT_EQ(PixelToDataValues(px, py, 1, {}).A, 0);
  platform::DeleteFile(shell::HeaderFileNameFor(shell::FileHeader.DataFileNames[1]));
  // A missing header file gives amplitude 0 without a message.
  EXPECT_EQ(PixelToDataValues(px, py, 1, {.ReadAmplitude = true}).A, 0);
  EXPECT_TRUE(prompter_.Messages().empty());
}

class ChannelGatherTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    platform::CreateFolder(folder_ / "proj");
    shell::Globals.ProjectDir = folder_ / "proj";
  }
  // Channel file `name` of 3 traces whose sample 1 is channel * 10 + trace.
  std::string Channel(const std::string& name, int32_t channel, uint16_t samples = 4) {
    return WriteProfile(name, {.traces = 3, .samples = samples}, [channel](int32_t t, shell::TTraceRecord&,
                                                                           shell::SampleArray& s) {
      // The value names its source: trace 2 of channel 3 holds 32.
      s[1] = static_cast<float>(channel * 10 + t);
    });
  }
  std::string Gather() const { return folder_ / "proj/dummy.dat"; }
};

TEST_F(ChannelGatherTest, CollectsOneTraceOfEveryChannelInNameOrder) {
  // The files are created out of order, so the expected order can come from the names alone.
  // OTHER_1 has another prefix; if it were collected, a 92 would appear.
  Channel("LINE_2.00T", 2);
  const std::string first = Channel("LINE_1.00T", 1);
  Channel("LINE_3.00T", 3);
  Channel("OTHER_1.00T", 9);
  shell::FileHeader.DataFileNames[1] = first;
  // The first argument picks the trace, which is why the gather holds 12, 22 and 32.
  ASSERT_TRUE(BuildChannelGather(2, 1));

  ASSERT_TRUE(shell::ReadDataFileHeader(Gather()));
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 3);
  std::vector<float> firstSamples;
  ASSERT_TRUE(shell::ForEachTrace(Gather(), 3, [&](int32_t) { firstSamples.push_back(shell::Traces.TraceBuffer[1]); }));
  EXPECT_EQ(firstSamples, (std::vector<float>{12, 22, 32}));
}

TEST_F(ChannelGatherTest, DifferentSampleCountsOrNoPrefixLeaveNoScratchProfile) {
  const std::string first = Channel("LINE_1.00T", 1);
  // Eight samples against four in the first channel make the gather impossible, and no partly
  // written dummy.dat may remain.
  Channel("LINE_2.00T", 2, 8);
  shell::FileHeader.DataFileNames[1] = first;
  EXPECT_FALSE(BuildChannelGather(1, 1));
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(prompter_.Messages()[0].text, "number of samples not identical within different channels");
  EXPECT_FALSE(platform::FileExists(Gather()));

  // Without an underscore and number the name gives no prefix to search by. The messages add up,
  // so a count of 2 means one more.
  shell::FileHeader.DataFileNames[1] = Channel("LINE.00T", 1);
  EXPECT_FALSE(BuildChannelGather(1, 1));
  EXPECT_EQ(prompter_.Messages().size(), 2U);
  EXPECT_FALSE(platform::FileExists(Gather()));
}

}  // namespace
}  // namespace analysis
