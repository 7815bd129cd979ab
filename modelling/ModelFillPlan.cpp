/*
 * Works out raster size, output name and surplus height from the values passed in and the project
 * folder. The sender selects both size and name, so a caller must pass the same one to both
 * functions.
 */
#include "modelling/ModelFillPlan.h"

#include <cmath>

#include "platform/FileSystem.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"

namespace modelling {

FillRasterNodes FillRasterNodeCounts(FillSender sender, const FillPictureSize& size) {
  switch (sender) {
    case FillSender::Print:
      return {size.PlotWidth, size.PlotHeight};
    case FillSender::ExportLayerShow:
      return {size.InputTraces - 1, size.InputSamples - 1};
    case FillSender::FillButton:
      break;
  }
  // A picture 800 wide with a left margin of 60 and an altitude margin of 40 gives NX = 700.
  return {size.Width - size.AltitudeMargin - size.MarginLeft, size.Height - size.MarginTop - size.MarginBottom};
}

std::optional<std::string> FillOutputFileName(FillSender sender, const std::string& modelFileName,
                                              const std::string& rasterName) {
  const std::string& project = shell::Globals.ProjectDir;
  const std::string rawData = shell::ProjectSubfolder(project, "ROHDATA");
  if (sender == FillSender::ExportLayerShow) {
    std::string name = shell::ExtractFileNameUpper(modelFileName);
    shell::RemoveFileExtensionAnyLength(name);
    return platform::JoinPath(rawData, name + ".DAT");
  }
  if (rasterName.empty()) return platform::JoinPath(project, "DUMMYDAT.DAT");
  if (rasterName.find_first_of("/\\") != std::string::npos || rasterName.find("..") != std::string::npos) {
    return std::nullopt;
  }
  return platform::JoinPath(rawData, rasterName + ".DAT");
}

int32_t DistortionFreeSurplus(double xRange, double zRange, int32_t width, int32_t height, int32_t marginLeft,
                              int32_t marginTop) {
  // Written as a negation so that a NaN range returns 0 as well.
  if (!(xRange > 0)) return 0;
  // Width 660, left margin 60, x range 100 and z range 20 need 120 pixels; height 400 less top
  // margin 30 leaves a surplus of 250. The result is negative when the picture is too low.
  const auto needed = static_cast<int32_t>(std::nearbyint((width - marginLeft) * (zRange / xRange)));
  return height - marginTop - needed;
}

}  // namespace modelling
