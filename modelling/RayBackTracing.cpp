/*
 * Walks from each receiver through the travel-time table towards smaller times until a node with
 * time 0 or less is reached or the ray's row is full. Both tracers write through RayRowWriter,
 * which clears the row, stores the nodes and, for the tomography, shares each step's length
 * between its two end points. TraceRays moves from node to node, while TraceExactRays also keeps a
 * real position beside the node. SmoothRayPaths works on rows already traced and needs their
 * unused slots to be zero, because that is how the end of a ray is found.
 */
#include "modelling/RayBackTracing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "shell/numeric/NumericRoutines.h"

namespace modelling {
namespace {

constexpr double kSqrt2 = 1.4142135623730951;

using shell::RoundHalfEven;

// Nodes count from 1, so a zero in either coordinate marks an unused slot.
bool IsRayPoint(GridNode node) { return node.X != 0 && node.Z != 0; }

std::size_t Slot(int32_t point) { return static_cast<std::size_t>(point - 1); }

// Writes one ray row: the points, limited to the last node of each axis, and for the
// tomography the length that falls to each point, carried over from step to step.
class RayRowWriter {
 public:
  // Rows are reused from call to call. Without this clearing, a shorter new ray would be followed
  // by points of the old one and RayPointCount would count them.
  RayRowWriter(RayPaths& rays, int32_t k) : rays_(rays), k_(static_cast<std::size_t>(k)) {
    std::vector<GridNode>& points = rays_.Points[k_];
    points.assign(points.size(), GridNode{});
    if (rays_.WithLengths) {
      std::vector<float>& lengths = rays_.PointLengths[k_];
      lengths.assign(lengths.size(), 0.0F);
      rays_.TotalLengths[k_] = 0.0F;
    }
  }

  void Store(int32_t point, GridNode node) {
    rays_.Points[k_][Slot(point)] = {std::min(node.X, rays_.NXn), std::min(node.Z, rays_.NZn)};
  }
  GridNode At(int32_t point) const { return rays_.Points[k_][Slot(point)]; }

  // The step that led to point p: `before` belongs to point p - 1, `after` is carried to p.
  void AddStep(int32_t point, double before, double after) {
    // Half of a step belongs to each end, so an inner point collects the second part of one step
    // and the first part of the next. Two straight steps with halves of 0.5 give the points 0.5, 1
    // and 0.5, total 2; the last 0.5 is still in carried_ until Finish stores it.
    if (!rays_.WithLengths) return;
    const double length = carried_ + before;
    rays_.PointLengths[k_][Slot(point - 1)] = static_cast<float>(length);
    sum_ += length;
    carried_ = after;
  }
  void Finish(int32_t lastPoint) {
    if (!rays_.WithLengths) return;
    rays_.PointLengths[k_][Slot(lastPoint)] = static_cast<float>(carried_);
    rays_.TotalLengths[k_] = static_cast<float>(sum_ + carried_);
  }

 private:
  RayPaths& rays_;
  std::size_t k_;
  double carried_ = 0;
  double sum_ = 0;
};

double TimeAt(const TravelTimeGrid& grid, int32_t x, int32_t z) {
  // The turned neighbours of a border node lie one node outside 1..NXn or 1..NZn, so the indexes
  // are held to a margin of one node around the grid.
  return grid.TimeAt({std::clamp(x, 0, grid.NXn + 1), std::clamp(z, 0, grid.NZn + 1)});
}

// The new real position of the exact tracer: the foot of the perpendicular from p onto the line
// through b across the gradient of the plane fitted to the times of b and of the two nodes beside
// it (b turned by +-90 degrees about the current node c); b itself when no plane fits.
void FollowFittedPlane(const TravelTimeGrid& grid, GridNode c, GridNode b, double& px, double& pz) {
  const int32_t ox = b.X - c.X;
  const int32_t oz = b.Z - c.Z;
  // With c = (5, 5) and b = (5, 6) the other two nodes are (4, 5) and (6, 5); with b = (6, 6) they
  // are (4, 6) and (6, 4).
  const GridNode nodes[3] = {b, {c.X - oz, c.Z + ox}, {c.X + oz, c.Z - ox}};
  double times[3];
  for (int n = 0; n < 3; ++n) times[n] = TimeAt(grid, nodes[n].X, nodes[n].Z);
  const double bx = b.X;
  const double bz = b.Z;
  const double p1x = nodes[1].X;
  const double p2x = nodes[2].X;
  const double g = bz * p1x - nodes[1].Z * bx;
  const double hh = times[0] * p1x - times[1] * bx;
  const double v = bz * p2x - nodes[2].Z * bx;
  const double ii = times[0] * p2x - times[2] * bx;
  const double det = v * hh - g * ii;
  // The plane has the form l * x + gamma * z + j * t = 1. Its solution divides by det and then by
  // g or v, so values near zero fall back to b.
  if (!(std::abs(det) > 1e-9 && (std::abs(g) > 1e-9 || std::abs(v) > 1e-9))) {
    px = bx;
    pz = bz;
    return;
  }
  const double j = (v * (p1x - bx) - g * (p2x - bx)) / det;
  const double gamma = std::abs(g) > 1e-9 ? (p1x - bx - j * hh) / g : (p2x - bx - j * ii) / v;
  double l = 0;
  // Solving for l divides by x, and a node beside the left border can have x = 0, so the first
  // node with another x is used.
  for (int n = 0; n < 3; ++n) {
    if (nodes[n].X == 0) continue;
    l = (1.0 - gamma * nodes[n].Z - j * times[n]) / nodes[n].X;
    break;
  }
  const double m = l * l + gamma * gamma;
  if (m > 0) {
    // (l, gamma) points along the time gradient, so (gamma, -l) runs along the line of equal time
    // through b, and f is the projection of p onto it. For times 4 at b = (5, 6) and 5 at (4, 5)
    // and (6, 5), l is 0 and gamma 0.1; p = (5.3, 5) gives f = 3 and moves to (5.3, 6), keeping
    // its offset in x.
    const double f = (gamma * (px - bx) + l * (bz - pz)) / m;
    px = bx + f * gamma;
    pz = bz - f * l;
  }
}

double LimitedToNodes(double v, int32_t last) {
  // The rounded value is tested but the real one returned: 0.6 stays as it is because it rounds to
  // node 1, while 0.5 rounds to 0 and becomes 1.
  if (RoundHalfEven(v) < 1) return 1;
  if (RoundHalfEven(v) > last) return last;
  return v;
}

}  // namespace

RayPaths AllocateRayPaths(int32_t entries, int32_t nxn, int32_t nzn, bool withLengths) {
  RayPaths rays;
  rays.NXn = nxn;
  rays.NZn = nzn;
  rays.Capacity = 2 * (nxn + nzn);
  rays.WithLengths = withLengths;
  const auto rows = static_cast<std::size_t>(std::max(entries, 0));
  const auto capacity = static_cast<std::size_t>(rays.Capacity);
  rays.Points.assign(rows, std::vector<GridNode>(capacity));
  if (withLengths) {
    rays.PointLengths.assign(rows, std::vector<float>(capacity, 0.0F));
    rays.TotalLengths.assign(rows, 0.0F);
  }
  return rays;
}

int32_t RayPointCount(const RayPaths& rays, int32_t k) {
  const std::vector<GridNode>& points = rays.Points[static_cast<std::size_t>(k)];
  // A row filled to its end has no empty slot, and the count is then the whole capacity.
  return static_cast<int32_t>(std::find_if_not(points.begin(), points.end(), IsRayPoint) - points.begin());
}

double HalfStepLength(int32_t x1, int32_t x2, int32_t z1, int32_t z2) {
  return (x1 != x2 && z1 != z2) ? 0.7071067812 : 0.5;
}

std::pair<double, double> SplitStepLength(double x1, double x2, double z1, double z2) {
  const double dx = x2 - x1;
  const double dz = z2 - z1;
  if (dx == 0 && dz == 0) return {0.0, 0.0};
  // The crossing is taken at the middle between the two rounded nodes, projected onto the step.
  // From x = 1.2 to 2.0 at equal z the middle is 1.5, which gives 0.3 before and 0.5 after it.
  const double mx = (RoundHalfEven(x1) + RoundHalfEven(x2)) / 2.0;
  const double mz = (RoundHalfEven(z1) + RoundHalfEven(z2)) / 2.0;
  double qx = x1;
  double qz = z1;
  if (dx == 0) {
    qz = mz;
  } else if (dz == 0) {
    qx = mx;
  } else {
    const double t = (dx * (mx - x1) + dz * (mz - z1)) / (dx * dx + dz * dz);
    qx = x1 + t * dx;
    qz = z1 + t * dz;
  }
  return {std::hypot(qx - x1, qz - z1), std::hypot(qx - x2, qz - z2)};
}

void TraceRays(const TravelTimeGrid& grid, const std::vector<GridNode>& nodes, RayPaths& rays) {
  for (int32_t k = 1; k < static_cast<int32_t>(nodes.size()); ++k) {
    RayRowWriter row(rays, k);
    GridNode c = nodes[static_cast<std::size_t>(k)];
    int32_t p = 1;
    row.Store(p, c);
    GridNode previous = c;
    while (grid.TimeAt(c) > 0 && p < rays.Capacity) {
      ++p;
      const double tc = grid.TimeAt(c);
      GridNode best = c;
      // Starting at slope 0 admits only nodes whose time is not higher than the current one. Since
      // the comparison includes equality, the node visited last wins a tie.
      double bestSlope = 0;
      for (int32_t x = std::max(c.X - 1, 1); x <= std::min(c.X + 1, grid.NXn); ++x) {
        for (int32_t z = std::max(c.Z - 1, 1); z <= std::min(c.Z + 1, grid.NZn); ++z) {
          // Dividing by the distance makes diagonal and straight steps comparable: a drop of 1.3
          // across a diagonal is about 0.92 per spacing and loses to a straight drop of 1.
          const double w = (x == c.X || z == c.Z) ? 1.0 : kSqrt2;
          const double slope = (grid.TimeAt({x, z}) - tc) / w;
          if (slope <= bestSlope) {
            bestSlope = slope;
            best = {x, z};
          }
        }
      }
      c = best;
      row.Store(p, c);
      const double half = HalfStepLength(previous.X, c.X, previous.Z, c.Z);
      row.AddStep(p, half, half);
      previous = c;
    }
    row.Finish(p);
  }
}

void TraceExactRays(const TravelTimeGrid& grid, const std::vector<GridNode>& nodes, RayPaths& rays) {
  for (int32_t k = 1; k < static_cast<int32_t>(nodes.size()); ++k) {
    RayRowWriter row(rays, k);
    GridNode c = nodes[static_cast<std::size_t>(k)];
    int32_t p = 1;
    row.Store(p, c);
    double px = c.X;
    double pz = c.Z;
    double previousX = px;
    double previousZ = pz;
    while (grid.TimeAt(c) > 0 && p < rays.Capacity) {
      ++p;
      const double tc = grid.TimeAt(c);
      GridNode b = c;
      double bestSlope = UnsetTravelTime;
      for (int32_t x = std::max(c.X - 1, 1); x <= std::min(c.X + 1, grid.NXn); ++x) {
        for (int32_t z = std::max(c.Z - 1, 1); z <= std::min(c.Z + 1, grid.NZn); ++z) {
          // The current node is left out because b = c would make all three nodes of the plane fit
          // coincide.
          if (x == c.X && z == c.Z) continue;
          // Distances run from the real position, not from node c; the lower limit prevents a
          // division by zero when that position falls on a node.
          const double distance = std::max(std::hypot(x - px, z - pz), 1e-9);
          const double slope = (grid.TimeAt({x, z}) - tc) / distance;
          if (slope <= bestSlope) {
            bestSlope = slope;
            b = {x, z};
          }
        }
      }
      FollowFittedPlane(grid, c, b, px, pz);
      // One agreeing coordinate is enough to make b the current node, while px and pz keep their
      // fractions for the next step.
      if (RoundHalfEven(px) == b.X || RoundHalfEven(pz) == b.Z) {
        c = b;
      } else {
        px = LimitedToNodes(px, grid.NXn);
        pz = LimitedToNodes(pz, grid.NZn);
        // The point two steps back exists from p = 3 on. A position that rounds to its column or
        // its row is given up for node b.
        const GridNode twoBack = p >= 3 ? row.At(p - 2) : GridNode{-1, -1};
        if (p >= 3 && (RoundHalfEven(px) == twoBack.X || RoundHalfEven(pz) == twoBack.Z)) {
          px = b.X;
          pz = b.Z;
          c = b;
        } else {
          c = {RoundHalfEven(px), RoundHalfEven(pz)};
        }
      }
      row.Store(p, c);
      // Lengths are measured between the real positions, although the row stores nodes, so the
      // previous position may be replaced only after this call.
      const auto [before, after] = SplitStepLength(previousX, px, previousZ, pz);
      row.AddStep(p, before, after);
      previousX = px;
      previousZ = pz;
    }
    row.Finish(p);
  }
}

void SmoothRayPaths(RayPaths& rays) {
  for (int32_t k = 1; k < static_cast<int32_t>(rays.Points.size()); ++k) {
    std::vector<GridNode>& points = rays.Points[static_cast<std::size_t>(k)];
    GridNode previous = points[0];
    int32_t p = 1;
    // Point p + 2 must exist and be in use, so the first and last points stay in place and a ray
    // of two points is unchanged.
    while (p + 2 <= rays.Capacity && IsRayPoint(points[Slot(p + 2)]) && p < rays.Capacity) {
      ++p;
      const GridNode next = points[Slot(p + 1)];
      const GridNode middle{std::min(RoundHalfEven((previous.X + next.X) * 0.5), rays.NXn),
                            std::min(RoundHalfEven((previous.Z + next.Z) * 0.5), rays.NZn)};
      points[Slot(p)] = middle;
      // The next point is averaged with the point already moved: x values 3, 2, 3, 4 become 3, 3,
      // 4, 4, where the old second value would have given 3 for the third.
      previous = middle;
    }
    if (!rays.WithLengths) continue;
    // The lengths along the smoothed points; the last point keeps its own.
    std::vector<float>& lengths = rays.PointLengths[static_cast<std::size_t>(k)];
    const int32_t count = RayPointCount(rays, k);
    double carried = 0;
    double sum = 0;
    for (int32_t q = 2; q <= count; ++q) {
      const double half = HalfStepLength(points[Slot(q - 1)].X, points[Slot(q)].X, points[Slot(q - 1)].Z,
                                         points[Slot(q)].Z);
      lengths[Slot(q - 1)] = static_cast<float>(carried + half);
      sum += carried + half;
      carried = half;
    }
    // For a ray without points Slot(0) would wrap to a huge index, hence the test of count.
    rays.TotalLengths[static_cast<std::size_t>(k)] =
        static_cast<float>(sum + (count >= 1 ? lengths[Slot(count)] : 0.0F));
  }
}

}  // namespace modelling
