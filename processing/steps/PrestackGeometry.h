#pragma once
// The shot and receiver geometry of a line migrated before stack, from its trace headers: a
// surface line (shots and receivers along x), or shots or receivers along a borehole (their y or
// z varies while x stays constant within each ensemble), each trace's shot and receiver
// coordinate along the way they vary, and the receiver elevations of the headers as topography.
#include <cstdint>
#include <span>
#include <vector>

#include "processing/steps/TopographySurface.h"
#include "shell/profile/TraceRecord.h"

namespace processing {

// What the headers alone do not tell.
struct PrestackLineInput {
  // A constant-offset line (DataType 0): shot and receiver lie SRDistance / 2 either side of the
  // trace position ProfileStart + (j - 1) x TraceIncrement, all in ensemble 1.
  bool ConstantOffset = false;
  double ProfileStart = 0;
  double TraceIncrement = 0;
  double SRDistance = 0;
  // 3 "altitudes/header" or 4 "depths/header": the receivers' (x, y, z), z negated for 4, are
  // the topography points (at most kMaxSurfacePoints).
  int32_t Topography = 0;
};

// One input trace: shot and receiver x, and the coordinates along which shots and receivers run.
struct PrestackTracePosition {
  int32_t Ensemble = 0;
  float ShotX = 0;
  float ReceiverX = 0;
  float Shot = 0;      // shot z, y or x
  float Receiver = 0;  // receiver z, y or x
};

struct PrestackLine {
  std::vector<PrestackTracePosition> Traces;  // 1..n, index 0 unused
  bool ShotLine = false;                      // shots vary along y or z
  bool ReceiverLine = false;
  double MinX = 0;  // of all shot and receiver x
  double MaxX = 0;
  float MinShot = 0;
  float MaxShot = 0;
  float MinReceiver = 0;
  float MaxReceiver = 0;
  std::vector<SurfacePoint> HeaderTopography;
};

// The line of `headers` (one per input trace, in their order). A line whose shots vary in y and
// receivers in z (or the other way round) within constant ensembles cannot be told apart:
// "the identification of the shot/receiver lines was not possible because both y- and
// z-coordinates of the shots/receivers vary - please check" in an error box, false.
bool IdentifyPrestackLine(std::span<const shell::TTraceHeader> headers, const PrestackLineInput& input,
                          PrestackLine& line);

}  // namespace processing
