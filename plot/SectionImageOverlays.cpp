// Markers, isolines and pick sets over the image of PlotSectionToImage.
#include <algorithm>
#include <string>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickImage.h"
#include "pickfiles/PickState.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "plot/IsolineSettings.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotOptionSetup.h"
#include "plot/PlotState.h"
#include "plot/SectionImagePlotSteps.h"
#include "plot/SectionOverlays.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "shell/text/TextRoutines.h"
#include "signal/Isolines.h"

namespace plot {
namespace {

// Length of the data file name a pick file can store.
constexpr size_t kImagePickDataNameLength = 20;

// A trace-header marker that gets a comment marker: a comment code above 100, or any marker
// with the header's FormatMarkerMode 1.
bool IsImageCommentMarker(uint16_t marker) {
  // In any other mode a marker from 1 to 100 is passed over: 100 gets nothing, 101 does.
  return marker > 100 || (shell::FileHeader.FormatMarkerMode == 1 && marker != 0);
}

// Places the picks by the slot's block start, time range and units per pixel, so they share the
// scale of that slot. The picks from 1 to count are handed over in one call.
void DrawImagePickSet(const ImagePlotCall& call, picks::TotalLineGraphRecord& set, int32_t count) {
  const PlotOptionGlobals& g = PlotGlobals;
  picks::PickCurvePlacement placement;
  placement.XStart = PlotBlocks.BlockXMin[call.Slot];
  placement.TimeStart = call.YMin;
  placement.TimeEnd = call.YMax;
  placement.XScale = g.XUnitsPerPixel[call.Slot];
  placement.TimeScale = g.YUnitsPerPixel[call.Slot];
  placement.Left = g.PlotMarginLeft;
  placement.Top = g.PlotMarginTop;
  placement.Right = call.Image.Width() - g.PlotMarginRight;
  placement.Bottom = call.Image.Height();
  placement.Rotated = g.Rotate90Degree;
  placement.FlipY = g.FlipYAxis;
  float velocityFactor = 1;
  float timeFactor = 1;
  GetVelocityUnitAndFactors(velocityFactor, timeFactor, shell::FileHeader.VelocityDimension, true);
  placement.Velocity = static_cast<double>(g.DepthAxisVelocity) * velocityFactor;
  placement.UseReductionVelocity = g.UseReductionVelocity;
  placement.ShotPosition = shell::FileHeader.ShotPosition;
  const shell::GlobalSettingsState& settings = shell::GlobalSettings;
  if (settings.PickUseCode && settings.PickUseLayerShowColors) placement.LayerShowColors = shell::LayerShow.LayerShowColors;
  picks::PlotPickCurveIntoImage(call.Image, placement, count, set, 1, count);
}

// The data export's chosen pick files that were made on the plotted file.
void DrawExportPickFiles(const ImagePlotCall& call) {
  // The global active pick set serves as the load buffer, so its former content is replaced once a
  // file is read. The header alone is loaded first and the picks only when the stored data name
  // fits, which avoids full loads of files that belong to other data.
  picks::PickSetGlobals& p = picks::PickSets;
  // Folder and extension don't count in the comparison: data/line1.dat becomes LINE1.
  std::string plotted = shell::UpperCaseText(platform::FileNameOfPath(call.FileName));
  shell::RemoveFileExtension(plotted);
  bool fitted = false;
  size_t longestName = 0;
  // The name is copied for each pass, so nothing done to it in a load can alter the host's list.
  for (std::string pickFile : PlotHost.ChosenPickFiles) {
    bool failed = false;
    picks::LoadPickFile(p.ActLineGraphPointCount, p.ActLineGraph, failed, pickFile,
                        {.ShowName = true, .HeaderOnly = true});
    if (failed) continue;
    std::string stored = p.ActLineGraph.LineGraphHeader.CorrDataFileName.Str();
    // Measured before the extension goes, because the limit of 20 characters includes it.
    longestName = std::max(longestName, stored.size());
    shell::RemoveFileExtension(stored);
    if (stored != plotted) continue;
    picks::LoadPickFile(p.ActLineGraphPointCount, p.ActLineGraph, failed, pickFile, {.ShowName = true});
    if (failed) continue;
    fitted = true;
    DrawImagePickSet(call, p.ActLineGraph, p.ActLineGraphPointCount);
  }
  // A stored name that fills all 20 characters may have been cut off, which would explain why
  // nothing matched. If the names are shorter it is a plain mismatch and no message appears, nor
  // does one once a file has been drawn.
  if (!fitted && longestName >= kImagePickDataNameLength) {
    platform::ShowInformation(
        "no pickfile fits - maybe the datafilename is too big - only 20 characters incl file extension allowed");
  }
}

}  // namespace

void DrawImageMarkers(const ImagePlotCall& call, platform::RecordFile& data) {
  platform::Canvas& canvas = call.Image.GetCanvas();
  if (PlotGlobals.ShowMarker) {
    call.SeekFirstTrace(data);
    for (int32_t i = 1; i <= call.Traces; ++i) {
      // Added in 64 bits, so a large first index plus i can't overflow before InFile tests it.
      const int64_t t = int64_t{call.FirstTraceIndex} + i;
      if (!call.InFile(t)) continue;
      // The file is read in sequence after one seek, so a trace inside the file must be read even
      // if it gets no marker; skipping one would shift the headers of those that follow. The read
      // replaces the global trace buffer.
      shell::ReadTrace(data, shell::Traces.TraceBuffer, shell::FileHeader.NumberOfSamples);
      if (IsImageCommentMarker(shell::Traces.TraceHeader.Marker) && call.ColumnInPlot(call.TraceColumn(t))) {
        DrawTraceCommentMarkerOnCanvas(canvas, call.Slot, i, call.FirstTraceIndex, false);
      }
    }
  }
  if (PlotHost.ShowTraceJumpMarkers) {
    const shell::EditPointTable& table = shell::EditValues;
    for (int32_t k = 1; k <= table.Count; ++k) {
      // Table entries start at 1 and count from the first trace index, so the canvas call gets n,
      // not t. No trace data is needed here, only the position.
      const int32_t n = table.TraceNumbers[static_cast<size_t>(k)];
      const int64_t t = int64_t{call.FirstTraceIndex} + n;
      if (call.InFile(t) && call.ColumnInPlot(call.TraceColumn(t))) {
        DrawTraceCommentMarkerOnCanvas(canvas, call.Slot, n, call.FirstTraceIndex, false);
      }
    }
  }
}

// Mode 2 draws the active pick set; mode 1 draws the optional isolines first and the export's pick
// files over them. Other modes draw nothing.
void DrawImageModeOverlays(const ImagePlotCall& call) {
  const PlotOptionGlobals& g = PlotGlobals;
  if (call.Mode == 2) {
    picks::PickSetGlobals& p = picks::PickSets;
    DrawImagePickSet(call, p.ActLineGraph, p.ActLineGraphPointCount);
  }
  if (call.Mode != 1) return;
  if (IsChecked(PlotOptionControls.ShowIsolines)) {
    processing::IsolinePlotGeometry geometry;
    geometry.xMinimum = PlotBlocks.BlockXMin[call.Slot];
    geometry.xMaximum = PlotBlocks.BlockXMax[call.Slot];
    geometry.yMinimum = call.YMin;
    geometry.yMaximum = call.YMax;
    geometry.xUnitsPerPixel = g.XUnitsPerPixel[call.Slot];
    geometry.yUnitsPerPixel = g.YUnitsPerPixel[call.Slot];
    geometry.leftPixel = g.PlotMarginLeft;
    geometry.topPixel = g.PlotMarginTop;
    geometry.clip = {g.PlotMarginLeft, g.PlotMarginTop, call.Image.Width() - g.PlotMarginRight, call.Image.Height()};
    processing::PlotIsolines(call.Image.GetCanvas(), call.FileName, geometry, CurrentIsolineOptions());
  }
  if (PlotHost.ShowPicksBox && !PlotHost.ChosenPickFiles.empty()) DrawExportPickFiles(call);
}

}  // namespace plot
