/*
 * Checks plane and space geometry helpers against cases that can be worked out by hand. Lines are
 * tested as a chain: one routine describes the line through two points, and its four outputs are
 * fed unchanged into the routine that finds the foot of a perpendicular. The other tests call
 * their routines independently and lean on degenerate input such as coinciding points, collinear
 * points and coefficients of zero.
 */
#include "shell/numeric/GeometryRoutines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace shell {
namespace {

constexpr double kGeometryTestPi = std::numbers::pi;

// The bearing runs clockwise from the positive y axis and the polar angle counterclockwise from
// the positive x axis, both from 0 up to but not including a full turn. So (-1, 1) has bearing
// 7*pi/4 and polar angle 3*pi/4, and the origin gives 0 for both.
TEST(GeometryRoutinesTest, AnglesOfDirections) {
  struct Case {
    double x, y, bearing, polar;
  };
  const std::vector<Case> cases = {
      {0.0, 1.0, 0.0, kGeometryTestPi / 2},           {1.0, 0.0, kGeometryTestPi / 2, 0.0},       {0.0, -1.0, kGeometryTestPi, 3 * kGeometryTestPi / 2},
      {-1.0, 0.0, 3 * kGeometryTestPi / 2, kGeometryTestPi},      {-1.0, 1.0, 7 * kGeometryTestPi / 4, 3 * kGeometryTestPi / 4},
      {1.0, 1.0, kGeometryTestPi / 4, kGeometryTestPi / 4},       {1.0, -1.0, 3 * kGeometryTestPi / 4, 7 * kGeometryTestPi / 4},
      {-1.0, -1.0, 5 * kGeometryTestPi / 4, 5 * kGeometryTestPi / 4}, {0.0, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ArcTanFullCircle(c.x, c.y), c.bearing, 1e-12) << c.x << " " << c.y;
    // Starting at -1 shows that the call really writes both results, even where they are 0.
    double r = -1.0, phi = -1.0;
    CartesianToPolar(c.x, c.y, r, phi);
    EXPECT_NEAR(phi, c.polar, 1e-12) << c.x << " " << c.y;
    EXPECT_NEAR(r, std::hypot(c.x, c.y), 1e-12);
  }
  double r = 0.0, phi = 0.0;
  CartesianToPolar(0.0, 2.0, r, phi);
  EXPECT_EQ(r, 2.0);
}

TEST(GeometryRoutinesTest, HalfPointLineDistance) {
  // The arguments are both x values, then both y values, then the point. Here the line runs from
  // (0, 0) to (10, 0) and the point is (5, 4).
  EXPECT_DOUBLE_EQ(HalfPointLineDistance(0, 10, 0, 0, 5, 4), 2.0);  // half of the distance 4
  EXPECT_DOUBLE_EQ(HalfPointLineDistance(0, 0, 0, 10, 3, 5), 1.5);
  EXPECT_EQ(HalfPointLineDistance(1, 1, 2, 2, 5, 5), 0.0);          // no line
}

TEST(GeometryRoutinesTest, LinesAndFeetOfPerpendiculars) {
  double slope = 0, intercept = 0, xPos = 0;
  // Starts as true so that the call has to clear it for a sloping line.
  bool vertical = true;
  LineThroughTwoPoints(1, 3, 3, 7, slope, intercept, xPos, vertical);
  EXPECT_FALSE(vertical);
  EXPECT_DOUBLE_EQ(slope, 2.0);
  EXPECT_DOUBLE_EQ(intercept, 1.0);
  double fx = 0, fy = 0;
  ProjectPointOntoLine(5, 1, fx, fy, slope, intercept, xPos, vertical);  // y = 2x + 1
  // The foot from (5, 1) is (1, 3): the step (-4, 2) is at right angles to the line direction (1,
  // 2), as -4 + 4 = 0.
  EXPECT_NEAR(fx, 1.0, 1e-6);
  EXPECT_NEAR(fy, 3.0, 1e-6);

  LineThroughTwoPoints(4, 1, 4, 9, slope, intercept, xPos, vertical);
  EXPECT_TRUE(vertical);
  // A vertical line is described by xPos alone, so slope and intercept are not checked here.
  EXPECT_EQ(xPos, 4.0);
  ProjectPointOntoLine(7, 5, fx, fy, slope, intercept, xPos, vertical);
  EXPECT_EQ(fx, 4.0);
  EXPECT_EQ(fy, 5.0);

  LineThroughTwoPoints(0, 2, 5, 2, slope, intercept, xPos, vertical);  // horizontal
  // With slope 0 the perpendicular is vertical and has no finite slope, so the foot must keep x =
  // 3 and take y from the line.
  ProjectPointOntoLine(3, 8, fx, fy, slope, intercept, xPos, vertical);
  EXPECT_EQ(fx, 3.0);
  EXPECT_EQ(fy, 2.0);
}

TEST(GeometryRoutinesTest, RotatePoint3D) {
  const auto c = static_cast<float>(std::cos(kGeometryTestPi / 2));
  // A quarter turn about z takes (1, 0, 0) to (0, -1, 0) (rotation of the axes, not the point).
  float x = 1, y = 0, z = 0;
  // The last six arguments are cosine and sine pairs for the x, y and z axes. A pair of 1, 0 means
  // no turn about that axis.
  RotatePoint3D(x, y, z, 1, 0, 1, 0, c, 1);
  EXPECT_NEAR(x, 0.0F, 1e-7F);
  EXPECT_NEAR(y, -1.0F, 1e-7F);
  EXPECT_NEAR(z, 0.0F, 1e-7F);
  // About y: (1, 0, 0) goes to (0, 0, 1); about x: (0, 1, 0) goes to (0, 0, -1).
  x = 1, y = 0, z = 0;
  RotatePoint3D(x, y, z, 1, 0, c, 1, 1, 0);
  EXPECT_NEAR(x, 0.0F, 1e-7F);
  EXPECT_NEAR(z, 1.0F, 1e-7F);
  x = 0, y = 1, z = 0;
  RotatePoint3D(x, y, z, c, 1, 1, 0, 1, 0);
  EXPECT_NEAR(y, 0.0F, 1e-7F);
  EXPECT_NEAR(z, -1.0F, 1e-7F);
  // Rotations keep lengths.
  x = 1, y = 2, z = 3;
  // Each pair satisfies cos^2 + sin^2 = 1, for example 0.28^2 + 0.96^2, without which the length
  // sqrt(1 + 4 + 9) would not be kept.
  RotatePoint3D(x, y, z, 0.6F, 0.8F, 0.8F, -0.6F, 0.28F, 0.96F);
  EXPECT_NEAR(std::sqrt(x * x + y * y + z * z), std::sqrt(14.0F), 1e-5F);
}

TEST(GeometryRoutinesTest, GpsNumbers) {
  // Degrees and minutes are packed as degrees * 100 + minutes: 5030.5 is 50 degrees and 30.5
  // minutes, so 50 + 30.5 / 60. The sign applies to the whole value.
  EXPECT_NEAR(DegMinToDegrees(5030.5), 50.508333333, 1e-8);
  EXPECT_NEAR(DegMinToDegrees(-5030.5), -50.508333333, 1e-8);
  EXPECT_NEAR(DegMinToDegrees(830.0), 8.5, 1e-12);
  // 12:34:56.5 is 12 * 3600 + 34 * 60 + 56.5 = 45296.5 seconds.
  EXPECT_NEAR(HhMmSsToSeconds(123456.5), 45296.5, 1e-9);
  EXPECT_NEAR(HhMmSsToSeconds(5.25), 5.25, 1e-12);
}

TEST(GeometryRoutinesTest, PlanesThroughThreePoints) {
  struct Case {
    double p[9];
    double a, b, c, d;
  };
  const std::vector<Case> cases = {
      {{1, 0, 0, 0, 1, 0, 0, 0, 1}, 1, 1, 1, -1},
      {{0, 0, 0, 0, 1, 0, 0, 0, 1}, 1, 0, 0, 0},   // the plane x = 0 itself
      {{0, 0, 5, 0, 1, 2, 0, 7, 1}, 1, 0, 0, 0},
      {{1, 2, 3, 4, 2, 7, 2, 2, 5}, 0, 1, 0, -2},  // y = 2
      {{1, 2, 3, 4, 2, 3, 2, 5, 3}, 0, 0, 1, -3},  // z = 3
      {{0, 0, 0, 1, 1, 1, 2, 2, 2}, 0, 0, 0, 0},   // collinear: no plane
  };
  for (const Case& k : cases) {
    const double* p = k.p;
    // The expected planes are scaled so that their first non-zero coefficient is 1, not to a
    // normal of unit length. For y = 2 the cross product of the edges is (0, -2, 0), yet B must
    // come out as 1.
    const Plane plane = PlaneThroughThreePoints({p[0], p[1], p[2]}, {p[3], p[4], p[5]}, {p[6], p[7], p[8]});
    EXPECT_DOUBLE_EQ(plane.A, k.a) << p[0] << p[1] << p[2];
    EXPECT_DOUBLE_EQ(plane.B, k.b);
    EXPECT_DOUBLE_EQ(plane.C, k.c);
    EXPECT_DOUBLE_EQ(plane.D, k.d);
  }
}

TEST(GeometryRoutinesTest, PointsOnPlanes) {
  // x + y + z - 1 = 0
  EXPECT_TRUE(PointOnPlane(0.2, 0.3, 0.5, 1, 1, 1, -1, 1e-9));
  // The left side is exactly 0.25, and these numbers have exact binary forms, so the comparison at
  // the limit does not depend on rounding.
  EXPECT_TRUE(PointOnPlane(0.25, 0.25, 0.75, 1, 1, 1, -1, -0.25));  // |tolerance|, inclusive
  EXPECT_FALSE(PointOnPlane(0.25, 0.25, 0.75, 1, 1, 1, -1, 0.125));

  double x = 0, y = 2, z = 3;
  // The x flag takes precedence when several are set. 2x + 2 + 3 - 9 = 0 gives x = 2, and y must
  // stay as it was.
  SolvePlaneForCoordinate(x, y, z, 2, 1, 1, -9, true, true, true);  // only x is solved
  EXPECT_DOUBLE_EQ(x, 2.0);
  EXPECT_DOUBLE_EQ(y, 2.0);
  x = 1, y = 0, z = 3;
  SolvePlaneForCoordinate(x, y, z, 2, 1, 1, -9, false, true, false);
  EXPECT_DOUBLE_EQ(y, 4.0);
  x = 1, y = 2, z = 0;
  SolvePlaneForCoordinate(x, y, z, 2, 1, 1, -9, false, false, true);
  EXPECT_DOUBLE_EQ(z, 5.0);
  // z still holds 5 from the call above, so 4 proves that it was written; the value is minus the
  // constant term.
  SolvePlaneForCoordinate(x, y, z, 1, 0, 0, -4, false, false, true);  // c = 0
  EXPECT_DOUBLE_EQ(z, 4.0);
}

}  // namespace
}  // namespace shell
