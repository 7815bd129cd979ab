/*
 * Gathers the settings for drawing cores from the plot options, file header, core options and
 * global settings into one CoreBarView, and draws nothing itself. No view is kept between calls,
 * so a caller needs a new one after a setting changes.
 */
#include "plot/CoreBarDisplay.h"

#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "velocity/VelocityState.h"

namespace plot {

velocity::CoreBarView CoreBarDisplaySettings() {
  const PlotOptionGlobals& g = PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  float velocityFactor = 1;
  float timeFactor = 1;
  GetVelocityUnitAndFactors(velocityFactor, timeFactor, h.VelocityDimension, true);
  velocity::CoreBarView view;
  view.Rotated = g.Rotate90Degree;
  view.FlipY = g.FlipYAxis;
  view.VelocityFactor = velocityFactor;
  view.DepthAxis = g.DepthAxis;
  view.ElevationAxis = IsCheckedAndEnabled(PlotOptionControls.ElevationAxis);
  float reference = 0;
  shell::TextToSingle(PlotOptionControls.ElevationReferenceEdit.Text, reference);
  view.ElevationReference = reference;
  view.DepthAxisVelocity = g.DepthAxisVelocity;
  // 0 stands for no reduction. Unlike DepthAxisVelocity above, which goes out as entered, this
  // value already includes the unit factor: 0.1 with a factor of 2 gives 0.2.
  view.ReductionVelocity = g.UseReductionVelocity ? g.DepthAxisVelocity * velocityFactor : 0;
  view.ShotPosition = h.ShotPosition;
  const velocity::CoreOptionState& o = velocity::CoreOptions;
  view.UseTraceNumbers = o.UseXYTraceHeaderCoordinates;
  view.ProfileStart = h.ProfileStart;
  view.TraceIncrement = h.TraceIncrement;
  view.HyperbolaVelocity = velocity::HyperbolaParameters.HyperbolaVelocity;
  const shell::GlobalSettingsState& s = shell::GlobalSettings;
  view.BarSize = s.CoreBarSize;
  // Only the value 1 switches the border on; the label below follows the same rule.
  view.Border = s.ShowCoreBorder == 1;
  view.Label = s.ShowCoreLabel == 1;
  view.Quality = o.CoreQuality;
  view.LabelFont = shell::Globals.NumberFont;
  return view;
}

}  // namespace plot
