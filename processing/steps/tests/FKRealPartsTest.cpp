// GatherRealParts: every trace of the block takes the real parts of its samples, for sample
// counts that fill the rows gathered at once, leave some over or stay below them, and for one
// thread as for the kept ones.
#include "processing/steps/FKRealParts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/ParallelParts.h"

namespace processing {
namespace {

struct BlockShape {
  int32_t samples;
  int32_t groups;
  int32_t neighbours;
};

// The values of an f-k array of `shape` with rows `rowStride` apart, each telling where it lies.
std::vector<float> ArrayOf(const BlockShape& shape, int64_t rowStride) {
  std::vector<float> values(static_cast<size_t>(shape.samples * rowStride));
  for (size_t v = 0; v < values.size(); ++v) values[v] = static_cast<float>(v) + 0.5F;
  return values;
}

TEST(FKRealPartsTest, EveryTraceTakesTheRealPartsOfItsSamples) {
  const std::vector<BlockShape> shapes = {{1, 1, 1}, {15, 3, 2}, {16, 2, 3}, {17, 4, 1}, {64, 5, 7}, {100, 3, 4}, {513, 2, 5}};
  for (const BlockShape& shape : shapes) {
    const int64_t groupStride = 2 * shape.neighbours + 3;
    const int64_t rowStride = shape.groups * groupStride + 5;
    const std::vector<float> array = ArrayOf(shape, rowStride);
    const RealPartBlock block{array.data(), rowStride, groupStride, shape.groups, shape.neighbours, shape.samples};
    std::vector<float> threaded;
    GatherRealParts(block, threaded);
    std::vector<float> serial;
    // Every pass on this thread: the kept workers are busy with the run around it.
    platform::RunParallelParts(2, [&](int part) {
      if (part == 0) GatherRealParts(block, serial);
    });
    SCOPED_TRACE(testing::Message() << shape.samples << " samples, " << shape.groups << " x " << shape.neighbours);
    ASSERT_EQ(threaded.size(), static_cast<size_t>(shape.samples * shape.groups * shape.neighbours));
    EXPECT_EQ(serial, threaded);
    for (int32_t a = 0; a < shape.groups; ++a) {
      for (int32_t b = 0; b < shape.neighbours; ++b) {
        for (int32_t i = 0; i < shape.samples; ++i) {
          const size_t at = (static_cast<size_t>(b) * shape.groups + a) * shape.samples + i;
          ASSERT_EQ(threaded[at], array[static_cast<size_t>(i * rowStride + a * groupStride + 2 * b)])
              << "trace (" << a << ", " << b << "), sample " << i;
        }
      }
    }
  }
}

}  // namespace
}  // namespace processing
