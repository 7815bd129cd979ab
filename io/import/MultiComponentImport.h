#pragma once
// The components of a multi-component station: which traces of its file are the x, y and z
// component, read from the multicomponent geometry file, and their rotation into the line's
// frame.
//
// A line of the multicomponent file names an input file, the station's rotation and dip angle
// (degrees), the component count c and the angle of each of the c components (degrees; a
// vertical component has -90).
#include <cstdint>
#include <string>

#include "shell/profile/ProfileState.h"

namespace io {

// The components of one station.
struct StationComponents {
  // Positions (from 1) of the x, y and z component among the file's traces; 0 for none.
  int32_t X = 0, Y = 0, Z = 0;
  float Rotation = 0;  // degrees
  float Dip = 0;       // degrees
  float XAngle = 0;    // angle of the x component, degrees
  float YAngle = 0;    // angle of the y component, degrees
};

// Finds the components of input file `entry` in the multicomponent file `geometryFileName`.
// False when the file cannot be opened ("error during assigning multicomponent file " + name)
// or holds a malformed line ("error during reading multicomponent file " + name), when no line
// names the input file, or when its line lacks an x, y or z component; the last two without a
// message. The z component is the last one at -90 degrees; x the first other one whose angle
// plus the rotation lies nearest to a multiple of 180 degrees; y the first other one at right
// angles to x.
bool ReadMultiComponentGeometry(const std::string& geometryFileName, const std::string& entry,
                                StationComponents& station);

// Rotates the station's components x, y and z (samples 1..count) into the line's frame, in place:
// first horizontally, along = x cos(ax) + y sin(ax) and across = x cos(ay) + y sin(ay) with
// ax, ay the x and y angles plus the rotation, then by the dip about the across-line axis:
// x' = along cos(dip) + z sin(dip), y' = across, z' = z cos(dip) - along sin(dip). With the y
// angle at right angles to the x angle this is a rotation and keeps each sample's energy.
void RotateComponents(const StationComponents& station, shell::SampleArray& x, shell::SampleArray& y,
                      shell::SampleArray& z, int32_t count);

}  // namespace io
