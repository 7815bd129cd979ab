/*
 * Calls the update hook held in ImportFollowUps, or does nothing while none is set.
 */
#include "io/TraceHeadersAfterImport.h"

#include "io/IoState.h"

namespace io {

void UpdateTraceHeadersAfterImport() {
  if (ImportFollowUps.UpdateTraceHeadersAfterImport) ImportFollowUps.UpdateTraceHeadersAfterImport();
}

}  // namespace io
