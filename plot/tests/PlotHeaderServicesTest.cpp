// The plot engine's answers to a header read: the plot mode taken over and the display
// slot's range from the new header.
#include "plot/PlotHeaderServices.h"

#include "plot/tests/PlotStateFixture.h"
#include "shell/ProfileCoordinates.h"

namespace plot {
namespace {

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
    PlotStateTest::TearDown();
  }
};

TEST_F(PlotHeaderServicesTest, SlotRangeFollowsTheNewHeader) {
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
  shell::CurrentFileHeaderServices().RefreshDisplaySlot(1, "a.DAT", false);
  EXPECT_FLOAT_EQ(PlotGlobals.XRangeValues[1], 4.0f);

  PlotGlobals.ManualScaling = false;
  shell::CurrentFileHeaderServices().RefreshDisplaySlot(1, "a.DAT", true);
  EXPECT_FLOAT_EQ(PlotGlobals.XMaxValues[1], 4.0f);
}

TEST_F(PlotHeaderServicesTest, WiggleModeHeaderShowsEveryTraceFromTheFirst) {
  PlotGlobals.NthTrace = 4;
  PlotGlobals.FirstTrace = 3;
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
  shell::SetDistanceRangeFromCoordinates(true);
  EXPECT_EQ(std::string_view(shell::FileHeader.VelocityDimension), "m/ns");
}

}  // namespace
}  // namespace plot
