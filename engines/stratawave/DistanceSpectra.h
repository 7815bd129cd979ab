#pragma once
// The slowness integral of the P-SV response into one horizontal and one vertical spectrum per
// distance, with the far-field form of the Bessel functions; for the double couple and the single
// force with the azimuthal radiation and the sum over the individual sources.
#include <vector>

#include "engines/stratawave/PsvResponse.h"

namespace stratawave {

// HSPEC and VSPEC, distance d = 1..NDIST and band entry j = 1..NFREQ at [(d - 1) NFREQ + j - 1].
struct DistanceSpectra {
  int32_t nfreq = 0;
  std::vector<Complex> HSPEC, VSPEC;
  DistanceSpectra(int32_t ndist, int32_t nfreq);
  Complex& H(int d, int j) { return HSPEC[static_cast<size_t>(d - 1) * nfreq + j - 1]; }
  Complex& V(int d, int j) { return VSPEC[static_cast<size_t>(d - 1) * nfreq + j - 1]; }
};

// The sources seen from the receiver of distance d at slowness p: amplitude ES / sqrt(r), time
// shift p r + TS and depth below the top of the source layer, per source card.
struct SourceOffsets {
  std::vector<float> amplitude, shift, depth;
};
SourceOffsets OffsetsOf(const ReflectivityState& state, float p, int d);

// Refuses distances at which the far-field factors divide by zero: a zero distance, or for the
// double couple and the single force a receiver straight above one of the sources.
void CheckFarFieldDistances(const ReflectivityState& state);

// Adds the integrand of slowness P(k) at distance d (trapezoidal weights at both grid ends).
void AddSlownessIntegrand(const ReflectivityState& state, int k, int d, const PsvResponse& response,
                          DistanceSpectra& spectra);

}  // namespace stratawave
