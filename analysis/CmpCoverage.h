#pragma once
// The CMP coverage (fold) of the line in CMP processing: the number of traces of each CMP number.
#include <cstdint>
#include <vector>

namespace analysis {

// Entry c (1..LastCmp of the CMP geometry arrays) counts the traces 1..traceCount whose CMP number
// is c; entry 0 and traces without a CMP number (or one beyond LastCmp) count nowhere. One pass
// over the traces; the table has LastCmp + 1 entries however many traces there are.
std::vector<int32_t> CountCMPCoverage(int32_t traceCount);

}  // namespace analysis
