#include "velocity/forms/NmoPrintLayout.h"

#include "plot/PlotState.h"
#include "shell/state/ShellState.h"

namespace velocity {

plot::PrintPageLayout CalculateNmoPrintLayout(platform::Canvas& canvas, bool analysisShown) {
  plot::PrintOptionGlobals& o = plot::PrintSettings;
  const plot::PrinterMetricGlobals& m = plot::PrinterMetrics;
  const bool depthAxis = plot::PlotGlobals.DepthAxis;
  // The left margin as the page layout takes it from the fonts: two title and three number
  // heights.
  const platform::Font keptFont = canvas.font;
  canvas.font = shell::Globals.TextFont;
  const float titleHeight = static_cast<float>(canvas.TextHeight("H"));
  canvas.font = shell::Globals.NumberFont;
  const float numberHeight = static_cast<float>(canvas.TextHeight("1"));
  canvas.font = keptFont;
  const float leftCm = m.PrinterPixelsPerCmX > 0 ? (2 * titleHeight + 3 * numberHeight) / m.PrinterPixelsPerCmX : 0;
  const float rightCm = depthAxis ? leftCm : 0;

  // The page layout lays out one picture with its left and right axis room; the model, the
  // gather and the analysis image form that picture here.
  const float xLength = o.PrintXLength;
  float width = shell::GlobalSettings.CMPDisplayScale * xLength + leftCm + xLength + leftCm + rightCm;
  if (analysisShown) width += xLength + leftCm + rightCm;
  o.PrintXLength = width - leftCm - rightCm;
  const plot::PrintPageLayout layout = plot::CalculatePrintLayout(canvas, false, depthAxis);
  o.PrintXLength = xLength;
  return layout;
}

}  // namespace velocity
