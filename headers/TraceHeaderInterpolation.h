#pragma once
// Interpolation of trace-header positions and acquisition times between anchor traces of a data
// file, and the trace header dialog option it reads.
#include <cstdint>
#include <string>

#include "headers/IoState.h"

namespace io {

// Fills Distance, ShotX/Y/Z, RecX/Y/Z, CMPX/Y and TimeCollect of the traces of `fileName` (the
// header globals describe it) linearly by trace index between the two anchor traces around each
// trace, and extrapolates along the line through the first or last pair of anchors before and
// after them; a single anchor gives every trace its values. Anchors:
//   no flag:   traces whose Marker is 10;
//   byMarker:  traces whose TraceNumber is 1 in the file (set by a tied header update);
//   zeroData:  traces with a non-zero position, or with a non-zero TimeCollect when all positions
//              are zero and IgnoreTimeCollect is off (mode 10: traces with a TimeCollect);
//   equalData: trace 1 and every trace whose x (mode 0, 11) or y (mode 1) positions differ from
//              those of the last such trace (zeroData wins over equalData).
// Mode 10 interpolates TimeCollect only, mode 11 everything but TimeCollect; with equalData
// modes 0 and 11 interpolate the x values and mode 1 the y values besides z, distance and time.
// With one of the flags every trace's TraceNumber becomes its position 1..N. Nothing is
// rewritten when there is no anchor or only the last trace is one. The file is rewritten through
// a scratch file in the project folder and replaced as a whole at the end, so that on every
// failure (message shown, `failed` set) the data file keeps its old contents.
void InterpolateTraceHeaderCoordinates(const std::string& fileName, bool byMarker, bool zeroData, bool equalData,
                                       bool& failed, int32_t mode);

}  // namespace io
