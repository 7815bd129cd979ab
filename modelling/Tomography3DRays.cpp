/*
 * Traces the straight 3D rays and sums what the model update needs. RunTomography3DPass takes the
 * rays in batches: threads trace their shares into separate buffers without changing the run, then
 * one loop adds the results in ray order, so the rounding of the sums does not depend on the
 * number of threads. Ray lengths and coverage are formed in iteration 1 and reused, as straight
 * paths stay the same, so iteration 1 has to come first.
 */
#include "modelling/Tomography3DRays.h"

#include <algorithm>
#include <cmath>

#include "platform/ParallelParts.h"

namespace modelling {
namespace {

constexpr int32_t Tomography3DProgressRays = 20;
// Rays traced together before their sums are added in ray order, and the least rays of a thread.
constexpr std::size_t Tomography3DBatchRays = 16384;
constexpr std::size_t Tomography3DRaysPerThread = 512;

double Tomography3DLength(double dx, double dy, double dz, float d) { return std::sqrt(dx * dx + dy * dy + dz * dz) * d; }

// The traced rays of a batch: the segments of ray m are Segments[First[m] .. First[m + 1]).
struct Tomography3DTracedRays {
  std::vector<Tomography3DSegment> Segments;
  // Holds one entry more than there are rays, starting with 0, so the last ray has an end too.
  std::vector<std::size_t> First;
  std::vector<double> Time;
  std::vector<uint8_t> Used;
};

void TraceTomography3DRays(const Tomography3DRun& run, const std::vector<Tomography3DRay>& rays, std::size_t begin,
                           std::size_t end, Tomography3DTracedRays& traced) {
  traced.Segments.clear();
  traced.First.assign(1, 0);
  traced.Time.clear();
  traced.Used.clear();
  for (std::size_t m = begin; m < end; ++m) {
    const std::size_t first = traced.Segments.size();
    TraceStraightRay3D(rays[m].Source, rays[m].Receiver, run.D, run.SegmentRoom(), traced.Segments);
    double time = 0;
    const bool used = CalcRayTime3D(
        run, std::span<const Tomography3DSegment>(traced.Segments).subspan(first, traced.Segments.size() - first), time);
    traced.First.push_back(traced.Segments.size());
    traced.Time.push_back(time);
    // Unused rays keep their place, so that position m - begin fits Time, Used and First alike.
    traced.Used.push_back(used ? 1 : 0);
  }
}

// The sums of ray `ray` (0-based) of the pass, traced as `segments` with calculated time `time`.
void AddTomography3DRay(Tomography3DRun& run, const Tomography3DRay& data, std::size_t ray,
                        std::span<const Tomography3DSegment> segments, double time) {
  TomographyStatistics& st = run.Statistics;
  const auto n = static_cast<std::size_t>(run.Iteration);
  const double r = static_cast<double>(data.Time) - time;
  st.RayCount[n] += 1;
  st.ResidualSum[n] += r;
  st.AbsResidualSum[n] += std::abs(r);
  st.SquaredResidualSum[n] += r * r;
  if (run.Iteration == 1) {
    float length = 0;
    for (const Tomography3DSegment& s : segments) length += s.Length;
    run.RayLength[ray] = length;
  }
  const double length = run.RayLength[ray];
  // The count and residual sums above already include such a ray; only the misfit and the cell
  // sums leave it out. The negated test also catches a NaN.
  if (!(length > 0)) return;
  const double variance = data.Variance;
  st.Misfit[n] += r * r / variance;
  for (const Tomography3DSegment& s : segments) {
    const std::size_t cell = run.UpdateSum.Index(s.X, s.Y, s.Z);
    // Each cell gets the residual in proportion to its share of the path: length 2 of 10, residual
    // 3 and variance 4 add 6 / 40 = 0.15.
    run.UpdateSum[cell] += static_cast<float>(s.Length * r / (length * variance));
    if (run.Iteration == 1) run.Coverage[cell] += static_cast<float>(s.Length / variance);
  }
}

}  // namespace

// Walks from cell to cell, each reaching half a cell to either side of its node. From (1, 1, 1) to
// (3, 1, 1) it records 0.5 d, 1 d and 0.5 d for the cells with x 1, 2 and 3, together the 2 d
// between the ends.
void TraceStraightRay3D(const Tomography3DPoint& source, const Tomography3DPoint& receiver, float d, std::size_t room,
                        std::vector<Tomography3DSegment>& segments) {
  const double s[3] = {source.X, source.Y, source.Z};
  const double r[3] = {receiver.X, receiver.Y, receiver.Z};
  double delta[3], p[3], step[3];
  int32_t c[3], end[3];
  for (int a = 0; a < 3; ++a) {
    delta[a] = r[a] - s[a];
    step[a] = delta[a] < 0 ? -1 : 1;
    p[a] = s[a];
    c[a] = static_cast<int32_t>(std::nearbyint(p[a]));
    end[a] = static_cast<int32_t>(std::nearbyint(r[a]));
  }
  const auto record = [&segments](const int32_t* cell, double length) {
    segments.push_back({cell[0], cell[1], cell[2], static_cast<float>(length)});
  };
  const auto atReceiverCell = [&c, &end] { return c[0] == end[0] && c[1] == end[1] && c[2] == end[2]; };
  if (atReceiverCell()) {
    record(c, Tomography3DLength(delta[0], delta[1], delta[2], d));
    return;
  }
  // Keeps one place free for the closing segment, so the walk adds no more than room segments.
  for (std::size_t n = 0; n + 1 < room; ++n) {
    double t[3];
    // t is the distance from p to the next cell face as a fraction of the whole ray. Axes without
    // movement get 2, which cannot be the smallest before the receiver is reached.
    for (int a = 0; a < 3; ++a) t[a] = delta[a] != 0 ? (c[a] + step[a] * 0.5 - p[a]) / delta[a] : 2.0;
    const double tMin = std::min({t[0], t[1], t[2]});
    double q[3];
    for (int a = 0; a < 3; ++a) q[a] = p[a] + tMin * delta[a];
    record(c, Tomography3DLength(q[0] - p[0], q[1] - p[1], q[2] - p[2], d));
    for (int a = 0; a < 3; ++a) {
      p[a] = q[a];
      // A ray through an edge or corner gives equal values, and the tied axes step together, which
      // avoids a segment of length 0.
      if (t[a] == tMin) c[a] += static_cast<int32_t>(step[a]);
    }
    // A step of a whole ray length or more has reached or passed the receiver, so this ends the
    // walk if rounding made it miss the receiver's cell.
    if (atReceiverCell() || tMin >= 1) {
      record(c, Tomography3DLength(r[0] - p[0], r[1] - p[1], r[2] - p[2], d));
      return;
    }
  }
}

bool CalcRayTime3D(const Tomography3DRun& run, std::span<const Tomography3DSegment> segments, double& time) {
  time = 0;
  for (const Tomography3DSegment& s : segments) {
    const float slowness = run.Slowness(s.X, s.Y, s.Z);
    // time holds only a partial sum on this return; the pass then leaves the ray out of its sums.
    if (slowness <= 0) return false;
    time += static_cast<double>(s.Length) * slowness;
  }
  return true;
}

void ClearUpdateSums3D(Tomography3DRun& run) {
  std::fill(run.UpdateSum.Values().begin(), run.UpdateSum.Values().end(), 0.0F);
  if (run.Iteration == 1) std::fill(run.Coverage.Values().begin(), run.Coverage.Values().end(), 0.0F);
}

Tomography3DPassResult RunTomography3DPass(Tomography3DRun& run, const std::vector<Tomography3DRay>& rays,
                                           const Tomography3DRayProgress& progress, int threads) {
  const auto n = static_cast<std::size_t>(run.Iteration);
  TomographyStatistics& st = run.Statistics;
  st.Misfit[n] = st.ResidualSum[n] = st.AbsResidualSum[n] = st.SquaredResidualSum[n] = 0;
  st.RayCount[n] = 0;
  ClearUpdateSums3D(run);
  if (run.RayLength.size() < rays.size()) run.RayLength.resize(rays.size(), 0.0F);
  const int width = std::max(1, threads > 0 ? threads : platform::ParallelWidth());
  std::vector<Tomography3DTracedRays> parts(static_cast<std::size_t>(width));
  Tomography3DPassResult result;
  for (std::size_t begin = 0; begin < rays.size(); begin += Tomography3DBatchRays) {
    const std::size_t end = std::min(rays.size(), begin + Tomography3DBatchRays);
    const std::size_t count = end - begin;
    // 1000 rays stay on one thread; 5000 could use nine, limited by the width.
    const auto used = static_cast<int>(std::clamp<std::size_t>(count / Tomography3DRaysPerThread, 1, parts.size()));
    // Rounded up so that no ray is left over: 5000 rays on 3 threads give 1667, 1667 and 1666.
    const std::size_t share = (count + static_cast<std::size_t>(used) - 1) / static_cast<std::size_t>(used);
    const auto bounds = [&](int part) {
      return std::pair{begin + std::min(count, share * static_cast<std::size_t>(part)),
                       begin + std::min(count, share * static_cast<std::size_t>(part + 1))};
    };
    platform::RunParallelParts(used, [&](int part) {
      const auto [from, to] = bounds(part);
      TraceTomography3DRays(run, rays, from, to, parts[static_cast<std::size_t>(part)]);
    });
    for (int part = 0; part < used; ++part) {
      const Tomography3DTracedRays& traced = parts[static_cast<std::size_t>(part)];
      const auto [from, to] = bounds(part);
      for (std::size_t m = from; m < to; ++m) {
        const std::size_t local = m - from;
        ++result.Rays;
        if (traced.Used[local] != 0) {
          const std::size_t first = traced.First[local];
          AddTomography3DRay(run, rays[m], m,
                             std::span<const Tomography3DSegment>(traced.Segments)
                                 .subspan(first, traced.First[local + 1] - first),
                             traced.Time[local]);
        }
        const bool report = result.Rays % Tomography3DProgressRays == 0 || m + 1 == rays.size();
        if (report && progress && progress(result.Rays)) {
          result.Cancelled = true;
          // The sums cover only part of the rays now, so the caller must not update the model from
          // them.
          return result;
        }
      }
    }
  }
  return result;
}

}  // namespace modelling
