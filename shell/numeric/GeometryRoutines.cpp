/*
 * Turns directions into full-circle angles, fits lines and planes through points, rotates points
 * and unpacks digit-packed degree and time numbers. The routines share nothing but a constant, and
 * results go out by return value or reference arguments. LineThroughTwoPoints produces the slope,
 * intercept, xPos and vertical flag that ProjectPointOntoLine takes back, and a Plane supplies the
 * coefficients for PointOnPlane and SolvePlaneForCoordinate.
 */
#include "shell/numeric/GeometryRoutines.h"

#include <cmath>
#include <numbers>

namespace shell {

namespace {
constexpr double kGeometryPi = std::numbers::pi;
}  // namespace

double ArcTanFullCircle(double x, double y) {
  if (y == 0.0) {
    if (x > 0.0) return kGeometryPi / 2.0;
    if (x < 0.0) return 3.0 * kGeometryPi / 2.0;
    return 0.0;
  }
  // d is the acute angle from the y axis, and the signs of x and y then place it in its quadrant:
  // (1, -1) gives d = pi/4 and the result 3*pi/4.
  const double d = std::atan(std::fabs(x / y));
  if (x > 0.0 && y < 0.0) return kGeometryPi - d;
  if (x < 0.0 && y < 0.0) return kGeometryPi + d;
  if (x < 0.0 && y > 0.0) return 2.0 * kGeometryPi - d;
  if (x == 0.0 && y < 0.0) return kGeometryPi;
  return d;
}

void CartesianToPolar(double x, double y, double& r, double& phi) {
  r = std::sqrt(x * x + y * y);
  if (x == 0.0) {
    phi = y == 0.0 ? 0.0 : (y > 0.0 ? kGeometryPi / 2.0 : 3.0 * kGeometryPi / 2.0);
    return;
  }
  const double p = std::atan(std::fabs(y / x));
  // Here p is measured from the x axis. y = 0 with x < 0 falls in this branch with p = 0 and so
  // gives pi.
  if (y >= 0.0 && x < 0.0) phi = kGeometryPi - p;
  else if (y < 0.0 && x < 0.0) phi = kGeometryPi + p;
  else if (y < 0.0 && x > 0.0) phi = 2.0 * kGeometryPi - p;
  else phi = p;
}

double HalfPointLineDistance(double x1, double x2, double y1, double y2, double px, double py) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  if (length == 0.0) return 0.0;
  // The cross product is twice the area of the triangle of the point and the two line points, so
  // dividing by the base gives the height. For (0, 0), (4, 0) and the point (1, 3) it is 12, the
  // height 3 and the result 1.5.
  return 0.5 * std::fabs((x1 - px) * (y2 - py) - (x2 - px) * (y1 - py)) / length;
}

void LineThroughTwoPoints(double x1, double y1, double x2, double y2, double& slope, double& intercept, double& xPos,
                          bool& vertical) {
  const auto dx = static_cast<float>(x2 - x1);
  if (dx != 0.0F) {
    slope = static_cast<float>(y2 - y1) / static_cast<double>(dx);
    intercept = y1 - x1 * slope;
    xPos = 0.0;
    vertical = false;
  } else {
    slope = 0.0;
    intercept = 0.0;
    xPos = x1;
    vertical = true;
  }
}

void ProjectPointOntoLine(double px, double py, double& fx, double& fy, double slope, double intercept, double xPos,
                          bool vertical) {
  // A zero slope stands for both horizontal and vertical lines, so only the flag tells the two
  // apart below.
  if (slope != 0.0) {
    const auto shifted = static_cast<float>(py + px / slope);
    const auto factor = static_cast<float>(slope / (slope * slope + 1.0));
    // Equates the line with the perpendicular y = shifted - x / slope. Slope 1, intercept 0 and
    // the point (2, 0) give shifted 2, factor 0.5 and the foot (1, 1).
    fx = (shifted - intercept) * factor;
    fy = slope * fx + intercept;
  } else if (!vertical) {
    fx = px;
    fy = intercept;
  } else {
    fx = xPos;
    fy = py;
  }
}

void RotatePoint3D(float& x, float& y, float& z, float cosX, float sinX, float cosY, float sinY, float cosZ,
                   float sinZ) {
  auto single = [](double value) { return static_cast<float>(value); };
  const float x1 = single(static_cast<double>(x) * cosZ + static_cast<double>(y) * sinZ);
  const float y1 = single(-static_cast<double>(x) * sinZ + static_cast<double>(y) * cosZ);
  // x is overwritten here, so the next line must take x1; z keeps its old value until the last
  // step because z1 still needs it.
  x = single(static_cast<double>(x1) * cosY - static_cast<double>(z) * sinY);
  const float z1 = single(static_cast<double>(x1) * sinY + static_cast<double>(z) * cosY);
  y = single(static_cast<double>(y1) * cosX + static_cast<double>(z1) * sinX);
  z = single(-static_cast<double>(y1) * sinX + static_cast<double>(z1) * cosX);
}

double DegMinToDegrees(double value) {
  // Truncation towards zero keeps the sign in both parts: -5030.5 splits into -50 degrees and
  // -30.5 minutes.
  const double degrees = std::trunc(std::trunc(value) / 100.0);
  return degrees + (value - 100.0 * degrees) / 60.0;
}

double HhMmSsToSeconds(double value) {
  const double hours = std::trunc(std::trunc(value) / 10000.0);
  const double rest = value - 10000.0 * hours;
  const double minutes = std::trunc(std::trunc(rest) / 100.0);
  return 3600.0 * hours + 60.0 * minutes + (rest - 100.0 * minutes);
}

Plane PlaneThroughThreePoints(const SpacePoint& p1, const SpacePoint& p2, const SpacePoint& p3) {
  const double ux = p2.X - p1.X, uy = p2.Y - p1.Y, uz = p2.Z - p1.Z;
  const double vx = p3.X - p1.X, vy = p3.Y - p1.Y, vz = p3.Z - p1.Z;
  const double nx = uy * vz - uz * vy;
  const double ny = uz * vx - ux * vz;
  const double nz = ux * vy - uy * vx;
  double divisor = 0.0;
  if (nx != 0.0) divisor = nx;
  else if (ny != 0.0) divisor = ny;
  else if (nz != 0.0) divisor = nz;
  else return {};  // collinear points span no plane
  Plane plane;
  plane.A = nx / divisor;
  plane.B = ny / divisor;
  plane.C = nz / divisor;
  // Putting p1 into the equation fixes D: a level plane through z = 5 has C = 1 and D = -5.
  plane.D = -(plane.A * p1.X + plane.B * p1.Y + plane.C * p1.Z);
  return plane;
}

bool PointOnPlane(double x, double y, double z, double a, double b, double c, double d, double tolerance) {
  // The left side is the distance from the plane times the length of (a, b, c), so the tolerance
  // is a true distance only for a unit normal.
  return std::fabs(a * x + b * y + c * z + d) <= std::fabs(tolerance);
}

void SolvePlaneForCoordinate(double& x, double& y, double& z, double a, double b, double c, double d, bool solveX,
                             bool solveY, bool solveZ) {
  if (solveX) x = a != 0.0 ? (-d - c * z - b * y) / a : -d;
  else if (solveY) y = b != 0.0 ? (-d - c * z - a * x) / b : -d;
  else if (solveZ) z = c != 0.0 ? (-d - a * x - b * y) / c : -d;
}

}  // namespace shell
