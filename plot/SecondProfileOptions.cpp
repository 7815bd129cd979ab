/*
 * Copies a group of plot and header globals on construction, sets five of them for the drawing,
 * and writes the copies back on destruction. As this state is global, objects must end in the
 * reverse order of their creation, or the overrides of one stay behind as the other's saved
 * values. Whatever a drawing changes in the copied globals lasts only until that point.
 */
#include "plot/SecondProfileOptions.h"

#include "modelling/ModellingState.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"

namespace plot {

SecondProfileOptions::SecondProfileOptions()
    : traceNormalize_(PlotGlobals.TraceNormalize),
      depthAxis_(PlotGlobals.DepthAxis),
      flipYAxis_(PlotGlobals.FlipYAxis),
      manualScaling_(PlotGlobals.ManualScaling),
      xScale_(PlotGlobals.XScale),
      yScale_(PlotGlobals.YScale),
      plotScaleNormalized_(PlotGlobals.PlotScaleNormalized),
      depthAxisText_(PlotGlobals.DepthAxisText),
      plotScale_(shell::FileHeader.PlotScale),
      wiggleScale_(shell::FileHeader.WiggleScale),
      amplitudeZeroLevel_(shell::FileHeader.AmplitudeZeroLevel),
      valueDimension_(shell::FileHeader.ValueDimension),
      xAxisText_(shell::FileHeader.XAxisText) {
  PlotGlobals.XScale = 1;
  PlotGlobals.YScale = 1;
  PlotGlobals.TraceNormalize = false;
  PlotGlobals.FlipYAxis = false;
  PlotGlobals.ManualScaling = true;
}

// The user's zoom (the x and y scales) comes back too: the next plot of the profile keeps it.
SecondProfileOptions::~SecondProfileOptions() {
  PlotGlobals.TraceNormalize = traceNormalize_;
  PlotGlobals.DepthAxis = depthAxis_;
  PlotGlobals.FlipYAxis = flipYAxis_;
  PlotGlobals.ManualScaling = manualScaling_;
  PlotGlobals.XScale = xScale_;
  PlotGlobals.YScale = yScale_;
  PlotGlobals.PlotScaleNormalized = plotScaleNormalized_;
  PlotGlobals.DepthAxisText = depthAxisText_;
  shell::FileHeader.PlotScale = plotScale_;
  shell::FileHeader.WiggleScale = wiggleScale_;
  shell::FileHeader.AmplitudeZeroLevel = amplitudeZeroLevel_;
  shell::FileHeader.ValueDimension = valueDimension_;
  shell::FileHeader.XAxisText = xAxisText_;
  // There is no copy of the time unit: it is worked out from the model type as it stands now, not
  // from the unit in force at construction.
  shell::FileHeader.TimeDimension = modelling::ModelledTimeDimension(modelling::FDParameters.ModelType);
}

}  // namespace plot
