#pragma once
// The set-up of the prestack migration along curved rays ("curved ray fast", "curved ray slow"):
// the velocity raster on the tracer's grid as the project's VELOC0001.DAT (generated from the 1D
// models or adaptations, or resampled from the velocity profile), hung below the topography, its
// slowness read once, the memory check, and the travel-time tables traced through it.
#include <cstdint>
#include <string>
#include <vector>

#include "processing/steps/PrestackTravelTimes.h"

namespace processing {

class StepRun;

struct CurvedRaySetUp {
  CurvedRayGrid Grid;  // without ExtraRows and SurfaceRows: the topography gives them
  int32_t VelocitySource = 0;  // "2D-velocity model": 0, 1 models or adaptations, 2, 3 a velocity profile
  // With topography: the surface height of columns 1..Columns (index 0 unused) and the highest
  // and lowest topography point; empty without.
  std::vector<float> Heights;
  double LowestSurface = 0;
  double HighestSurface = 0;
  // The memory the tables may take before they go to a scratch file ("curved ray fast") or the
  // user is asked ("curved ray slow"); 0 what the machine has available.
  uint64_t AvailableBytes = 0;
};

// The project's velocity raster of the tracer's grid: <project>/VELOC0001.DAT.
std::string CurvedRayRasterName();

// Builds `tables` for `setUp`, reporting the tracer loops to the run's memo and progress. The
// header globals are as before afterwards. False after a refusal, a failure or Cancel; the user's
// No to the memory question sets `cancel` (the run's Cancel) and the run's Failed.
bool SetUpCurvedRayTables(StepRun& run, bool& cancel, const CurvedRaySetUp& setUp, PrestackTravelTimes& tables);

}  // namespace processing
