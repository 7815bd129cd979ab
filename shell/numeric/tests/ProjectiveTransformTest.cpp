/*
 * Fits a projective transform to four point pairs and checks it on transforms whose coefficients
 * are known beforehand. ProjectiveTransformFromPoints fills elements 1 to 9 and reports through
 * its flag whether the points determine a transform; ApplyProjectiveTransform then maps single
 * points with the result. Both leave their outputs alone when there is no answer, which the tests
 * prove with marker values.
 */
#include "shell/numeric/ProjectiveTransform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace shell {
namespace {

// Corners run (0,0), (1,0), (1,1), (0,1) from index 1; element 0 is a placeholder. Source and
// target lists must use the same order, since points are paired by index.
const ControlPointCoordinates kSquareX = {0, 0, 1, 1, 0};
const ControlPointCoordinates kSquareY = {0, 0, 0, 1, 1};

TEST(ProjectiveTransformTest, UnitSquareOntoItselfIsTheIdentity) {
  ProjectiveTransform t{};
  bool singular = true;
  ProjectiveTransformFromPoints(kSquareX, kSquareY, kSquareX, kSquareY, t, singular);
  ASSERT_FALSE(singular);
  const ProjectiveTransform identity = {0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (std::size_t i = 1; i <= 9; ++i) EXPECT_NEAR(t[i], identity[i], 1e-12) << i;
}

TEST(ProjectiveTransformTest, HandWorkedTransforms) {
  // Scale by 2 and 3, then shift by (10, 20).
  ProjectiveTransform t{};
  bool singular = true;
  ProjectiveTransformFromPoints(kSquareX, kSquareY, {0, 10, 12, 12, 10}, {0, 20, 20, 23, 23}, t, singular);
  ASSERT_FALSE(singular);
  // Elements 1 to 3 give x' = 2x + 10 and elements 4 to 6 give y' = 3y + 20. Elements 7 to 9 form
  // the common denominator, here the constant 1.
  const ProjectiveTransform affine = {0, 2, 0, 10, 0, 3, 20, 0, 0, 1};
  for (std::size_t i = 1; i <= 9; ++i) EXPECT_NEAR(t[i], affine[i], 1e-12) << i;

  // x' = x / (x + 1), y' = y / (x + 1) maps the corners onto (0,0), (1/2,0), (1/2,1/2), (0,1).
  ProjectiveTransformFromPoints(kSquareX, kSquareY, {0, 0, 0.5, 0.5, 0}, {0, 0, 0, 0.5, 1}, t, singular);
  ASSERT_FALSE(singular);
  const ProjectiveTransform perspective = {0, 1, 0, 0, 0, 1, 0, 1, 0, 1};
  for (std::size_t i = 1; i <= 9; ++i) EXPECT_NEAR(t[i], perspective[i], 1e-12) << i;
  double x = 0, y = 0;
  // The denominator is 0.5 + 1 = 1.5, so both coordinates become 0.5 / 1.5 = 1/3.
  ApplyProjectiveTransform(t, 0.5, 0.5, x, y);
  EXPECT_NEAR(x, 1.0 / 3.0, 1e-12);
  EXPECT_NEAR(y, 1.0 / 3.0, 1e-12);
}

// Profile coordinates in metres onto UTM coordinates: large values must not be mistaken for a
// singular system.
TEST(ProjectiveTransformTest, FitsUtmSizedCoordinates) {
  const ControlPointCoordinates localX = {0, 0, 120, 118, -3};
  const ControlPointCoordinates localY = {0, 0, 2, 80, 77};
  ControlPointCoordinates utmX{}, utmY{};
  const double c = std::cos(0.3), s = std::sin(0.3);
  auto toUtm = [&](double x, double y, double& e, double& n) {
    // A rotation by 0.3 radians plus a shift is a special case of a projective transform, so the
    // fit must also hold at points that are not control points.
    e = 512345.25 + c * x - s * y;
    n = 5301234.75 + s * x + c * y;
  };
  for (std::size_t l = 1; l <= 4; ++l) toUtm(localX[l], localY[l], utmX[l], utmY[l]);
  ProjectiveTransform t{};
  bool singular = true;
  ProjectiveTransformFromPoints(localX, localY, utmX, utmY, t, singular);
  ASSERT_FALSE(singular);
  double e = 0, n = 0, expectedE = 0, expectedN = 0;
  ApplyProjectiveTransform(t, 55.5, 40.25, e, n);
  toUtm(55.5, 40.25, expectedE, expectedN);
  EXPECT_NEAR(e, expectedE, 1e-6);
  EXPECT_NEAR(n, expectedN, 1e-6);

  // Now the large values are on the source side, where they enter the equations as coefficients.
  ProjectiveTransformFromPoints(utmX, utmY, localX, localY, t, singular);  // and back
  ASSERT_FALSE(singular);
  ApplyProjectiveTransform(t, expectedE, expectedN, e, n);
  EXPECT_NEAR(e, 55.5, 1e-6);
  EXPECT_NEAR(n, 40.25, 1e-6);
}

TEST(ProjectiveTransformTest, DegenerateControlPointsAreReportedAsSingular) {
  const ControlPointCoordinates targetX = {0, 10, 20, 20, 10};
  const ControlPointCoordinates targetY = {0, 10, 10, 20, 20};
  const ControlPointCoordinates sameX = {0, 5, 5, 5, 5}, sameY = {0, 7, 7, 7, 7};
  const ControlPointCoordinates lineX = {0, 0, 1, 2, 0}, lineY = {0, 0, 0, 0, 1};  // three collinear
  // The first three points lie on y = 3x, but 0.1, 0.3 and 0.7 have no exact binary form.
  // Elimination may leave a tiny remainder in place of zero, so a test for exactly zero could miss
  // this case.
  const ControlPointCoordinates oddLineX = {0, 0.1, 0.3, 0.7, 0.2}, oddLineY = {0, 0.3, 0.9, 2.1, 5.0};
  for (const auto& [x, y] : {std::pair{sameX, sameY}, std::pair{lineX, lineY}, std::pair{oddLineX, oddLineY}}) {
    ProjectiveTransform t{};
    t[1] = 42.0;
    bool singular = false;
    ProjectiveTransformFromPoints(x, y, targetX, targetY, t, singular);
    EXPECT_TRUE(singular) << x[2] << " " << y[2];
    EXPECT_EQ(t[1], 42.0);  // untouched
  }
}

TEST(ProjectiveTransformTest, ZeroDenominatorLeavesTheOutput) {
  const ProjectiveTransform t = {0, 1, 0, 0, 0, 1, 0, 1, 0, 1};  // q = x + 1
  double x = 7.0, y = 8.0;
  // At x = -1 the denominator q is 0, so no image point exists.
  ApplyProjectiveTransform(t, -1.0, 3.0, x, y);
  EXPECT_EQ(x, 7.0);
  EXPECT_EQ(y, 8.0);
}

}  // namespace
}  // namespace shell
