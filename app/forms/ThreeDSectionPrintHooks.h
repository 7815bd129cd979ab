#pragma once
// The 2D data analysis window as the section print of the 3D data interpretation window uses it.

namespace shell {

// Installs threed::AnalysisWindowPrint on the 2D window; called at start-up.
void InstallThreeDSectionPrintHooks();

}  // namespace shell
