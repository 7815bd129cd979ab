/*
 * Splits each grid row into uniform and varying stretches, kept as one flat list with a start
 * offset per row for ForRow to walk. The constructor has threads scan separate blocks of rows with
 * ScanRow, then joins their lists. The uniform count decides whether ForRow consults the list at
 * all.
 */
#include "engines/gridpulse/CoefficientRuns.h"

#include <algorithm>
#include <cstring>

namespace gridpulse::fast {
namespace {

// Bitwise equality: +0 and -0 give products of different signs, so they are different values here.
bool Same(float a, float b) { return std::memcmp(&a, &b, sizeof(float)) == 0; }

}  // namespace

CoefficientRuns::CoefficientRuns(const float* coefficient, const float* decay, int32_t rows, int32_t length,
                                 std::ptrdiff_t stride, int threads)
    : rowStart_(static_cast<std::size_t>(rows) + 1, 0) {
  // Each thread scans a block of consecutive rows into runs of its own; the blocks are then
  // joined in row order.
  threads = std::max(1, std::min(threads, rows));
  std::vector<std::vector<Run>> blocks(static_cast<std::size_t>(threads));
#pragma omp parallel for schedule(static, 1) num_threads(threads) if (threads > 1)
  for (int t = 0; t < threads; ++t) {
    // Ten rows on three threads give 0..2, 3..5 and 6..9; the 64-bit product cannot overflow.
    const int32_t first = static_cast<int32_t>(int64_t{rows} * t / threads);
    const int32_t last = static_cast<int32_t>(int64_t{rows} * (t + 1) / threads);
    std::vector<Run>& block = blocks[static_cast<std::size_t>(t)];
    for (int32_t row = first; row < last; ++row) {
      const std::size_t before = block.size();
      const std::ptrdiff_t offset = stride * row;
      ScanRow(coefficient + offset, decay == nullptr ? nullptr : decay + offset, length, block);
      // Counts go one slot late so that the running sum below turns them into starts: 2, 1, 3
      // become 0, 2, 3, 6. Threads write different slots, so no lock is needed.
      rowStart_[static_cast<std::size_t>(row) + 1] = static_cast<int32_t>(block.size() - before);
    }
  }
  for (std::size_t row = 1; row < rowStart_.size(); ++row) rowStart_[row] += rowStart_[row - 1];
  runs_.reserve(static_cast<std::size_t>(rowStart_.back()));
  for (const std::vector<Run>& block : blocks) runs_.insert(runs_.end(), block.begin(), block.end());
  anyUniform_ = UniformRuns() > 0;
}

void CoefficientRuns::ScanRow(const float* coefficient, const float* decay, int32_t length, std::vector<Run>& runs) {
  const auto decayAt = [&](int32_t i) { return decay == nullptr ? 0.0f : decay[i]; };
  const auto varying = [&](int32_t first, int32_t last) {
    // Neighbouring short stretches merge into one run. Runs of different rows never do: a new row
    // starts at 0, and no run ends at -1.
    if (!runs.empty() && !runs.back().uniform && runs.back().last == first - 1) {
      runs.back().last = last;
    } else {
      runs.push_back({first, last, false, 0.0f, 0.0f});
    }
  };
  for (int32_t i = 0; i < length;) {
    const float c = coefficient[i], d = decayAt(i);
    int32_t end = i + 1;
    while (end < length && Same(coefficient[end], c) && Same(decayAt(end), d)) ++end;
    // Forty equal nodes followed by five mixed ones give a uniform run 0..39 and a varying run
    // 40..44.
    if (end - i >= MinUniformRun) {
      runs.push_back({i, end - 1, true, c, d});
    } else {
      varying(i, end - 1);
    }
    i = end;
  }
}

std::size_t CoefficientRuns::UniformRuns() const {
  return static_cast<std::size_t>(std::count_if(runs_.begin(), runs_.end(), [](const Run& r) { return r.uniform; }));
}

}  // namespace gridpulse::fast
