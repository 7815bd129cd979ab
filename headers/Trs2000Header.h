#pragma once
// The text header ".IXC" of TRS2000 lines: timing lines "\samples\increment\start\" and
// parameter lines "n:n#traces\text\real\real".
#include <cstdint>
#include <string>
#include <vector>

namespace io {

// Reads the header into the header globals: NumberOfTraces (of the last parameter line),
// NumberOfSamples (at most 65500 of the stored `samples`), the time increment and the start
// time. In a time unit of ns ("NSEK", "NSEC", "ns") the time increment follows from
// `traceLength` (the trace length entered for the import) over the samples; otherwise the time
// range follows from the time increment.
void ReadTrs2000Header(const std::vector<std::string>& lines, int32_t& samples, float traceLength);

}  // namespace io
