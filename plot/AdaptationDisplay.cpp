/*
 * Gathers the current profile's units and geometry and the plot options from the global state into
 * a new view, so a later change of the options needs another call.
 */
#include "plot/AdaptationDisplay.h"

#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"

namespace plot {

velocity::AdaptationWindowView AdaptationDisplaySettings() {
  const PlotOptionGlobals& g = PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  float velocityFactor = 1;
  float timeFactor = 1;
  GetVelocityUnitAndFactors(velocityFactor, timeFactor, h.VelocityDimension, true);
  velocity::AdaptationWindowView view;
  view.TimeDimension = h.TimeDimension;
  view.VelocityFactor = velocityFactor;
  view.Rotate90Degree = g.Rotate90Degree;
  view.FlipYAxis = g.FlipYAxis;
  // Zero stands for no reduction; otherwise the velocity is converted with the factor the view
  // carries.
  view.ReductionVelocity = g.UseReductionVelocity ? g.DepthAxisVelocity * velocityFactor : 0;
  view.ShotPosition = h.ShotPosition;
  view.SRDistance = h.SRDistance;
  view.BackgroundColor = g.BackgroundColor;
  return view;
}

}  // namespace plot
