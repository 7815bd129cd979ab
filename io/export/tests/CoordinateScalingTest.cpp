/*
 * Checks that a coordinate scaling is lowered to a power of ten, first through the function alone
 * and then through the shared option, which SnapCoordinateScaling rewrites in place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "headers/IoState.h"
#include "io/export/CoordinateScaling.h"
#include "platform/testing/SharedStateTest.h"

namespace io {
namespace {

class CoordinateScalingTest : public platform::testsupport::SharedStateTest {};

TEST_F(CoordinateScalingTest, FactorsSnapDownToPowersOfTen) {
  struct Case {
    float value, expected;
  };
  // Exact powers keep their value, while zero, negative numbers and NaN end at 0.0001, the lowest
  // factor here.
  const Case cases[] = {
      {250, 100},         {0.05F, 0.01F}, {0, 0.0001F},   {10, 10},       {1, 1},
      {9.99F, 1},         {1.01F, 1},     {0.5F, 0.1F},   {0.1F, 0.1F},   {0.001F, 0.001F},
      {0.0009F, 0.0001F}, {-5, 0.0001F},  {20000, 10000}, {10000, 10000}, {std::nanf(""), 0.0001F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(PowerOfTenCoordinateScaling(c.value), c.expected);
  }
  ExportOptions.CoordinateScaling = 250;
  SnapCoordinateScaling();
  EXPECT_EQ(ExportOptions.CoordinateScaling, 100);
}

}  // namespace
}  // namespace io
