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

// The sources seen from the receiver of distance d: per source card the horizontal offset r,
// the amplitude ES / sqrt(r), the onset TS and the depth below the top of the source layer.
struct SourceOffsets {
  std::vector<float> offset, amplitude, onset, depth;
  // Time shift p r + TS of source n at slowness p.
  float Shift(size_t n, float p) const { return p * offset[n] + onset[n]; }
};
SourceOffsets OffsetsOf(const ReflectivityState& state, int d);

// Band entries first..last, a share of the band that one thread sums.
struct BandRange {
  int first = 1, last = 0;
};

// Refuses distances at which the far-field factors divide by zero: a zero distance, or for the
// double couple and the single force a receiver straight above one of the sources.
void CheckFarFieldDistances(const ReflectivityState& state);

// Adds the integrand of slowness P(k) at distance d over the band entries of `band`
// (trapezoidal weights at both grid ends); `offsets` are those of distance d.
void AddSlownessIntegrand(const ReflectivityState& state, int k, int d, const SourceOffsets& offsets, BandRange band,
                          const PsvResponse& response, DistanceSpectra& spectra);

}  // namespace stratawave
