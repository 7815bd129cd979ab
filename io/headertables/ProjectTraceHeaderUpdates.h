#pragma once
// The trace-header updates that the save run of the project file-header table applies to every
// profile after its header was written: positions from the geometry or GPS file named after the
// profile in the project's ASCII folder (or from the file header), then the coordinate
// conversion, the latency and channel-offset corrections, smoothing, distances and markers.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "headers/imports/FileHeaderCoordinates.h"
#include "io/headertables/TraceHeaderUpdateDispatch.h"

namespace headers {

// The entries of the window's choice list, by number.
inline constexpr std::array<std::string_view, 23> ProjectUpdateNames = {
    "no",
    "fileheader",
    "ASCII-file",
    "ASCII-file/int.",
    "RAMAC-GPS",
    "WSKTRANS-GPS",
    "CSV-GPS",
    "IDS-GPS",
    "IDS-Times",
    "PulseEkko-GPS",
    "UTSI-GPS",
    "GPS-times",
    "GPS-times spatial interpol.",
    "NWI-GPS",
    "Geode-GPS",
    "GSSI-GPS",
    "Marker-GPS",
    "IDS-GEOX",
    "correct for offset in profile direction",
    "subtract constant value",
    "interpolation equal data",
    "exchange xy-coordinates",
    "topography (x,z values)"};

// The coordinate conversions of the choice "UTMConversion", by number (0 "no").
inline constexpr std::array<std::string_view, 7> ProjectConversionNames = {
    "no", "UTM-conversion", "UTM-DEGREE-conversion", "RD-conversion (netherlands)", "Swiss CH1903",
    "Swiss CH1903+_LV95", "Swiss CH1903+_LV03"};

// The window's options of the updates.
struct ProjectUpdateOptions {
  int32_t Update = 0;                  // entry of ProjectUpdateNames
  bool UTMConversionEnabled = true;
  int32_t UTMConversion = 0;           // entry of ProjectConversionNames
  std::string UtmZoneText = "zone";    // UtmToDegreeZoneCombo
  int32_t LatitudeChoice = 0;          // UTMLatitudeCoordinate: 0 x-coord, 1 y-coord
  bool NoDegreeConversion = false;
  bool ConsiderBlankGPSLines = false;
  bool GPSReadFromoneSingleFile = false;
  bool AsciiInterpolUseDistancies = false;
  bool OffsetOnXPostition = false;
  bool CorrectForOffset = false;
  std::string OffsetEdit = "0", LatOffsetEdit = "0";
  bool OffsetsFromFile = false, OffsetsFromHeader = false;
  int32_t OffsetSmooth = 10;
  int32_t OffsetSmoothDirection = 1;   // 0 back, 1 middle, 2 forward
  bool CorrectLatencyCheck = false;
  std::string CorrectLatency = "0";    // seconds
  bool SmoothXYCoordinates = false, SmoothZCoordinates = false;
  int32_t SmoothCoordinates = 4;
  bool CalculateDistancies = false;
  bool InsertMarkers = false;
  bool TopographyShot = true, TopographyReceiver = true, TopographyUseXReceiverCoordinates = true;
  bool ApplyXZTopography = false;
};

// The routines the updates end in: the trace-header imports and the interpolation, and the
// named updates with the profile direction that "offset -> x" lays a shot line along.
struct ProjectUpdateRoutines {
  TraceHeaderUpdateRoutines Base = ProgramUpdateRoutines();
  std::function<void(const std::string& dataFile, const std::string& type, bool& failed,
                     const headerimport::HeaderUpdateParameters& parameters, const std::string& profileDirection)>
      Named = headerimport::UpdateTraceHeaders;
};

// What one save run keeps from file to file.
struct ProjectUpdateRun {
  int32_t ChannelIndex = 1;      // the channel whose offsets the corrections use
  bool FirstFile = true;
  bool AllSingleShot = false;    // every file of the table has DataType 1
  // The GPS file chosen for "read from one file" and its kind; the topography file.
  bool GpsFileChosen = false;
  std::string GpsFile;
  int32_t GpsKind = 0;
  bool TopographyAsked = false;
  std::string TopographyFile;
};

// Once per save run: the channel offsets 0 and channel 1; with the offset correction and
// "offsets from file" the project's CorrectOffset.txt ("error during reading Correct offset file
// CorrectOffset.txt" switches `options.OffsetsFromFile` off when it cannot be read).
ProjectUpdateRun PrepareProjectUpdates(ProjectUpdateOptions& options, bool allSingleShot);

// The updates of one profile in their order. False when the "fileheader" update failed, which
// ends the save run; the other updates report their own failures and the run goes on.
bool RunProjectUpdates(const std::string& dataFile, const ProjectUpdateOptions& options, ProjectUpdateRun& run,
                       const ProjectUpdateRoutines& routines = {});

}  // namespace headers
