// The core bars drawn on a picture: layer colours at their pixels in depth and time, clipping,
// the selection under the mouse and the table values the drawing keeps up to date.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/qt/QtPicture.h"
#include "platform/testing/SharedStateTest.h"
#include "shell/state/ShellState.h"
#include "velocity/CoreBars.h"
#include "velocity/VelocityState.h"

namespace velocity {
namespace {

class CoreBarsTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::LayerShow.LayerShowColors[1] = platform::RgbColor(0, 0, 255);
    shell::LayerShow.LayerShowColors[2] = platform::RgbColor(0, 160, 0);
    shell::LayerShow.LayerShowColors[100] = platform::RgbColor(200, 0, 200);
    // Core 1 at x = 10: 1.0 thick at 0.1 (code 0) and 2.0 thick at 0.2 (code 101).
    CoreDataRecord& core = CoreTable.Cores[1];
    core = {.Name = "CORE 1", .X = 10, .NumberOfLayers = 2};
    core.LayerCode = {0, 0, 101};
    core.Thickness = {0, 1, 2};
    core.Velocity = {0, 0.1F, 0.2F};
    // 1 distance unit per pixel from 0, 0.1 depth units per pixel (1 ns per pixel in time).
    view.XScale = 1;
    view.YScale = 0.1;
    view.Left = 20;
    view.Top = 10;
    view.Clip = {20, 10, 180, 190};
    view.Label = false;
  }
  QRgb At(int x, int y) const { return picture.Image().pixel(x, y) & 0xFFFFFF; }

  platform::QtPicture picture{200, 200};
  CoreBarView view;
  CoreSelection selection;
};

TEST_F(CoreBarsTest, DepthBarsShowEachLayerInItsColourAndKeepMeanVelocitiesAndTimes) {
  DrawCoreBars(picture.GetCanvas(), view, selection);
  // Bar from x 25 to 35; layer 1 from y 10 to 20, layer 2 to 40.
  EXPECT_EQ(At(30, 15), 0x0000FFu);  // code 0 takes colour 1
  EXPECT_EQ(At(30, 30), 0xC800C8u);  // code 101 takes colour 100
  EXPECT_EQ(At(30, 45), 0xFFFFFFu);
  EXPECT_EQ(At(38, 15), 0xFFFFFFu);
  const CoreDataRecord& core = CoreTable.Cores[1];
  EXPECT_FLOAT_EQ(core.MeanVelocity[1], 0.1F);
  EXPECT_FLOAT_EQ(core.MeanVelocity[2], 0.15F);
  EXPECT_FLOAT_EQ(core.BaseTime[1], 20);
  EXPECT_FLOAT_EQ(core.BaseTime[2], 40);
}

TEST_F(CoreBarsTest, TimeBarsEndAtTheTwoWayTimesAndTakeTheHyperbolaVelocity) {
  view.ConvertToTime = true;
  view.YScale = 1;
  CoreTable.Cores[1].Velocity[1] = 0;
  view.HyperbolaVelocity = 0.1F;
  DrawCoreBars(picture.GetCanvas(), view, selection);
  EXPECT_FLOAT_EQ(CoreTable.Cores[1].Velocity[1], 0.1F);
  EXPECT_EQ(At(30, 29), 0x0000FFu);  // base of layer 1 at 20 ns
  EXPECT_EQ(At(30, 31), 0xC800C8u);
  EXPECT_EQ(At(30, 49), 0xC800C8u);  // base of layer 2 at 40 ns
  EXPECT_EQ(At(30, 52), 0xFFFFFFu);
}

TEST_F(CoreBarsTest, BarsAreClippedAndOnesOutsideAreNotDrawnButCanBeFound) {
  view.Clip = {20, 10, 180, 25};
  DrawCoreBars(picture.GetCanvas(), view, selection);
  EXPECT_EQ(At(30, 22), 0xC800C8u);
  EXPECT_EQ(At(30, 30), 0xFFFFFFu);

  picture.GetCanvas().FillRect({0, 0, 200, 200});
  view.Clip = {100, 10, 180, 190};  // the bar lies wholly left of it
  selection = {.Find = true, .MouseX = 30, .MouseY = 30};
  DrawCoreBars(picture.GetCanvas(), view, selection);
  EXPECT_EQ(At(30, 15), 0xFFFFFFu);
  EXPECT_EQ(selection.Core, 1);
  EXPECT_EQ(selection.Layer, 2);
}

TEST_F(CoreBarsTest, FindModeSelectsTheLayerUnderTheMouseAndHatchesIt) {
  selection = {.Find = true, .MouseX = 30, .MouseY = 15};
  DrawCoreBars(picture.GetCanvas(), view, selection);
  EXPECT_EQ(selection.Core, 1);
  EXPECT_EQ(selection.Layer, 1);
  int white = 0;
  for (int x = 26; x < 35; ++x) white += At(x, 15) == 0xFFFFFFu ? 1 : 0;
  EXPECT_GT(white, 0);  // the hatching leaves the background between its lines

  selection = {.Find = true, .MouseX = 60, .MouseY = 15};
  DrawCoreBars(picture.GetCanvas(), view, selection);
  EXPECT_EQ(selection.Core, 0);
}

TEST_F(CoreBarsTest, TraceNumbersPlaceCoresAndCoresWithoutATraceAreLeftOut) {
  view.UseTraceNumbers = true;
  view.ProfileStart = 100;
  view.TraceIncrement = 0.5;
  view.XStart = 100;
  DrawCoreBars(picture.GetCanvas(), view, selection);
  EXPECT_EQ(At(30, 15), 0xFFFFFFu);  // trace 0: not drawn
  CoreTable.Cores[1].TraceNumber = 21;  // at 110
  DrawCoreBars(picture.GetCanvas(), view, selection);
  EXPECT_EQ(At(30, 15), 0x0000FFu);
}

TEST_F(CoreBarsTest, NothingIsDrawnRotatedOrWithoutScale) {
  for (const bool rotated : {true, false}) {
    view.Rotated = rotated;
    view.XScale = rotated ? 1 : 0;
    DrawCoreBars(picture.GetCanvas(), view, selection);
    EXPECT_EQ(At(30, 15), 0xFFFFFFu);
  }
}

}  // namespace
}  // namespace velocity
