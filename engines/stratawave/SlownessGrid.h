#pragma once
// The slowness grid of the integration (card 13): slownesses between 1/C1 and 1/C2 with
// cosine-tapered weights at both ends.
#include <ostream>

#include "engines/stratawave/CardReader.h"
#include "engines/stratawave/ReflectivityState.h"

namespace stratawave {

// Reads card 13, builds P, P2 and PWEIGHT and writes the listing. More than 1200 slownesses are
// cut to 1200; fewer than 2 throw DeckRefused.
void ReadSlownessGrid(CardReader& deck, const Switches& ISS, SlownessGrid& grid, std::ostream& listing);

}  // namespace stratawave
