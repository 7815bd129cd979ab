#pragma once
// The road between the 2D window's "veloc.analysis" and the CMP velocity analysis window: the
// window opened as the main window's launcher opens it and walked through the ensemble files,
// the main window's menu item disabled while the analysis is open, and the button released when
// the window closes.

namespace shell {

// Installs analysis::ShowCMPVelocityAnalysis, analysis::EnableCMPVelocityAnalysisMenu and
// velocity::NmoHooks.ReleaseVelocityAnalysisButton.
void InstallCmpVelocityAnalysisHooks();

}  // namespace shell
