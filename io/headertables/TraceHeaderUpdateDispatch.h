#pragma once
// The "update" of the trace header dialog: runs the update type chosen in its type list over the
// whole data file with the dialog's options (io::TraceHeaderDialog), asking for the file or the
// confirmation the type needs. The routines it ends in are reached through a table, so that a
// caller can watch what runs.
#include <cstdint>
#include <functional>
#include <string>

#include "headers/imports/FileHeaderCoordinates.h"
#include "headers/imports/GpsColumnImport.h"
#include "headers/imports/GpsLogImport.h"
#include "headers/imports/GpsTimeImport.h"

namespace headers {

// The whole-file routines an update ends in, with the arguments of the trace-header imports,
// the named updates, the coordinate interpolation and the marker transfer.
struct TraceHeaderUpdateRoutines {
  std::function<void(bool& failed, const std::string& dataFile, const std::string& sourceFile, bool writeHeaders,
                     bool tieTraces)>
      GeometryFile;
  std::function<void(bool& failed, const std::string& dataFile, const std::string& sourceFile)> GeometryFileInterpolated;
  std::function<void(bool& failed, const std::string& dataFile, const std::string& sourceFile, bool writeHeaders,
                     bool tieTraces, bool noDegreeConversion, headerimport::GpsColumnKind kind, int32_t latitudeInY,
                     int32_t traceDelay)>
      GpsCoordinateFile;
  std::function<void(bool& failed, const std::string& dataFile, const std::string& sourceFile, bool writeHeaders,
                     bool tieTraces, bool noDegreeConversion, bool considerBlankLines, headerimport::GpsLogKind kind,
                     int32_t latitudeInY, int32_t traceDelay)>
      GpsFile;
  std::function<void(bool& failed, const std::string& dataFile, const std::string& sourceFile, int32_t headerLines,
                     int32_t traceColumn, int32_t timeColumn, int32_t timeFormat, int32_t channel,
                     int32_t channelColumn, bool traceNumberPlusOne)>
      TraceTimesFile;
  std::function<void(bool& failed, const std::string& dataFile, const std::string& sourceFile, bool tieTraces,
                     const headerimport::GpsTimesSettings& settings)>
      GpsTimes;
  std::function<void(bool& failed, const std::string& dataFile, const std::string& sourceFile, bool useDeviationFiles,
                     float transmitterX, float receiverX)>
      RamacBorehole;
  std::function<void(bool& failed, const std::string& dataFile, const std::string& sourceFile, bool updateShot,
                     bool updateReceiver, bool useXCoordinates, bool applyXZ, bool distanceAlongTopography)>
      Topography;
  std::function<void(const std::string& dataFile, const std::string& type, bool& failed,
                     const headerimport::HeaderUpdateParameters& parameters)>
      Named;
  std::function<void(const std::string& dataFile, bool byMarker, bool zeroData, bool equalData, bool& failed,
                     int32_t mode)>
      Interpolate;
  std::function<void(const std::string& dataFile, const std::string& secondFile, bool& failed)> TransferMarkers;
};

// The program's routines.
const TraceHeaderUpdateRoutines& ProgramUpdateRoutines();

// What the dialog does after an update.
enum class UpdateFollowUp {
  None,         // refused or cancelled before anything ran: nothing to show anew
  Refresh,      // re-read the distances and show the trace named in the spin edit
  ReloadTrace,  // show the current trace again
  OpenTable,    // "tabella": the dialog shows the trace-header table
};

// Runs the update `type` over io::TraceHeaderDialog.TraceHeaderFileName: P4 := 0, the file's
// header is read, then the first matching group runs: geometry files, topography, GPS files,
// GPS times, boreholes, "tabella"; after these a line lying along z (profile direction Z, or
// constant Z for any type but "circle") is refused with "actualizing trace header only possible
// for lines lying within the xy-plane"; then the interpolations, the UTM and national
// conversions, the marker transfer and, for every other text, the named update after the
// question "you want to actualize the trace header based on the " + type + " coordinates".
// `applyEdits` takes the dialog's edits into P1..P3 and the start distance (before "circle",
// "calculate distancies" and the boreholes). A cancelled file dialog or question changes nothing.
UpdateFollowUp RunTraceHeaderUpdate(const std::string& type, const std::function<void()>& applyEdits,
                                    const TraceHeaderUpdateRoutines& routines = ProgramUpdateRoutines());

}  // namespace headers
