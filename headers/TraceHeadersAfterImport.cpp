/*
 * Runs the installed follow-up callback and does nothing when none is set.
 */
#include "headers/TraceHeadersAfterImport.h"

#include "headers/IoState.h"

namespace io {

void UpdateTraceHeadersAfterImport() {
  if (ImportFollowUps.UpdateTraceHeadersAfterImport) ImportFollowUps.UpdateTraceHeadersAfterImport();
}

}  // namespace io
