/*
 * Takes a height profile of x-z points and sets antenna heights, surface positions or
 * along-surface distances in the trace headers from it. The points are read and sorted once;
 * heights come straight from that list, while arc lengths need it split at x = 0 into two outward
 * branches. Each trace is then changed by a callback during the safe rewrite of the data file, and
 * a moved profile start is noted there but applied to the shared file header only after the
 * rewrite succeeded.
 */
#include "headers/imports/TopographyImport.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "headers/imports/ImportTextFile.h"
#include "headers/imports/NmeaSentences.h"
#include "headers/imports/TraceHeaderTransform.h"
#include "headers/imports/TraceHeaderUpdate.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/TextRoutines.h"

namespace headerimport {

namespace {

// Measured in the x-z plane, so a slope lengthens the path: from (0, 0) to (3, 4) it is 5.
double TopographySegmentLength(const TopographyPoint& a, const TopographyPoint& b) {
  return std::hypot(b.X - a.X, b.Z - a.Z);
}

// The branch a stored x or distance belongs to.
const std::vector<TopographyPoint>& TopographyBranchOf(const TopographyBranches& branches, double value) {
  return value < 0 ? branches.Negative : branches.Positive;
}

// Writes the header globals to the header file of `dataFile`.
void WriteTopographyProfileHeader(const std::string& dataFile) {
  // The global output name is redirected for this one write and put back, so that later header
  // writes keep their own target.
  const std::string kept = shell::FileHeader.OutputHeaderFileName;
  shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(dataFile);
  shell::WriteFileHeader(false);
  shell::FileHeader.OutputHeaderFileName = kept;
}

}  // namespace

bool ReadTopographyFile(const std::string& name, std::vector<TopographyPoint>& points) {
  ImportTextFile file;
  if (!file.Open(name)) return false;
  points.clear();
  // Declared outside the loop so that a line without a usable x repeats the height of the line
  // before.
  double z = 0;
  while (!file.AtEnd() && static_cast<int32_t>(points.size()) < MaxTopographyPoints) {
    const std::string line = file.ReadLine();
    int position = 1;
    double x = 0;
    if (ReadPointNumber(shell::GetNextToken(line, position), x))
      ReadPointNumber(shell::GetNextToken(line, position), z);
    points.push_back({x, z});
  }
  file.Close();
  std::stable_sort(points.begin(), points.end(),
                   [](const TopographyPoint& a, const TopographyPoint& b) { return a.X < b.X; });
  return true;
}

double TopographyHeightAt(const std::vector<TopographyPoint>& points, double x) {
  const auto byX = [](const TopographyPoint& p, double value) { return p.X < value; };
  // The first point at or right of x; the search relies on the ascending order left by
  // ReadTopographyFile.
  const auto right = std::lower_bound(points.begin(), points.end(), x, byX);
  auto left = std::upper_bound(points.begin(), points.end(), x,
                               [](double value, const TopographyPoint& p) { return value < p.X; });
  const bool hasLeft = left != points.begin();
  // Steps back to the first of several points sharing the left x, so that with duplicates the one
  // earliest in the file decides on both sides.
  if (hasLeft) left = std::lower_bound(points.begin(), points.end(), std::prev(left)->X, byX);
  if (hasLeft && right != points.end()) {
    // With points (0, 10) and (4, 18), x = 1 gives 10 + 8 * 1 / 4 = 12. When x hits a point
    // exactly, left and right are the same point, and the test avoids a division by zero.
    if (right->X > left->X) return left->Z + (right->Z - left->Z) * (x - left->X) / (right->X - left->X);
    return left->Z;
  }
  if (hasLeft) return left->Z;
  if (right != points.end()) return right->Z;
  return 0;
}

bool SplitTopographyBranches(const std::vector<TopographyPoint>& points, TopographyBranches& branches) {
  branches = TopographyBranches{};
  bool hasZero = false;
  for (TopographyPoint p : points) {
    if (std::fabs(p.X) <= 1e-20) p.X = 0;
    if (p.X == 0) hasZero = true;
    // A point at x = 0 passes both tests and goes into both branches, which gives them their
    // common start. The branches are filled even when the result is false, so callers must check
    // it before relying on that start.
    if (p.X >= 0) branches.Positive.push_back(p);
    if (p.X <= 0) branches.Negative.push_back(p);
  }
  std::stable_sort(branches.Positive.begin(), branches.Positive.end(),
                   [](const TopographyPoint& a, const TopographyPoint& b) { return a.X < b.X; });
  std::stable_sort(branches.Negative.begin(), branches.Negative.end(),
                   [](const TopographyPoint& a, const TopographyPoint& b) { return a.X > b.X; });
  return hasZero;
}

TopographyPoint ArcLengthToPosition(const std::vector<TopographyPoint>& branch, bool positive, double s) {
  if (branch.empty()) return {s, 0};
  const double length = std::fabs(s);
  const size_t n = branch.size();
  size_t k = 0;
  double sum = 0, previousSum = 0;
  // Stops at the first vertex whose arc length reaches the wanted one, or at the last vertex. sum
  // belongs to vertex k and previousSum to the one before it.
  while (length > sum && k + 1 < n) {
    previousSum = sum;
    sum += TopographySegmentLength(branch[k], branch[k + 1]);
    ++k;
  }
  const TopographyPoint& p = branch[k];
  // Past the last vertex the rest is added to x at constant height: on (0, 0), (3, 4), (6, 4),
  // with length 8, s = 9 gives (7, 4).
  if (length > sum) return {positive ? p.X + (length - sum) : p.X - (length - sum), p.Z};
  if (length == sum) return p;
  // For a numeric s this is reached only after at least one step, with previousSum < length < sum,
  // so k - 1 exists and the divisor is positive. The fraction runs back from vertex k: on the same
  // branch s = 2.5 gives f = (5 - 2.5) / 5 = 0.5 and the point (1.5, 2).
  const double f = (sum - length) / (sum - previousSum);
  const TopographyPoint& before = branch[k - 1];
  return {p.X + (before.X - p.X) * f, p.Z + (before.Z - p.Z) * f};
}

// Inverse of ArcLengthToPosition: it walks by |x| instead of by length and carries the sign in the
// sum. The branch must be the one on the side of d, since only the magnitude of d is compared.
double PositionToArcLength(const std::vector<TopographyPoint>& branch, bool positive, double d) {
  if (branch.empty()) return d;
  const double sign = positive ? 1.0 : -1.0;
  const double target = std::fabs(d);
  const size_t n = branch.size();
  size_t k = 0;
  double sum = 0, previousSum = 0;
  while (std::fabs(branch[k].X) < target && k + 1 < n) {
    previousSum = sum;
    sum += sign * TopographySegmentLength(branch[k], branch[k + 1]);
    ++k;
  }
  const double xk = std::fabs(branch[k].X);
  if (xk < target) return sum + sign * (target - xk);
  if (k == 0) return sum;
  const double span = xk - std::fabs(branch[k - 1].X);
  if (span == 0) return sum;
  // On the branch (0, 0), (-3, 4), d = -1.5 gives -5 + (0 + 5) * 1.5 / 3 = -2.5, halfway back
  // along the segment.
  return sum + (previousSum - sum) * (xk - target) / span;
}

void UpdateTraceHeadersFromTopography(bool& failed, const std::string& dataFile, const std::string& sourceFile,
                                      bool updateShot, bool updateReceiver, bool useXCoordinates, bool applyXZ,
                                      bool distanceAlongTopography) {
  // This must come first: the profile start, trace increment and end used below, and the counts
  // the rewrite uses, come from the header it loads.
  if (!OpenTargetProfile(dataFile)) {
    failed = true;
    return;
  }
  failed = false;
  std::vector<TopographyPoint> points;
  if (!ReadTopographyFile(sourceFile, points)) {
    platform::ShowError("error during opening topography file " + sourceFile);
    failed = true;
    return;
  }
  TopographyBranches branches;
  if ((applyXZ || distanceAlongTopography) && !SplitTopographyBranches(points, branches)) {
    platform::ShowError("xz topography must have a value at x=0");
    // Both options are switched off because the branches lack their common start; failed stays
    // false, and the heights are still set.
    applyXZ = false;
    distanceAlongTopography = false;
  }

  shell::FileHeaderGlobals& fh = shell::FileHeader;
  const double profileStart = fh.ProfileStart;
  const double traceIncrement = fh.TraceIncrement;
  double newStart = fh.ProfileStart;
  double newEnd = fh.ProfileEnd;
  bool startMoved = false;

  // Elevation (and with applyXZ the position on the surface) of one antenna.
  const auto placeAntenna = [&](int32_t i, double storedX, double& x, double& z) {
    x = storedX;
    // Without useXCoordinates the height is looked up at the nominal position: start 10 and
    // increment 0.5 put trace 3 at 11.
    z = TopographyHeightAt(points, useXCoordinates ? storedX : profileStart + (i - 1) * traceIncrement);
    if (applyXZ) {
      // Here storedX is an arc length, and its sign picks the branch. The resulting point replaces
      // both the x and the height set above.
      const TopographyPoint p = ArcLengthToPosition(TopographyBranchOf(branches, storedX), storedX >= 0, storedX);
      x = p.X;
      z = p.Z;
    }
  };
  RewriteTraceHeadersWith(failed, dataFile, [&](int32_t i, shell::TTraceRecord& h) {
    double x = 0, z = 0;
    if (updateShot) {
      placeAntenna(i, h.ShotX, x, z);
      h.ShotX = x;
      h.ShotZ = z;
    }
    if (updateReceiver) {
      placeAntenna(i, h.RecX, x, z);
      h.RecX = x;
      h.RecZ = z;
    }
    if (updateShot && updateReceiver) h.CMPX = (h.ShotX + h.RecX) / 2;
    if (distanceAlongTopography && !applyXZ) {
      h.Distance = PositionToArcLength(TopographyBranchOf(branches, h.Distance), h.Distance >= 0, h.Distance);
    }
    // Tested after the changes above, so a receiver moved by applyXZ counts with its new x. The
    // end shifts by the same amount to keep the profile length: start 0, end 50 and RecX -2 give
    // -2 and 48.
    if (i == 1 && h.RecX < 0 && !distanceAlongTopography) {
      newStart = h.RecX;
      newEnd = fh.ProfileEnd + (h.RecX - fh.ProfileStart);
      startMoved = true;
    }
  });
  // The header follows the data file only when the data file was rewritten.
  if (failed || !startMoved) return;
  shell::SetProfileStartEnd(newStart, newEnd);
  WriteTopographyProfileHeader(dataFile);
  // Set again after the write, so the globals hold exactly the new limits whatever the two calls
  // left in them.
  fh.ProfileStart = newStart;
  fh.ProfileEnd = newEnd;
}

}  // namespace headerimport
