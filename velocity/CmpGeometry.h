#pragma once
// Allocation and release of the per-trace acquisition geometry of the line in CMP processing,
// CMPGeometryArrays (VelocityState.h).
#include "velocity/VelocityState.h"

namespace velocity {

// Frees an existing table and allocates every array for the current profile's trace count, all
// entries 0. On an allocation failure "out of memory" is shown, `error` is set and no table
// is left.
void AllocCMPGeometry(bool& error);
// Releases the table.
void FreeCMPGeometry();

}  // namespace velocity
