/*
 * Gathers the plot engine's unit factors in one struct; the velocity factors need two calls, and
 * the time factor and unit text of the second are dropped.
 */
#include "processing/forms/ProcessingRunUnits.h"

#include "plot/Units.h"
#include "shell/profile/ShortString.h"

namespace processing {

TraceFilterUnits CurrentTraceFilterUnits() {
  TraceFilterUnits units;
  units.DistanceUnitPerMeter = plot::GetDistanceUnitPerMeter();
  shell::ShortString unit;
  plot::GetVelocityUnitAndFactors(units.VelocityFactor, units.VelocityTimeFactor, unit, false);
  float timeFactor = 0;
  plot::GetVelocityUnitAndFactors(units.VelocityToProfileUnits, timeFactor, unit, true);
  units.TimeUnitPerBaseUnit = plot::GetTimeUnitPerBaseUnit();
  units.NsTimeUnitFactor = plot::GetNsTimeUnitFactor();
  return units;
}

}  // namespace processing
