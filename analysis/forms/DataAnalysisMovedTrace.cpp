// The trace that the user drags in time for the trace-processing window, drawn over window 1
// at its new shift with the display processing of the plot options.
#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "plot/DisplayProcessing.h"
#include "plot/PlotState.h"
#include "plot/TraceDrawing.h"
#include "shell/profile/ProfileState.h"
#include "signal/TraceDrawingSignals.h"

namespace analysis {

void TDataAnalysis::GenerateMoveTraceAndPlotIt(bool FirstPlot) {
  const MouseState& m = Mouse;
  bool error = false;
  processing::ReadTraceOfListedFile(error, 1, m.SelectedTraceFirst);
  if (error) return;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const plot::SectionWindowState& w = AnalysisWindow.Win[1];
  const float position = static_cast<float>(h.ProfileStart + (m.SelectedTraceFirst - 1.0) * h.TraceIncrement);
  plot::ApplyDisplayProcessing(w.FirstSample, w.LastSample, 1, 1, position, m.SelectedTraceFirst);

  platform::Canvas& canvas = Images[1]->Picture().GetCanvas();
  const platform::Color wiggleColor = g.WiggleColor;
  g.WiggleColor = platform::clBlack;
  canvas.pen.width = 1;
  // Drawn inverting, a second drawing at the same place restores the picture.
  canvas.pen.mode = FirstPlot ? platform::PenMode::Copy : platform::PenMode::Not;
  plot::TraceGeometry geometry;
  geometry.n = w.LastSample - w.FirstSample;
  geometry.trace = m.SelectedTraceFirst;
  geometry.xMin = static_cast<float>(w.ShownXMin);
  geometry.yMin = static_cast<float>(w.ShownYMin);
  geometry.xStart = static_cast<float>(h.ProfileStart);
  geometry.dx = h.TraceIncrement;
  geometry.dt = h.TimeIncrement;
  geometry.xPerPixel = g.XUnitsPerPixel[1];
  geometry.yPerPixel = g.YUnitsPerPixel[1];
  geometry.top = g.PlotMarginTop;
  geometry.left = g.PlotMarginLeft;
  geometry.width = Images[1]->Picture().Width() - g.PlotMarginLeft - g.PlotMarginRight;
  geometry.height = Images[1]->Picture().Height() - g.PlotMarginTop - g.PlotMarginBottom;
  // The processed samples begin with the first sample in view.
  const float firstTime = h.StartTime + static_cast<float>(w.FirstSample - 1) * h.TimeIncrement;
  if (!FirstPlot) {
    geometry.tStart = firstTime + m.LastClickedShift;
    plot::DrawWiggleTrace(canvas, geometry);
  }
  geometry.tStart = firstTime + m.ClickedShift;
  plot::DrawWiggleTrace(canvas, geometry);
  g.WiggleColor = wiggleColor;
  canvas.pen.mode = platform::PenMode::Copy;
  canvas.pen.width = 1;
  Images[1]->update();
}

}  // namespace analysis
