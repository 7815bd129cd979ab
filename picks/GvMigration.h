#pragma once
// The "G+V Migration" export of single-hole borehole radar: the picks of each reflector class
// are migrated from the borehole axis into space (the envelope of the spheres of equal travel
// time around the antenna positions, on the side given by the class's direction angle) and
// written as migrated reflector points (.GVZ), with the sampled borehole axis (emrbohr.txt).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "pickfiles/PickRecord.h"

namespace picks {

struct GvMigrationRequest {
  std::string OutputFileName;        // full name of the .GVZ file
  std::string DataFileName;          // the picked profile; its header is read already
  std::string BoreholeLineFileName;  // the track of the hole
  bool UseHeaderPositions = false;   // offsets from the trace headers' shot and receiver x
  float Velocity = 0;                // > 0, distance per time unit
  int32_t Resolution = 1;            // axis points per trace spacing
  int32_t Extrapolation = 0;         // distance units beyond both ends of the profile
  int32_t MinCode = 0;
  int32_t MaxCode = 9999;
  bool AllCodes = false;     // one class per code, else one per group of 25 codes
  int32_t EndPicks = 1;      // picks at each end of a reflector that count as its start or end
  int32_t StopRun = 2;       // stop criterion 1: longest run of points of one end pick
  bool UseStopSpread = false;  // stop criterion 2
  int32_t StopSpread = 3;
  bool Projection = false;     // axis points projected onto the plan line of the hole
  bool SwitchAngles = false;   // the angles taken as 360 - angle
  bool UseZRotation = true;    // the direction turned into the x-z plane first
  std::array<int32_t, 401> Angles{};  // entry i for the codes (i - 1) * 25 .. (i - 1) * 25 + 24
  // Shows the written file with the given line width; none shows nothing.
  std::function<void(const std::string& fullName, int32_t lineWidth)> ShowFile;
};

struct SpacePoint3 {
  double x = 0, y = 0, z = 0;
};

// One point of the sampled borehole axis: its position along the hole and in space, and the
// line of the borehole file of the segment it lies on.
struct BoreholeAxis {
  std::vector<double> Position;
  std::vector<SpacePoint3> Points;
  std::vector<std::string> SourceLines;
};

// Samples the hole from the profile start minus the extrapolation to its end plus it,
// `resolution` points per trace spacing of the active file header, and writes the axis file
// `axisFileName`. False after a message when the borehole file cannot be read or sampled.
bool BuildBoreholeAxis(const GvMigrationRequest& request, const std::string& axisFileName, BoreholeAxis& axis);

// The rotations of the migration: about the z axis, and in the x-z plane.
void RotateAboutZ(SpacePoint3& p, double angle);
void RotateInXZ(SpacePoint3& p, double angle);

// Migrates the picks as `request` says. The borehole axis is read once; failed after the
// messages "not enough space on disk for saving", "error during opening outputfile " + name,
// "error during reading from borehole file " + name (a file that stood there is kept).
// `notMigrated` counts the picks of the classes whose distance matched no axis point.
void MigrateGVPicks(int32_t& count, TotalLineGraphRecord& picks, bool& failed, const GvMigrationRequest& request,
                    int32_t& notMigrated);

}  // namespace picks
