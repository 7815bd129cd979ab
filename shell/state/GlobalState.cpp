#include "shell/state/GlobalState.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "shell/state/ShellState.h"
#include "shell/state/LayerShowSettings.h"

namespace shell {

std::string ExecutablePath() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

std::string ProgramDirOf(const std::string& executablePath) {
  const size_t lastSeparator = executablePath.rfind('/');
  if (lastSeparator == std::string::npos) return std::string();
  std::string folder = executablePath.substr(0, lastSeparator);
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  return folder;
}

void InitGlobalDefaults(const std::string& executablePath) {
  GlobalState& g = Globals;
  g.ProgramDir = ProgramDirOf(executablePath);
  g.HelpFile = g.ProgramDir + (g.Quick2DMode ? "/Sonvex2DQuick.CHM" : "/SonvexW.CHM");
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

  g.DistanceWorkBuffer.assign(DistanceWorkBufferSize + 1, 0.0f);
}

void ClearSmallWindowHeights(std::initializer_list<std::reference_wrapper<int32_t>> heights) {
  for (int32_t& height : heights) {
    if (height < 200) height = 0;
  }
}

int32_t MaxBitmapPixelsFor(int32_t maxBitmapBytes, int32_t displayBitsPerPixel) {
  const int32_t bytesPerPixel = std::max(1, displayBitsPerPixel / 8);
  return maxBitmapBytes / bytesPerPixel;
}

}  // namespace shell
