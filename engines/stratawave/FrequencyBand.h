#pragma once
// The frequency window (card 14), the signal card (card 15) and the band-limited source
// spectrum; after the output files are open, the per-frequency quantities of the band: the
// complex frequency, the source-type factors and the velocity dispersion.
#include <ostream>

#include "engines/stratawave/CardReader.h"
#include "engines/stratawave/ReflectivityState.h"

namespace stratawave {

// Reads card 14 and writes its listing.
void ReadFrequencyWindow(CardReader& deck, const Switches& ISS, FrequencyBand& band, std::ostream& listing);

// Reads card 15 and writes its listing. Throws DeckRefused for a trace length that is not a
// power of two from 2 to 8192, a sampling interval that is not positive, or a zero N or
// TSIGNAL where the chosen signal divides by it.
void ReadSignalCard(CardReader& deck, const Switches& ISS, SignalParameters& signal, std::ostream& listing);

// Builds the source time function chosen by ISS(18) (reading the digitized signal from the
// deck), transforms it and cuts the band out of it: fills SRCSIG, SRCSPEC, the band entries and
// NFREQ.
void BuildSourceSpectrum(CardReader& deck, const Switches& ISS, const SignalParameters& signal, FrequencyBand& band,
                         std::ostream& listing);

// The per-frequency quantities of the band k = 1..NFREQ: OMEGA, CABS, CPHI, SPHI, BPHASE, the
// source-type factors, the dispersion factors with VP0 and VS0 (re-anchoring the layers'
// imaginary velocities for a constant Q), and the source spectrum of the band with all its
// frequency factors.
void PrepareBand(const Switches& ISS, const SignalParameters& signal, LayerModel& layers, FrequencyBand& band);

}  // namespace stratawave
