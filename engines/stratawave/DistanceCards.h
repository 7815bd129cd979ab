#pragma once
// The distances and azimuths of the seismograms (cards 9-11) and the reduced time window
// (card 12), with their listing.
#include <ostream>

#include "engines/stratawave/CardReader.h"
#include "engines/stratawave/ReflectivityState.h"

namespace stratawave {

// Reads card 9 and, for an explicit count, the distance and azimuth lists; a generated list is
// limited to 100 distances, an explicit count outside 0..100 throws DeckRefused.
void ReadDistances(CardReader& deck, DistanceList& distances, std::ostream& listing);

// Reads card 12: VRED (0 becomes 99999, no reduction) and TMIN.
void ReadTimeWindow(CardReader& deck, ReflectivityState& state, std::ostream& listing);

}  // namespace stratawave
