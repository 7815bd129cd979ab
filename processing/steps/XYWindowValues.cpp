#include "processing/steps/XYWindowValues.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <cstdlib>

namespace processing {
namespace {

bool MoreExtreme(float candidate, float current, bool largest) {
  return largest ? std::fabs(candidate) > std::fabs(current) : std::fabs(candidate) < std::fabs(current);
}

constexpr int32_t kMostTracesKeptSorted = 8;

// The cells of the window around (centre, s), trace by trace.
void GatherCells(const XYCells& cells, int32_t s, std::vector<float>& values) {
  const int32_t top = std::max(1, s - cells.hy);
  const int32_t bottom = std::min(cells.samples, s + cells.hy);
  values.clear();
  for (int32_t t = cells.lo; t <= cells.hi; ++t) {
    const float* trace = cells.Trace(t);
    values.insert(values.end(), trace + top, trace + bottom + 1);
  }
}

// Sorted `values` with `leaving` (one of them) replaced by `entering`: the values between the two
// places move on by one. The places are counted rather than searched for, without branches that
// depend on the values, which leave no pattern to predict.
void ReplaceSorted(std::vector<float>& values, float leaving, float entering) {
  float* v = values.data();
  size_t from = 0;  // the first place of `leaving`
  size_t to = 0;    // the values below `entering`
  for (size_t k = 0; k < values.size(); ++k) {
    from += v[k] < leaving ? 1 : 0;
    to += v[k] < entering ? 1 : 0;
  }
  if (to > from) {
    --to;  // `leaving` lay below `entering`
    std::memmove(v + from, v + from + 1, (to - from) * sizeof(float));
  } else {
    std::memmove(v + to + 1, v + to, (from - to) * sizeof(float));
  }
  v[to] = entering;
}

}  // namespace

void WindowMedians(const XYCells& cells, int32_t first, int32_t last, MedianWork& work, float* out) {
  if (first > last) return;
  std::vector<float>& sorted = work.sorted;
  // Moving the sorted cells on costs a shift of some of them per trace of the window: for many
  // traces a selection among the cells of each sample costs less.
  if (cells.hi - cells.lo + 1 > kMostTracesKeptSorted) {
    for (int32_t s = first; s <= last; ++s) {
      GatherCells(cells, s, sorted);
      const auto middle = sorted.begin() + static_cast<ptrdiff_t>(sorted.size() / 2);
      std::nth_element(sorted.begin(), middle, sorted.end());
      out[s] = *middle;
    }
    return;
  }
  GatherCells(cells, first, sorted);
  std::sort(sorted.begin(), sorted.end());
  for (int32_t s = first;; ++s) {
    out[s] = sorted[sorted.size() / 2];
    if (s == last) break;
    const int32_t leavingRow = s - cells.hy;
    const int32_t enteringRow = s + cells.hy + 1;
    for (int32_t t = cells.lo; t <= cells.hi; ++t) {
      const float* trace = cells.Trace(t);
      if (leavingRow >= 1 && enteringRow <= cells.samples) {
        ReplaceSorted(sorted, trace[leavingRow], trace[enteringRow]);
      } else if (leavingRow >= 1) {
        sorted.erase(std::lower_bound(sorted.begin(), sorted.end(), trace[leavingRow]));
      } else if (enteringRow <= cells.samples) {
        sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), trace[enteringRow]), trace[enteringRow]);
      }
    }
  }
}

float ElementExtreme(const XYCells& cells, int32_t s, int32_t d, bool largest) {
  float best = cells.Trace(cells.centre)[s];
  bool found = false;
  for (int32_t t = cells.lo; t <= cells.hi; ++t) {
    const int32_t reach = d - std::abs(t - cells.centre);
    if (reach < 0) continue;
    const float* trace = cells.Trace(t);
    const int32_t last = std::min({cells.samples, s + cells.hy, s + reach});
    for (int32_t k = std::max({1, s - cells.hy, s - reach}); k <= last; ++k) {
      if (!found || MoreExtreme(trace[k], best, largest)) best = trace[k];
      found = true;
    }
  }
  return best;
}

float LineRuleValue(const XYCells& cells, int32_t s, int32_t d, bool largest) {
  const float c = cells.Trace(cells.centre)[s];
  float result = c;
  for (int32_t t = cells.lo; t <= cells.hi; ++t) {
    const int32_t reach = d - std::abs(t - cells.centre);
    const int32_t mirrorTrace = 2 * cells.centre - t;
    if (reach < 0 || mirrorTrace < cells.lo || mirrorTrace > cells.hi) continue;
    const float* trace = cells.Trace(t);
    const float* mirror = cells.Trace(mirrorTrace);
    const int32_t last = std::min({cells.samples, s + cells.hy, s + reach});
    for (int32_t k = std::max({1, s - cells.hy, s - reach}); k <= last; ++k) {
      const int32_t mirrorSample = 2 * s - k;
      if (mirrorSample < 1 || mirrorSample > cells.samples) continue;
      const float v = trace[k];
      const float m = mirror[mirrorSample];
      if (MoreExtreme(v, c, largest) && MoreExtreme(m, c, largest) && MoreExtreme(v, result, largest)) result = v;
    }
  }
  return result;
}

}  // namespace processing
