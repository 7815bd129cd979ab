#pragma once
// Our own stand-in for the Swiss reframing service that the CH1903+ conversions call: WGS84 and
// LV95 by swisstopo's published approximate formulas (about a metre), LV95 and LV03 by their
// fixed shift of 2,000,000 m east and 1,000,000 m north. Values are transformed in place; heights
// pass through unchanged.
namespace headerimport {

// flag 1: (longitude, latitude) in degrees into LV95 (east, north); flag 0: LV95 (east, north)
// back into (longitude, latitude). False, values unchanged, for another flag.
bool ComputeGpsref(double& eastXLon, double& northYLat, double& heightZ, int flag);

// Planimetric frames: 0 LV03, 1 LV95. Between them the coordinates are shifted; the same frame
// leaves them as they are. The altimetric frames are accepted and ignored (heights unchanged).
// False, values unchanged, for a frame other than 0 and 1.
bool ComputeReframe(double& east, double& north, double& height, int plaFrameIn, int plaFrameOut, int altFrameIn,
                    int altFrameOut);

}  // namespace headerimport
