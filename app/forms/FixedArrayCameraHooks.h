#pragma once
// The camera image window as the fixed-array window shows the photographs of its line.

namespace shell {

// Installs threed::FixedArrayCameraImages on the image window; called at start-up by every program.
void InstallFixedArrayCameraHooks();

}  // namespace shell
