/*
 * Gives the factor that turns metres into the header's distance unit, so 2 metres become 200 for
 * "CM".
 */
#include "headers/DistanceUnits.h"

#include "shell/profile/ProfileState.h"

namespace io {

float HeaderDistanceUnitPerMeter() {
  const shell::ShortString& unit = shell::FileHeader.DistanceDimension;
  if (unit == "MM") return 1000.0F;
  if (unit == "CM") return 100.0F;
  if (unit == "INCH") return 39.37008F;
  if (unit == "FOOT") return 3.28084F;
  return 1.0F;
}

}  // namespace io
