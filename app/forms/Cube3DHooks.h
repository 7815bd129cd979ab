#pragma once
// The hooks through which the windows below the 3D cube window reach it (the trace-header
// table's "3D-view of boreholes" and the borehole migration's "3DView") and through which the
// cube reaches the 2D window (switched off around its print dialog).

namespace shell {

void InstallCube3DHooks();

}  // namespace shell
