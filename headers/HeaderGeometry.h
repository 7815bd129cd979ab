#pragma once
// Header geometry of a converted profile by its data type and from its trace headers: the
// profile direction and constant axes, the start and end coordinates and the shot values of the
// header globals.
#include <cstdint>

namespace io {

// Direction and constant axis and the end coordinate of the constant axis by DataType: 5 (single
// shot, boreholes) runs along Y with XEnd := XStart; 6 (VSP) the same and ZEnd := 0; 7
// (borehole xyz) along Z with XEnd := XStart; every other type along X with YEnd := YStart.
// With `setShot` the shot position and offset become YStart and YEnd for type 7, ZStart and
// ZEnd otherwise. In the sequence "several lines" with at least two traces, a line of type 1
// (along X), 5 or 6 (Y) or 7 (Z) whose end lies beyond its start gets the trace increment of
// its length.
void SetHeaderGeometryForDataType(bool setShot);

// Geometry of a profile of several shots: along X from 1 to 2, Y and Z 0. With `setIncrement`
// the former XStart becomes the trace increment and the shot position and offset become 0.
void SetSingleShotHeaderGeometry(bool setIncrement);

// Header coordinates from the trace just converted (Traces.TraceHeader): mode 1 (the first
// trace) takes the shot x and y as ZStart, ZEnd, shot position and offset and the receiver x
// and y as start and end of X and Y; any other mode widens the X and Y ranges to the receiver.
// The import calls it for every trace of a "several lines" conversion of shot data (data types
// 1, 5 and 6), with the trace counter as the mode.
void UpdateHeaderCoordinatesFromTrace(int32_t mode);

}  // namespace io
