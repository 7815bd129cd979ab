#pragma once
// The shell's own globals: folders, mode flags of the main window and its start-up, the four
// fonts, the help file and the distance work buffer, with the start-up defaults that
// InitGlobalDefaults gives them before the settings file is read.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace shell {

// Trace distances of one file read into the work buffer, at most (indices 1..this value).
inline constexpr int32_t DistanceWorkBufferSize = 3000000;

struct GlobalState {
  // Folders, written with '/' and without a trailing separator.
  std::string ProgramDir;    // folder of the executable: settings file Sonvexw.Ini, help file
  std::string ParameterDir;  // palette file PALETTE.FIL and option files
  std::string ProjectRoot;   // root folder of the projects (setting "project root")
  std::string ProjectDir;    // current project: ROHDATA, PROCDATA, ASCII, LINEDATA, MODEL
  std::string HelpFile;      // help file of the program
  // Scratch or output data file of the last whole-file rewrite or processing output.
  std::string OutputFileName;

  // The main window has not yet run its first-activation logic.
  bool FirstActivation = true;
  // Quick-2D mode: main window at half width, 2D data analysis window only.
  bool Quick2DMode = false;
  // Crosshole mode of the 2D data analysis window, and whether it was entered from the main
  // window's menu (normal project subfolders).
  bool CrossholeMode = false;
  bool CrossholeProjectTree = false;
  // Import format code chosen by the extension of the file named on the command line (0: none).
  int32_t StartupImportFormat = 0;
  // File named on the command line: 0 none, 1 raw profile (.DAT), 2 processed profile.
  int32_t StartupDataFileKind = 0;
  // Main window height minus its picture (or minus the edition start box); windows place
  // themselves with it.
  int32_t MainWindowFrameHeight = 0;
  // Height of the main window's client picture, stored on every resize.
  int32_t MainWindowClientHeight = 0;
  // Main window width minus client width plus 2; module windows size themselves with it.
  int32_t WindowFrameWidth = 10;
  // Axis and unit texts in English (exactly when the axis language is 0).
  bool EnglishTexts = true;
  // Largest bitmap in pixels: the "bitmap size" setting over the display's bytes per pixel.
  int32_t MaxBitmapPixels = 0;
  // Edition flag of the 3D windows; only the 3D scan edition sets it.
  bool Viewer3DMode = false;

  // Axis texts, axis numbers, symbols and reports.
  platform::Font TextFont;
  platform::Font NumberFont;
  platform::Font SymbolFont;
  platform::Font ReportFont;

  // Largest number of traces the import writes into one converted file.
  int32_t ImportMaxTracesPerFile = 3000000;

  // Single-precision trace distances filled by the distance reads; indices
  // 1..DistanceWorkBufferSize, index 0 unused. Allocated once at start-up.
  std::vector<float> DistanceWorkBuffer;
};

// The one instance shared by the whole program.
inline GlobalState Globals;

// Full path of the running executable ("" when the system does not tell).
std::string ExecutablePath();
// The folder part of an executable path: everything before the last '/', one trailing '/'
// removed ("/opt/sonvex/Sonvexw" gives "/opt/sonvex").
std::string ProgramDirOf(const std::string& executablePath);

// Start-up defaults, run once by the main window's creation before the settings file is read:
// folders from the executable's folder, help file (by Quick2DMode), first-activation flag,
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
