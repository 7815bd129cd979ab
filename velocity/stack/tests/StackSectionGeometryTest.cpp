// The geometry of a stack section: trace increment, the line test, the equidistance test and the
// start and end by the profile direction.
#include <gtest/gtest.h>

#include <vector>

#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"
#include "velocity/stack/StackSectionGeometry.h"

namespace velocity {
namespace {

// Feeds hand-made stack points to FinishStackSectionGeometry and checks the two places where its
// results appear. The returned StackSectionFinish carries the nominal increment and the flags,
// while the trace increment and the start and end go into shell::FileHeader. The header is input
// as well, through its increment and profile direction, so tests set these fields before the call.
class StackSectionGeometryTest : public platform::testsupport::SharedStateTest {
 protected:
  // Stack points at x = 10, 12, ..., (y = slope * x), at their x as positions.
  static StackSectionGeometry Points(int32_t count, double slope = 0) {
    StackSectionGeometry g;
    // Six points run from 10 to 20, so they span 10 in steps of 2.
    for (int32_t k = 0; k < count; ++k) g.AddStackTrace(10 + 2 * k, 10 + 2 * k, slope * (10 + 2 * k));
    return g;
  }
};

TEST_F(StackSectionGeometryTest, CmpEnsemblesHalveTheIncrementThatASingleTraceKeeps) {
  shell::FileHeader.TraceIncrement = 3;
  EXPECT_FLOAT_EQ(FinishStackSectionGeometry(Points(1), EnsembleKind::Cmp, 10).NominalIncrement, 1.5F);
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 1.5F) << "one trace: the nominal increment";
  // The call above wrote 1.5 into the header, so the input value is set again.
  shell::FileHeader.TraceIncrement = 3;
  FinishStackSectionGeometry(Points(1), EnsembleKind::Shot, 10);
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 3);
  FinishStackSectionGeometry(Points(6), EnsembleKind::Cmp, 10);
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 2) << "(20 - 10) / 5 from the positions";
}

TEST_F(StackSectionGeometryTest, ALineAlongXKeepsItsStartAndADiagonalOneStartsAtZero) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // The start and end go to the axis named here, so XStart and XEnd depend on it.
  h.ProfileDirection = "X";
  const StackSectionFinish along = FinishStackSectionGeometry(Points(6), EnsembleKind::Cmp, 10);
  EXPECT_FALSE(along.DistancesToRecalculate);
  EXPECT_DOUBLE_EQ(h.XStart, 10);
  EXPECT_DOUBLE_EQ(h.XEnd, 20);
  const StackSectionFinish diagonal = FinishStackSectionGeometry(Points(6, 1), EnsembleKind::Cmp, 10);
  EXPECT_TRUE(diagonal.DistancesToRecalculate);
  EXPECT_DOUBLE_EQ(h.XStart, 0);
  // The positions given are still the x values, so the end is 20 - 10 = 10. The length along the
  // diagonal is about 14.14, which is why the distances are flagged for recalculation.
  EXPECT_DOUBLE_EQ(h.XEnd, 10);
  // Both x and y span 10, hence the square root of 100 + 100.
  EXPECT_NEAR(Points(6, 1).LinearDistance(), std::sqrt(200.0), 1e-9);
  // A slope of 0.005 over 10 in x moves y by 0.05, which is 0.5 %.
  EXPECT_FALSE(FinishStackSectionGeometry(Points(6, 0.005), EnsembleKind::Cmp, 10).DistancesToRecalculate)
      << "y spreads by less than 1 % of x";
}

TEST_F(StackSectionGeometryTest, EvenlySpacedPositionsPassTheEquidistanceTest) {
  // The two values bracket the tolerance: at an increment of 2 a step may be off by 0.0019 but not
  // by 0.0021.
  EXPECT_TRUE(StackTracesEquidistant({0, 2, 4.0019, 6}, 2));
  EXPECT_FALSE(StackTracesEquidistant({0, 2, 4.0021, 6}, 2));
  EXPECT_TRUE(StackTracesEquidistant({6, 4, 2}, 2)) << "in either direction";
  StackSectionGeometry gap;
  // The mean step is 5 / 3, or about 1.67, and the steps of 1, 1 and 3 are all far from it.
  for (const double x : {0.0, 1.0, 2.0, 5.0}) gap.AddStackTrace(x, x, 0);
  shell::FileHeader.ProfileDirection = "X";
  EXPECT_TRUE(FinishStackSectionGeometry(gap, EnsembleKind::Shot, 0).NotEquidistant);
  EXPECT_FALSE(FinishStackSectionGeometry(Points(4), EnsembleKind::Shot, 0).NotEquidistant);
}

TEST_F(StackSectionGeometryTest, StartAndEndGoToTheAxisOfTheProfileDirection) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // A lower-case letter counts too, and "Q" names no axis, so all six fields have to keep their
  // -1.
  for (const char* direction : {"x", "Y", "Z", "Q"}) {
    // Reset in each round, or the values of the direction before would pass for newly written
    // ones.
    h.XStart = h.XEnd = h.YStart = h.YEnd = h.ZStart = h.ZEnd = -1;
    h.ProfileDirection = direction;
    FinishStackSectionGeometry(Points(6), EnsembleKind::Shot, 10);
    const std::string d = direction;
    EXPECT_DOUBLE_EQ(h.XStart, d == "x" ? 10 : -1) << d;
    EXPECT_DOUBLE_EQ(h.XEnd, d == "x" ? 20 : -1) << d;
    EXPECT_DOUBLE_EQ(h.YStart, d == "Y" ? 10 : -1) << d;
    EXPECT_DOUBLE_EQ(h.YEnd, d == "Y" ? 20 : -1) << d;
    EXPECT_DOUBLE_EQ(h.ZStart, d == "Z" ? 10 : -1) << d;
    EXPECT_DOUBLE_EQ(h.ZEnd, d == "Z" ? 20 : -1) << d;
  }
}

}  // namespace
}  // namespace velocity
