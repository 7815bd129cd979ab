#pragma once
// The "G+V" reflector list of single-hole borehole radar: every pick as a fixed-column line of
// a .GVP file in the project's ASCII folder, with its amplitude class and reflector distance.
#include <cstdint>
#include <functional>
#include <string>

#include "pickfiles/PickRecord.h"

namespace picks {

struct GvPickExportRequest {
  std::string Name;          // without folder; an extension is removed
  std::string DataFileName;  // the picked profile
  bool UseHeaderPositions = false;  // offsets from the trace headers' shot and receiver x
  float Velocity = 0;               // 0 gives 0.13; in the profile's velocity unit
  float VelocityUnitFactor = 1;     // first factor of the plot engine's velocity units
  std::string Direction;            // "direction,position"
  std::string ObjectNumber;
  bool AirTrigger = false;
  int32_t AmplitudeClasses = 9;
  float ReferenceAmplitude = 2048;
  // Shows the written file with the given line width; none shows nothing.
  std::function<void(const std::string& fullName, int32_t lineWidth)> ShowFile;
};

// The class written for amplitude A: the strongest amplitudes get class 1.
int32_t GvAmplitudeClass(float amplitude, int32_t classes, float reference);

// Writes <ProjectDir>/ASCII/<Name>.GVP, the picks sorted by trace number first. failed with
// "file name not specified", "not enough space on disk for saving", "error during opening
// outputfile " + name or "error during opening file " + data file name (nothing is written
// then, and a file that stood there is kept).
void SaveGVPickFile(int32_t& count, TotalLineGraphRecord& picks, bool& failed, const GvPickExportRequest& request);

}  // namespace picks
