// The plot engine's answers to a header read: the import format, the plot mode taken over and
// the display slot's range from the new header.
#include "plot/PlotHeaderServices.h"

#include <array>

#include "headers/IoState.h"
#include "pickfiles/PickState.h"
#include "plot/PlotState.h"
#include "plot/tests/PlotStateFixture.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace plot {
namespace {

// Each test starts from a header running from 10 to 30 in steps of 0.5, with times from -2 over
// 100, so that the expected slot ranges can be worked out by hand.
class PlotHeaderServicesTest : public testsupport::PlotStateTest {
 protected:
  void SetUp() override {
    PlotStateTest::SetUp();
    InstallPlotHeaderServices();
    shell::FileHeader.ProfileStart = 10;
    shell::FileHeader.ProfileEnd = 30;
    shell::FileHeader.TraceIncrement = 0.5f;
    shell::FileHeader.StartTime = -2;
    shell::FileHeader.TimeRange = 100;
  }
  void TearDown() override {
    shell::SetScanServices(nullptr);
    io::ImportSettings = savedImportSettings_;
    PlotStateTest::TearDown();
  }

 private:
  // Initialised while the fixture is constructed, thus before SetUp or a test body can change the
  // global. TearDown puts this copy back, or the last format set by one test would be met by the
  // next.
  io::ImportSettingsState savedImportSettings_ = io::ImportSettings;
};

TEST_F(PlotHeaderServicesTest, HeaderDefaultsFollowTheFormatOfTheImportSettings) {
  struct Case {
    const char* format;
    const char* timeTitle;
    float plotScale;
    int32_t formatMarkerMode;
  };
  // The columns vary independently: PULSEEKKO shares the ns title with RADAN but the 0.0625 scale
  // with SEGY. The micro sign in the NICOLET title is the single byte B5, not a UTF-8 sequence.
  const Case cases[] = {
      {"RADAN", "TIME [ns]", 1, 1},
      {"PULSEEKKO", "TIME [ns]", 0.0625f, 1},
      {"SEGY", "TIME [ms]", 0.0625f, 0},
      {"NICOLET", "TIME [\xB5s]", 1, 0},
      {"", "TIME [ms]", 1, 0},
  };
  for (const Case& c : cases) {
    io::ImportSettings.InputFormatName = c.format;
    // Just the format name changes between rounds, so this call has to rewrite all three fields. A
    // scale of 0.0625 left over from SEGY would fail the NICOLET row, which expects 1.
    shell::SetFileHeaderDefaults();
    EXPECT_EQ(shell::FileHeader.YAxisText, c.timeTitle) << c.format;
    EXPECT_FLOAT_EQ(shell::FileHeader.PlotScale, c.plotScale) << c.format;
    EXPECT_EQ(shell::FileHeader.FormatMarkerMode, c.formatMarkerMode) << c.format;
  }
}

TEST_F(PlotHeaderServicesTest, SlotRangeFollowsTheNewHeader) {
  // The profile is widened by half a trace increment on each side: 10 - 0.25 = 9.75 and 30 + 0.25
  // = 30.25, a range of 20.5. The time axis is taken as it is, without widening.
  shell::CurrentFileHeaderServices().RefreshDisplaySlot(3, "line.00T", false);
  EXPECT_FLOAT_EQ(PlotGlobals.XMinValues[3], 9.75f);
  EXPECT_FLOAT_EQ(PlotGlobals.XMaxValues[3], 30.25f);
  EXPECT_FLOAT_EQ(PlotGlobals.XRangeValues[3], 20.5f);
  EXPECT_FLOAT_EQ(PlotGlobals.YMinValues[3], -2.0f);
  EXPECT_FLOAT_EQ(PlotGlobals.YRangeValues[3], 100.0f);
}

TEST_F(PlotHeaderServicesTest, ManualScalingOrKeptRangeOnlyRefreshesTheRangeValues) {
  PlotGlobals.XMinValues[1] = 0;
  PlotGlobals.XMaxValues[1] = 4;
  PlotGlobals.ManualScaling = true;
  // The manual limits 0 and 4 have to survive although the header says 10 to 30. The range value
  // alone is worked out again, as 4 - 0.
  shell::CurrentFileHeaderServices().RefreshDisplaySlot(1, "a.DAT", false);
  EXPECT_FLOAT_EQ(PlotGlobals.XRangeValues[1], 4.0f);

  PlotGlobals.ManualScaling = false;
  // With manual scaling off, the last argument protects the limits instead. Passing false here
  // would move the maximum to 30.25.
  shell::CurrentFileHeaderServices().RefreshDisplaySlot(1, "a.DAT", true);
  EXPECT_FLOAT_EQ(PlotGlobals.XMaxValues[1], 4.0f);
}

TEST_F(PlotHeaderServicesTest, WiggleModeHeaderShowsEveryTraceFromTheFirst) {
  PlotGlobals.NthTrace = 4;
  PlotGlobals.FirstTrace = 3;
  // With both arguments false the trace step of 4 stays, yet the first trace still goes back to 1.
  shell::CurrentFileHeaderServices().TakeOverPlotMode(false, false);
  EXPECT_EQ(PlotGlobals.NthTrace, 4);
  EXPECT_EQ(PlotGlobals.FirstTrace, 1);
  shell::CurrentFileHeaderServices().TakeOverPlotMode(true, true);
  EXPECT_EQ(PlotGlobals.NthTrace, 1);
  EXPECT_TRUE(PlotGlobals.ShowWiggle);
}

TEST_F(PlotHeaderServicesTest, DistanceRangeRefreshGivesTheVelocityUnit) {
  shell::FileHeader.DistanceDimension = "METER";
  shell::FileHeader.TimeDimension = "ns";
  shell::FileHeader.DataType = 0;
  shell::FileHeader.NumberOfTraces = 3;
  // The unit is put together from the two dimensions in the header: METER is shortened to m and
  // joined with ns.
  shell::SetDistanceRangeFromCoordinates(true);
  EXPECT_EQ(std::string_view(shell::FileHeader.VelocityDimension), "m/ns");
}

// A header read of a real profile: with TraceHeaderDistances the slot's distance range comes
// from the distances stored in its trace headers.
class HeaderDistanceScanTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    InstallPlotHeaderServices();
  }
  void TearDown() override {
    shell::SetFileHeaderServices(nullptr);
    ScanTest::TearDown();
  }
  // Four traces at start 0 and increment 1 in the header, the given distances in the traces.
  std::string WriteLine(std::array<double, 4> distances) {
    shell::scantest::ProfileShape shape;
    shape.traces = 4;
    shape.samples = 8;
    const std::string data = WriteProfile("LINE1.DAT", shape, [distances](int32_t t, shell::TTraceRecord& header,
                                                                           shell::SampleArray&) {
      // The writer counts traces from 1 and the array from 0.
      header.Distance = distances[static_cast<size_t>(t - 1)];
    });
    // Cleared after the profile is written, so that the values a test finds in the header come
    // from its own header read. The file name has to follow the clearing or it would be lost.
    shell::FileHeader = {};
    shell::FileHeader.DataFileNames[1] = data;
    return data;
  }
};

TEST_F(HeaderDistanceScanTest, ScansTakeCommentTextsFromTheCommentFile) {
  shell::Globals.ProjectDir = folder_.Path();
  folder_.Write("COMMENT.FIL", "gps\r\nbridge \r\n");
  // Marker 102 picks the second line of the file and loses the blank behind the word. Marker 2
  // gives no text, although the file has a second line.
  EXPECT_EQ(shell::CurrentScanServices().CommentMarkerText(102, PathOf("LINE1.DAT")), "bridge");
  EXPECT_EQ(shell::CurrentScanServices().CommentMarkerText(2, PathOf("LINE1.DAT")), "");
}

TEST_F(HeaderDistanceScanTest, SlotRangeComesFromTheTraceHeaderDistances) {
  // The distances are out of order on purpose: first and last trace would give 106 and 104, so the
  // range has to come from the smallest and largest value of all the traces.
  const std::string data = WriteLine({106, 100, 102, 104});
  PlotGlobals.TraceHeaderDistances = true;
  ASSERT_TRUE(shell::ReadDataFileHeader(data, 1));
  // Half a step of (106 - 100) / 4 on each side.
  EXPECT_FLOAT_EQ(PlotGlobals.XMinValues[1], 99.25f);
  EXPECT_FLOAT_EQ(PlotGlobals.XMaxValues[1], 106.75f);
  EXPECT_FLOAT_EQ(PlotGlobals.XRangeValues[1], 7.5f);
  EXPECT_TRUE(prompter_.Messages().empty());

  PlotGlobals.TraceHeaderDistances = false;
  // Without the option the half step is half the header increment of 1, not the distance span
  // divided by the trace count. Reading the same file again also has to replace the range left by
  // the first read.
  ASSERT_TRUE(shell::ReadDataFileHeader(data, 1));
  EXPECT_FLOAT_EQ(PlotGlobals.XMinValues[1], -0.5f) << "start and increment of the header";
  EXPECT_FLOAT_EQ(PlotGlobals.XMaxValues[1], 3.5f);
}

TEST_F(HeaderDistanceScanTest, ZeroHeaderDistancesSwitchTheOptionOffAndUseTheProfileRange) {
  const std::string data = WriteLine({0, 0, 0, 0});
  PlotGlobals.TraceHeaderDistances = true;
  ASSERT_TRUE(shell::ReadDataFileHeader(data, 1));
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"all traceheader distancies 0 - reset"});
  // The option is switched off during the read, but this read still divides by the trace count and
  // gives -0.375. The header increment would have given -0.5.
  EXPECT_FALSE(PlotGlobals.TraceHeaderDistances);
  // The profile's own start and end, widened by half the step (3 - 0) / 4.
  EXPECT_FLOAT_EQ(PlotGlobals.XMinValues[1], -0.375f);
  EXPECT_FLOAT_EQ(PlotGlobals.XMaxValues[1], 3.375f);
}

TEST_F(PlotHeaderServicesTest, PickStaticsFollowTheElevationOptions) {
  // Held by reference and called several times: the callable looks at the controls and the header
  // when it is called, so the changes below take effect without installing it again.
  const auto& statics = picks::PickSets.HeaderElevationStatics;
  ASSERT_TRUE(statics);
  double reference = 0;
  double velocity = 0;
  PlotOptionControls.ElevationReferenceEdit.Text = "12.5";
  EXPECT_FALSE(statics(reference, velocity));  // "correct header elevations" not ticked
  PlotOptionControls.UseTraceHeaderElevations.Checked = true;
  PlotGlobals.DepthAxisVelocity = 0.1F;
  shell::FileHeader.TimeDimension = "ns";
  shell::FileHeader.DistanceDimension = "METER";
  EXPECT_TRUE(statics(reference, velocity));
  EXPECT_EQ(reference, 12.5);
  // 12.5 is exact in binary and can be compared directly. The velocity starts as the float 0.1F,
  // which differs slightly from the double 0.1, hence the tolerance.
  EXPECT_NEAR(velocity, 0.1, 1e-7);
  PlotOptionControls.ElevationReferenceEdit.Text = "level";
  EXPECT_FALSE(statics(reference, velocity));
}

}  // namespace
}  // namespace plot
