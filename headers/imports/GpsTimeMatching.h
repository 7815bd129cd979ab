#pragma once
// Placing the traces of a profile on a GPS track by time: every trace gets the track position
// interpolated at its own acquisition time, or, when the traces carry no usable times, the
// traces are spread evenly over the time span of the track and moved along it with a simple
// speed model.
#include <cstdint>
#include <vector>

#include "headers/imports/GpsTimeTracks.h"

namespace headerimport {

// t - 86400 trunc(t / 86400), to the nearest whole second (halves to even).
double SecondsOfDayRounded(double t);

// The acquisition time of a trace in seconds of the day from its TimeStamp (hundredths of a
// second) and TimeCollect: TimeCollect unless it is (almost) 0 and the stamp is usable; a
// negative stamp is read as an unsigned 32-bit count.
double TraceTime(int32_t timeStamp, double timeCollect);

// What the placement needs of a trace.
struct GpsTimeTrace {
  double Time = 0;             // TraceTime of the trace
  int32_t EnsembleNumber = 0;  // runs of equal numbers are the line parts
  double ShotX = 0, ShotY = 0, ShotZ = 0;  // the position it has
};

struct GpsTimeMatchOptions {
  bool LinearOnly = false;          // constant speed along each track segment
  bool CheckAccelerations = false;  // damp speed changes against the trend of the segment speeds
  bool UseLineParts = false;        // every run of equal ensemble numbers starts on the track anew
  bool CheckDeviation = false;      // drop traces more than 1 s from the track point before them
};

// The new position of one trace.
struct GpsTimePosition {
  double X = 0, Y = 0, Z = 0;
  bool ByOwnTime = false;  // placed by its own time (not spread along the track)
  bool Dropped = false;    // no position: coordinates and distance 0, to be interpolated
};

struct GpsTimeMatch {
  std::vector<GpsTimePosition> Traces;  // 1-based
  bool NoTraceTimes = false;            // every trace has the same time: spread along the track
  float SecondsPerTrace = 0;            // with NoTraceTimes
  float CalcScansPerSecond = 0;         // 1 / SecondsPerTrace, 0 when that is not positive
  bool AllOutside = true;               // no trace placed by its time lies within its segment
  bool Dropped = false;                 // some trace was dropped
  int32_t InterpolationMode = 0;        // 11 when a trace was dropped by the deviation check
};

// Places `traces` (1-based, index 0 unused) on `track` (at least one point).
GpsTimeMatch MatchTracesToGpsTrack(const GpsTrack& track, const std::vector<GpsTimeTrace>& traces,
                                   const GpsTimeMatchOptions& options);

}  // namespace headerimport
