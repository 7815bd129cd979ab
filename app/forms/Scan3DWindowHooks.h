#pragma once
// The program's windows that the 3D scan window opens: the project folder dialog, the about
// box, the list box window of the import report and the image window of a converted file.

namespace shell {

// Installs threed::ScanWindowDialogs; called at start-up by every program.
void InstallScan3DWindowHooks();

}  // namespace shell
