#pragma once
// The correction of the 3D window's picks onto a phase of the data: the amplitude at the pick,
// the phase extremum, the zero crossing, the earliest or strongest extremum of the neighbour
// traces, the mean dip of the neighbour cuts and one sample up or down. Free of widgets: the
// window hands in what it shows and the tables of the pick codes.
#include <cstdint>

#include "pickfiles/PickRecord.h"
#include "signal/SingleArrays.h"
#include "threed/CutGeometry.h"
#include "threed/PickCutGeometry.h"
#include "threed/ThreeDState.h"
#include "threed/forms/ThreeDFormsState.h"

namespace threed {

// The correction types: the items of the correction box, then one sample up and down.
enum PickCorrectionType : int32_t {
  PickCorrectNone = 0,             // "no": the amplitude at the pick
  PickCorrectToMaximum = 1,        // "correct to max."
  PickCorrectToZero = 2,           // "correct to zero"
  PickCorrectEarliestMaximum = 3,  // "corr.max/min.time"
  PickCorrectLargestMaximum = 4,   // "corr.max/dist.range"
  PickCorrectDip = 5,              // "dip correct"
  PickCorrectOneSampleUp = 10,
  PickCorrectOneSampleDown = 11,
};

// The point a correction moved a pick to: the grid point of its new trace and that trace.
struct PickCorrectionPoint {
  double X = 0;
  double Y = 0;
  double Time = 0;
  int32_t TraceIndex = 0;
};

// What the window shows and holds, for one correction.
struct PickCorrectionScene {
  CutDirection Direction = CutDirection::XCuts;  // the view's cut kind
  bool CutsShown = true;                         // windows or scroll view; false: the cube
  double CutPosition = 0;                        // the cut shown in the correction's window
  int32_t CutSmoothing = 1;
  int32_t CutStep = 1;
  PickGrid Grid;
  Axes3DState Axes;
  const processing::T3DSmallIntArray* Data = nullptr;  // the block of window 1, indexed (x, y, sample)
  bool LinesAlongX = true;                             // profile direction x, profile constant y
  double ProfileStart = 0;
  double TraceIncrement = 0;
  bool TraceHeaderDistances = false;  // a pick keeps its stored distance
  double TimeIncrement = 0;           // the sample interval of the 3D-file's header
  int32_t ActualPickCode = 0;
  bool UsePickCode = false;
  bool OnlyActCode = false;       // "only act code" with "use code"
  int32_t PickCorrectTraces = 5;  // neighbour traces of the types 3 and 4 on each side
};

// The trace (from 1) of the grid point at (x, y) in the 3D-file, lines one after another.
int32_t TraceIndexOfPoint(const PickCorrectionScene& scene, double x, double y);

// Corrects picks first..last of the set (clamped to 1..count) in place with `corrType` (the
// code slot's type with codes in use, for types below 10), searching `searchRange` samples for
// an extremum. Nothing happens in the slices view, without picks or when !apply. With
// onlyShownCut only the picks of the cut shown are treated (in the cube every pick). Picks
// outside the grid stay. When the types 3 and 4 move a pick to another trace, `moved` (when
// given) becomes its new point.
void CorrectPicksInRange(const PickCorrectionScene& scene, PickCorrectionState& tables, bool apply, int32_t first,
                         int32_t last, int32_t& count, picks::TotalLineGraphRecord& pickSet, int32_t corrType,
                         int32_t searchRange, bool onlyShownCut, PickCorrectionPoint* moved = nullptr);

// The mean time difference of the picks of `code` in the cut one back and those at the same
// place two scroll steps further back, into the code slot's PickCodeShifts (0 when none pair).
bool MeanNeighbourCutPickShift(const PickCorrectionScene& scene, PickCorrectionState& tables, int32_t code,
                               int32_t count, const picks::TotalLineGraphRecord& pickSet);

}  // namespace threed
