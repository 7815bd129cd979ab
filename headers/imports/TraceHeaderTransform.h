#pragma once
// Rewrites of a data file in which each trace header is changed from its own stored values
// (positions moved onto boreholes or a topography, the named trace-header updates), not from
// tables filled beforehand.
#include <cstdint>
#include <functional>
#include <string>

#include "shell/profile/TraceRecord.h"

namespace headerimport {

// Called with the trace index 1..NumberOfTraces and the header of that trace as read; changes
// the header before it is written.
using TraceHeaderChange = std::function<void(int32_t trace, shell::TTraceRecord& header)>;

// Rewrites `dataFile` (the current profile) in one pass, applying `change` to every trace: the
// new content is written under a temporary name in the data file's folder and renamed over the
// data file when every trace was written. Errors: "error during opening input data file " +
// dataFile, "error during opening output data file " + dataFile when no new file can be made
// in its folder, the messages of a failed write ("disk full", "error during writing " + dataFile
// + " - the file is unchanged"); the data file is then unchanged and `failed` is set.
void RewriteTraceHeadersWith(bool& failed, const std::string& dataFile, const TraceHeaderChange& change);

// As RewriteTraceHeadersWith, for changes that can fail on a trace: when `change` returns false
// (after showing its message) the rewrite stops, the data file stays unchanged and `failed` is
// set.
using CheckedTraceHeaderChange = std::function<bool(int32_t trace, shell::TTraceRecord& header)>;
void RewriteTraceHeadersChecked(bool& failed, const std::string& dataFile, const CheckedTraceHeaderChange& change);

// CMPX, CMPY := the midpoint of shot and receiver, (shot - receiver) * 0.5 + receiver.
inline void SetMidpoint(shell::TTraceRecord& h) {
  h.CMPX = (h.ShotX - h.RecX) * 0.5 + h.RecX;
  h.CMPY = (h.ShotY - h.RecY) * 0.5 + h.RecY;
}

}  // namespace headerimport
