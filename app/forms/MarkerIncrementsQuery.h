#pragma once
// The question of a sequence run whose flow interpolates markers: the query dialog's
// "markerinterpolation" group, whose choice says where the marker increments come from.
#include <cstdint>

namespace shell {

// Shows the group modally (creating the query dialog with the sequence window as its owner and
// freeing it afterwards); the item chosen in "Markerincrements": 0 "equidistant", 1 "read from
// one markerfile", 2 "read from profile markerfile".
int32_t AskMarkerIncrements();

// Lets the sequence window's run preparation ask AskMarkerIncrements.
void InstallMarkerIncrementsQuery();

}  // namespace shell
