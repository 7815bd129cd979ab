// Pick marks drawn into an image at fixed scales: the picks in range, the reduction-velocity
// shift of their times and the layer-show colours by pick code, checked on the pixels.
#include "pickfiles/PickImage.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/qt/QtPicture.h"
#include "platform/testing/SharedStateTest.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

constexpr platform::Color kImagePickColor = platform::RgbColor(255, 0, 0);
constexpr int kSize = 100;

class PickImageTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::Globals.SymbolFont.size = 20;
    image_.SetSize(kSize, kSize);
    platform::Canvas& canvas = image_.GetCanvas();
    canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
    canvas.FillRect({0, 0, kSize, kSize});
    placement_.XScale = 1;
    placement_.TimeScale = 1;
    placement_.TimeEnd = kSize;
    placement_.Right = kSize - 1;
    placement_.Bottom = kSize - 1;
    picks_.LineGraphHeader.PickColor = static_cast<int32_t>(kImagePickColor);
  }
  void Add(double distance, double time, int32_t code = 0, double sourceX = 0, double sourceY = 0) {
    LineGraphValueRecord pick;
    pick.Distance = distance;
    pick.Time = time;
    pick.Code = code;
    pick.SourceX = sourceX;
    pick.SourceY = sourceY;
    picks_.LineGraphValues.push_back(pick);
  }
  void Plot(int32_t count, int32_t last) { PlotPickCurveIntoImage(image_, placement_, count, picks_, 1, last); }
  platform::Color At(int x, int y) { return image_.GetCanvas().Pixel(x, y); }

  platform::QtPicture image_;
  PickCurvePlacement placement_;
  TotalLineGraphRecord picks_;
};

TEST_F(PickImageTest, MarksOfThePicksInRange) {
  Add(20, 30);
  Add(40, 30);
  Add(98, 30);  // inside the image, beyond the right edge less the margin
  Add(60, 30);  // beyond the count
  placement_.Right = 95;
  Plot(3, 4);
  EXPECT_EQ(At(20, 30), kImagePickColor);
  EXPECT_EQ(At(40, 30), kImagePickColor);
  EXPECT_EQ(At(98, 30), platform::clWhite);
  EXPECT_EQ(At(60, 30), platform::clWhite);
  EXPECT_EQ(At(30, 30), platform::clWhite);
}

TEST_F(PickImageTest, ReductionVelocityMovesMarksByTheirDistanceFromTheShot) {
  Add(20, 50, 0, 0, 0);   // shot at its SourceX 0: 50 - 20 / 2
  Add(60, 50, 0, 5, 1);   // a SourceY: shot at the header's shot position 30: 50 - 30 / 2
  placement_.Velocity = 2;
  placement_.ShotPosition = 30;
  placement_.UseReductionVelocity = true;
  Plot(2, 2);
  EXPECT_EQ(At(20, 40), kImagePickColor);
  EXPECT_EQ(At(20, 50), platform::clWhite);
  EXPECT_EQ(At(60, 35), kImagePickColor);
  EXPECT_EQ(At(60, 50), platform::clWhite);
}

TEST_F(PickImageTest, LayerShowColoursByCode) {
  std::array<platform::Color, 101> colours{};
  colours[1] = platform::RgbColor(0, 160, 0);
  colours[100] = platform::RgbColor(0, 0, 200);
  placement_.LayerShowColors = colours;
  Add(10, 20, 0);
  Add(30, 20, 100);
  Add(50, 20, 101);
  Add(70, 20, 1);
  Plot(4, 4);
  EXPECT_EQ(At(10, 20), colours[100]);
  EXPECT_EQ(At(30, 20), colours[100]);
  EXPECT_EQ(At(50, 20), colours[1]);
  EXPECT_EQ(At(70, 20), colours[1]);
}

}  // namespace
}  // namespace picks
