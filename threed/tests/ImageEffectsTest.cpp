// The image processor of the image effects on small pictures: the rank filters against a slow
// reference, the 3 x 3 filter, blur, the Wallis filter and bump mapping.
#include "threed/ImageEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace threed {
namespace {

// Checks the in-place picture filters on pictures small enough to work out by hand. The rank
// filters get seeded random pixels and are compared with a plain 3 x 3 search. The other filters
// get flat areas, an edge or a single point, whose results follow from short sums. A filter
// overwrites the picture it is given, so a source that is needed again is copied first.
RgbPicture RandomPicture(int32_t width, int32_t height, uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> channel(0, 255);
  RgbPicture picture(width, height);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      picture.At(x, y) = {uint8_t(channel(random)), uint8_t(channel(random)), uint8_t(channel(random))};
    }
  }
  return picture;
}

// Each channel's smallest or largest value in the 3 x 3 square inside the picture, pixel by pixel.
RgbPicture SlowRank3x3(const RgbPicture& source, bool largest) {
  // Reads stay on the source and writes go to the copy, so a pixel already replaced cannot pass
  // its new value on to its neighbours.
  RgbPicture result = source;
  const auto pick = [largest](uint8_t a, uint8_t b) { return largest ? std::max(a, b) : std::min(a, b); };
  for (int32_t y = 0; y < source.Height(); ++y) {
    for (int32_t x = 0; x < source.Width(); ++x) {
      RgbPixel p = source.At(x, y);
      // The window is clipped at the border: the corner (0, 0) sees only the 2 x 2 pixels from (0,
      // 0) to (1, 1), and no index leaves the picture.
      for (int32_t v = std::max(y - 1, 0); v <= std::min(y + 1, source.Height() - 1); ++v) {
        for (int32_t u = std::max(x - 1, 0); u <= std::min(x + 1, source.Width() - 1); ++u) {
          const RgbPixel& q = source.At(u, v);
          p = {pick(p.Red, q.Red), pick(p.Green, q.Green), pick(p.Blue, q.Blue)};
        }
      }
      result.At(x, y) = p;
    }
  }
  return result;
}

TEST(ImageEffects, RankFiltersOfWindowThreeEqualTheSquareMinimumAndMaximum) {
  // The sides differ so that a mix-up of width and height changes the result.
  const RgbPicture source = RandomPicture(17, 11, 7);
  const RgbPicture minimum = SlowRank3x3(source, false);
  const RgbPicture maximum = SlowRank3x3(source, true);
  RgbPicture picture = source;
  MinimumFilter(picture, 3);
  EXPECT_EQ(picture, minimum);
  picture = source;
  MaximumFilter(picture, 3);
  EXPECT_EQ(picture, maximum);
  picture = source;
  OpeningFilter(picture, 3);
  // Opening is the minimum followed by the maximum, so the reference runs over the minimum already
  // found; closing takes the reverse order.
  EXPECT_EQ(picture, SlowRank3x3(minimum, true));
  picture = source;
  ClosingFilter(picture, 3);
  EXPECT_EQ(picture, SlowRank3x3(maximum, false));
  // A window of 1 leaves the picture.
  picture = source;
  MaximumFilter(picture, 1);
  EXPECT_EQ(picture, source);
}

TEST(ImageEffects, TheThreeByThreeFilterWeighsTheNeighboursAndDivides) {
  // A vertical edge from 10 to 50 between columns 2 and 3.
  RgbPicture picture(6, 4, {10, 10, 10});
  for (int32_t y = 0; y < 4; ++y) {
    for (int32_t x = 3; x < 6; ++x) picture.At(x, y) = {50, 50, 50};
  }
  const Kernel3x3 emboss{{{-1, 0, 1}, {-1, 1, 1}, {-1, 0, 1}}};
  RgbPicture embossed = picture;
  ApplyFilter3x3(embossed, emboss, 1);
  // Columns 0 and 5 lack a neighbour on one side. The expected value is the pixel's own, which is
  // also what a repeated border pixel would give: -30 + 10 + 30 = 10.
  EXPECT_EQ(embossed.At(0, 1).Red, 10) << "flat: the centre weight alone";
  EXPECT_EQ(embossed.At(2, 1).Red, 10 + 3 * 40) << "the column right of the pixel rises by 40";
  EXPECT_EQ(embossed.At(3, 1).Red, -30 + 50 + 150) << "the column left weighs -1, the right +1";
  EXPECT_EQ(embossed.At(5, 1).Red, 50);
  const Kernel3x3 mean{{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}};
  RgbPicture averaged = picture;
  ApplyFilter3x3(averaged, mean, 9);
  // Columns 1 and 2 hold 10 and column 3 holds 50, a sum of 210; with 4 added for rounding, 214 /
  // 9 gives 23.
  EXPECT_EQ(averaged.At(2, 2).Green, (6 * 10 + 3 * 50 + 4) / 9);
}

TEST(ImageEffects, BlurKeepsAConstantPictureAndSpreadsAPoint) {
  RgbPicture constant(9, 7, {80, 120, 200});
  RgbPicture blurred = constant;
  BlurFilter(blurred, 3);
  // The comparison covers the border too, where part of the window lies outside the picture.
  EXPECT_EQ(blurred, constant);
  RgbPicture point(9, 9, {0, 0, 0});
  point.At(4, 4) = {225, 225, 225};
  BlurFilter(point, 1);
  // Size 1 reaches one pixel each way, so 225 / 9 = 25 fills the 3 x 3 square and column 2 stays
  // black.
  EXPECT_EQ(point.At(4, 4).Red, 25);
  EXPECT_EQ(point.At(3, 5).Red, 25);
  EXPECT_EQ(point.At(2, 4).Red, 0);
}

TEST(ImageEffects, WallisFilterPullsTheBrightnessTowardsTheWantedMean) {
  RgbPicture picture(8, 8, {200, 0, 128});
  // Red gives 12.75 + 180 = 192.75, green 12.75 and blue 12.75 + 115.2 = 127.95, each rounded to
  // the nearest integer.
  WallisFilter(picture, WallisParameters{});
  // No local deviation: out = 0.1 x 127.5 + 0.9 x value.
  EXPECT_EQ(picture.At(3, 3), (RgbPixel{193, 13, 128}));
  // Thresholding splits at 128.
  RgbPicture split(4, 4, {200, 20, 140});
  WallisParameters threshold;
  threshold.Thresholding = true;
  WallisFilter(split, threshold);
  EXPECT_EQ(split.At(1, 1), (RgbPixel{255, 0, 255}));
}

TEST(ImageEffects, BumpMappingLightsAFlatPictureAroundTheLamp) {
  const RgbPicture flat(41, 41, {200, 100, 50});
  BumpMappingParameters lamp;
  lamp.LightX = lamp.LightY = 20;
  lamp.LampX = lamp.LampY = 10;
  lamp.Pcf = 0;
  RgbPicture lit = flat;
  BumpMapping(lit, lamp);
  EXPECT_EQ(lit.At(20, 20), (RgbPixel{200, 100, 50})) << "full light under the lamp";
  EXPECT_LT(lit.At(25, 20).Red, 200);
  EXPECT_GT(lit.At(25, 20).Red, 0);
  // Column 35 is 15 pixels from the light at 20, past the lamp size of 10; column 25 is 5 away and
  // only dimmed.
  EXPECT_EQ(lit.At(35, 20), (RgbPixel{})) << "no light beyond the lamp's reach";
  lamp.Pcf = 100;
  RgbPicture kept = flat;
  BumpMapping(kept, lamp);
  EXPECT_EQ(kept, flat) << "pcf 100 keeps the picture";
}

}  // namespace
}  // namespace threed
