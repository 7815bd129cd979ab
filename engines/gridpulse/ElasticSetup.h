#pragma once
// The set-up of an elastic (model type 10) run: the P- and S-wave velocity and density rasters
// turned into the Lame parameters and the step coefficient, the surface index and the edge
// velocities; the source node and the update range are those of the scalar runs.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// Reads the rasters (a density of 0 or below ends the run) and fills the material, whose halo
// takes the values of the nearest edge node, and the edge velocities.
void ReadElasticMaterials(FDRunState& state);

// The whole set-up, up to the first time step.
void SetUpElasticRun(FDRunState& state);

}  // namespace gridpulse
