/*
 * Checks RunningOrderStatistic in two ways. A slow reference collects and sorts the window around
 * each sample, and its results must match exactly over random data and several window shapes. A
 * short spike train then gives medians that can be worked out by hand, and an oversized count
 * checks where writing stops.
 */
#include "signal/RunningMedian.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace processing {
namespace {

// The statistic by sorting every window.
float SortedWindowValue(const FilterArray& source, int count, int i, int first, int last, int rank) {
  std::vector<float> window;
  // Offsets past either end repeat the end sample: at i = 1 with offsets -2 to 2 the window holds
  // samples 1, 1, 1, 2, 3.
  for (int o = first; o <= last; ++o) window.push_back(source[std::clamp(i + o, 1, count)]);
  std::sort(window.begin(), window.end());
  // The rank counts from 0 and is limited to the window, so rank 99 among 11 values picks index
  // 10, the maximum.
  return window[std::clamp<size_t>(rank, 0, window.size() - 1)];
}

TEST(RunningMedianTest, MatchesSortedWindowsIncludingEndsAndTies) {
  auto source = std::make_unique<FilterArray>();
  auto destination = std::make_unique<FilterArray>();
  std::mt19937 random(7);
  std::uniform_int_distribution<int> value(-6, 6);  // many ties
  constexpr int kCount = 300;
  for (int i = 1; i <= kCount; ++i) (*source)[i] = static_cast<float>(value(random));
  struct Case {
    int first, last, rank;
  };
  for (const Case c : {Case{-2, 2, 2}, Case{0, 0, 0}, Case{-7, 3, 7}, Case{0, 9, 0}, Case{-1024, 1024, 1024},
                       Case{-2047, 0, 2047}, Case{3, -3, 3}, Case{-5, 5, 99}}) {
    RunningOrderStatistic(*source, *destination, kCount, c.first, c.last, c.rank);
    // The case {3, -3} comes reversed; unsorted, the reference loop would collect nothing.
    const int first = std::min(c.first, c.last);
    const int last = std::max(c.first, c.last);
    for (int i = 1; i <= kCount; ++i) {
      ASSERT_EQ((*destination)[i], SortedWindowValue(*source, kCount, i, first, last, c.rank))
          << c.first << " " << c.last << " at " << i;
    }
  }
}

TEST(RunningMedianTest, MedianOfASpikeTrainAndLimits) {
  auto source = std::make_unique<FilterArray>();
  auto destination = std::make_unique<FilterArray>();
  for (int i = 1; i <= 20; ++i) (*source)[i] = i % 5 == 0 ? 100.0F : 1.0F;
  RunningOrderStatistic(*source, *destination, 20, -1, 1, 1);
  for (int i = 1; i <= 19; ++i) EXPECT_EQ((*destination)[i], 1) << i;
  EXPECT_EQ((*destination)[20], 100);  // the last sample stands in beyond the end
  // The count is limited to the array; nothing beyond sample 65500 is written.
  (*destination)[65501] = -3;
  RunningOrderStatistic(*source, *destination, 70000, -1, 1, 1);
  EXPECT_EQ((*destination)[65501], -3);
}

}  // namespace
}  // namespace processing
