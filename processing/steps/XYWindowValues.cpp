#include "processing/steps/XYWindowValues.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace processing {
namespace {

bool MoreExtreme(float candidate, float current, bool largest) {
  return largest ? std::fabs(candidate) > std::fabs(current) : std::fabs(candidate) < std::fabs(current);
}

// The samples of row `row` of every trace of the window, sorted.
void SortedRow(const XYCells& cells, int32_t row, std::vector<float>& values) {
  values.clear();
  for (int32_t t = cells.lo; t <= cells.hi; ++t) {
    // Insertion: the rows are a few values as a rule.
    const float v = cells.Trace(t)[row];
    values.push_back(v);
    size_t k = values.size() - 1;
    for (; k > 0 && values[k - 1] > v; --k) values[k] = values[k - 1];
    values[k] = v;
  }
}

// next := sorted without the values of `leaving` and with those of `entering` (all sorted),
// without branches that depend on the values: the window's values leave no pattern to predict.
void MergeRows(const std::vector<float>& sorted, const std::vector<float>& leaving,
               const std::vector<float>& entering, std::vector<float>& kept, std::vector<float>& next) {
  const size_t count = sorted.size();
  const size_t leavingCount = leaving.size();
  // Taking out: each value is written, and the place kept only when it is not the next leaving.
  kept.resize(count + 1);
  size_t w = count;
  if (leavingCount == 0) {
    std::copy(sorted.begin(), sorted.end(), kept.begin());
  } else {
    size_t taken = 0;
    w = 0;
    for (size_t k = 0; k < count; ++k) {
      const float v = sorted[k];
      kept[w] = v;
      const bool leaves = (taken < leavingCount) & (v == leaving[taken < leavingCount ? taken : 0]);
      taken += leaves;
      w += !leaves;
    }
  }
  // Merging in.
  const size_t a = w;
  const size_t b = entering.size();
  if (b == 0) {
    next.assign(kept.begin(), kept.begin() + static_cast<ptrdiff_t>(a));
    return;
  }
  next.resize(a + b);
  size_t i = 0;
  size_t j = 0;
  for (size_t k = 0; k < a + b; ++k) {
    const float x = kept[i < a ? i : 0];
    const float y = entering[j < b ? j : 0];
    const bool fromKept = (j >= b) | ((i < a) & (x <= y));
    next[k] = fromKept ? x : y;
    i += fromKept;
    j += !fromKept;
  }
}

}  // namespace

void WindowMedians(const XYCells& cells, int32_t first, int32_t last, MedianWork& work, float* out) {
  if (first > last) return;
  std::vector<float>& sorted = work.sorted;
  sorted.clear();
  const int32_t top = std::max(1, first - cells.hy);
  const int32_t bottom = std::min(cells.samples, first + cells.hy);
  for (int32_t t = cells.lo; t <= cells.hi; ++t) {
    const float* trace = cells.Trace(t);
    sorted.insert(sorted.end(), trace + top, trace + bottom + 1);
  }
  std::sort(sorted.begin(), sorted.end());
  for (int32_t s = first;; ++s) {
    out[s] = sorted[sorted.size() / 2];
    if (s == last) break;
    const int32_t leavingRow = s - cells.hy;
    const int32_t enteringRow = s + cells.hy + 1;
    work.leaving.clear();
    work.entering.clear();
    if (leavingRow >= 1) SortedRow(cells, leavingRow, work.leaving);
    if (enteringRow <= cells.samples) SortedRow(cells, enteringRow, work.entering);
    MergeRows(sorted, work.leaving, work.entering, work.kept, work.next);
    sorted.swap(work.next);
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
