#pragma once
// The last stage of a 3D scan build: the x-scan and the y-scan files are combined trace by
// trace into the final 3D-file on the grid of the x-scans, by the larger absolute value or by
// the mean, with an optional companion holding per sample the larger of the two envelopes
// (the c-scan file). The header globals hold the header of the x-scan file (of the y-scan file
// for acquisition type 1) on entry and that of the final file on return.
#include <cstdint>
#include <functional>
#include <string>

#include "threed/ScanFileSplitting.h"

namespace threed {

struct ScanCombineOptions {
  ScanLayout layout;
  int32_t dataFormat = 0;  // the scan window's data format (the IDS formats shift a later polarization)
  // "add x-y-scans by choosing the max. abs. value"; else the mean.
  bool maxAbsValue = false;
  // The envelope file is written (acquisition types 2 to 4 only).
  bool envelopeFile = false;
  // The offset between the two polarization halves and whether the second starts later.
  double polarizationOffset = 0;
  bool secondHalfLater = true;
  int32_t samplesX = 0;
  int32_t samplesY = 0;
  std::function<void(const std::string& line)> progress;
};

// The y-scan trace (0-based) that output trace i (from 1) of a crossing x-y grid meets.
int64_t CrossingYTrace(int32_t i, const ScanLayout& layout);

// The combined sample of x and y.
float CombineScanSamples(float x, float y, bool maxAbsValue);

// Writes `finalFile` (and, with the envelope, `envelopeFile`) with their headers, each under
// its name only when complete. `maxAbs` gets the largest absolute sample written. False after
// the message when an input cannot be opened, an output cannot be written or the y count is
// not positive for the types 1 and 2.
bool CombineScanFiles(const std::string& xFile, const std::string& yFile, const std::string& finalFile,
                      const std::string& envelopeFile, const ScanCombineOptions& options, float& maxAbs);

}  // namespace threed
