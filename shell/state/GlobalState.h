#pragma once
// The start-up of the shell's globals (ShellState.h): the program folder from the executable,
// the defaults that InitGlobalDefaults gives them before the settings file is read, and what is
// derived from the settings afterwards.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "shell/state/ShellState.h"

namespace shell {

// The folder part of an executable path: everything before the last '/', one trailing '/'
// removed ("/opt/sonvex/Sonvexw" gives "/opt/sonvex").
std::string ProgramDirOf(const std::string& executablePath);

// The program folder for the executable's folder `executableDir`: that folder itself when the
// user may write there, else the user's data folder ($XDG_DATA_HOME/sonvex, else
// ~/.local/share/sonvex), created when missing. An installed program thus keeps its settings,
// palettes and new projects per user.
std::string WritableProgramDir(const std::string& executableDir);

// Start-up defaults, run once by the main window's creation before the settings file is read:
// the executable's folder, the program folder (WritableProgramDir) and the folders that start
// there, help file beside the executable (by Quick2DMode), first-activation flag,
// import maximum, the four fonts, language flag, the processing name filter, the layer-show
// colours and the zeroed distance work buffer.
void InitGlobalDefaults(const std::string& executablePath);

// After the settings file was read: a stored window height below 200 is cleared to 0, which
// leaves the window's size unchanged when it is shown.
void ClearSmallWindowHeights(std::initializer_list<std::reference_wrapper<int32_t>> heights);
// Largest bitmap in pixels for a byte limit and the display's colour depth; the bytes per
// pixel are the bits divided by 8 (fraction dropped), at least 1.
int32_t MaxBitmapPixelsFor(int32_t maxBitmapBytes, int32_t displayBitsPerPixel);

}  // namespace shell
