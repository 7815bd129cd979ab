#pragma once
// The curved-ray travel times of one output column of the prestack migration: the table rows of
// every shot and receiver source an input trace uses, interpolated from the grid's rows onto the
// output samples (in depth by their depth, in time by the two-way vertical time below the column),
// with the surface-offset limits of "offset2" and "offset 1 and 2".
#include <cstdint>
#include <vector>

#include "processing/steps/PrestackSums.h"
#include "processing/steps/PrestackTravelTimes.h"

namespace processing {

// The sources the input traces use: source s (from 1) at slot s - 1 when Shots[s - 1] (or
// Receivers[s - 1]) is set, standing at FirstShot + (s - 1) dx (FirstReceiver + ...).
struct CurvedRaySources {
  std::vector<char> Shots;
  std::vector<char> Receivers;
  double FirstShot = 0;
  double FirstReceiver = 0;
};

// column.ShotTimes and ReceiverTimes for column column.Number (receivers from the receiver table
// when there is one, else from the shot table); sources beyond a table have no times. False
// when the scratch file cannot be read. Columns may be filled side by side from tables held in
// memory, not from the scratch file.
bool FillCurvedRayTimes(PrestackTravelTimes& tables, const PrestackAxis& axis, const PrestackRules& rules,
                        const CurvedRaySources& sources, PrestackColumn& column);

}  // namespace processing
