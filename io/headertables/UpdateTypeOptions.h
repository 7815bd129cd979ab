#pragma once
// The update types of the trace header dialog's "Update" group in the order of its type list,
// and which of the group's option controls each type shows.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace headers {

inline constexpr int32_t UpdateTypeCount = 40;

// True when `type` is one of `names`.
bool IsOneOf(const std::string& type, std::initializer_list<std::string_view> names);

// The type list of the "Update" group, in its order.
const std::array<const char*, UpdateTypeCount>& UpdateTypeNames();

// How the shared circle panel (radius, x-mid, y-mid) is used.
enum class CirclePanelUse { Hidden, Circle, Boreholes };
// How the latitude choice is shown: hidden, with the hint of the conversions ("where the
// latitude has been stored"), of the GPS imports ("where it shall be stored"), or unchanged.
enum class LatitudeUse { Hidden, StoredIn, StoreInto, KeepHint };
// How the offset panel is used: hidden, for "subtract constant value" (x/y values, no
// smoothing) or for the offset correction (with smoothing).
enum class OffsetPanelUse { Hidden, Subtract, Offset };
// The UTM zone choice a UTM type sets and locks: none, "automatic" (0), "distinct zone" (1).
enum class UtmZoneUse { None, Automatic, DistinctZone };

// The option controls a type shows; everything not named is hidden.
struct UpdateTypeOptions {
  CirclePanelUse Circle = CirclePanelUse::Hidden;
  LatitudeUse Latitude = LatitudeUse::Hidden;
  OffsetPanelUse Offset = OffsetPanelUse::Hidden;
  UtmZoneUse UtmZone = UtmZoneUse::None;  // the UTM panel is shown when not None
  bool NationalConversion = false;
  bool CalculateDistancies = false;
  bool Interpolation0Data = false;
  bool AsciiInterpolUseDistancies = false;
  bool Topography = false;
  bool GPSTraceDelay = false;
  bool NoDegreeConversion = false;
  bool ConsiderBlankGPSLines = false;
  bool MarkerMasterCaption = false;  // "consider blank lines" shown as "M-Master-Format"
  bool GPSTimes = false;
};

// The options of `type` (texts compared exactly; an unlisted text shows none). For "Marker-GPS"
// the plain-number and latitude choices are shown only while "M-Master-Format" is off; for the
// GPS-times types the latitude choice only for the formats NMEA (0), GPX (3) and Proceq (4).
UpdateTypeOptions OptionsOfUpdateType(const std::string& type, bool markerMasterFormat, int32_t gpsTimesFormat);

// The file an update type asks for: the project subfolder and the filter of the open dialog;
// an empty folder when it asks for none. `gpsTimesFormat` chooses the filter of the GPS-times
// types.
struct UpdateFileRequest {
  std::string Folder;  // "ASCII" or "rohdata"
  std::string Filter;
};
UpdateFileRequest FileRequestOfUpdateType(const std::string& type, int32_t gpsTimesFormat);

}  // namespace headers
