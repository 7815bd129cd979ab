#include "processing/steps/FKRealParts.h"

#include <algorithm>

#include "platform/ParallelParts.h"

namespace processing {

// Rows of samples gathered at once: each trace then takes a whole cache line of samples from
// one pass over the rows' values, not one sample per pass.
constexpr int32_t kRowsAtOnce = 16;

void GatherRealParts(const RealPartBlock& block, std::vector<float>& traces) {
  const auto samples = static_cast<size_t>(block.Samples);
  traces.resize(static_cast<size_t>(block.Groups) * static_cast<size_t>(block.Neighbours) * samples);
  const int parts = std::max(1, std::min(platform::ParallelWidth(), block.Samples / 64));
  const int64_t tiles = (block.Samples + kRowsAtOnce - 1) / kRowsAtOnce;
  platform::RunParallelParts(parts, [&](int part) {
    const auto first = static_cast<int32_t>(tiles * part / parts * kRowsAtOnce);
    const auto last = static_cast<int32_t>(std::min<int64_t>(tiles * (part + 1) / parts * kRowsAtOnce, block.Samples));
    for (int32_t i = first; i < last; i += kRowsAtOnce) {
      const int32_t rows = std::min(kRowsAtOnce, last - i);
      const float* row = block.First + i * block.RowStride;
      for (int32_t a = 0; a < block.Groups; ++a) {
        const float* group = row + a * block.GroupStride;
        for (int32_t b = 0; b < block.Neighbours; ++b) {
          float* trace =
              traces.data() + (static_cast<size_t>(b) * static_cast<size_t>(block.Groups) + static_cast<size_t>(a)) * samples +
              static_cast<size_t>(i);
          for (int32_t r = 0; r < rows; ++r) trace[r] = group[r * block.RowStride + 2 * b];
        }
      }
    }
  });
}

}  // namespace processing
