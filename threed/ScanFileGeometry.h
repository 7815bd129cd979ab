#pragma once
// The geometry of the scan files of a per-file import (IDS fixed arrays, MALA data placed on a
// baseline): every converted file adds its start along the profile, its position across and its
// traces; from them follow the numbers of scans and traces per scan of each direction, the
// scan increment, the two polarization halves and the order in which the files are combined.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "threed/ScanImportNames.h"

namespace threed {

// Scan files one per-file import takes at most (the geometry table's room).
inline constexpr int32_t MaxScanImportFiles = 3000;

// One converted scan file as its header gives it.
struct ScanFileExtent {
  std::string name;       // file name without folder, as chosen
  char direction = 'X';   // first letter of its profile direction
  double start = 0;       // start and end along the profile
  double end = 0;
  double constStart = 0;  // position across (constant-axis start and end)
  double constEnd = 0;
  int32_t traces = 0;
  double traceIncrement = 0;
};

// The scans of one direction.
struct ScanDirectionCount {
  int32_t scans = 0;
  int32_t tracesPerScan = 0;  // the most traces of one file
  double smallestAcross = 0;  // smallest and largest position across of its files
  double largestAcross = 0;
};

// Start and end along and across of one polarization half (or of all files).
struct ScanHalfExtent {
  double start = 0, end = 0, constStart = 0, constEnd = 0;
};

// What the per-file import found, once every file was added.
struct ScanGeometryResult {
  ScanDirectionCount x, y;
  // The scan increment from the positions across; none with fewer than two scans.
  std::optional<double> lineIncrement;
  // The start along the profile of the combined file: the smallest start of all files, or of
  // the polarization half that starts first.
  double profileStart = 0;
  std::optional<double> profileEnd;  // with two polarizations the end of that half
  double polarizationOffset = 0;     // the difference between the starts of the two halves
  std::vector<std::string> names;    // the files in the order of direction, half and position
};

class ScanGeometryTally {
 public:
  // `fileCount` files are added; with `twoPolarizations` the files after fileCount div 2 form
  // the second half.
  ScanGeometryTally(int32_t fileCount, bool twoPolarizations);

  // File k (1..fileCount) as converted.
  void Add(int32_t k, const ScanFileExtent& file);

  // The counts, increment, start and order of the added files. With two polarizations the
  // number of scans of the direction found last is halved, both halves having been counted;
  // with one, files starting later than the first widen the traces per scan by their offset,
  // since the scans are aligned at the common start. Without `withIncrement` (a baseline gives
  // the positions) no scan increment is derived.
  ScanGeometryResult Finish(bool withIncrement) const;

  // The files' starts along, positions across and traces, in the order added (index k - 1).
  const std::vector<ScanFileExtent>& Files() const { return files_; }

 private:
  bool SecondHalf(int32_t k) const { return twoPolarizations_ && k > fileCount_ / 2; }

  int32_t fileCount_;
  bool twoPolarizations_;
  std::vector<ScanFileExtent> files_;
  std::vector<ScanFileKey> keys_;
  ScanDirectionCount x_, y_;
  char lastDirection_ = 'X';
  ScanHalfExtent firstHalf_, secondHalf_;
  double polarizationOffset_ = 0;
};

}  // namespace threed
