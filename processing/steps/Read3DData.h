#pragma once
// Reading a 3D-file into the memory of a 3D window: the block's dimensions, its values as 16-bit
// integers and the window's display processing.
//
// A 3D-file is an ordinary profile file pair whose traces are the lines of a block one after the
// other; a line ends where the trace-header EnsembleNumber changes, and a shorter line leaves
// zeros at its end.
#include <cstdint>
#include <string>

#include "signal/SingleArrays.h"

namespace threed {

// True when the block of the current header is held line first ([line][trace][sample]): every
// sorting but profile direction X with profile constant Y (either case).
bool LinesFirstSorting();

// Reads the 3D-file `inputDataFile` (its header beside it) into `data` as the data of window
// `actWindow` (1 or 2, Primary3DData or Secondary3DData): the header globals describe it, its
// line count and longest line go to LineCount3D and TracesPerLine3D, and `data` is sized from 1
// in every index with each value rounded and saturated at +-32767. The window's display
// processing "project/reconstruct" then filters the data in place. A second window's file must
// match the first's block. `error` is set when the data were not loaded. Called by the 3D data
// interpretation window's load and its 3D-file operations (not built yet); the tests reach it
// directly.
void Read3DDataIntoRam(const std::string& inputDataFile, bool& error, int32_t actWindow,
                       processing::T3DSmallIntArray& data);

}  // namespace threed
