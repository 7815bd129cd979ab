// Histogram equalisation and contrast stretching of a cut picture.
#include "threed/ColorHistogram.h"

#include <gtest/gtest.h>

#include <vector>

namespace threed {
namespace {

ColorHistogram Counted(const std::vector<uint8_t>& picture) {
  ColorHistogram histogram;
  for (const uint8_t b : picture) {
    if (b < 128) histogram.Count(b);
  }
  return histogram;
}

TEST(ColorHistogram, EqualisationSpreadsTheCumulativeShareOverTheUsedRange) {
  std::vector<uint8_t> picture{10, 10, 10, 20, 255};
  ColorHistogram histogram = Counted(picture);
  EqualiseHistogram(histogram, picture);
  // Shares 3/4 at 10 and 1/4 at 20 over 10..20: 10 + 10 x 3/4 = 17.5 -> 18, 20 stays; 255 undrawn.
  EXPECT_EQ(picture, (std::vector<uint8_t>{18, 18, 18, 20, 255}));
  EXPECT_EQ(histogram.Total, 4);
  EXPECT_EQ(histogram.Counts[18], 3);

  std::vector<uint8_t> nothing{5, 255};
  ColorHistogram empty;
  EqualiseHistogram(empty, nothing);
  EXPECT_EQ(nothing, (std::vector<uint8_t>{5, 255})) << "nothing counted, nothing changes";
}

TEST(ColorHistogram, StretchingSpansTheUsedRangeOverAllColours) {
  std::vector<uint8_t> picture{10, 20, 15, 255};
  // 15: (15 - 10) x 12.7 + 10 = 73.5, to the even 74; 20 and the undrawn byte are cut at 127.
  StretchContrast(Counted(picture), picture);
  EXPECT_EQ(picture, (std::vector<uint8_t>{10, 127, 74, 127}));
  std::vector<uint8_t> single{40, 40, 255};
  StretchContrast(Counted(single), single);
  EXPECT_EQ(single, (std::vector<uint8_t>{40, 40, 127})) << "factor 1; an undrawn byte becomes 127";
}

}  // namespace
}  // namespace threed
