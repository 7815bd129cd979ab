#pragma once
// Geometry lists into the trace headers. A geometry file holds one point per line: trace number,
// distance, shot x, shot y, receiver x, receiver y, shot z, receiver z, separated by blanks (see
// ImportNumberReader). From the third column on a line may end early: missing shot coordinates
// keep the values of an earlier line (0 before the first), missing receiver coordinates are
// the line's shot coordinates, and the elevations count only when the receiver z is there.
#include <cstdint>
#include <string>
#include <vector>

#include "headers/imports/TraceHeaderUpdate.h"

namespace headerimport {

// Each line is the geometry of the trace whose number (to the nearest integer) it names; lines
// naming no trace of the profile are passed over and at most NumberOfTraces lines are read.
// When every distance is 0 a trace's distance becomes the shot-receiver distance (in three
// dimensions when the line has elevations).
//
// With `writeHeaders` the data file is rewritten, and with `tieTraces` only the named traces are
// tied and the traces between them interpolated afterwards. Without it the shot, receiver and
// midpoint coordinates and the offset of the named traces that have a receiver y go into
// velocity::CMPGeometryArrays, which the caller has allocated for the current profile.
// Shows "error during opening geometry file " + sourceFile when the file cannot be read.
void UpdateTraceHeadersFromGeometryFile(bool& failed, const std::string& dataFile, const std::string& sourceFile,
                                        bool writeHeaders, bool tieTraces);

// Takes the lines as points along the line in increasing distance (a line whose distance does
// not increase is passed over; at most MaxGeometryPoints are kept) and gives every trace the
// geometry interpolated at its nominal distance ProfileStart + (i - 1) * TraceIncrement,
// extrapolated from the first or last two points outside them. Elevations are written when the
// last line of the file has a receiver z. Errors: "error during opening geometry file " +
// sourceFile, "all distancies within ASCII-file are 0", "number of lines within geometry file
// must be grreater than 1".
void UpdateTraceHeadersFromGeometryFileInterpolated(bool& failed, const std::string& dataFile,
                                                    const std::string& sourceFile);

inline constexpr int32_t MaxGeometryPoints = 3000000;

// Points of a geometry along the line, indices 1..Count() (index 0 unused), distances strictly
// increasing.
struct GeometryPointTable {
  std::vector<double> Distance{0.0}, ShotX{0.0}, ShotY{0.0}, ShotZ{0.0}, RecX{0.0}, RecY{0.0}, RecZ{0.0};

  int32_t Count() const { return static_cast<int32_t>(Distance.size()) - 1; }
  void Add(double distance, double shotX, double shotY, double shotZ, double recX, double recY, double recZ);
};

// Fills entries 1..tables.NumberOfTraces of Distance, ShotX, ShotY, RecX, RecY (and with `hasZ`
// ShotZ, RecZ) with the geometry of `points` (at least two) interpolated at the positions
// profileStart + (i - 1) * traceIncrement. Tie[i] := i for the traces that lie on a point or
// within half a trace increment of one (they get the "gps" marker). One pass over the points for
// traces in distance order.
void InterpolateGeometryOntoTraces(const GeometryPointTable& points, bool hasZ, double profileStart,
                                   double traceIncrement, TraceUpdateTables& tables);

}  // namespace headerimport
