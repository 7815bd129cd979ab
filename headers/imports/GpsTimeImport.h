#pragma once
// The import of a GPS track matched to the traces by their acquisition times.
#include <cstdint>
#include <string>

#include "headers/imports/GpsTimeMatching.h"
#include "headers/imports/GpsTimeTracks.h"

namespace headerimport {

// The choices of the trace header dialog (or of the project header dialog) for the import.
struct GpsTimesSettings {
  GpsTimesFormat TimesFormat = GpsTimesFormat::Nmea;
  bool NoDegreeConversion = false;  // NMEA and Proceq coordinates are degrees already
  GpsTimeMatchOptions Match;
  bool ShowMessages = true;         // the scans-per-second box and the extrapolation warning
  int32_t LatitudeInY = 0;          // 1: NMEA and Proceq latitudes into y, longitudes into x
};

// Gives every trace of `dataFile` the position of the GPS track in `sourceFile` at the trace's
// acquisition time (shot, receiver and midpoint coordinates and elevations); traces without
// usable times are spread evenly over the track. Traces without a time, or (with the deviation
// check) more than 1 s from the track point before them, are interpolated from their neighbours
// afterwards. With `tieTraces` the traces placed by their times are tied, so that the trace
// numbers are 1..N afterwards. The trace header dialog's "ignore time collect" is on during the
// import. `failed` is true when a message box reported an error or a write failed.
void UpdateTraceHeadersFromGpsTimes(bool& failed, const std::string& dataFile, const std::string& sourceFile,
                                    bool tieTraces, const GpsTimesSettings& settings);

}  // namespace headerimport
