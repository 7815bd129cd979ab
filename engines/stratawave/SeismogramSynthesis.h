#pragma once
// Turns the distance spectra into traces: reduced-time phase, source spectrum, Hermitian packing
// of both P-SV components into one complex series, the transform, removal of the complex-
// frequency damping and the spherical-earth amplitude factor; then the trace records.
#include <ostream>
#include <vector>

#include "engines/stratawave/DistanceSpectra.h"
#include "engines/stratawave/SpectrumDump.h"

namespace stratawave {

// Synthesises the P-SV traces of distance d chosen by ISS(4) and writes their records to
// `file` and their copies to `listing`, the spectra to the diagnostic units that are open.
// Scales the distance's spectra in place by the source scale and the slowness step.
void SynthesizePsvDistance(const ReflectivityState& state, int d, DistanceSpectra& spectra, std::ostream& file,
                           std::ostream& listing, const DiagnosticUnits& diagnostics);

// Synthesises the SH trace of distance d from the SH spectra and writes its record, and its
// spectrum to the diagnostic unit when open.
void SynthesizeShDistance(const ReflectivityState& state, int d, const std::vector<Complex>& SHSPEC,
                          std::ostream& file, std::ostream& listing, const DiagnosticUnits& diagnostics);

}  // namespace stratawave
