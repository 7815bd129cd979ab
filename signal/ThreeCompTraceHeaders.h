#pragma once
// Whether the trace headers of a three-component profile carry its component numbers: the
// field record number of each trace holds 1, 2 or 3 in the order x, y, z of its ensemble.
#include <string>

namespace processing {

// Reads the header of `dataFileName` into the header globals (keeping the display settings) and
// compares the component field of its first six traces (as far as they exist) with 1, 2, 3,
// 1, 2, 3. True when a trace differs; false for an empty name, a file that cannot be opened or
// a profile of fewer than 3 traces.
bool ThreeCompComponentsNeedNumbering(const std::string& dataFileName);

}  // namespace processing
