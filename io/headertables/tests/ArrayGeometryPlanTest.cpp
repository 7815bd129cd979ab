/*
 * Checks ReadArrayGeometryPlan by writing small plan texts to a temporary file and comparing the
 * channel marks, extents and chart ranges it yields.
 */
#include "io/headertables/ArrayGeometryPlan.h"

#include <gtest/gtest.h>

#include "platform/AtomicFileWriter.h"
#include "platform/testing/TempFolder.h"

namespace headers {
namespace {

class ArrayGeometryPlanTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& content) {
    const std::string path = folder_ / "CorrectOffset.txt";
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_EQ(platform::WriteFileAtomically(path, content), 0);
    return path;
  }
  platform::testsupport::TempFolder folder_;
  ArrayGeometryPlan plan_;
};

TEST_F(ArrayGeometryPlanTest, TwoChannelsBehindTheAntennaGiveTheirMarksAndRanges) {
  ASSERT_TRUE(ReadArrayGeometryPlan(Write("1 1.5 -0.5\r\n2 1.5 0.5\r\n"), 2, plan_));
  // The x range passes the marks at -0.5 and 0.5 by 0.05 on each side. The y range runs from 0.3
  // below the marks at -1.5 to 0.3 above zero.
  EXPECT_NEAR(plan_.ChartXLow(), -0.55, 1e-12);
  EXPECT_NEAR(plan_.ChartXHigh(), 0.55, 1e-12);
  EXPECT_NEAR(plan_.ChartYLow(), -1.8, 1e-12);
  EXPECT_NEAR(plan_.ChartYHigh(), 0.3, 1e-12);
  ASSERT_EQ(plan_.Channels.size(), 2U);
  EXPECT_EQ(plan_.Channels[0].X, -0.5);
  EXPECT_EQ(plan_.Channels[0].Y, -1.5);
  EXPECT_EQ(plan_.Channels[1].X, 0.5);
  EXPECT_EQ(plan_.Channels[1].Channel, 2);
}

TEST_F(ArrayGeometryPlanTest, ChannelsBeyondTheCountAndAtTheOriginGetNoMark) {
  std::string eight;
  for (int c = 1; c <= 8; ++c) eight += std::to_string(c) + " " + std::to_string(c) + " 0.25\n";
  ASSERT_TRUE(ReadArrayGeometryPlan(Write("0 0 0\n" + eight), 1, plan_));
  ASSERT_EQ(plan_.Channels.size(), 1U);
  EXPECT_EQ(plan_.Channels[0].Channel, 1);
  // Channels 2 to 8 lie beyond the count of 1 and must not stretch the extent either, or YMin
  // would be -8.
  EXPECT_EQ(plan_.YMin, -1);
  EXPECT_EQ(plan_.YMax, 0);

  // Only the origin: both extents are widened.
  ASSERT_TRUE(ReadArrayGeometryPlan(Write("3 0 0\n"), 8, plan_));
  // Channel 3 is within the count of 8, so its place at the origin drops it; the mark from the
  // earlier read must be gone too.
  EXPECT_TRUE(plan_.Channels.empty());
  EXPECT_NEAR(plan_.XMin, -0.1, 1e-12);
  EXPECT_NEAR(plan_.YMax, 0.1, 1e-12);

  EXPECT_FALSE(ReadArrayGeometryPlan(folder_ / "none.txt", 8, plan_));
}

}  // namespace
}  // namespace headers
