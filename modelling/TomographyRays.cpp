/*
 * Follows one ray at a time through the grid and spreads its misfit over the cells it meets.
 * TraceStraightRay fills run.Segments, and the other per-ray functions read that list together
 * with run.Ray, so it has to come first. StraightRayResidual then supplies the residual and
 * RayPathLength the length by which the back-projection divides. Statistics, UpdateSum and
 * Coverage add up over the rays of an iteration, and ClearBackProjection resets only the last two.
 */
#include "modelling/TomographyRays.h"

#include <algorithm>
#include <cmath>

#include "shell/numeric/NumericRoutines.h"

namespace modelling {
namespace {

// A full list drops further segments silently, so SegmentCount never passes the size of the list.
void AppendRaySegment(TomographyRun& run, int32_t x, int32_t z, double length) {
  if (run.SegmentCount >= static_cast<int32_t>(run.Segments.size())) return;
  run.Segments[static_cast<std::size_t>(run.SegmentCount++)] = {x, z, static_cast<float>(length)};
}

enum class RayBackProjection { Residual, Weight };

// The contribution of segment m to UpdateSum or Coverage.
double SegmentContribution(const TomographyRun& run, RayBackProjection kind, int32_t m) {
  // With length 1, residual 2, path length 4 and variance 0.5 the residual share is 1 and the
  // weight 2. For a single ray their ratio is residual / path length, here 0.5: the slowness
  // change that would remove the residual if applied along the whole path.
  const double length = run.Segments[static_cast<std::size_t>(m)].Length;
  const double variance = run.Ray.Variance;
  if (kind == RayBackProjection::Residual) return length * run.Ray.Residual / (run.Ray.PathLength * variance);
  return length / variance;
}

// The ray's contributions into `cells`, widened to a beam when the run asks for one.
void BackProjectRay(TomographyRun& run, RayBackProjection kind) {
  TomographyCellArray& cells = kind == RayBackProjection::Residual ? run.UpdateSum : run.Coverage;
  const TTomographyRecord& p = run.Parameters;
  const int32_t n = run.SegmentCount;
  if (n < 1) return;
  const double t = run.Ray.Time;
  const double variance = run.Ray.Variance;
  const double sigma = std::sqrt(std::max(0.0, variance));
  const double length = run.Ray.PathLength;
  const bool beam = p.Beam != 0;
  double width = 0;
  double px = 0, pz = 0;
  const TomographySegment& first = run.Segments[0];
  const TomographySegment& last = run.Segments[static_cast<std::size_t>(n - 1)];
  if (beam) {
    // Half width in cells of the ellipse around source and receiver whose detour costs at most two
    // standard deviations of time. For t = 100, variance 1, length 50 and D = 0.5 it is 50 *
    // sqrt(101) / 50, about 10.05 cells.
    width = t * run.D > 0 ? length * std::sqrt(t * sigma + variance) / (t * run.D) : 0.0;
    width = std::min(width, static_cast<double>(static_cast<int32_t>(p.MaxBeamWidth)));
    const double dx = last.X - first.X;
    const double dz = last.Z - first.Z;
    const double norm = std::hypot(dx, dz);
    // First and last cell coincide, so there is no direction to set the beam across; only the
    // ray's own cells are filled.
    if (norm == 0) {
      width = 0;
    } else {
      // Unit vector at right angles to the line from first to last cell; the beam grows along it
      // to both sides.
      px = -dz / norm;
      pz = dx / norm;
    }
  }
  const int32_t middle = shell::RoundHalfEven((n + 1) / 2.0);
  for (int32_t i = 1; i <= n; ++i) {
    const TomographySegment& s = run.Segments[static_cast<std::size_t>(i - 1)];
    if (!run.InsideGrid(s.X, s.Z)) continue;
    const double v = SegmentContribution(run, kind, i - 1);
    cells(s.X, s.Z) += static_cast<float>(v);
    if (!beam || width <= 0.5) continue;
    // The beam takes the mean of this segment and its neighbours, because a ray that clips a cell
    // corner leaves a very short segment there. Contributions 0.2, 1.0 and 0.6 give 0.6; at the
    // ends of the ray two values are averaged.
    double local = v;
    int32_t taken = 1;
    if (i > 1) {
      local += SegmentContribution(run, kind, i - 2);
      ++taken;
    }
    if (i < n) {
      local += SegmentContribution(run, kind, i);
      ++taken;
    }
    local /= taken;
    const auto beamCell = [&](int32_t k, int32_t side, int32_t& a, int32_t& c) {
      a = shell::RoundHalfEven(s.X + side * k * px);
      c = shell::RoundHalfEven(s.Z + side * k * pz);
      return run.InsideGrid(a, c);
    };
    if (p.BeamWeight == 0) {
      // The unweighted beam is narrow at both ends and widest in the middle: width 4 and n = 5
      // (middle 3) give half widths 0, 1, 3, 1, 0.
      const int32_t halfWidth = i <= middle ? shell::RoundHalfEven(width * (i - 1) / middle)
                                            : shell::RoundHalfEven(width * (n - i) / middle);
      for (int32_t k = 1; k <= halfWidth; ++k) {
        for (const int32_t side : {1, -1}) {
          int32_t a = 0, c = 0;
          if (beamCell(k, side, a, c)) cells(a, c) += static_cast<float>(local);
        }
      }
      continue;
    }
    const int32_t widest = shell::RoundHalfEven(width);
    // Steps outwards while at least one side still accepts a cell. A side is refused outside the
    // grid or when its detour is too long.
    for (int32_t k = 0; k < widest;) {
      const int32_t next = k + 1;
      bool accepted = false;
      for (const int32_t side : {1, -1}) {
        int32_t a = 0, c = 0;
        if (!beamCell(next, side, a, c)) continue;
        const double toFirst = std::hypot(a - first.X, c - first.Z);
        const double toLast = std::hypot(a - last.X, c - last.Z);
        // Extra travel time of the detour through this cell, at the ray's mean speed length / t.
        const double delay = ((toFirst + toLast) * run.D - length) * t / length;
        if (2 * sigma < delay) continue;
        accepted = true;
        // Gaussian weight of the delay: a delay of one standard deviation gives about 0.61, the
        // limit of two about 0.14.
        const double weight = std::exp(-delay * delay / (2 * variance));
        if (kind == RayBackProjection::Weight || weight > 1e-20) cells(a, c) += static_cast<float>(weight * local);
      }
      if (!accepted) break;
      k = next;
    }
  }
}

}  // namespace

// Cells are centred on whole grid coordinates, with borders at the halves. Each pass moves to the
// nearest border along the line. From (1, 1) to (3, 1) with D = 1 the cells 1, 2 and 3 get lengths
// 0.5, 1 and 0.5.
void TraceStraightRay(TomographyRun& run) {
  const double sx = run.Ray.Sx, sz = run.Ray.Sz;
  const double dx = run.Ray.Rx - sx, dz = run.Ray.Rz - sz;
  const int32_t stepX = dx < 0 ? -1 : 1;
  const int32_t stepZ = dz < 0 ? -1 : 1;
  int32_t cx = shell::RoundHalfEven(sx);
  int32_t cz = shell::RoundHalfEven(sz);
  const int32_t endX = shell::RoundHalfEven(run.Ray.Rx);
  const int32_t endZ = shell::RoundHalfEven(run.Ray.Rz);
  double px = sx, pz = sz;
  run.SegmentCount = 0;
  const int32_t room = static_cast<int32_t>(run.Segments.size());
  // One place is held back for the closing segment.
  while (run.SegmentCount < room - 1) {
    // Fraction of the source-receiver line at which the next border is met. An axis without
    // movement gets 2.0, beyond the receiver, so the other axis decides.
    const double tx = dx != 0 ? (cx + 0.5 * stepX - sx) / dx : 2.0;
    const double tz = dz != 0 ? (cz + 0.5 * stepZ - sz) / dz : 2.0;
    const double tmin = tz < tx ? tz : tx;
    const double qx = sx + tmin * dx, qz = sz + tmin * dz;
    AppendRaySegment(run, cx, cz, std::hypot(qx - px, qz - pz) * run.D);
    px = qx;
    pz = qz;
    // Both tests can hold at once: a ray through a cell corner moves on diagonally.
    if (tx == tmin) cx += stepX;
    if (tz == tmin) cz += stepZ;
    if ((cx == endX && cz == endZ) || tmin >= 1) {
      AppendRaySegment(run, cx, cz, std::hypot(run.Ray.Rx - px, run.Ray.Rz - pz) * run.D);
      break;
    }
  }
  for (int32_t m = 0; m < run.SegmentCount; ++m) {
    TomographySegment& s = run.Segments[static_cast<std::size_t>(m)];
    s.X = std::min(s.X, run.Nx);
    s.Z = std::min(s.Z, run.Nz);
  }
}

bool StraightRayResidual(TomographyRun& run) {
  double time = 0;
  for (int32_t m = 0; m < run.SegmentCount; ++m) {
    const TomographySegment& s = run.Segments[static_cast<std::size_t>(m)];
    if (!run.InsideGrid(s.X, s.Z)) continue;
    const float slowness = run.Slowness(s.X, s.Z);
    // Leaves before run.Ray or the statistics change, so a rejected ray leaves no partial sums.
    if (slowness <= 0) return false;
    time += s.Length * static_cast<double>(slowness);
  }
  run.Ray.CalculatedTime = static_cast<float>(time);
  const double r = run.Ray.Time - time;
  run.Ray.Residual = static_cast<float>(r);
  TomographyStatistics& st = run.Statistics;
  const auto n = static_cast<std::size_t>(run.Iteration);
  st.ResidualSum[n] += r;
  st.AbsResidualSum[n] += std::fabs(r);
  st.SquaredResidualSum[n] += r * r;
  st.RayCount[n] += 1;
  return true;
}

// Segments outside the grid count here, though StraightRayResidual leaves them out of the time.
void RayPathLength(TomographyRun& run) {
  double length = 0;
  for (int32_t m = 0; m < run.SegmentCount; ++m) length += run.Segments[static_cast<std::size_t>(m)].Length;
  run.Ray.PathLength = static_cast<float>(length);
}

void AddMisfit(TomographyRun& run) {
  if (run.Ray.Variance == 0) return;
  const double r = run.Ray.Residual;
  // Each ray is measured against its own variance: residual 0.2 with variance 0.04 adds 1.
  run.Statistics.Misfit[static_cast<std::size_t>(run.Iteration)] += r * r / run.Ray.Variance;
}

void BackProjectResidual(TomographyRun& run) { BackProjectRay(run, RayBackProjection::Residual); }

void BackProjectWeight(TomographyRun& run) { BackProjectRay(run, RayBackProjection::Weight); }

void ClearBackProjection(TomographyRun& run) {
  run.UpdateSum.Fill(0.0F);
  run.Coverage.Fill(0.0F);
}

}  // namespace modelling
