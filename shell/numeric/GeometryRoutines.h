#pragma once
// Plane and space geometry: angles of directions, lines in the plane with the foot of a
// perpendicular, 3D rotation, planes through three points (the free cuts through 3D blocks),
// and the degree-minute and time-of-day numbers of GPS sentences. Angles are in radians.
#include <cstdint>

namespace shell {

// Angle of the direction (x, y) from the +y axis towards +x, in [0, 2*pi) (a bearing).
double ArcTanFullCircle(double x, double y);
// r := length of (x, y); phi := angle from the +x axis towards +y, in [0, 2*pi).
void CartesianToPolar(double x, double y, double& r, double& phi);

// Half the perpendicular distance of (px, py) from the line through (x1, y1) and (x2, y2)
// (note the argument order: both x, then both y); 0 when the two points coincide. Callers
// only compare such values. Called by the line map's line choice (not built yet); the tests
// reach it directly.
double HalfPointLineDistance(double x1, double x2, double y1, double y2, double px, double py);

// The line through two points as y = slope * x + intercept, or a vertical line at x = xPos.
// The differences are rounded to Single.
void LineThroughTwoPoints(double x1, double y1, double x2, double y2, double& slope, double& intercept, double& xPos,
                          bool& vertical);
// Foot (fx, fy) of the perpendicular from (px, py) onto a line of LineThroughTwoPoints.
void ProjectPointOntoLine(double px, double py, double& fx, double& fy, double slope, double intercept, double xPos,
                          bool vertical);

// Rotates the point in place: about the z axis, then the y axis, then the x axis, every
// intermediate in Single precision. Called by the 3D window's cube (not built yet); the tests
// reach it directly.
void RotatePoint3D(float& x, float& y, float& z, float cosX, float sinX, float cosY, float sinY, float cosZ,
                   float sinZ);

// Decimal degrees of a DDMM.mmmm value (5030.5 gives 50.508333); a negative value gives a
// negative result in both parts.
double DegMinToDegrees(double value);
// Seconds of the day of an HHMMSS.ss value (123456.5 gives 45296.5).
double HhMmSsToSeconds(double value);

// A point in space.
struct SpacePoint {
  double X = 0;
  double Y = 0;
  double Z = 0;
};
// The plane A*x + B*y + C*z + D = 0.
struct Plane {
  double A = 0;
  double B = 0;
  double C = 0;
  double D = 0;
};
// The plane through three points, normalised so that A = 1, or else B = 1, or else C = 1 (the
// first non-zero component of the normal). Collinear points give all four 0.
// PlaneThroughThreePoints, PointOnPlane and SolvePlaneForCoordinate are called by the 3D
// window's individual cut and its exports (not built yet); the tests reach them directly.
Plane PlaneThroughThreePoints(const SpacePoint& p1, const SpacePoint& p2, const SpacePoint& p3);
// True when |a*x + b*y + c*z + d| <= |tolerance|.
bool PointOnPlane(double x, double y, double z, double a, double b, double c, double d, double tolerance);
// Computes one coordinate of a point on the plane from the two others: the first of x, y, z
// whose flag is set. A zero coefficient of that coordinate gives -d.
void SolvePlaneForCoordinate(double& x, double& y, double& z, double a, double b, double c, double d, bool solveX,
                             bool solveY, bool solveZ);

}  // namespace shell
