#include "io/TraceHeadersAfterImport.h"

namespace io {

void UpdateTraceHeadersAfterImport() {}

}  // namespace io
