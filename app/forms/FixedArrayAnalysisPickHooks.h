#pragma once
// The 2D data analysis window as the fixed-array window aligns it with its pick options.

namespace shell {

// Installs threed::FixedArrayAnalysisPicks on the 2D window; called at start-up by every program.
void InstallFixedArrayAnalysisPickHooks();

}  // namespace shell
