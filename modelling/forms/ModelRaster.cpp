/*
 * Lends the section plot's global options the shown model window, plots the raster file and its
 * isolines, then puts the options back. The ranges of the raster slot are not restored and stay at
 * the model window. With topography and altitude both on, the raster's header file carries a
 * different start time during the plot, so the sequence of read, write, plot, read and write has
 * to be kept.
 */
#include "modelling/forms/ModelRaster.h"

#include <algorithm>
#include <string>

#include "modelling/ModellingState.h"
#include "plot/LayerShowVelocities.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"

namespace modelling {
namespace {

// The raster through the section plot, then its isolines.
void PlotRasterFileSlot(const ModelRasterTarget& target, const std::string& fileName) {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const auto slot = static_cast<std::size_t>(RasterSlot);
  plot::SectionPlotRequest request;
  request.FileName = fileName;
  request.Slot = RasterSlot;
  // The plot takes the header from the file, so a changed start time must be written there before
  // this call.
  request.ReadHeader = true;
  request.ShowColorBar = true;
  request.DataXMin = g.XMinValues[slot];
  request.DataXMax = g.XMaxValues[slot];
  request.DataYMin = g.YMinValues[slot];
  request.DataYMax = g.YMaxValues[slot];
  plot::PlotSectionInWindow(target.Controls, target.State, request);
  if (plot::IsChecked(plot::PlotOptionControls.ShowIsolines)) {
    plot::DrawVelocityIsolines(target.Controls, target.State, fileName);
  }
}

// Writes the header globals back to the raster's header with `startTime`.
void WriteRasterStartTime(const std::string& fileName, double startTime) {
  // FileHeader must already hold this raster's header, because the whole set of globals is written
  // and not the start time alone.
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.StartTime = startTime;
  h.OutputHeaderFileName = shell::HeaderFileNameFor(fileName);
  shell::WriteFileHeader(false);
}

}  // namespace

// Clamping keeps the index inside the table: -1 gives the .fdp filter and 5 the .fdd filter.
std::string AdditionalRasterFilter(int32_t markedColumn) {
  static const char* const RasterFilters[] = {"rasterfiles(*.fdp)|*.fdp", "rasterfiles(*.fds)|*.fds",
                                              "rasterfiles(*.fdd)|*.fdd"};
  return std::string(RasterFilters[std::clamp(markedColumn, 0, 2)]) +
         "|sonvex-files(*.??t)|*.??t|confidence-files(*.con)|*.con";
}

void DrawAdditionalRasterFile(const ModelRasterTarget& target) {
  const std::string fileName = shell::FileHeader.DataFileNames[RasterSlot];
  if (fileName.empty() || !ModelView.ShowAdditionalRasterFile || !ModelData) return;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const struct {
    bool TraceNormalize, DepthAxis, FlipYAxis, ManualScaling;
    float XScale, YScale;
  } saved{g.TraceNormalize, g.DepthAxis, g.FlipYAxis, g.ManualScaling, g.XScale, g.YScale};
  const ModelPlotState& v = ModelPlot;
  const bool altitude = ModelData->Altitude != 0;
  g.TraceNormalize = false;
  g.FlipYAxis = false;
  g.ManualScaling = true;
  g.XScale = g.YScale = 1;
  g.DepthAxis = altitude;
  const auto slot = static_cast<std::size_t>(RasterSlot);
  g.XMinValues[slot] = v.PlotXMin;
  g.XMaxValues[slot] = v.PlotXMax;
  g.YMinValues[slot] = v.PlotZMin;
  g.YMaxValues[slot] = v.PlotZMax;
  g.XRangeValues[slot] = v.PlotXMax - v.PlotXMin;
  g.YRangeValues[slot] = v.PlotZMax - v.PlotZMin;
  if (ModellingControls.TopographyBox && altitude) {
    shell::ReadListedFileHeader(RasterSlot);
    const double startTime = shell::FileHeader.StartTime;
    WriteRasterStartTime(fileName, v.PlotZMin);
    PlotRasterFileSlot(target, fileName);
    // Read again because the plot works with the same header globals; only the saved start time is
    // then put into them.
    shell::ReadListedFileHeader(RasterSlot);
    WriteRasterStartTime(fileName, startTime);
  } else {
    PlotRasterFileSlot(target, fileName);
  }
  g.TraceNormalize = saved.TraceNormalize;
  g.DepthAxis = saved.DepthAxis;
  g.FlipYAxis = saved.FlipYAxis;
  g.ManualScaling = saved.ManualScaling;
  g.XScale = saved.XScale;
  g.YScale = saved.YScale;
  // Reading the raster's header can change the time unit, so it is set from the model type at the
  // end.
  shell::FileHeader.TimeDimension = ModelledTimeDimension(FDParameters.ModelType);
}

}  // namespace modelling
