#pragma once
// The projection of "correct 3Dtopography" ("project on x- or y-axis"): the trace positions of a
// line are taken as lengths along the ground and projected onto the axis the line runs along.
// Before the correction the line's positions and elevations become an x-z topography, a copy of
// the input gets its trace headers placed on it, and the correction reads that copy; after it
// the output's trace increment follows from the new distances, optionally resampled to
// equidistant traces. The topography and the copies belong to the run and go with it.
#include <cstdint>
#include <string>
#include <vector>

#include "processing/control/StepRoutines.h"
#include "processing/steps/StepScratchProfile.h"
#include "processing/steps/TopographyIndex.h"
#include "shell/profile/TraceRecord.h"

namespace processing {

// The positions of a trace's receiver and shot.
struct TracePositions {
  double RecX = 0, RecY = 0, ShotX = 0, ShotY = 0;
};

// The positions of the input traces one after the other: from the trace headers (`headers`) or
// from the file-header geometry, the lines of a 3D-file (DataType 3) told apart by their
// ensemble numbers.
class TracePositionWalk {
 public:
  explicit TracePositionWalk(bool headers) : headers_(headers) {}
  TracePositions Next(int32_t trace, const shell::TTraceHeader& header);

 private:
  bool headers_;
  int32_t place_ = 0;
  int32_t ensemble_ = 0;
};

// What the correction and the projection share of a run.
struct TopographyChoice {
  bool HeaderCoordinates = false;  // coordinate source "traceheader"
  bool HeaderElevations = false;   // elevation source "z-tracecoord."
  bool SquaredDistances = false;
  const TopographyIndex* Index = nullptr;  // the topography file's points
};

class TopographyProjection {
 public:
  explicit TopographyProjection(const TopographyChoice& choice) : choice_(choice) {}
  ~TopographyProjection();
  TopographyProjection(const TopographyProjection&) = delete;
  TopographyProjection& operator=(const TopographyProjection&) = delete;

  // Whether the line may be projected: refused, with its message, for a line not parallel to the
  // x or y axis or when the topography of the line cannot be created; the step's "project on
  // x- or y-axis" and the window's box are then off.
  bool Check();

  // The copy of the input with its trace headers on the projected line; its data file the
  // correction's input from now on. `headerCoordinates` becomes true when the copy's headers
  // got the file-header positions. False, with a message, when the step must stop.
  bool Project(bool& headerCoordinates);
  const std::string& ProjectedData() const { return projected_.DataPath(); }

  // Where the correction writes when the projection runs: a pair of the run, put in place by
  // Finish.
  bool CreateCorrectedPair();
  const StepScratchProfile& Corrected() const { return corrected_; }

  // After the correction (the header globals describe the corrected pair, its history entry
  // appended): the output (Globals.OutputFileName) from it, with the trace increment from the
  // range of its distances, resampled to equidistant traces with `equidistant` (a run of "make
  // equidist.traces" with the flags of `call`). False, with a message, when it cannot be
  // written; the output then stays as it was.
  bool Finish(bool equidistant, StepRoutineCall& call);

 private:
  bool WriteProjectedCopy();
  bool UpdateProjectedHeaders(bool& headerCoordinates);

  const TopographyChoice& choice_;
  bool yLine_ = false;
  std::string topographyPath_;
  StepScratchProfile projected_;
  StepScratchProfile corrected_;
};

}  // namespace processing
