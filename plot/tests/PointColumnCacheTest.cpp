// The band of kept point-bitmap columns: columns stay while their source stays, go with another
// source, follow the band as it moves within its bound, and copy into a bitmap's columns.
#include "plot/PointColumnCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace plot {
namespace {

constexpr int32_t kRows = 3;

PointColumnSource Source(int32_t traces = 100) {
  PointColumnSource source;
  source.FileName = "line1.dat";
  source.Rows = kRows;
  source.Traces = traces;
  source.Fill = 9;
  return source;
}

// Column of trace t gets cells t, t + 1, t + 2 (bottom row first).
void Fill(PointColumnCache& cache, int64_t first, int64_t last) {
  for (int64_t t = first; t <= last; ++t) {
    uint8_t* cells = cache.Cells() + cache.HoldColumn(t);
    for (int32_t r = 0; r < kRows; ++r) cells[r * cache.Stride()] = static_cast<uint8_t>(t + r);
  }
}

// The cells of traces first .. last as CopyInto gives them, 0 where no column is held.
std::vector<uint8_t> Copied(const PointColumnCache& cache, int64_t first, int64_t last) {
  const int64_t width = last - first + 1;
  std::vector<uint8_t> bits(static_cast<size_t>(width * kRows), 0);
  cache.CopyInto(first, last, bits.data(), width);
  return bits;
}

uint8_t Cell(const std::vector<uint8_t>& bits, int64_t column, int32_t row, int64_t width) {
  return bits[static_cast<size_t>(row * width + column)];
}

TEST(PointColumnCacheTest, ColumnsStayWithTheirSourceAndGoWithAnother) {
  PointColumnCache cache;
  ASSERT_TRUE(cache.Prepare(Source(), 10, 20));
  Fill(cache, 10, 20);
  ASSERT_TRUE(cache.Prepare(Source(), 15, 25));
  EXPECT_TRUE(cache.Holds(20));
  EXPECT_FALSE(cache.Holds(21));
  const std::vector<uint8_t> bits = Copied(cache, 15, 25);
  EXPECT_EQ(Cell(bits, 0, 0, 11), 15);
  EXPECT_EQ(Cell(bits, 5, 2, 11), 22) << "trace 20, top row";
  EXPECT_EQ(Cell(bits, 6, 0, 11), 0) << "trace 21 is not held: the bitmap keeps its cell";

  for (const auto& change : {+[](PointColumnSource& s) { s.Data.Size += 4; },
                             +[](PointColumnSource& s) { s.Header.Inode += 1; },
                             +[](PointColumnSource& s) { s.Display.dewow = true; },
                             +[](PointColumnSource& s) { s.Colors.rules.plotScale = 2; },
                             +[](PointColumnSource& s) { s.FirstSample = 2; }}) {
    ASSERT_TRUE(cache.Prepare(Source(), 10, 20));
    Fill(cache, 10, 20);
    PointColumnSource other = Source();
    change(other);
    ASSERT_TRUE(cache.Prepare(other, 10, 20));
    EXPECT_FALSE(cache.Holds(10));
    EXPECT_FALSE(cache.Holds(20));
  }
}

TEST(PointColumnCacheTest, TheBandMovesWithinItsBoundKeepingTheColumnsItShares) {
  // Room for 10 columns of 3 rows.
  PointColumnCache cache(30);
  ASSERT_TRUE(cache.Prepare(Source(), 1, 6));
  Fill(cache, 1, 6);
  // The band moves to 4 .. 13 around 6 .. 12: traces 4 .. 6 stay, 1 .. 3 go.
  ASSERT_TRUE(cache.Prepare(Source(), 6, 12));
  EXPECT_FALSE(cache.Holds(3));
  for (int64_t t = 4; t <= 6; ++t) EXPECT_TRUE(cache.Holds(t)) << t;
  EXPECT_EQ(Cell(Copied(cache, 4, 6), 2, 1, 3), 7) << "trace 6, middle row";
  // Traces outside the file take no room; the band ends at the last trace.
  ASSERT_TRUE(cache.Prepare(Source(), 95, 110));
  Fill(cache, 95, 100);
  EXPECT_TRUE(cache.Holds(100));
  // More columns than the bound: nothing is kept.
  EXPECT_FALSE(cache.Prepare(Source(), 1, 11));
  EXPECT_FALSE(cache.Holds(100));
}

TEST(PointColumnCacheTest, FilesWithoutFineTimesSettleAfterTwoSeconds) {
  const auto at = [](int64_t nanoseconds) {
    return platform::FileTime(std::chrono::duration_cast<platform::FileTime::duration>(std::chrono::nanoseconds(nanoseconds)));
  };
  struct Case {
    int64_t modified, changed;
    int64_t settlingMilliseconds;
  };
  for (const Case& c : {Case{1'700'000'000'123'456'789, 1'700'000'000'123'456'789, 100},
                        Case{1'700'000'000'000'000'000, 1'700'000'000'123'456'789, 2000},  // FAT: 2 s times
                        Case{1'700'000'000'123'456'789, 1'700'000'001'000'000'000, 2000},
                        Case{1'700'000'000'120'000'000, 1'700'000'000'120'000'000, 2000}}) {  // 10 ms times
    platform::FileStamp stamp;
    stamp.Modified = at(c.modified);
    stamp.Changed = at(c.changed);
    EXPECT_EQ(PointColumnCache::SettlingTime(stamp).count(), c.settlingMilliseconds) << c.modified << " " << c.changed;
  }
}

}  // namespace
}  // namespace plot
