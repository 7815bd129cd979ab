#pragma once
// Conversion factors and unit texts derived from the profile's time and distance units
// (shell::FileHeader.TimeDimension and DistanceDimension, compared exactly and case-sensitively).
// Recognised time units: "ms", "MSEK", "MSEC", "\xB5s" (microseconds), "ns", "NSEK", "NSEC",
// "ps"; a time unit equal to the distance unit marks data whose vertical axis is a distance.
// Recognised distance units: "METER", "CM", "MM", "INCH", "FOOT", their wavenumber forms
// "1/METER" ... and "SPURNR." (trace numbers).
#include <cstdint>
#include <string>

#include "shell/profile/ShortString.h"

namespace plot {

// Velocity unit of the display ("m/s", "ft/s", "m/ns", "ft/ns") and two factors: f2 converts
// the time unit to the base time unit of the velocity (1000 for "ms", 1000000 for "\xB5s",
// 1 for "ns", 1000 for "ps"), f1 converts a velocity in the display unit into distance units
// per time unit (0.3 m/ns with "CM" and "ns" is 30 CM per ns: f1 = 100). Sets
// FrequencyDimension ("HZ", "KHZ", "MHZ", "GHZ"; for depth data the wavenumber unit). With
// `direct` false f1 is inverted. An unrecognised time unit gives factors 1 and leaves both
// texts alone.
void GetVelocityUnitAndFactors(float& f1, float& f2, shell::ShortString& unit, bool direct);
// The same factors and frequency unit for slowness; the unit ("s/m", "s/ft", "ns/m", "ns/ft")
// goes to the header's VelocityDimension. Depth data are not recognised here.
void GetSlownessUnitAndFactors(float& f1, float& f2, bool direct);

// Distance units per metre: "MM" 1000, "CM" 100, "INCH" 39.37008, "FOOT" 3.28084, else 1.
float GetDistanceUnitPerMeter();
// Distance units per base unit (a foot is the base of INCH and FOOT): "MM" 1000, "CM" 100,
// "INCH" 12, else 1.
float GetDistanceUnitPerBaseUnit();
// Time units per base unit (second or nanosecond): milliseconds 1000, "\xB5s" 1000000,
// "ps" 1000, else 1.
float GetTimeUnitPerBaseUnit();
// "\xB5s" and "ps" 0.001, else 1.
float GetSubTimeUnitFactor();
// Nanoseconds 1000, "\xB5s" 0.001, else 1.
float GetNsTimeUnitFactor();
// Always 1000.
float GetFrequencyFactor();

// The time and distance units of the profile last plotted in display slot `slot` (1..12) become
// the current profile's units; a slot not plotted yet leaves them.
void UseUnitsOfDisplaySlot(int32_t slot);

}  // namespace plot
