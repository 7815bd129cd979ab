#pragma once
// The channel gather of a multi-channel line: trace k of every channel file collected into one
// scratch profile, for the single-trace window in crosshole mode.
#include <cstdint>
#include <string>

namespace analysis {

// The channel prefix of a data file name: the upper-cased name without folder up to and
// including the last '_' before its extension ("LINE_003.00T" gives "LINE_"). Empty when the
// name has no '_' there.
std::string ChannelPrefix(const std::string& dataFile);

// Writes trace `traceNo` of every channel file of slot `slot` (1 or 2) of DataFileNames, in
// alphabetical order, into ProjectDir/dummy.dat (slot 1) or ProjectDir/dummyda1.dat (slot 2)
// with its header file; the header globals then describe the gather. Channel files are the
// trace files (names ending in T) of the slot's folder with the slot's prefix and extension.
// Channels whose sample counts differ stop the gather with a message and leave no scratch
// profile; so does a name without channel prefix. True when the gather was written.
bool BuildChannelGather(int32_t traceNo, int32_t slot);

}  // namespace analysis
