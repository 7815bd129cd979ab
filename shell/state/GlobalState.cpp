/*
 * Fills the shared globals at start-up and derives values from paths and settings. The folders
 * build on each other: the executable's folder first, then a writable program folder, then the
 * parameter and project folders copied from it. Quick2DMode has to be set beforehand, because it
 * selects the help file.
 */
#include "shell/state/GlobalState.h"

#include <algorithm>

#include "platform/FileSystem.h"
#include "platform/UserFolders.h"
#include "shell/state/ShellState.h"
#include "shell/state/LayerShowSettings.h"

namespace shell {

std::string ProgramDirOf(const std::string& executablePath) {
  const size_t lastSeparator = executablePath.rfind('/');
  if (lastSeparator == std::string::npos) return std::string();
  std::string folder = executablePath.substr(0, lastSeparator);
  // For "/opt//app" the cut leaves "/opt/", and this drops the second slash.
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string WritableProgramDir(const std::string& executableDir) {
  if (platform::FolderWritable(executableDir)) return executableDir;
  const std::string userFolder = platform::UserDataFolder("sonvex");
  // The executable's folder is the fallback even though its write test failed.
  if (userFolder.empty() || !platform::CreateFolder(userFolder)) return executableDir;
  return userFolder;
}

void InitGlobalDefaults(const std::string& executablePath) {
  GlobalState& g = Globals;
  g.ExecutableDir = ProgramDirOf(executablePath);
  g.ProgramDir = WritableProgramDir(g.ExecutableDir);
  g.HelpFile = g.ExecutableDir + (g.Quick2DMode ? "/Sonvex2DQuick.CHM" : "/SonvexW.CHM");
  g.ParameterDir = g.ProgramDir;
  g.ProjectRoot = g.ProgramDir;
  g.ProjectDir = g.ProjectRoot;

  g.ImportMaxTracesPerFile = 3000000;
  g.FirstActivation = true;

  g.TextFont = platform::Font{};
  g.TextFont.name = "Arial";
  g.TextFont.size = 7;
  g.SymbolFont = platform::Font{};
  g.NumberFont = platform::Font{};
  g.NumberFont.name = "Small";
  g.ReportFont = platform::Font{};

  g.EnglishTexts = true;
  FileFilters.ProcessingFileFilter.clear();
  InitLayerShowColors();

  // The extra element makes index DistanceWorkBufferSize itself valid.
  g.DistanceWorkBuffer.assign(DistanceWorkBufferSize + 1, 0.0f);
}

void ClearSmallWindowHeights(std::initializer_list<std::reference_wrapper<int32_t>> heights) {
  // The references reach the caller's own variables: 199 becomes 0 there, 200 stays.
  for (int32_t& height : heights) {
    if (height < 200) height = 0;
  }
}

int32_t MaxBitmapPixelsFor(int32_t maxBitmapBytes, int32_t displayBitsPerPixel) {
  // Depths below 8 bits divide to 0, so the minimum of 1 prevents a division by zero below.
  const int32_t bytesPerPixel = std::max(1, displayBitsPerPixel / 8);
  return maxBitmapBytes / bytesPerPixel;
}

}  // namespace shell
