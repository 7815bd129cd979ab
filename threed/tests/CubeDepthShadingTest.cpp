// The cube's depth shading: flat areas bright, steep depth steps dark, and the filters and
// colour modes of the gradients.
#include "threed/CubeDepthShading.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace threed {
namespace {

constexpr int32_t kWidth = 20, kHeight = 6;

class CubeDepthShadingTest : public ::testing::Test {
 protected:
  void SetUp() override { buffers_.Reset(kWidth, kHeight, true, true, false); }
  void Sample(int32_t i, int32_t j, float depth, platform::Color color = platform::clRed) {
    buffers_.Depth[buffers_.At(i, j)] = depth;
    buffers_.Colors[buffers_.At(i, j)] = color;
  }
  // Pairs of neighbouring samples on line 2, alone on the line, each pair `step` deep apart:
  // both pixels of a pair have the gradient `step`.
  void Pairs(std::initializer_list<float> steps) {
    int32_t i = 2;
    for (const float step : steps) {
      Sample(i, 2, 10);
      Sample(i + 1, 2, 10 + step);
      i += 3;
    }
  }
  std::map<std::pair<int32_t, int32_t>, platform::Color> Shaded(const CubeShadingChoice& choice) {
    std::map<std::pair<int32_t, int32_t>, platform::Color> shown;
    ShadeCubePicture(buffers_, kWidth, kHeight, choice,
                     [&shown](int32_t i, int32_t j, platform::Color c) { shown[{i, j}] = c; });
    return shown;
  }
  CubeBuffers buffers_;
};

TEST_F(CubeDepthShadingTest, AnIsolatedSampleAndAPlaneSeenFaceOnAreBright) {
  Sample(3, 2, 50);
  for (int32_t i = 8; i <= 12; ++i) {
    for (int32_t j = 2; j <= 5; ++j) Sample(i, j, 7);
  }
  const auto shown = Shaded({3, 0, 100});
  ASSERT_EQ(shown.size(), 1U + 5 * 4) << "only pixels with a sample";
  for (const auto& [place, colour] : shown) EXPECT_EQ(colour, platform::RgbColor(255, 255, 255));
}

TEST_F(CubeDepthShadingTest, TheSecondMedianFilterMakesTwiceTheMedianAndMoreTheDarkest) {
  Pairs({2, 4, 4, 8, 12});  // sorted gradients 2 2 4 4 4 4 8 8 12 12: median 4
  const auto shown = Shaded({4, 0, 100});
  EXPECT_EQ(shown.at({2, 2}), platform::RgbColor(191, 191, 191));
  EXPECT_EQ(shown.at({5, 2}), platform::RgbColor(128, 128, 128));
  EXPECT_EQ(shown.at({11, 2}), platform::RgbColor(0, 0, 0));
  EXPECT_EQ(shown.at({15, 2}), platform::RgbColor(0, 0, 0));
  const auto blue = Shaded({4, 2, 100});
  EXPECT_EQ(blue.at({2, 2}), platform::RgbColor(0, 0, 191));
  const auto red = Shaded({4, 3, 100});
  EXPECT_EQ(red.at({2, 2}), platform::RgbColor(191, 0, 0));
}

TEST_F(CubeDepthShadingTest, ThePaletteColourKeepsItsShadeHalfWayAndBrightensOnFlatGround) {
  const platform::Color colour = platform::RgbColor(100, 150, 200);
  Sample(2, 2, 10, colour);
  Sample(3, 2, 14, colour);  // gradient 4
  Sample(5, 2, 10, colour);
  Sample(6, 2, 18, colour);  // gradient 8, the largest
  Sample(9, 2, 10, colour);  // alone: gradient 0
  const auto shown = Shaded({0, 1, 100});
  EXPECT_EQ(shown.at({2, 2}), colour) << "s = 0.5";
  const platform::Color flat = shown.at({9, 2});
  EXPECT_GT(platform::RedOf(flat), 100);
  EXPECT_GT(platform::BlueOf(flat), 200);
  const platform::Color steep = shown.at({5, 2});
  EXPECT_LT(platform::RedOf(steep), 100);
}

}  // namespace
}  // namespace threed
