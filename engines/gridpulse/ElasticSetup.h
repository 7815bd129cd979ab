#pragma once
// The set-up of an elastic (model type 10) run: the P- and S-wave velocity and density rasters
// turned into the Lame parameters and the step coefficient, the surface index, the edge
// velocities and the absorbing margin (ElasticMargin.h); the source node is that of the scalar
// runs, and so is the update range, widened over the margin.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// Reads the rasters (a density of 0 or below ends the run) and fills the material at the model's
// nodes and the edge velocities.
void ReadElasticMaterials(FDRunState& state);

// The whole set-up, up to the first time step.
void SetUpElasticRun(FDRunState& state);

}  // namespace gridpulse
