/*
 * Draws the velocity profile of slot 7 into a layer show's depth image, optionally with isolines
 * on top. FillLayersWithVelocities lends the slot the depth image's ranges, changes shared plot
 * settings for the drawing and puts the margins, split and plot mode back. DrawVelocityIsolines
 * relies on the margins and slot scales in PlotGlobals, so it has to run while those of the
 * section still hold.
 */
#include "plot/LayerShowVelocities.h"

#include <string>

#include "plot/IsolineSettings.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "plot/SecondProfileOptions.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "signal/Isolines.h"

namespace plot {
namespace {

// Indexes both the data file names and the per-slot ranges and scales.
constexpr int32_t kVelocitySectionSlot = 7;

}  // namespace

void DrawVelocityIsolines(SectionWindowControls& controls, const SectionWindowState& state,
                          const std::string& fileName) {
  const PlotOptionGlobals& g = PlotGlobals;
  processing::IsolinePlotGeometry geometry;
  geometry.xMinimum = static_cast<float>(state.ShownXMin);
  geometry.xMaximum = static_cast<float>(state.ShownXMax);
  geometry.yMinimum = static_cast<float>(state.ShownYMin);
  geometry.yMaximum = static_cast<float>(state.ShownYMax);
  geometry.xUnitsPerPixel = g.XUnitsPerPixel[kVelocitySectionSlot];
  geometry.yUnitsPerPixel = g.YUnitsPerPixel[kVelocitySectionSlot];
  geometry.leftPixel = g.PlotMarginLeft;
  geometry.topPixel = g.PlotMarginTop;
  const platform::Picture& image = controls.Image;
  // The clip rectangle is the image less its margins: a width of 800 with a right margin of 30
  // ends at 770.
  geometry.clip = {g.PlotMarginLeft, g.PlotMarginTop, image.Width() - g.PlotMarginRight,
                   image.Height() - g.PlotMarginBottom};
  processing::PlotIsolines(controls.Image.GetCanvas(), fileName, geometry, CurrentIsolineOptions());
}

void FillLayersWithVelocities(SectionWindowControls& controls, SectionWindowState& state,
                              const LayerShowVelocityArea& area, int32_t sourceSlot) {
  // A copy, so the name holds while the shared file header is changed below.
  const std::string fileName = shell::FileHeader.DataFileNames[kVelocitySectionSlot];
  if (fileName.empty()) return;
  PlotOptionGlobals& g = PlotGlobals;
  {
    // Lives for this block only and is gone before the source header is read again.
    const SecondProfileOptions options;
    // The section's set-up takes its margins from the defaults: its top margin is the depth
    // image's. The layer show goes on with its own margins.
    const int32_t savedMargins[] = {g.PlotMarginLeft, g.PlotMarginRight, g.PlotMarginTop, g.PlotMarginBottom,
                                    g.DefaultMarginTop};
    const bool savedVerticalSplit = g.VerticalSplit;
    g.DefaultMarginTop = area.MarginTop;
    const auto target = static_cast<std::size_t>(area.TargetSlot);
    // The shown ranges of the target are depths already, so the section lines up with the
    // boundaries without further scaling.
    g.XMinValues[kVelocitySectionSlot] = static_cast<float>(g.ShownXMinValues[target]);
    g.XMaxValues[kVelocitySectionSlot] = static_cast<float>(area.XMax);
    g.YMinValues[kVelocitySectionSlot] = static_cast<float>(g.ShownYMinValues[target]);
    g.YMaxValues[kVelocitySectionSlot] = static_cast<float>(g.ShownYMaxValues[target]);
    SectionPlotRequest request;
    request.FileName = fileName;
    request.Slot = kVelocitySectionSlot;
    request.FullHeader = g.HeaderOptionsAlways;
    request.ReadHeader = true;
    request.ShowColorBar = true;
    request.DrawAxes = false;  // the layer show draws its depth axes over the section
    request.DataXMin = g.XMinValues[kVelocitySectionSlot];
    request.DataXMax = g.XMaxValues[kVelocitySectionSlot];
    request.DataYMin = g.YMinValues[kVelocitySectionSlot];
    request.DataYMax = g.YMaxValues[kVelocitySectionSlot];
    // Velocities show as colours; with the header options the section's own header decides.
    const shell::ShortString savedPlotMode = shell::FileHeader.PlotMode;
    if (!request.FullHeader) shell::FileHeader.PlotMode = "Pointmode";
    g.VerticalSplit = false;
    PlotSectionInWindow(controls, state, request);
    g.VerticalSplit = savedVerticalSplit;
    shell::FileHeader.PlotMode = savedPlotMode;
    // Must stay ahead of the margin restore: the isolines take their origin and clip from the
    // section's margins.
    if (IsChecked(PlotOptionControls.ShowIsolines)) DrawVelocityIsolines(controls, state, fileName);
    g.PlotMarginLeft = savedMargins[0];
    g.PlotMarginRight = savedMargins[1];
    g.PlotMarginTop = savedMargins[2];
    g.PlotMarginBottom = savedMargins[3];
    g.DefaultMarginTop = savedMargins[4];
  }
  // The section's header took the place of the source profile's in the shared header. The layer
  // show still needs the latter, for instance for its distance axis title.
  shell::ReadListedFileHeader(sourceSlot);
}

}  // namespace plot
