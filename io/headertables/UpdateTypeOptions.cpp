/*
 * Turns the text of an update type into the option controls to show and the file to ask for.
 * OptionsOfUpdateType and FileRequestOfUpdateType match the text independently, so "circle" has
 * options but no file, and "NWI-GPS" a file but no options. The texts are the keys: a name changed
 * in UpdateTypeNames but not in the comparisons falls through to the defaults without an error. No
 * call changes shared state, so the order of calls is free.
 */
#include "io/headertables/UpdateTypeOptions.h"

#include <initializer_list>
#include <string_view>

namespace headers {

bool IsOneOf(const std::string& type, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    // Compares length and characters, case included, so "RAMAC-GPS" does not match "ramac-gps" or
    // a longer text that begins with it.
    if (type == name) return true;
  }
  return false;
}

const std::array<const char*, UpdateTypeCount>& UpdateTypeNames() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. More than UpdateTypeCount texts would not compile, but fewer would leave null pointers
  // at the end; change the constant together with the list.
  static const std::array<const char*, UpdateTypeCount> names = {
      "fileheader", "fileheader 3D", "circle", "ASCII-file", "ASCII-file/interpol.", "interpolation",
      "interpolation 0-data", "interpolation equal data", "RAMAC-borehole", "RAMAC-borehole/dev.", "RAMAC-GPS",
      "WSKTRANS-GPS", "CSV-GPS", "IDS-GPS", "IDS-Times", "IDS-GEOX", "IDS-GEC", "PulseEkko-GPS", "UTSI-GPS", "GSSI-GPS",
      "Marker-GPS", "NWI-GPS", "Geode-GPS", "DB-GPS", "tabella", "GPS-times", "GPS-times spatial interpol.",
      "UTM-conversion", "UTM-DEGREE-conversion", "national conversion", "calculate distancies",
      "exchange rec. -> distance", "subtract constant value", "multiply by constant value", "project on x-coord.",
      "topography (x,z values)", "correct for offset in profile direction", "second profile marker positions",
      "CopyCMPCoordToShotRecCoord", "get ensemble/scandir.from coord."};
  return names;
}

UpdateTypeOptions OptionsOfUpdateType(const std::string& type, bool markerMasterFormat, int32_t gpsTimesFormat) {
  UpdateTypeOptions o;
  // Captures `o` by reference and writes straight into the result. Both flags are assigned, not
  // merged, so a call replaces what a branch set in them before.
  const auto gpsImport = [&o](bool noDegree, bool traceDelay) {
    o.Latitude = LatitudeUse::StoreInto;
    o.NoDegreeConversion = noDegree;
    o.GPSTraceDelay = traceDelay;
  };
  if (type == "circle") {
    o.Circle = CirclePanelUse::Circle;
  } else if (type == "ASCII-file/interpol.") {
    o.AsciiInterpolUseDistancies = true;
  } else if (type == "interpolation 0-data") {
    o.Interpolation0Data = true;
  } else if (type == "RAMAC-borehole") {
    // Uses the same panel as "circle" in its other role. "RAMAC-borehole/dev." is a different text
    // and gets no panel.
    o.Circle = CirclePanelUse::Boreholes;
  } else if (IsOneOf(type, {"RAMAC-GPS", "WSKTRANS-GPS"})) {
    gpsImport(false, true);
  } else if (type == "CSV-GPS") {
    gpsImport(true, true);
  } else if (type == "IDS-GPS") {
    gpsImport(true, false);
    o.ConsiderBlankGPSLines = true;
  } else if (IsOneOf(type, {"IDS-GEOX", "IDS-GEC", "DB-GPS"})) {
    gpsImport(false, false);
  } else if (IsOneOf(type, {"PulseEkko-GPS", "UTSI-GPS", "GSSI-GPS", "Geode-GPS"})) {
    gpsImport(true, false);
  } else if (type == "Marker-GPS") {
    o.ConsiderBlankGPSLines = true;
    o.MarkerMasterCaption = true;
    // With the master format on, Latitude stays Hidden and NoDegreeConversion false, while the
    // blank-lines control and its caption remain.
    if (!markerMasterFormat) gpsImport(true, false);
  } else if (IsOneOf(type, {"GPS-times", "GPS-times spatial interpol."})) {
    o.NoDegreeConversion = true;
    o.GPSTimes = true;
    // Format 1, for example, leaves Latitude Hidden but still shows the two controls set above.
    if (gpsTimesFormat == 0 || gpsTimesFormat == 3 || gpsTimesFormat == 4) o.Latitude = LatitudeUse::KeepHint;
  } else if (type == "UTM-conversion") {
    o.UtmZone = UtmZoneUse::Automatic;
    o.Latitude = LatitudeUse::StoredIn;
  } else if (type == "UTM-DEGREE-conversion") {
    o.UtmZone = UtmZoneUse::DistinctZone;
    o.Latitude = LatitudeUse::StoredIn;
  } else if (type == "national conversion") {
    o.NationalConversion = true;
    o.Latitude = LatitudeUse::StoredIn;
  } else if (type == "calculate distancies") {
    o.CalculateDistancies = true;
  } else if (type == "subtract constant value") {
    o.Offset = OffsetPanelUse::Subtract;
  } else if (type == "topography (x,z values)") {
    o.Topography = true;
  } else if (type == "correct for offset in profile direction") {
    o.Offset = OffsetPanelUse::Offset;
  }
  return o;
}

UpdateFileRequest FileRequestOfUpdateType(const std::string& type, int32_t gpsTimesFormat) {
  struct Entry {
    const char* type;
    const char* filter;
  };
  // Each filter is a description and its patterns separated by "|", with ";" between patterns; the
  // topography entry holds two such pairs.
  static constexpr Entry asciiFiles[] = {
      {"ASCII-file", "shot geometry files (*.DST)|*.DST"},
      {"ASCII-file/interpol.", "shot geometry files (*.DST)|*.DST"},
      {"RAMAC-borehole", "RAMAC-borehole files (*.tlf)|*.tlf"},
      {"RAMAC-borehole/dev.", "RAMAC-borehole files (*.tlf)|*.tlf"},
      {"RAMAC-GPS", "GPS data (*.COR,*.corc)|*.COR;*.CORC"},
      {"WSKTRANS-GPS", "GPS data (*.ut?,*.tsp)|*.ut;*.utm;*.tsp"},
      {"CSV-GPS", "GPS data (*.csv)|*.csv"},
      {"IDS-GPS", "GPS data (*.gps)|*.gps"},
      {"IDS-Times", "Times data (*.txt)|*.txt"},
      {"IDS-GEOX", "GPS data (*.geox)|*.geox"},
      {"IDS-GEC", "GPS data (*.gec)|*.gec"},
      {"PulseEkko-GPS", "GPS data (*.gps,*.gp2)|*.gps;*.gp2"},
      {"UTSI-GPS", "GPS data (*.gps)|*.gps"},
      {"GSSI-GPS", "GPS data (*.dzg)|*.dzg"},
      {"Marker-GPS", "GPS data (*.txt,*.gps)|*.txt;*.gps"},
      {"NWI-GPS", "GPS data (*.nwi)|*.nwi"},
      {"Geode-GPS", "GPS data (*.log)|*.log"},
      {"DB-GPS", "GPS data (*.txt)|*.txt"},
      {"topography (x,z values)", "Topography-data(*.TOP)|*.TOP|all files|*.*"},
  };
  for (const Entry& entry : asciiFiles) {
    if (type == entry.type) return {"ASCII", entry.filter};
  }
  // Kept out of the table because the filter depends on the format: 3 gives gpx, 4 gives csv, and
  // every other value, 0 included, accepts any file name.
  if (IsOneOf(type, {"GPS-times", "GPS-times spatial interpol."})) {
    if (gpsTimesFormat == 3) return {"ASCII", "gpx files (*.gpx)|*.gpx"};
    if (gpsTimesFormat == 4) return {"ASCII", "csv files (*.csv)|*.csv"};
    return {"ASCII", "gps files (*.*)|*.*"};
  }
  if (type == "second profile marker positions") return {"rohdata", "sonvexw files (*.??T)|*.??T"};
  return {};
}

}  // namespace headers
