#pragma once
// The vertical individual cut of the 3D window written as a 2D profile: one trace for every grid
// point of the block's top sample on the cut's plane, with all samples of that grid column.
#include <cstdint>
#include <string>

#include "signal/SingleArrays.h"
#include "threed/IndividualCut.h"

namespace threed {

// The block and its grid: counts, spacings and the coordinates of the first grid point.
struct IndividualCutBlock {
  const processing::T3DSmallIntArray* Data = nullptr;  // [x][y][sample], indices from 1
  int32_t XCount = 0, YCount = 0, ZCount = 0;
  double XIncrement = 0, YIncrement = 0;
  double OriginX = 0, OriginY = 0, StartTime = 0;
};

// What the writing did: nothing, traces written, or written and to be reversed so that the
// first trace lies at point 1 (the line runs towards smaller coordinates).
enum class IndividualCutWrite { Failed, Written, WrittenBackwards };

// Writes the cut as Globals.OutputFileName with its header FileHeader.OutputHeaderFileName in
// the current data format. The line runs from point 1 to point 2: along y when it is longer in y
// than in x, else along x; the trace increment is its length over the traces less one (1 for
// fewer than two traces). `description` goes into comment lines 7 to 12 in pieces of 20. The
// header globals describe the written profile afterwards (the caller saves and restores them).
// Failed, and nothing under either name, when a write fails.
IndividualCutWrite WriteIndividualCutProfile(const IndividualCutBlock& block, const IndividualCutPoints3& points,
                                             const IndividualCutPlane& plane, const std::string& description);

}  // namespace threed
