/*
 * Prepares the marks of a point cube, the scaling of a box and the velocity colours of rays.
 * CollectCubeDataPoints stretches the short axes by whole factors, counts the stretched points
 * that pass the threshold, and in a second pass picks evenly spaced ones by that count.
 * CubePickMarks puts picks into the same stretched grid. Separately, CubeExtents gathers bounds,
 * FitCubeBox turns them into a box, and CubeBoxMark scales points into it. Marks carry their
 * coordinates in the order z, y, x.
 */
#include "threed/CubePointCloud.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace threed {
namespace {

int32_t CubeRound(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// The stretched points each stored index of an axis stands for: the first stretched index and
// the count (index 1..n).
struct CubeAxisRuns {
  std::vector<int32_t> First;
  std::vector<int32_t> Count;
};

// Relies on StoredIndexOfStretched not decreasing, so the points of a stored index form one
// unbroken run. For n = 3 and f = 2 the stretched indices 1 to 6 map to 1, 2, 2, 3, 3, 3, giving
// counts 1, 2, 3 and firsts 1, 2, 4. Element 0 stays unused.
CubeAxisRuns RunsOfAxis(int32_t n, int32_t f) {
  CubeAxisRuns runs{std::vector<int32_t>(static_cast<size_t>(n) + 1, 0),
                    std::vector<int32_t>(static_cast<size_t>(n) + 1, 0)};
  for (int32_t i = 1; i <= n * f; ++i) {
    const auto s = static_cast<size_t>(StoredIndexOfStretched(i, f, n));
    if (runs.Count[s]++ == 0) runs.First[s] = i;
  }
  return runs;
}

// The passing samples of every stored column (a, b): their sample indices and the running sum
// of the stretched points they stand for along the samples, column after column.
struct CubePassingColumns {
  std::vector<int64_t> Begin;  // column (a - 1) * ny + (b - 1) holds entries Begin[col]..Begin[col + 1]
  std::vector<uint16_t> Sample;
  std::vector<int32_t> RunningWeight;
};

}  // namespace

CubeStretch StretchOfCube(int32_t nx, int32_t ny, int32_t nz) {
  CubeStretch s;
  if (nx < 1 || ny < 1 || nz < 1) return s;
  const double m = std::max({nx, ny, nz});
  // Sizes 100, 50 and 30 give factors 1, 2 and 3, hence stretched sizes 100, 100 and 90.
  s.fx = std::max(1, CubeRound(m / nx));
  s.fy = std::max(1, CubeRound(m / ny));
  s.fz = std::max(1, CubeRound(m / nz));
  s.Nx = nx * s.fx;
  s.Ny = ny * s.fy;
  s.Nz = nz * s.fz;
  return s;
}

// With f of 2 or more and n above 1, the first index covers f - 1 points and the last f + 1; the
// minimum keeps the final point from reaching n + 1.
int32_t StoredIndexOfStretched(int32_t i, int32_t f, int32_t n) { return std::min(n, i / f + (f >= 2 ? 1 : 0)); }

bool PassesCubeThreshold(double v, int32_t polarity, double threshold) {
  // The comparison is strict and ignores the threshold's sign, so both 50 and -50 reject a value
  // of exactly 50.
  const bool above = std::fabs(v) > std::fabs(threshold);
  switch (polarity) {
    case CubePositive: return above && v > 0;
    case CubeNegative: return above && v < 0;
    case CubePositiveAndNegative: return above;
    default: return false;
  }
}

int32_t CubeThinningStep(int64_t count, int32_t maxPoints) {
  // Rounding down favours more marks: 2500 points for a maximum of 1000 give step 2 and 1250
  // marks. maxPoints must be positive, which the two callers here test beforehand.
  return static_cast<int32_t>(std::clamp<int64_t>(count / maxPoints, 1, INT32_MAX));
}

int32_t CubePaletteEntry(double magnitude, double threshold, double factor) {
  // With factor 16 / (largest - threshold) the entries rise in steps of 8 up to 128: threshold 100
  // and largest 500 give 0.04, so magnitude 300 becomes 8 * 8 = 64. A rounded result of 0 becomes
  // entry 1.
  const double q = 8.0 * std::nearbyint((magnitude - threshold) * factor);
  if (q > 128) return 128;
  if (q <= 0) return 1;
  return static_cast<int32_t>(q);
}

CubeDataPoints CollectCubeDataPoints(const CubeDataRequest& r) {
  CubeDataPoints out;
  if (r.Data == nullptr || r.nx < 1 || r.ny < 1 || r.nz < 1 || r.MaxPoints < 1) return out;
  const processing::T3DSmallIntArray& data = *r.Data;
  // The array is indexed from 1, so its sizes must exceed the sample counts.
  if (data.Size1() <= r.nx || data.Size2() <= r.ny || data.Size3() <= r.nz) return out;
  out.Stretch = StretchOfCube(r.nx, r.ny, r.nz);
  const CubeStretch& s = out.Stretch;
  const CubeAxisRuns rx = RunsOfAxis(r.nx, s.fx);
  const CubeAxisRuns ry = RunsOfAxis(r.ny, s.fy);
  const CubeAxisRuns rz = RunsOfAxis(r.nz, s.fz);

  // Pass 1 over the stored values: the passing samples of every column, their count on the
  // stretched grid and the largest magnitude.
  CubePassingColumns columns;
  // Room for every stored value: pages that no passing sample reaches are never touched.
  const size_t stored = static_cast<size_t>(r.nx) * r.ny * r.nz;
  columns.Sample.reserve(stored);
  columns.RunningWeight.reserve(stored);
  columns.Begin.reserve(static_cast<size_t>(r.nx) * r.ny + 1);
  columns.Begin.push_back(0);
  std::vector<int32_t> columnWeight(static_cast<size_t>(r.nx) * r.ny, 0);
  for (int32_t a = 1; a <= r.nx; ++a) {
    for (int32_t b = 1; b <= r.ny; ++b) {
      const int16_t* column = data.Data() + a * data.Stride1() + b * data.Stride2();
      int32_t weight = 0;
      for (int32_t c = 1; c <= r.nz; ++c) {
        const int32_t v = column[c];
        if (!PassesCubeThreshold(v, r.Polarity, r.Threshold)) continue;
        // The weight starts at 0 for a column. If the counts are 1, 2, 3 and samples 1 and 3 pass,
        // the running weights are 1 and 4.
        weight += rz.Count[static_cast<size_t>(c)];
        columns.Sample.push_back(static_cast<uint16_t>(c));
        columns.RunningWeight.push_back(weight);
        out.Largest = std::max(out.Largest, std::abs(v));
      }
      columnWeight[static_cast<size_t>(a - 1) * r.ny + (b - 1)] = weight;
      columns.Begin.push_back(static_cast<int64_t>(columns.Sample.size()));
      // Multiplying by the x and y counts covers the repeats of this column in the stretched grid,
      // so the sum equals what the counter of pass 2 reaches.
      out.PassingCount += int64_t{weight} * rx.Count[static_cast<size_t>(a)] * ry.Count[static_cast<size_t>(b)];
    }
  }
  if (out.PassingCount == 0) return out;
  out.Step = CubeThinningStep(out.PassingCount, r.MaxPoints);
  // Passing samples exceed the threshold's magnitude, so with at least one of them the divisor is
  // positive.
  const double factor = 16.0 / (out.Largest - r.Threshold);

  // Pass 2 over the stretched columns in grid order: a column whose passing points hold no
  // multiple of the step only advances the counter; in the others each multiple is found in
  // the running weights of the stored column.
  const int64_t step = out.Step;
  int64_t counter = 0;
  for (int32_t i = 1; i <= s.Nx; ++i) {
    const int32_t a = StoredIndexOfStretched(i, s.fx, r.nx);
    for (int32_t j = 1; j <= s.Ny; ++j) {
      const int32_t b = StoredIndexOfStretched(j, s.fy, r.ny);
      const size_t col = static_cast<size_t>(a - 1) * r.ny + (b - 1);
      const int64_t weight = columnWeight[col];
      if (weight == 0) continue;
      // The first multiple beyond the counter: 7 with step 3 gives 9, and 9 itself gives 12
      // because point 9 was already dealt with.
      int64_t next = (counter / step + 1) * step;
      if (next <= counter + weight) {
        const auto begin = columns.RunningWeight.begin() + columns.Begin[col];
        const auto end = columns.RunningWeight.begin() + columns.Begin[col + 1];
        for (; next <= counter + weight; next += step) {
          const auto within = static_cast<int32_t>(next - counter);
          // Running weights rise strictly, so the first one not below within names the sample that
          // holds the point. With counts 1, 2, 3 and weights 1 and 4, within 3 finds sample 3,
          // whose run starts after 1, and k = 4 + (3 - 1) - 1 = 5.
          const auto entry = std::lower_bound(begin, end, within);
          const auto e = static_cast<size_t>(entry - columns.RunningWeight.begin());
          const int32_t c = columns.Sample[e];
          const int32_t runStart = *entry - rz.Count[static_cast<size_t>(c)];
          const int32_t k = rz.First[static_cast<size_t>(c)] + (within - runStart) - 1;
          const int32_t v = data(a, b, c);
          const int32_t key = r.PaletteColors ? CubePaletteEntry(std::abs(v), r.Threshold, factor) : 0;
          out.Marks.push_back({static_cast<double>(k - 1), static_cast<double>(j - 1), static_cast<double>(i - 1), key});
        }
      }
      counter += weight;
    }
  }
  return out;
}

std::vector<CubeMark> CubePickMarks(std::span<const CubePick> picks, const CubeGrid& g, bool xyzData, double xyzZStart,
                                    int32_t maxPoints) {
  std::vector<CubeMark> marks;
  if (maxPoints < 1) return marks;
  const CubeStretch& s = g.Stretch;
  const int32_t step = CubeThinningStep(static_cast<int64_t>(picks.size()), maxPoints);
  int64_t counter = 0;
  for (const CubePick& p : picks) {
    const double px = std::trunc(s.fx * (p.X - g.Sx) / g.Dx) + s.fx;
    const double py = std::trunc(s.fy * (p.Y - g.Sy) / g.Dy) + s.fy;
    const double time = xyzData ? xyzZStart - p.Time : p.Time;
    const double pz = std::trunc(s.fz * (time - g.Sz) / g.Dz) + s.fz;
    // Ten picks with a maximum of 3 give step 3 and keep picks 3, 6 and 9.
    if (++counter % step == 0) marks.push_back({pz, py, px, p.Code});
  }
  return marks;
}

// Reversed bounds let the first Include set both ends of an axis.
CubeExtents CubeExtents::Open() { return {1e20, -1e20, 1e20, -1e20, 1e20, -1e20}; }

CubeExtents CubeExtents::Of(double x, double y, double z) { return {x, x, y, y, z, z}; }

void CubeExtents::Include(double x, double y, double z) {
  XMin = std::min(XMin, x);
  XMax = std::max(XMax, x);
  YMin = std::min(YMin, y);
  YMax = std::max(YMax, y);
  ZMin = std::min(ZMin, z);
  ZMax = std::max(ZMax, z);
}

CubeBox FitCubeBox(const CubeExtents& e, int32_t distortion, bool zDown) {
  CubeBox box{e.XMin, e.XMax - e.XMin, e.YMin, e.YMax - e.YMin, e.ZMin, e.ZMax, e.ZMax - e.ZMin};
  for (double* h : {&box.Hx, &box.Hy, &box.Hz}) {
    // A flat or empty extent becomes 1, as the ratios below and CubeBoxMark divide by it.
    if (*h <= 0) *h = 1;
  }
  double a = 1;
  double b = 1;
  double c = 1;
  // Factors that raise the shorter extents to the longest: 100, 50 and 25 give 1, 2 and 4. When
  // the longest is shared, no branch applies and they stay 1.
  if (box.Hx > box.Hz && box.Hx > box.Hy) {
    b = box.Hx / box.Hy;
    c = box.Hx / box.Hz;
  } else if (box.Hy > box.Hz && box.Hy > box.Hx) {
    a = box.Hy / box.Hx;
    c = box.Hy / box.Hz;
  } else if (box.Hz > box.Hy && box.Hz > box.Hx) {
    a = box.Hz / box.Hx;
    b = box.Hz / box.Hy;
  }
  if (distortion == CubeDistortionXYZ) {
    // The origin moves by half the growth, computed from the old extent, so this must precede the
    // multiplication; it keeps the data centred.
    box.XMin -= (a - 1) / 2 * box.Hx;
    box.Hx *= a;
    box.YMin -= (b - 1) / 2 * box.Hy;
    box.Hy *= b;
    if (zDown) {
      // Moves the end from which CubeBoxMark measures z; the other end keeps its data value.
      box.ZMax += (c - 1) / 2 * box.Hz;
    } else {
      box.ZMin -= (c - 1) / 2 * box.Hz;
    }
    box.Hz *= c;
  } else if (distortion == CubeDistortionXY && box.Hx != 1 && box.Hy != 1) {
    const auto t = static_cast<float>(box.Hx / box.Hy);
    if (t > 1) {
      box.YMin += (1 - t) / 2 * box.Hy;
      box.Hy *= t;
    } else {
      box.XMin -= (1 / t - 1) / 2 * box.Hx;
      box.Hx /= t;
    }
  }
  return box;
}

CubeMark CubeBoxMark(const CubeBox& box, double boxSize, double x, double y, double z, bool zDown) {
  const double first = zDown ? boxSize * (box.ZMax - z) / box.Hz : boxSize * (z - box.ZMin) / box.Hz;
  return {first, boxSize * (y - box.YMin) / box.Hy, boxSize * (x - box.XMin) / box.Hx, 0};
}

double RayApparentVelocity(double length, double travelTime, bool seismic) {
  const double v = travelTime > 0 ? length / travelTime : 0;
  return seismic ? v * 1000 : v;
}

int32_t RayVelocityIndex(double v, double vmin, double vmax, int32_t base) {
  const double dv = (vmax - vmin) / 128;
  const double index = dv > 0 ? base + std::nearbyint((v - vmin) / dv) : base;
  // A v equal to vmax reaches base + 128 and is clamped to base + 127; clamping as a double keeps
  // far values within the range of the cast.
  return static_cast<int32_t>(std::clamp<double>(index, base, base + 127));
}

platform::Color RayClassColor(int32_t index, platform::Color previous) {
  switch (index / 16) {
    case 0: return platform::clBlack;
    case 1: return platform::clBlue;
    case 2: return platform::clAqua;
    case 3:
    case 4: return platform::clLime;
    case 5: return platform::clYellow;
    case 6: return platform::clFuchsia;
    case 7: return platform::clRed;
    default: return previous;
  }
}

std::vector<double> NumbersOfLine(const std::string& line) {
  std::vector<double> numbers;
  const char* at = line.data();
  const char* const end = line.data() + line.size();
  while (true) {
    while (at < end && (*at == ' ' || *at == '\t' || *at == '\r' || *at == '\n')) ++at;
    if (at == end) break;
    if (*at == '+') ++at;
    double value = 0;
    const auto [next, failure] = std::from_chars(at, end, value);
    // A number must be followed by white space or the line's end, so 12abc stops the reading and
    // the numbers before it are kept.
    if (failure != std::errc{} || (next < end && *next != ' ' && *next != '\t' && *next != '\r' && *next != '\n')) {
      break;
    }
    numbers.push_back(value);
    at = next;
  }
  return numbers;
}

}  // namespace threed
