#include "signal/RunningMedian.h"

#include <algorithm>
#include <vector>

#include "shell/profile/ProfileState.h"

namespace processing {

void RunningOrderStatistic(const FilterArray& source, FilterArray& destination, int32_t count, int32_t first,
                           int32_t last, int32_t rank) {
  count = std::clamp<int32_t>(count, 1, shell::MaxNumberOfSamples);
  if (first > last) std::swap(first, last);
  // Offsets beyond the trace on both sides only repeat the end samples; keep the window finite.
  first = std::clamp(first, -2 * shell::MaxNumberOfSamples, 2 * shell::MaxNumberOfSamples);
  last = std::clamp(last, first, 2 * shell::MaxNumberOfSamples);
  const auto at = [&](int64_t position) { return source[static_cast<size_t>(std::clamp<int64_t>(position, 1, count))]; };
  const auto width = static_cast<size_t>(last - first + 1);
  const auto r = static_cast<size_t>(std::clamp<int64_t>(rank, 0, static_cast<int64_t>(width) - 1));

  std::vector<float> window;
  window.reserve(width);
  for (int64_t o = first; o <= last; ++o) window.push_back(at(1 + o));
  std::sort(window.begin(), window.end());
  for (int32_t i = 1; i <= count; ++i) {
    destination[i] = window[r];
    if (i == count) break;
    // Slide by one sample: the oldest position leaves, the next one enters.
    window.erase(std::lower_bound(window.begin(), window.end(), at(int64_t{i} + first)));
    const float entering = at(int64_t{i} + last + 1);
    window.insert(std::upper_bound(window.begin(), window.end(), entering), entering);
  }
}

}  // namespace processing
