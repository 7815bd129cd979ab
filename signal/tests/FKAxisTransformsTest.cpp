#include "signal/FKAxisTransforms.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <vector>

#include "shell/numeric/Fft.h"
#include "signal/FKTransforms.h"

namespace processing {
namespace {

TEST(FKAxisTransformsTest, BlockedThreadedColumnsEqualSerialColumnTransforms) {
  // 512 rows x 300 complex columns: large enough for the threads and for several blocks, the
  // last of which is not full.
  constexpr int32_t rows = 512, columns = 300;
  SingleMatrix matrix;
  ASSERT_TRUE(matrix.Resize(rows + 1, 2 * (columns + 1)));
  std::mt19937 random(3);
  std::uniform_real_distribution<float> uniform(-1, 1);
  for (int32_t r = 1; r <= rows; ++r) {
    for (int32_t c = 1; c <= 2 * columns; ++c) matrix[r][c] = uniform(random);
  }
  SingleMatrix expected = matrix;
  std::vector<float> column(2 * rows);
  const float scale = FKAxisScale(rows);
  for (int32_t c = 1; c <= columns; ++c) {
    for (int32_t r = 1; r <= rows; ++r) {
      column[2 * r - 2] = expected[r][2 * c - 1];
      column[2 * r - 1] = expected[r][2 * c];
    }
    shell::ComplexFFTDynArray(column, rows, -1);
    column[0] = column[1] = 0;
    for (int32_t r = 1; r <= rows; ++r) {
      expected[r][2 * c - 1] = column[2 * r - 2] * scale;
      expected[r][2 * c] = column[2 * r - 1] * scale;
    }
  }
  const FKVectorSet set{.first = matrix[1] + 1, .pointStride = matrix.Columns(), .outerStride = 2, .points = rows};
  TransformFKVectors(set, 0, columns, {.direction = -1, .zeroPoint = 1, .scale = scale});
  for (int32_t r = 0; r <= rows; ++r) {
    for (int32_t c = 0; c < matrix.Columns(); ++c) ASSERT_EQ(matrix[r][c], expected[r][c]) << r << " " << c;
  }
}

// Where the values of the vectors lie and which vectors are worked on.
struct FKVectorRangeCase {
  const char* layout;
  int64_t vectorStride, pointStride, outerStride;
  int32_t innerCount;
  int64_t firstVector, lastVector;
};

// Every vector of the range is worked on exactly once, on its own values, and its results are
// stored back; the vectors outside the range stay as they were; the largest result comes back.
// The ranges split unevenly into blocks and into the parts of the threads (and one is small
// enough to stay on the calling thread).
TEST(FKAxisTransformsTest, EveryVectorOfARangeIsWorkedOnOnce) {
  constexpr int32_t points = 64, vectors = 1500;
  const FKVectorRangeCase cases[] = {
      {"contiguous", 0, 2, 2 * points, 1, 0, vectors},
      {"columns", 0, 2 * vectors, 2, 1, 0, vectors},
      {"columns", 0, 2 * vectors, 2, 1, 37, 1461},
      {"columns", 0, 2 * vectors, 2, 1, 5, 70},
      {"planes of 20", 2, 2 * 20, 2 * 20 * points, 20, 3, 1499},
  };
  for (const FKVectorRangeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.layout << " " << c.firstVector << ".." << c.lastVector);
    std::vector<float> data(2 * static_cast<size_t>(vectors) * points);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<float>(i + 1);
    const auto offset = [&](int64_t v, int32_t p) {
      return v / c.innerCount * c.outerStride + v % c.innerCount * c.vectorStride + p * c.pointStride;
    };
    const FKVectorSet set{.first = data.data(), .vectorStride = c.vectorStride, .pointStride = c.pointStride,
                          .outerStride = c.outerStride, .innerCount = c.innerCount, .points = points};
    std::vector<std::atomic<int>> visits(vectors);
    std::atomic<int> wrongValues{0};
    const int64_t peak = (c.firstVector + c.lastVector) / 2;
    const float largest = ForEachFKVector(set, c.firstVector, c.lastVector, [&](float* values, int64_t v) {
      ++visits[static_cast<size_t>(v)];
      for (int32_t p = 0; p < points; ++p) {
        if (values[2 * p] != static_cast<float>(offset(v, p) + 1) ||
            values[2 * p + 1] != static_cast<float>(offset(v, p) + 2)) {
          ++wrongValues;
        }
      }
      for (int32_t i = 0; i < 2 * points; ++i) values[i] = -values[i];
      return v == peak ? 2.0F : 1.0F;
    });
    EXPECT_EQ(largest, 2.0F);
    EXPECT_EQ(wrongValues, 0);
    for (int64_t v = 0; v < vectors; ++v) {
      const bool inRange = v >= c.firstVector && v < c.lastVector;
      ASSERT_EQ(visits[static_cast<size_t>(v)], inRange ? 1 : 0) << "vector " << v;
      for (int32_t p = 0; p < points; ++p) {
        const float expected = static_cast<float>(offset(v, p) + 1);
        ASSERT_EQ(data[static_cast<size_t>(offset(v, p))], inRange ? -expected : expected) << v << " " << p;
      }
    }
  }
}

}  // namespace
}  // namespace processing
