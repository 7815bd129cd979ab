#pragma once
// The trace-header updates whose rule for one trace reads other traces of the file as they were
// before the update: running means of the receiver coordinates, scan directions and line
// ensembles from the receiver track, and the latency correction of GPS positions. Each returns
// the change for the safe rewrite; `table` holds the file's rows and must outlive the rewrite.
#include "headers/imports/TraceHeaderTransform.h"
#include "headers/imports/TracePositionTable.h"

namespace headerimport {

// "smooth xy-receiver coordinates" (heights false) or "smooth z-receiver coordinates": RecX and
// RecY, or RecZ, := their mean over traces n - h .. n + h, h = Round(traceCount) div 2 (0 for a
// negative count), the window shrinking to half of what is left near either end (and never
// reaching beyond the file); the shot too
// for constant-offset data (DataType 0). The midpoint is not recomputed.
CheckedTraceHeaderChange SmoothReceiverChange(const TracePositionTable& table, float traceCount, bool heights);

// "generate scandirection": ScanDirection 2 where the receiver track runs along y (x equal to
// the next or the previous receiver's within 1e-6), else 1 where it runs along x, else 0; the
// EnsembleNumber counts the straight lines from 1, a new one starting where the across
// coordinate changes.
CheckedTraceHeaderChange ScanDirectionChange(const TracePositionTable& table);

// "correct latency": each trace takes the shot, receiver and midpoint positions and heights of
// the trace whose TimeCollect is nearest to its own minus `latency` (the first of equal ones),
// and TimeCollect -= latency; when that trace is the first or the last, the positions and the
// time become 0 (zero data for the interpolation that follows).
CheckedTraceHeaderChange LatencyChange(const TracePositionTable& table, float latency);

}  // namespace headerimport
