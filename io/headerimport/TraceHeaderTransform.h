#pragma once
// Rewrites of a data file in which each trace header is changed from its own stored values
// (positions moved onto boreholes or a topography), not from tables filled beforehand.
#include <cstdint>
#include <functional>
#include <string>

#include "shell/profile/TraceRecord.h"

namespace headerimport {

// Called with the trace index 1..NumberOfTraces and the header of that trace as read; changes
// the header before it is written.
using TraceHeaderChange = std::function<void(int32_t trace, shell::TTraceRecord& header)>;

// Rewrites `dataFile` (the current profile) through a scratch file in the project folder,
// applying `change` to every trace, and puts the result in place of the data file when every
// trace was written. The scratch name is not stored in OutputFileName. Errors as in
// RewriteTraceHeaders ("error during opening input data file " + dataFile, "error during opening
// output data file " + scratch name, the messages of a failed write); the data file is then
// unchanged and `failed` is set.
void RewriteTraceHeadersWith(bool& failed, const std::string& dataFile, const TraceHeaderChange& change);

// As RewriteTraceHeadersWith, for changes that can fail on a trace: when `change` returns false
// (after showing its message) the rewrite stops, the data file stays unchanged and `failed` is
// set.
using CheckedTraceHeaderChange = std::function<bool(int32_t trace, shell::TTraceRecord& header)>;
void RewriteTraceHeadersChecked(bool& failed, const std::string& dataFile, const CheckedTraceHeaderChange& change);

}  // namespace headerimport
