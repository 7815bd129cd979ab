#pragma once
// Axis titles built from the profile's units, in English (AxisLanguage 0) or German (1):
// the distance axis (XAxisText), the time axis (YAxisText, also ZAxisText), the depth or
// elevation axis (DepthAxisText) and frequency axes. A distance, time or frequency title holds
// at most 27 characters: head and unit are cut to 26 before the closing "]".
#include <cstdint>
#include <string>

#include "platform/FileSystem.h"

namespace plot {

// Appends " at Vred=" (German " mit Vred=") + the depth-axis velocity + "[" + velocity unit +
// "]"; other languages append nothing.
void AppendReductionVelocityText(std::string& title);

// The depth-axis title: the hand-entered one (with the velocity or the velocity model's file
// name appended when withVelocity and "show velocity" are on), or "DEPTH [unit]" ("TIEFE"),
// "ELEVATION [unit]" ("H\xD6HE") for the elevation axis of window 1, followed with withVelocity
// by " at v=<velocity>[<velocity unit>]" or, on a non-linear depth axis, " based on <MODEL FILE
// NAME>". A built title is not rebuilt for other languages; for time slices it is the y title.
// Nothing changes while the plot options dialog does not exist.
void BuildDepthAxisTitle(std::string& title, bool withVelocity, int32_t window);

// The last component of a path (after the last '/' or '\'), case kept.
inline std::string ExtractFileNameOnly(const std::string& path) { return platform::FileNameOfPath(path); }

// YAxisText "TIME [unit]" ("ZEIT [unit]"), "Z [unit]" for depth data, or for a time slice "Y-"
// and the x title after its first two characters; with the first two also the depth title
// (window 2, without velocity) and ZAxisText := YAxisText.
void SetTimeAxisTitle();

// "FREQUENCY [unit]" ("FREQUENZ [unit]") as the x title with the distance unit or as the y
// title with the time unit; other languages change nothing.
void SetFrequencyAxisTitle(bool xAxis);

// TimeDimension from the import format: "ns" for the radar formats, "\xB5s" for "NICOLET" and
// "YOKOGAWA", "ms" for every other format; then the time-axis title, or the hand-entered y
// title when there is one.
void SetTimeDimensionForFormat();

// XAxisText "DISTANCE [unit]" ("ENTFERNUNG [unit]"; "DEPTH"/"TIEFE" for acoustic logs),
// "LOCATIONNUMBER" ("LOKATIONSNUMMER") for trace numbers, prefixed "X-" for time slices.
// English only for AxisLanguage 0.
void SetDistanceAxisTitle();

}  // namespace plot
