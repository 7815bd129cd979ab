#include "processing/steps/FKRealParts.h"

#include <algorithm>

#include "platform/ParallelParts.h"

namespace processing {

void GatherRealParts(const RealPartBlock& block, std::vector<float>& traces) {
  const auto samples = static_cast<size_t>(block.Samples);
  traces.resize(static_cast<size_t>(block.Groups) * static_cast<size_t>(block.Neighbours) * samples);
  const int parts = std::max(1, std::min(platform::ParallelWidth(), block.Samples / 64));
  platform::RunParallelParts(parts, [&](int part) {
    const int32_t first = static_cast<int32_t>(static_cast<int64_t>(block.Samples) * part / parts);
    const int32_t last = static_cast<int32_t>(static_cast<int64_t>(block.Samples) * (part + 1) / parts);
    for (int32_t i = first; i < last; ++i) {
      const float* row = block.First + i * block.RowStride;
      for (int32_t a = 0; a < block.Groups; ++a) {
        const float* group = row + a * block.GroupStride;
        for (int32_t b = 0; b < block.Neighbours; ++b) {
          traces[(static_cast<size_t>(b) * static_cast<size_t>(block.Groups) + static_cast<size_t>(a)) * samples +
                 static_cast<size_t>(i)] = group[2 * b];
        }
      }
    }
  });
}

}  // namespace processing
