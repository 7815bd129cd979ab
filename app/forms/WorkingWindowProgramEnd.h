#pragma once
// Where the 2D data analysis window is the program's working window (the quick-2D edition and
// the stand-alone crosshole edition), closing it ends the program.

namespace shell {

// Writes the settings file and leaves every running message loop, so that the program ends.
void WriteSettingsAndTerminate();

// Lets the 2D window's close end the program through WriteSettingsAndTerminate.
void InstallWorkingWindowProgramEnd();

}  // namespace shell
