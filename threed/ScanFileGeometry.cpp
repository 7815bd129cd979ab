/*
 * Gathers the extents of converted scan files and derives from them the layout of the combined
 * scan grid. Add must see the files in the order of their numbers, since a later file overwrites
 * the extent of its half and sets the direction that Finish corrects. Finish works on copies of
 * the tallies, so it changes nothing in the object.
 */
#include "threed/ScanFileGeometry.h"

#include <algorithm>
#include <cmath>

namespace threed {

namespace {

void CountScanFile(ScanDirectionCount& count, const ScanFileExtent& file) {
  if (count.scans == 0) {
    count.smallestAcross = count.largestAcross = file.constStart;
  } else {
    count.smallestAcross = std::min(count.smallestAcross, file.constStart);
    count.largestAcross = std::max(count.largestAcross, file.constStart);
  }
  ++count.scans;
  count.tracesPerScan = std::max(count.tracesPerScan, file.traces);
}

// Evenly spaced scans are assumed: 5 scans from 0 to 2 give 2 / 4 = 0.5. Fewer than two would
// divide by zero or less.
std::optional<double> IncrementAcross(const ScanDirectionCount& count) {
  if (count.scans < 2) return std::nullopt;
  return (count.largestAcross - count.smallestAcross) / (count.scans - 1);
}

}  // namespace

ScanGeometryTally::ScanGeometryTally(int32_t fileCount, bool twoPolarizations)
    : fileCount_(fileCount), twoPolarizations_(twoPolarizations) {}

void ScanGeometryTally::Add(int32_t k, const ScanFileExtent& file) {
  files_.push_back(file);
  const bool second = SecondHalf(k);
  ScanHalfExtent& half = second ? secondHalf_ : firstHalf_;
  half = {file.start, file.end, file.constStart, file.constEnd};
  // Taken at the first file of the second half, for 10 files at k = 6, when firstHalf_ still holds
  // file 5.
  if (twoPolarizations_ && k == fileCount_ / 2 + 1) polarizationOffset_ = std::fabs(secondHalf_.start - firstHalf_.start);
  const char halfMark = twoPolarizations_ ? (second ? '2' : '1') : '_';
  keys_.push_back(MakeScanFileKey(file.direction, halfMark, file.constStart, file.name));
  lastDirection_ = file.direction;
  CountScanFile(file.direction == 'X' ? x_ : y_, file);
}

ScanGeometryResult ScanGeometryTally::Finish(bool withIncrement) const {
  ScanGeometryResult result;
  result.x = x_;
  result.y = y_;
  ScanDirectionCount& found = lastDirection_ == 'X' ? result.x : result.y;
  if (twoPolarizations_) {
    // Must come before IncrementAcross: 10 files on 5 positions have 4 gaps, not 9.
    found.scans /= 2;
    const bool secondFirst = secondHalf_.start <= firstHalf_.start;
    const ScanHalfExtent& first = secondFirst ? secondHalf_ : firstHalf_;
    result.profileStart = first.start;
    result.profileEnd = first.end;
  } else if (!files_.empty()) {
    double smallest = files_.front().start;
    for (const ScanFileExtent& file : files_) smallest = std::min(smallest, file.start);
    result.profileStart = smallest;
    for (const ScanFileExtent& file : files_) {
      if (file.start <= smallest || file.traceIncrement <= 0) continue;
      // A start 1.0 beyond the smallest with increment 0.05 gives a lead of 20, so 200 traces need
      // 220.
      const auto lead = static_cast<int32_t>(std::nearbyint((file.start - smallest) / file.traceIncrement));
      found.tracesPerScan = std::max(found.tracesPerScan, file.traces + lead);
    }
  }
  if (withIncrement) {
    result.lineIncrement = IncrementAcross(result.x);
    if (!result.lineIncrement) result.lineIncrement = IncrementAcross(result.y);
  }
  result.polarizationOffset = polarizationOffset_;
  result.names = NamesInKeyOrder(keys_);
  return result;
}

}  // namespace threed
