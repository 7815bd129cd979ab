#include "plot/PlotChecks.h"

#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/FileHeaderPack.h"

namespace plot {
namespace {

// Ranges of more traces or samples than this are not plotted.
constexpr double kMaxPlotSteps = 1e9;

}  // namespace

void CheckProfileLoaded(bool& failed, const std::string& fileName) {
  failed = false;
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  if (fileName.empty() || header.HeaderFileName.empty()) {
    platform::ShowError("no profile loaded");
  } else if (header.TraceIncrement <= 0) {
    platform::ShowError("traceincrement <= 0");
  } else if (header.TimeIncrement <= 0) {
    platform::ShowError("timeincrement <= 0");
  } else {
    return;
  }
  failed = true;
}

void CheckPlotRange(bool& failed, const std::string& fileName, int32_t slot) {
  failed = true;
  if (fileName.empty() || slot < 1 || slot > DisplaySlotCount) return;
  if (PlotGlobals.XScale <= 0) PlotGlobals.XScale = 1;
  if (PlotGlobals.YScale <= 0) PlotGlobals.YScale = 1;

  shell::FileHeaderGlobals& header = shell::FileHeader;
  header.HeaderFileName = shell::HeaderFileNameFor(fileName);
  shell::ReadFileHeader(slot, shell::HeaderModeKeepDisplay, 0);
  if (header.HeaderReadError) return;
  if (header.TraceIncrement <= 0) {
    platform::ShowError("traceincrement <= 0");
    return;
  }
  if (header.TimeIncrement <= 0) {
    platform::ShowError("timeincrement <= 0");
    return;
  }
  if (header.TimeDimension.Empty()) {
    platform::ShowWarning("time dimension not set - please change within edit fileheader");
  }

  const auto index = static_cast<size_t>(slot);
  const float xMin = PlotGlobals.XMinValues[index];
  const float xMax = PlotGlobals.XMaxValues[index];
  const float yMax = PlotGlobals.YMaxValues[index];
  if ((xMax - header.ProfileStart) / header.TraceIncrement > kMaxPlotSteps ||
      (yMax - header.StartTime) / header.TimeIncrement > kMaxPlotSteps) {
    return;
  }
  PlotBlocks.BlockXMin[index] = xMin;
  PlotBlocks.BlockXMax[index] = xMin + (xMax - xMin);
  failed = false;
}

}  // namespace plot
