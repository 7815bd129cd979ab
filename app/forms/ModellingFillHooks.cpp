/*
 * Connects the 2D window and the velocity analysis to the modelling window's fill. Each hook
 * fetches the modelling window, lets it fill a profile from the request, closes it and passes on
 * the name of the result. An empty optional tells the caller that no window could be had or that
 * the fill gave no profile.
 */
#include "app/forms/ModellingFillHooks.h"

#include "analysis/forms/AnalysisFormsState.h"
#include "app/forms/ShellFormsState.h"
#include "app/forms/SonvexWin.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormsState.h"
#include "velocity/forms/VelocityFormsState.h"

namespace shell {
namespace {

// The modelling window as it stands, or created and shown as the launcher does.
modelling::TModellingForm* ModellingWindowForFill() {
  // An existing window is used as it is, without setting the open mode or showing it again.
  if (modelling::ModellingForm != nullptr) return modelling::ModellingForm;
  if (SonvexWin == nullptr) return nullptr;
  modelling::TModellingForm* window = SonvexWin->OpenModellingWindow();
  modelling::ModellingOpenMode = 0;
  window->show();
  return window;
}

}  // namespace

void InstallModellingFillHooks() {
  analysis::FillLayerShowModel = [](const analysis::LayerShowModelFill& fill) -> std::optional<std::string> {
    modelling::TModellingForm* window = ModellingWindowForFill();
    if (window == nullptr) return std::nullopt;
    // The limits are narrowed to float here, while the velocity hook below passes its limits on
    // unconverted.
    const std::optional<std::string> profile = window->FillAsciiModelIntoProfile(
        fill.ModelFile, {.XMin = static_cast<float>(fill.XMin), .XMax = static_cast<float>(fill.XMax),
                         .ZMin = static_cast<float>(fill.ZMin), .ZMax = static_cast<float>(fill.ZMax),
                         .Traces = fill.Traces, .Samples = fill.Samples,
                         .HorizontalExtrapolation = fill.HorizontalExtrapolation});
    // Closed whether it was open before the request or made for it, and also when the fill gave
    // nothing.
    window->close();
    return profile;
  };
  velocity::NmoHooks.BuildIntervalVelocityRaster =
      [](QWidget*, const velocity::IntervalRasterRequest& request) -> std::optional<velocity::IntervalRasterResult> {
    modelling::TModellingForm* window = ModellingWindowForFill();
    if (window == nullptr) return std::nullopt;
    velocity::IntervalRasterResult result;
    const std::optional<std::string> profile = window->Fill1DModelsIntoProfile(
        request.ModelName,
        {.XMin = request.MinDistance, .XMax = request.MaxDistance, .ZMin = request.MinDepth,
         .ZMax = request.MaxDepth, .Traces = request.Traces, .Samples = request.Samples,
         .HorizontalExtrapolation = true},
        result.ModelFiles);
    window->close();
    // Without a profile the whole result is dropped, the model files included, so a caller never
    // gets a result lacking a raster name.
    if (!profile) return std::nullopt;
    result.RasterFileName = *profile;
    return result;
  };
}

}  // namespace shell
