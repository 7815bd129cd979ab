#pragma once
// The result files of a ray-tracing run: the calculated travel times of the receivers as a pick
// file (<project>/LINEDATA/<name>.PCK), which the modelling window shows and compares like
// measured picks, and the rays as a text ray file (<project>/ASCII/<name>.NRA): a "/" line,
// then per ray one line a point (depth, x, y = 0, time, each a 14-character fixed-point field
// with six decimals, then " /"), a "/" after each ray and two more at the end. For reflections
// the two legs of each reflected ray are written separately and joined afterwards.
#include <cstdint>
#include <string>
#include <vector>

#include "modelling/RayBackTracing.h"
#include "modelling/RayTracingRecord.h"
#include "modelling/TravelTimeGrid.h"

namespace modelling {

// What a ray-tracing run hands to its writers. Every OutputScale-th receiver (k = 1, 1 + s, ...)
// is written; rays with RayDiscretization as the step between candidate points.
struct CalculatedRunResults {
  const TRayTracingRecord& Record;
  const TravelTimeGrid& Grid;
  const std::vector<GridNode>& Nodes;  // entry 0 the source, then the receivers
  const RayPaths* Rays = nullptr;
  int32_t ReflectionNumber = 0;  // the picks' Code
  int32_t ProfileNumber = 0;
  int32_t SecondCoordinate = 0;  // depths into the Y fields (0) or the Z fields (1)
};

// <project>/LINEDATA/<outputName>.PCK, or <outputName>R<a>.PCK for reflection a >= 1.
std::string CalculatedPickFilePath(const std::string& outputName, int32_t reflectionNumber);

// The leg files of reflected rays in the ASCII folder: "dummy01.nra" (first legs, from the
// reflector points to the source) and "dummy02.nra" (second legs, from the receivers to the
// reflector, also the rays of the exploding reflector).
std::string ReflectionLegFilePath(int32_t leg);

// Writes the pick file `path` (replacing it): a header with NoOfPoints, the time unit ("ms" for
// seismic model types, else "ns") and the default distance unit, then one entry per written
// receiver; a receiver no time reached gets time 0. A file that cannot be created or written
// shows "error during opening pick file " (or "writing") + path; false then.
bool WriteCalculatedPicks(const CalculatedRunResults& run, const std::string& path);

// Writes the rays of the written receivers to `path` (replacing it); a ray point is written only
// when its time is below that of the last written point of its ray. A failure shows its message.
void WriteRayFile(const CalculatedRunResults& run, const std::string& path);

// Joins the two leg files into `path`: each second leg, and after its first line that is also a
// line of a first leg, the rest of that first leg. A missing leg file leaves nothing joined
// (false, no message); a failed write shows its message.
bool JoinReflectionRays(const std::string& path);

}  // namespace modelling
