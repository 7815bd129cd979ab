#pragma once
// The P-SV response of the layered model at the receivers for one slowness of the grid and every
// band frequency: which parts of the model reverberate fully (below the cover), where the
// receivers sit relative to the source, and the source vectors of the sources without a
// mechanism.
#include <memory>

#include "engines/stratawave/FreqMatrix.h"
#include "engines/stratawave/LayerStackKernels.h"

namespace stratawave {

struct PsvResponse {
  FreqMatrix RESPV;   // applied to the upgoing waves leaving the source
  FreqMatrix RESPVB;  // applied to the downgoing waves leaving the source
  int32_t UPFLAG = 0;
  // Displacement (horizontal, vertical) of the sources without a mechanism, times -PWEIGHT(k).
  FreqVector PSVRESP;
};

// The kernel inputs of a run: the layer arrays with the anchored velocities VP0, VS0 and the band.
struct ModelContext {
  LayerArrays layers;
  KernelContext kernels;
};
ModelContext MakeModelContext(const ReflectivityState& state);

// True for the double couple and the single force, whose source terms depend on the distance.
bool HasMechanism(const Switches& ISS);

// The response for slowness P(k), k = 1..NP.
void AssemblePsvResponse(const ReflectivityState& state, const ModelContext& model, int k, PsvResponse& response);

}  // namespace stratawave
