#pragma once
// The SH seismograms: SH waves decouple from P and SV in a layered medium, so the response of
// the stack is a complex scalar per slowness. For every band frequency the response is combined
// with the source terms and summed over slowness into one spectrum per distance.
#include <vector>

#include "engines/stratawave/ReflectivityState.h"

namespace stratawave {

// SHSPEC, distance d = 1..NDIST and band entry k = 1..NFREQ at [(d - 1) NFREQ + k - 1].
std::vector<Complex> ComputeShSpectra(const ReflectivityState& state, int threads);

}  // namespace stratawave
