/*
 * Pins down what callers of the array types rely on: the element layout, zeroed contents after a
 * resize, an empty array after a refused resize, and a generation number that tells whether a
 * block may have changed. The tests write through the index operators and look at the result
 * through the raw data, the extents or the generation.
 */
#include "signal/SingleArrays.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>

namespace processing {
namespace {

TEST(SingleArraysTest, BlockIsIndexedWithTheLastIndexFastest) {
  T3DSingleArray block;
  // ASSERT stops the test here if the resize fails, since the element accesses below need the
  // storage.
  ASSERT_TRUE(block.Resize(2, 3, 4));
  // 2 x 3 x 4: element (a, b, c) lies at 12a + 4b + c, worked out by hand.
  block(1, 2, 3) = 7;
  block(0, 1, 0) = 5;
  block(1, 0, 2) = 3;
  EXPECT_EQ(block.Data()[23], 7);
  EXPECT_EQ(block.Data()[4], 5);
  EXPECT_EQ(block.Data()[14], 3);
  EXPECT_EQ(block.Stride1(), 12);
  EXPECT_EQ(block.Stride2(), 4);
  EXPECT_EQ(block(0, 0, 0), 0);
}

TEST(SingleArraysTest, ResizeToNewSizeClearsEveryElement) {
  SingleMatrix matrix;
  ASSERT_TRUE(matrix.Resize(2, 3));
  matrix[1][2] = 5;
  // Both shapes hold six elements, and [1][2] and [2][1] are each the last one, so a 5 left behind
  // by reused storage could show up here.
  ASSERT_TRUE(matrix.Resize(3, 2));
  EXPECT_EQ(matrix[2][1], 0);
  T3DSingleArray block;
  ASSERT_TRUE(block.Resize(2, 2, 2));
  block(1, 1, 1) = 5;
  // Unchanged extents must clear the block too.
  ASSERT_TRUE(block.Resize(2, 2, 2));
  EXPECT_EQ(block(1, 1, 1), 0);
}

TEST(SingleArraysTest, SizesThatCannotBeHadLeaveTheArrayEmpty) {
  // Negative extents, a product that overflows and products too large for memory; each array
  // held data before, which a refused resize must release.
  constexpr int32_t big = std::numeric_limits<int32_t>::max();
  struct Extents {
    int32_t n1, n2, n3;
  };
  // The third case asks for 2^90 elements, beyond 64 bits; the last asks for just under 2^63, a
  // count that still fits but whose size in bytes does not fit a signed 64-bit number.
  for (const auto& [n1, n2, n3] :
       {Extents{-1, 2, 2}, Extents{2, 2, -1}, Extents{1 << 30, 1 << 30, 1 << 30}, Extents{big, big, 2}}) {
    T3DSingleArray block;
    ASSERT_TRUE(block.Resize(2, 2, 2));
    EXPECT_FALSE(block.Resize(n1, n2, n3)) << n1 << " " << n2 << " " << n3;
    EXPECT_EQ(block.Size1() + block.Size2() + block.Size3(), 0);
  }
  for (const auto& [rows, columns] : {std::pair{-1, 2}, std::pair{2, -1}, std::pair{big, big}}) {
    SingleMatrix matrix;
    ASSERT_TRUE(matrix.Resize(2, 2));
    EXPECT_FALSE(matrix.Resize(rows, columns)) << rows << " " << columns;
    EXPECT_EQ(matrix.Rows() + matrix.Columns(), 0);
  }
}

TEST(SingleArraysTest, SixteenBitBlockHoldsItsFullRangeInTheSameLayoutAndClearsOnResize) {
  T3DSmallIntArray block;
  ASSERT_TRUE(block.Resize(2, 3, 4));
  block(1, 2, 3) = 32767;
  block(0, 1, 0) = -32768;
  EXPECT_EQ(block.Data()[23], 32767);
  EXPECT_EQ(block.Data()[4], -32768);
  EXPECT_FALSE(block.Resize(-1, 2, 2));
  EXPECT_EQ(block.Size1() + block.Size2() + block.Size3(), 0);
  ASSERT_TRUE(block.Resize(2, 3, 4));
  EXPECT_EQ(block(1, 2, 3), 0);
}

TEST(SingleArraysTest, TheGenerationChangesWithEveryAccessThatMayWriteAndNeverRepeats) {
  T3DSmallIntArray block;
  ASSERT_TRUE(block.Resize(2, 2, 2));
  // Access through the const reference picks the reading overloads; the same calls on block itself
  // would count as possible writes.
  const T3DSmallIntArray& reader = block;
  const uint64_t loaded = block.Generation();
  EXPECT_EQ(reader(1, 1, 1) + reader.Data()[0], 0);
  EXPECT_EQ(block.Generation(), loaded) << "reading changes nothing";
  block(1, 1, 1) = 5;
  const uint64_t written = block.Generation();
  EXPECT_NE(written, loaded);
  block.Data()[0] = 1;
  const uint64_t throughData = block.Generation();
  EXPECT_NE(throughData, written);
  ASSERT_TRUE(block.Resize(2, 2, 2));
  // A resize to the same extents clears the elements, so it has to change the number as well.
  EXPECT_NE(block.Generation(), throughData);
  // A copy and a moved block are new, and so is one emptied: no block meets an earlier number.
  T3DSmallIntArray copy = block;
  EXPECT_NE(copy.Generation(), block.Generation());
  // Taken before the move, because block is not read again afterwards.
  const uint64_t beforeMove = block.Generation();
  const T3DSmallIntArray moved = std::move(block);
  EXPECT_NE(moved.Generation(), beforeMove);
  const uint64_t beforeEmptied = copy.Generation();
  copy = {};
  EXPECT_NE(copy.Generation(), beforeEmptied);
}

}  // namespace
}  // namespace processing
