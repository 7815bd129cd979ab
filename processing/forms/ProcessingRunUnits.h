#pragma once
// The unit factors of the current profile that the step runners' per-trace dispatcher needs,
// as the plot engine derives them.
#include "processing/control/TraceFilterDispatch.h"

namespace processing {

TraceFilterUnits CurrentTraceFilterUnits();

}  // namespace processing
