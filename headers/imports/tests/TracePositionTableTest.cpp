#include "headers/imports/TracePositionTable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace headerimport {
namespace {

TEST(SortedValueIndexTest, NearestValuesFollowTheTieRules) {
  // Indices 1..6 hold 4, 2, 2, not a number, 6, 2.
  const SortedValueIndex index({0, 4, 2, 2, NAN, 6, 2});
  const struct {
    double target;
    bool preferLater;
    int32_t expected;
  } cases[] = {
      {2, false, 2},   {2, true, 6},    // equal values: the first or the last index
      {3, false, 1},   {3, true, 6},    // 2 and 4 equally near
      {5, false, 1},   {5, true, 5},    // 4 and 6
      {-1e9, false, 2}, {1e9, true, 5},  // beyond the ends
  };
  for (const auto& c : cases) {
    EXPECT_EQ(index.Nearest(c.target, 1e20, c.preferLater), c.expected) << c.target << " " << c.preferLater;
  }
  EXPECT_EQ(index.Nearest(100, 10, false), 0);  // nothing within the limit
  EXPECT_EQ(index.Nearest(NAN, 1e20, false), 0);
  EXPECT_EQ(SortedValueIndex({0}).Nearest(1, 1e20, false), 0);
}

}  // namespace
}  // namespace headerimport
