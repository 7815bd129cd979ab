#pragma once
// Marker positions from a second profile recorded along the same line: the i-th marked trace of
// a data file takes the trace header (positions, times, marker code) of the i-th marked trace
// of the second profile.
#include <string>

namespace headers {

// Rewrites `fileName` safely: each marked trace (Marker not 0), in order, takes the header of
// the next marked trace of `secondFileName`, keeping its own TimeDelay and gain, with
// TraceNumber := its position and NumberOfSamples := the file's sample count; unmarked traces
// and the samples stay as they are. A marked trace for which the second profile has no further
// marked trace keeps its whole header; those traces are listed afterwards ("no marked trace left in " + second name + " for the marked traces " +
// numbers). Errors: "error during opening inputdatafile " + the name of a profile that cannot
// be read, and those of the rewrite; `failed` is then set and the data file unchanged. The
// header globals describe `fileName` afterwards.
void TransferMarkerPositions(const std::string& fileName, const std::string& secondFileName, bool& failed);

}  // namespace headers
