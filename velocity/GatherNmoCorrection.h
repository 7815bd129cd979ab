#pragma once
// NMO correction of a CMP gather with the velocity analysis window's layered model: every trace
// of the analysis range is corrected for normal moveout (reflections) or, for a VSP, cut to the
// corridor after its direct arrival and shifted up by the direct time; the corrected traces are
// stacked, optionally converted to depth, and on request written as a scratch profile.
#include <cstdint>
#include <string>
#include <vector>

#include "velocity/GatherCache.h"
#include "velocity/VelocityState.h"

namespace velocity {

struct NmoGatherSettings {
  bool Vsp = false;        // reflection type "VSP": the corridor stack
  float ShotPosition = 0;  // CurveShotPosition, distance units
  int32_t FirstTrace = 1;  // the analysis trace range; a VSP resets it to the whole gather
  int32_t LastTrace = 1;
  bool LongOffset = false;      // "long offset approx."
  bool ConvertToDepth = false;  // "stack-convert to depths"
  float MaxDepth = 0;           // bottom of the model view, the depth of the last depth sample
  float CorridorWidth = 0;      // VSP corridor and its taper, time units
  float CorridorTaper = 0;
  int32_t AxisLanguage = 0;  // 1 German axis texts
  // The units of the gather: f1 and f2 of the plot engine's velocity unit (display velocity
  // times f1 is distance units per time unit; display velocity over f2 is the internal
  // velocity) and the distance units per base unit.
  float F1 = 1;
  float F2 = 1;
  float DistancePerBaseUnit = 1;
};

struct NmoGatherResult {
  std::vector<float> Stack;  // the stack trace, samples 1..ns (index 0 unused)
  int32_t CorrectedTraces = 0;
  bool HeaderRead = false;      // the gather's header could be read
  bool VelocityFailed = false;  // a layer velocity of 0 or less ended the correction
  bool Written = false;         // the corrected gather and its header were written
};

// Corrects the gather `dataFile` (through `cache`) with `model`, whose layer velocities it
// stores into LayerVelocity (internal unit). With `outputFile` set the corrected traces are
// written there (header: its name with "PAR" for its last three characters) and put in place
// only when complete; a write failure stops the writing after its one message and writes no
// header. "velocity <= 0" ends the correction at once, without writing. Leaves the header
// globals describing the gather with NumberOfTraces the number of corrected traces (the input
// count in InputHeader), after writing those of the corrected file; the last corrected trace's
// header stays in Traces.TraceHeader. A gather that cannot be opened corrects nothing.
NmoGatherResult NMOCorrectGather(GatherCache& cache, const std::string& dataFile, const std::string& outputFile,
                                 NmoModelState& model, NmoGatherSettings& settings);

}  // namespace velocity
