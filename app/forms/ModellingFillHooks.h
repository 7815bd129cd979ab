#pragma once
// The data windows' road to the modelling window's fill: the 2D window's layer-show export and
// the CMP window's "create interval vel.rasterfile" turn a layer model into a velocity profile
// through the modelling window, opened as the main window's launcher opens it and closed again.

namespace shell {

// Installs analysis::FillLayerShowModel and velocity::NmoHooks.BuildIntervalVelocityRaster.
void InstallModellingFillHooks();

}  // namespace shell
