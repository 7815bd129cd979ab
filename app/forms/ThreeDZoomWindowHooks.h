#pragma once
// The zoom window as the magnifiers of the 3D data interpretation window use it.

namespace shell {

// Installs threed::ZoomWindow3D on the zoom window; called at start-up by every program.
void InstallThreeDZoomWindowHooks();

}  // namespace shell
