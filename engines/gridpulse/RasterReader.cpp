/*
 * Fetches one raster value at a time, moving to a new line at every tenth index.
 */
#include "engines/gridpulse/RasterReader.h"

namespace gridpulse {
namespace {

constexpr int ValuesPerLine = 10;
constexpr int FieldWidth = 12;

}  // namespace

float RasterReader::NextValue(int32_t k, bool positive) {
  if (k % ValuesPerLine == 0) in_.NextLine();
  const float v =
      in_.RealAt(static_cast<std::size_t>(k % ValuesPerLine) * FieldWidth, FieldWidth, decimals_, "a raster value");
  // Written as a negation so that a NaN is refused too.
  if (positive && !(v > 0.0f)) in_.Fail("the value must be above 0");
  return v;
}

}  // namespace gridpulse
