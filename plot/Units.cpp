/*
 * Looks up the unit texts of shell::FileHeader and turns them into factors and display texts.
 * Nothing is cached, so a change of the header's units shows in the next call. The velocity and
 * slowness functions share TimeGroupFactors, which also writes PlotGlobals.FrequencyDimension,
 * while the single-factor getters change nothing and fall back to 1 for a unit they do not know.
 * UseUnitsOfDisplaySlot replaces the header's units, so it has to run before the others when their
 * answers are meant for that slot.
 */
#include "plot/Units.h"

#include <optional>
#include <string_view>

#include "plot/PlotOptionSetup.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"

namespace plot {
namespace {

// What a recognised time unit contributes to a velocity or slowness unit.
struct TimeUnitGroup {
  float f2;                 // time units per base time unit of the velocity
  const char* base;         // "s" or "ns"
  const char* frequency;    // frequency unit of the spectra
};

// Milliseconds and microseconds are counted against the second, ns and ps against the nanosecond.
// That is why "ps" has the same factor of 1000 as "ms".
std::optional<TimeUnitGroup> TimeUnitGroupOf(std::string_view time) {
  if (time == "ms" || time == "MSEK" || time == "MSEC") return TimeUnitGroup{1000.0F, "s", "HZ"};
  if (time == "\xB5s") return TimeUnitGroup{1000000.0F, "s", "KHZ"};
  if (time == "ns" || time == "NSEK" || time == "NSEC") return TimeUnitGroup{1.0F, "ns", "MHZ"};
  if (time == "ps") return TimeUnitGroup{1000.0F, "ns", "GHZ"};
  return std::nullopt;
}

bool IsFootUnit(std::string_view distance) { return distance == "INCH" || distance == "FOOT"; }

// Distance units per metre or foot as the velocity factor counts them.
float VelocityDistanceFactor(std::string_view distance) {
  // Metres and feet are the bases, so METER, FOOT and unknown units all give 1, and INCH counts 12
  // to the foot.
  if (distance == "CM") return 100.0F;
  if (distance == "MM") return 1000.0F;
  if (distance == "INCH") return 12.0F;
  return 1.0F;
}

// Wavenumber unit of depth data; nullptr for other distance units.
const char* WavenumberUnitOf(std::string_view distance) {
  // Only a text is chosen here; no factor goes with it.
  if (distance == "METER") return "1/km";
  if (distance == "CM") return "10/m";
  if (distance == "MM") return "1/m";
  if (distance == "INCH") return "0.3/km";
  if (distance == "FOOT") return "25/m";
  return nullptr;
}

// Factors and frequency unit of a recognised time unit; false (factors 1) otherwise.
bool TimeGroupFactors(float& f1, float& f2, std::optional<TimeUnitGroup>& group) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  f1 = 1.0F;
  f2 = 1.0F;
  group = TimeUnitGroupOf(h.TimeDimension);
  // Leaves before FrequencyDimension is touched, so an unknown time unit keeps the previous text.
  if (!group) return false;
  f2 = group->f2;
  // For "CM" and "ms" this is 100 / 1000 = 0.1: 1500 m/s is 150 cm per ms.
  f1 = VelocityDistanceFactor(h.DistanceDimension) / f2;
  PlotGlobals.FrequencyDimension = group->frequency;
  return true;
}

}  // namespace

void GetVelocityUnitAndFactors(float& f1, float& f2, shell::ShortString& unit, bool direct) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  std::optional<TimeUnitGroup> group;
  if (TimeGroupFactors(f1, f2, group)) {
    // INCH shares the foot units, matching its factor of 12 per foot.
    unit = std::string(IsFootUnit(h.DistanceDimension) ? "ft/" : "m/") + group->base;
  } else if (h.TimeDimension == h.DistanceDimension) {
    unit = "m/s";
    if (const char* wavenumber = WavenumberUnitOf(h.DistanceDimension)) PlotGlobals.FrequencyDimension = wavenumber;
  }
  // f1 is never zero, its smallest value being 1 / 1000000, so the inverse is finite. An f1 of 0.1
  // becomes 10, and f2 is not inverted.
  if (!direct) f1 = 1.0F / f1;
}

void GetSlownessUnitAndFactors(float& f1, float& f2, bool direct) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  std::optional<TimeUnitGroup> group;
  if (TimeGroupFactors(f1, f2, group)) {
    // The unit goes into the header itself, unlike the velocity version, which hands it back
    // through a parameter.
    h.VelocityDimension = std::string(group->base) + (IsFootUnit(h.DistanceDimension) ? "/ft" : "/m");
  }
  if (!direct) f1 = 1.0F / f1;
}

float GetDistanceUnitPerMeter() {
  const shell::ShortString& distance = shell::FileHeader.DistanceDimension;
  if (distance == "MM") return 1000.0F;
  if (distance == "CM") return 100.0F;
  // Equals 12 times the FOOT factor, so the two agree: 12 * 3.28084 = 39.37008.
  if (distance == "INCH") return 39.37008F;
  if (distance == "FOOT") return 3.28084F;
  return 1.0F;
}

float GetDistanceUnitPerBaseUnit() {
  const shell::ShortString& distance = shell::FileHeader.DistanceDimension;
  if (distance == "MM") return 1000.0F;
  if (distance == "CM") return 100.0F;
  if (distance == "INCH") return 12.0F;
  return 1.0F;
}

// Gives the same numbers as f2 in TimeUnitGroupOf; a new time unit has to be added in both places.
float GetTimeUnitPerBaseUnit() {
  const shell::ShortString& time = shell::FileHeader.TimeDimension;
  if (time == "ms" || time == "MSEK" || time == "MSEC") return 1000.0F;
  if (time == "\xB5s") return 1000000.0F;
  if (time == "ps") return 1000.0F;
  return 1.0F;
}

// The factor between a unit and the next larger one: 500 ps are 0.5 ns, 500 \xB5s are 0.5 ms.
float GetSubTimeUnitFactor() {
  const shell::ShortString& time = shell::FileHeader.TimeDimension;
  return time == "\xB5s" || time == "ps" ? 0.001F : 1.0F;
}

// Picoseconds get no case of their own here and fall to 1, as milliseconds do.
float GetNsTimeUnitFactor() {
  const shell::ShortString& time = shell::FileHeader.TimeDimension;
  if (time == "ns" || time == "NSEK" || time == "NSEC") return 1000.0F;
  if (time == "\xB5s") return 0.001F;
  return 1.0F;
}

float GetFrequencyFactor() { return 1000.0F; }


void UseUnitsOfDisplaySlot(int32_t slot) {
  // Slots count from 1 and index the arrays directly, so 0 is refused as well.
  if (slot < 1 || slot > DisplaySlotCount) return;
  const auto n = static_cast<size_t>(slot);
  // An empty time unit marks a slot not plotted yet. Returning here keeps both header units, so
  // the pair is replaced together or not at all.
  if (SectionPlot.WindowTimeDimension[n].View().empty()) return;
  shell::FileHeader.TimeDimension = SectionPlot.WindowTimeDimension[n];
  shell::FileHeader.DistanceDimension = SectionPlot.WindowDistanceDimension[n];
}

}  // namespace plot
