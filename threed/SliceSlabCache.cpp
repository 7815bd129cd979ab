#include "threed/SliceSlabCache.h"

#include <algorithm>
#include <array>

#include "platform/ParallelParts.h"

namespace threed {
namespace {

// Traces whose samples go into the planes together.
constexpr int32_t kTileTraces = 64;
// How many traces ahead the pass over the block fetches their samples.
constexpr int32_t kPrefetchTraces = 32;
// The fewest lines of traces worth a part of their own.
constexpr int32_t kLinesPerPart = 8;
// Parts per thread: threads take parts as they come free, so a thread slowed by other work on
// the machine holds the rest up for a small part only.
constexpr int kPartsPerThread = 4;

}  // namespace

const SliceSlabCache* SliceSlabCache::SlabFor(const processing::T3DSmallIntArray& data, int32_t first, int32_t last) {
  // Sample 0 is no slice; the slab lies inside samples 1 .. Size3() - 1.
  const int32_t lastSample = data.Size3() - 1;
  if (data.Size3() < 4 * kSlabSlices || data.Size1() <= 0 || data.Size2() <= 0 || first < 1 || last > lastSample ||
      last - first + 1 > kSlabSlices) {
    Release();
    return nullptr;
  }
  const uint64_t generation = data.Generation();
  const bool current = held_ && generation == generation_;
  if (current && first >= firstSample_ && last < firstSample_ + kSlabSlices) return this;
  // A slab follows the slices on in the direction they move: a slice below the slab held is
  // followed by lower ones.
  const int32_t slabStart = current && first < firstSample_ ? last - kSlabSlices + 1 : first;
  TakeSlab(data, std::clamp(slabStart, 1, lastSample - kSlabSlices + 1));
  generation_ = generation;
  return this;
}

void SliceSlabCache::TakeSlab(const processing::T3DSmallIntArray& data, int32_t first) {
  const int32_t lines = data.Size1();
  const int32_t traces = data.Size2();
  planeStride_ = traces;
  planeSize_ = static_cast<size_t>(lines) * static_cast<size_t>(traces);
  planes_.resize(planeSize_ * kSlabSlices);
  firstSample_ = first;
  held_ = true;
  const int16_t* block = data.Data();
  const int64_t stride1 = data.Stride1();
  const int64_t stride2 = data.Stride2();
  int16_t* planes = planes_.data();
  const size_t planeSize = planeSize_;
  const int parts = std::clamp(lines / kLinesPerPart, 1, kPartsPerThread * platform::ParallelWidth());
  platform::RunParallelParts(parts, [&](int part) {
    const auto firstLine = static_cast<int32_t>(int64_t{lines} * part / parts);
    const auto endLine = static_cast<int32_t>(int64_t{lines} * (part + 1) / parts);
    // The samples of a run of traces go through a tile that stays in the cache, so that each
    // plane is written a run at a time.
    std::array<std::array<int16_t, kTileTraces>, kSlabSlices> tile;
    for (int32_t x = firstLine; x < endLine; ++x) {
      const int16_t* line = block + x * stride1 + first;
      int16_t* to = planes + static_cast<size_t>(x) * static_cast<size_t>(traces);
      for (int32_t y0 = 0; y0 < traces; y0 += kTileTraces) {
        const int32_t n = std::min(kTileTraces, traces - y0);
        for (int32_t t = 0; t < n; ++t) {
          const int32_t y = y0 + t;
          const int16_t* samples = line + y * stride2;
          // The traces lie a sample column apart: the pass fetches ahead, as the processor's own
          // prefetching stops at every page.
          if (y + kPrefetchTraces < traces) {
            __builtin_prefetch(samples + kPrefetchTraces * stride2);
            __builtin_prefetch(samples + kPrefetchTraces * stride2 + kSlabSlices - 1);
          }
          for (int32_t s = 0; s < kSlabSlices; ++s) tile[static_cast<size_t>(s)][static_cast<size_t>(t)] = samples[s];
        }
        for (int32_t s = 0; s < kSlabSlices; ++s) {
          int16_t* plane = to + static_cast<size_t>(s) * planeSize;
          std::copy_n(tile[static_cast<size_t>(s)].data(), n, plane + static_cast<size_t>(y0));
        }
      }
    }
  });
}

void SliceSlabCache::Release() {
  planes_ = {};
  planeSize_ = 0;
  planeStride_ = 0;
  held_ = false;
}

}  // namespace threed
