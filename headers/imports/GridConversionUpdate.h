#pragma once
// The conversions of the trace-header update: shot and receiver positions from WGS84 degrees into
// UTM, the Dutch RD grid or the Swiss grids, and from UTM back into degrees, in place, with the
// trace header dialog's options (which coordinate holds the latitude, degrees or arc seconds,
// the zone text).
#include <string>

#include "headers/imports/TraceHeaderTransform.h"

namespace headerimport {

// True for the names of the conversion types ("UTM-conversion", "UTM-DEGREE-conversion",
// "RD-conversion (netherlands)", "Swiss CH1903", "Swiss CH1903+_LV95", "Swiss CH1903+_LV03").
bool IsGridConversion(const std::string& updateType);

// The change converting the receiver, then the shot, of every trace; the midpoint lies halfway
// and the stored Distance is kept. The latitude (or north) slot is x with the dialog's
// UTMLatitudeCoordinate 0, y with 1; the northing goes there and the easting into the other
// slot, except that RD puts its x (east) into the latitude slot and its y into the other.
// "UTM-conversion" shows the zone of each receiver in the dialog (UTMActZone, e.g.
// "32U"; UTMComboBox "utm32n") and sets UtmZone; a position out of range stops the rewrite with
// the conversion's message. "UTM-DEGREE-conversion" converts in the zone of UTMComboBox, which
// must hold a zone 1..60 in its characters 4-5: false, with a message, when it does not.
// Distance units of FOOT are converted to and from metres.
bool GridConversionChange(const std::string& updateType, CheckedTraceHeaderChange& change);

}  // namespace headerimport
