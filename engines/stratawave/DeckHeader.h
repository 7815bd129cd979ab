#pragma once
// The title card and the switch card that open every deck, and their listing: the title, the
// switches, the option texts they choose and the limits of the program's arrays.
#include <ostream>

#include "engines/stratawave/CardReader.h"
#include "engines/stratawave/ReflectivityState.h"

namespace stratawave {

// Reads card 1 (title, 80 columns) and card 2 (ISS(1..25): five groups of five I2 fields, two
// blank columns after each group) and writes their listing.
void ReadTitleAndSwitches(CardReader& deck, ReflectivityState& state, std::ostream& listing);

}  // namespace stratawave
