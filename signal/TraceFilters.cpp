/*
 * Filters one trace with a sliding window of offsets first to last around each sample. The three
 * filters differ in how they treat the window: one averages it afresh for each sample, one carries
 * a running sum, and one ranks the values and uses the result only at jumps. Source and
 * destination must be separate arrays, because later samples still read source values at positions
 * already written.
 */
#include "signal/TraceFilters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "shell/profile/ProfileState.h"
#include "signal/RunningMedian.h"

namespace processing {

void RunningMeanTrace(const FilterArray& source, FilterArray& destination, int32_t first, int32_t last) {
  const int32_t n = std::min<int32_t>(shell::FileHeader.NumberOfSamples, shell::MaxNumberOfSamples);
  for (int32_t i = 1; i <= n; ++i) {
    // Offsets whose position lies within 1..65500.
    const int64_t from = std::max<int64_t>(int64_t{first}, 1 - int64_t{i});
    // The 64-bit arithmetic keeps extreme offsets from overflowing. At sample 1, offsets -2 to 2
    // shrink to 0 to 2, so three values are averaged.
    const int64_t to = std::min<int64_t>(int64_t{last}, shell::MaxNumberOfSamples - int64_t{i});
    if (from > to) {
      destination[i] = source[i];
      continue;
    }
    float sum = 0;
    for (int64_t o = from; o <= to; ++o) sum += source[static_cast<size_t>(i + o)];
    destination[i] = sum / static_cast<float>(to - from + 1);
  }
}

int32_t SubtractRunningMean(const FilterArray& source, FilterArray& destination, int32_t count, int32_t first,
                            int32_t last) {
  count = std::clamp<int32_t>(count, 0, shell::MaxNumberOfSamples);
  const auto inside = [count](int64_t position) { return position >= 1 && position <= count; };
  // The window of sample 0; sample j's window is positions j + first .. j + last.
  float sum = 0;
  int32_t n = 0;
  for (int64_t p = std::max<int64_t>(first, 1); p <= std::min<int64_t>(last, count); ++p) {
    sum += source[static_cast<size_t>(p)];
    ++n;
  }
  for (int32_t j = 1; j <= count; ++j) {
    // With offsets -1 to 1 and five samples, n runs 2, 3, 3, 3, 2, and the function returns 2.
    const int64_t leaving = int64_t{j} + first - 1;
    const int64_t entering = int64_t{j} + last;
    if (inside(leaving) && inside(entering)) {
      sum = (sum - source[static_cast<size_t>(leaving)]) + source[static_cast<size_t>(entering)];
    } else if (inside(leaving)) {
      sum -= source[static_cast<size_t>(leaving)];
      --n;
    } else if (inside(entering)) {
      sum += source[static_cast<size_t>(entering)];
      ++n;
    }
    destination[j] = source[j] - (n > 0 ? sum / static_cast<float>(n) : 0.0F);
  }
  return n;
}

void MedianFilterTrace(const FilterArray& source, FilterArray& destination, int32_t count, int32_t& first,
                       int32_t& last, float threshold) {
  constexpr int32_t kMedianReach = 1024;
  first = std::clamp(first, -kMedianReach, 0);
  last = std::clamp(last, 0, kMedianReach);
  count = std::clamp<int32_t>(count, 1, shell::MaxNumberOfSamples);
  // The window value that sorts to offset 0: rank -first among offsets first..last.
  thread_local std::unique_ptr<FilterArray> ranked = std::make_unique<FilterArray>();
  // Because first <= 0 <= last, rank -first always exists. Offsets -2 to 2 give the median of
  // five; offsets -1 to 3 give the second smallest.
  RunningOrderStatistic(source, *ranked, count, first, last, -first);
  for (int32_t i = 1; i <= count; ++i) {
    const float jump = i == 1 ? std::abs(source[2] - source[1]) : std::abs(source[i] - source[i - 1]);
    // The comparison is strict, so a threshold of 0 or less replaces every sample by its ranked
    // value.
    destination[i] = jump < threshold ? source[i] : (*ranked)[i];
  }
}

}  // namespace processing
