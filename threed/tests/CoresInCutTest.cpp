// The cores in a cut of the 3D window: the columns of layer rectangles, where they hang, how far
// out they are drawn, the colour slots of the layer codes and the hit test.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "platform/testing/NullCanvas.h"
#include "platform/testing/SharedStateTest.h"
#include "threed/CoresInCut.h"
#include "velocity/VelocityState.h"

namespace threed {
namespace {

struct DrawnRect {
  platform::Rect Rect;
  platform::Color Brush;
  platform::BrushStyle Style;
};

class RectangleRecordingCanvas : public platform::testsupport::NullCanvas {
 public:
  RectangleRecordingCanvas() : NullCanvas(400, 300) {}
  void Rectangle(int x1, int y1, int x2, int y2) override {
    Drawn.push_back({{x1, y1, x2, y2}, brush.color, brush.style});
  }
  std::vector<DrawnRect> Drawn;
};

class CoresInCutTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    for (int32_t slot = 1; slot <= 100; ++slot) colours_[static_cast<size_t>(slot)] = platform::RgbColor(slot, 0, 0);
    // One core at x 5, y 2 of two layers of 1 m at 0.1 m/ns: bases at 20 and 40 ns.
    AddCore(1, 5, 2, {3, 7});
  }
  static void AddCore(size_t index, double x, double y, std::vector<int16_t> codes) {
    velocity::CoreDataRecord& core = velocity::CoreTable.Cores[index];
    core.Name = "CORE bore";
    core.X = x;
    core.Y = y;
    core.NumberOfLayers = static_cast<int32_t>(codes.size());
    for (size_t k = 0; k < codes.size(); ++k) {
      core.LayerCode[k + 1] = codes[k];
      core.Thickness[k + 1] = 1;
      core.Velocity[k + 1] = 0.1F;
    }
  }
  // An x-cut at x 5 with cut thickness 1: the horizontal coordinate is y; 1 pixel a unit
  // across, 1 ns a pixel down from pixel 10.
  CoresInCutRequest Request() const {
    CoresInCutRequest r;
    r.Frame = {0, 0, 100, 0.1, 1, 50, 10};
    r.PlaceInCut = [](double x, double y) -> std::optional<double> {
      if (std::fabs(5 - x) > 0.5) return std::nullopt;
      return y;
    };
    r.PlotArea = {50, 10, 390, 290};
    r.BarWidth = 10;
    r.Label = false;
    r.SlotColors = &colours_;
    return r;
  }
  std::array<platform::Color, 101> colours_{};
};

TEST_F(CoresInCutTest, ACoreInTheCutIsAColumnOfItsLayersColouredByTheirCodes) {
  RectangleRecordingCanvas canvas;
  DrawCoresInCut(canvas, Request());
  ASSERT_EQ(canvas.Drawn.size(), size_t{2});
  // y 2 at 0.1 units a pixel is pixel 20 right of the origin, the bar 10 wide around it.
  EXPECT_EQ(canvas.Drawn[0].Rect, (platform::Rect{65, 10, 75, 30}));
  EXPECT_EQ(canvas.Drawn[1].Rect, (platform::Rect{65, 30, 75, 50}));
  EXPECT_EQ(canvas.Drawn[0].Brush, colours_[3]);
  EXPECT_EQ(canvas.Drawn[1].Brush, colours_[7]);
}

TEST_F(CoresInCutTest, WithAFlippedAxisTheColumnsHangFromTheVerticalEnd) {
  CoresInCutRequest r = Request();
  r.HangFromEnd = true;
  RectangleRecordingCanvas canvas;
  DrawCoresInCut(canvas, r);
  ASSERT_EQ(canvas.Drawn.size(), size_t{2});
  EXPECT_EQ(canvas.Drawn[0].Rect.top, 10 + 100);
  EXPECT_EQ(canvas.Drawn[0].Rect.bottom, 10 + 80);
}

TEST_F(CoresInCutTest, FarRectanglesAreSkippedAndThoseOverTheEdgeClipped) {
  // 20000 units away: beyond 100000 pixels, nothing drawn; 34 units: over the right edge.
  AddCore(2, 5, 20000, {4});
  AddCore(3, 5, 34, {5});
  RectangleRecordingCanvas canvas;
  DrawCoresInCut(canvas, Request());
  ASSERT_EQ(canvas.Drawn.size(), size_t{3});
  EXPECT_EQ(canvas.Drawn[2].Rect, (platform::Rect{385, 10, 390, 30}));
  EXPECT_EQ(canvas.Drawn[2].Brush, colours_[5]);
}

TEST_F(CoresInCutTest, CodesAbove100UseSlot100AndThoseNotAbove0Slot1) {
  velocity::CoreTable.Cores[1] = {};
  AddCore(1, 5, 2, {250, 0, -4});
  RectangleRecordingCanvas canvas;
  DrawCoresInCut(canvas, Request());
  ASSERT_EQ(canvas.Drawn.size(), size_t{3});
  EXPECT_EQ(canvas.Drawn[0].Brush, colours_[100]);
  EXPECT_EQ(canvas.Drawn[1].Brush, colours_[1]);
  EXPECT_EQ(canvas.Drawn[2].Brush, colours_[1]);
}

TEST_F(CoresInCutTest, TheHitTestNamesTheLayerUnderTheMouseAndALayerWithoutVelocityTakesTheAdaptation) {
  velocity::CoreTable.Cores[1].Velocity[2] = 0;
  CoresInCutRequest r = Request();
  r.Rules.AdaptVelocity = 0.2F;
  r.HitTest = true;
  r.MouseX = 70;
  r.MouseY = 35;
  RectangleRecordingCanvas canvas;
  const CoreLayerHit hit = DrawCoresInCut(canvas, r);
  EXPECT_EQ(hit.Core, 1);
  EXPECT_EQ(hit.Layer, 2);
  EXPECT_FLOAT_EQ(hit.Velocity, 0.2F);
  EXPECT_FLOAT_EQ(velocity::CoreTable.Cores[1].Velocity[2], 0.2F) << "kept in the table";
  r.MouseX = 90;
  EXPECT_EQ(DrawCoresInCut(canvas, r).Core, 0);
  // Outside the hit test the selected layer is drawn hatched.
  r.HitTest = false;
  r.SelectedCore = 1;
  r.SelectedLayer = 2;
  canvas.Drawn.clear();
  DrawCoresInCut(canvas, r);
  ASSERT_EQ(canvas.Drawn.size(), size_t{2});
  EXPECT_EQ(canvas.Drawn[0].Style, platform::BrushStyle::Solid);
  EXPECT_EQ(canvas.Drawn[1].Style, platform::BrushStyle::DiagonalCross);
}

TEST_F(CoresInCutTest, ACoreOutsideTheCutIsNotDrawn) {
  velocity::CoreTable.Cores[1].X = 5.6;
  RectangleRecordingCanvas canvas;
  DrawCoresInCut(canvas, Request());
  EXPECT_TRUE(canvas.Drawn.empty());
}

}  // namespace
}  // namespace threed
