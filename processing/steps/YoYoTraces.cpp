#include "processing/steps/YoYoTraces.h"

#include <algorithm>
#include <cmath>

#include "shell/numeric/NumericRoutines.h"

namespace processing {
namespace {

// Sample index of the slant time m (in samples) reduced by the shift: Round(sqrt(m^2 - shift^2)),
// 0 where the root is not real, formed in single precision.
int32_t ReducedSample(int32_t m, int32_t shift) {
  const auto mf = static_cast<float>(m);
  const auto pf = static_cast<float>(shift);
  const float square = mf * mf - pf * pf;
  return square >= 0 ? shell::RoundHalfEven(std::sqrt(square)) : 0;
}

}  // namespace

std::vector<int32_t> SelectYoYoTraces(const std::vector<YoYoPositions>& positions, float midpoint, float bin) {
  std::vector<int32_t> selected;
  auto previous = static_cast<float>(-1e20);
  for (size_t j = 0; j < positions.size(); ++j) {
    const YoYoPositions& p = positions[j];
    if (std::fabs(previous - p.ShotY) > 1e-6 && std::fabs((p.ShotY + p.RecY) / 2 - midpoint) <= bin) {
      selected.push_back(static_cast<int32_t>(j) + 1);
      previous = static_cast<float>(p.ShotY);
    }
  }
  return selected;
}

void ComposeYoYoTrace(const FilterArray& a, const FilterArray& b, int32_t n, int32_t shift, int32_t m,
                      FilterArray& out) {
  std::fill(out.begin(), out.begin() + m + 1, 0.0F);
  const int32_t h = shift / 2;
  // Places outside the trace (the down part reaches up to 2n - h) are never output.
  const auto put = [&out, m](int32_t index, float value) {
    if (index >= 1 && index <= m) out[static_cast<size_t>(index)] = value;
  };
  for (int32_t k = 1; k <= n; ++k) {
    const int32_t up = n - k + 1;
    int32_t s = ReducedSample(up, shift);
    s = s <= 0 ? 1 : std::min(s, n - h);
    put(n - h - s, a[static_cast<size_t>(up)]);
    int32_t t = ReducedSample(k, shift);
    t = t <= 0 ? 1 : std::min(t, n);
    put(n - h + t, b[static_cast<size_t>(k)]);
  }
  for (int32_t k = 2; k <= m - 1; ++k) {
    if (out[static_cast<size_t>(k)] == 0) {
      out[static_cast<size_t>(k)] = (out[static_cast<size_t>(k - 1)] + out[static_cast<size_t>(k + 1)]) / 2;
    }
  }
}

}  // namespace processing
