/*
 * Prepares one trace for display in three steps: row 1 of the shared buffer is copied to a work
 * array, moved up by the reduction shift, and its requested window is written to row 3 and thinned
 * there. The work array is static and so shared by all calls, which must therefore not overlap.
 */
#include "plot/ExtractDisplaySamples.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"

namespace plot {

void ExtractDisplaySamples(int32_t first, int32_t last, int32_t step, int32_t, float x, int32_t row) {
  if (row != 1) return;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  auto& rows = ThreeComponentBuffer.Rows;
  last = std::min(last, shell::MaxNumberOfSamples);
  static shell::SampleArray work{};
  // The array still holds the previous trace, so it is cleared before the copy.
  std::fill(work.begin(), work.end(), 0.0F);
  if (last >= 1) std::copy(rows[1].begin() + 1, rows[1].begin() + 1 + last, work.begin() + 1);

  if (PlotGlobals.UseReductionVelocity) {
    float f1 = 1;
    float f2 = 1;
    shell::ShortString unit;
    GetVelocityUnitAndFactors(f1, f2, unit, true);
    const double velocity = static_cast<double>(PlotGlobals.DepthAxisVelocity) * f1;
    int32_t shift = 0;
    if (velocity > 0 && h.TimeIncrement > 0) {
      // Distance over velocity is a time, and over the increment a sample count: 10 from the shot
      // at velocity 2 and increment 0.5 shifts by 10 samples. The cap is applied before the cast,
      // which a huge quotient would overflow.
      const double samples = std::fabs(static_cast<double>(x) - h.ShotPosition) / velocity / h.TimeIncrement;
      shift = static_cast<int32_t>(std::nearbyint(std::min(samples, static_cast<double>(shell::MaxNumberOfSamples))));
    }
    if (shift > 0) {
      const int32_t n = std::min<int32_t>(h.NumberOfSamples, shell::MaxNumberOfSamples);
      // Moves in place towards lower indices, so the ascending order reads each sample before it
      // is overwritten. With n = 100 and a shift of 10, sample 11 lands at 1 and samples 91..100
      // become 0.
      for (int32_t i = shift + 1; i <= n; ++i) work[static_cast<size_t>(i - shift)] = work[static_cast<size_t>(i)];
      for (int32_t i = std::max(n - shift + 1, 1); i <= n; ++i) work[static_cast<size_t>(i)] = 0;
    }
  }

  shell::SampleArray& out = rows[3];
  constexpr int32_t kLastIndex = static_cast<int32_t>(shell::SampleArraySize) - 1;
  const int32_t count = std::clamp(last - first + 1, 0, kLastIndex);
  for (int32_t k = 1; k <= count; ++k) {
    const int32_t sample = first + k - 1;
    out[static_cast<size_t>(k)] = sample >= 1 ? work[static_cast<size_t>(sample)] : 0.0F;
  }
  DisplayProcessing.TraceNormalizationMax = 0;
  if (step > 1) {
    const int32_t span = std::min(last - first, kLastIndex);
    // For first = 1, last = 10 and step = 3 the span is 9 and n is 3: positions 1..3 take 3, 6 and
    // 9, then 4..9 are cleared. Sources lie ahead of their targets, so thinning in place works.
    const int32_t n = span / step;
    for (int32_t k = 1; k <= n; ++k) out[static_cast<size_t>(k)] = out[static_cast<size_t>(k) * step];
    for (int32_t k = std::max(n + 1, 1); k <= span; ++k) out[static_cast<size_t>(k)] = 0;
  }
}

}  // namespace plot
