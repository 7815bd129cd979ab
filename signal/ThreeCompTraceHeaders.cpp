/*
 * Checks a profile's leading trace headers for component numbering, overwriting the shared header
 * globals on the way.
 */
#include "signal/ThreeCompTraceHeaders.h"

#include <algorithm>

#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace processing {

bool ThreeCompComponentsNeedNumbering(const std::string& dataFileName) {
  if (dataFileName.empty() || !shell::ReadDataFileHeader(dataFileName)) return false;
  const int32_t traces = shell::FileHeader.NumberOfTraces;
  if (traces < 3) return false;
  bool differs = false;
  const bool opened = shell::ForEachTrace(dataFileName, std::min(traces, 6), [&](int32_t t) {
    // Trace 4 must hold (4 - 1) % 3 + 1 = 1, as numbering restarts per ensemble.
    if (shell::Traces.TraceHeader.FieldRecordNumber != (t - 1) % 3 + 1) differs = true;
  });
  return opened && differs;
}

}  // namespace processing
