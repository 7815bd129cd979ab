#pragma once
// Reading 3D data into the memory of a 3D window: a 3D-file or xyz data (a regular grid or
// scattered points), the block's dimensions, its values as 16-bit integers and the window's
// display processing.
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

// Reads `inputDataFile` into `data` as the data of window `actWindow` (1 or 2): a 3D-file (its
// header beside it) for `dataFormat` ThreeDFileFormat, the xyz data described by the .hd file of
// its base name for XyzGridFormat (`inputDataFile` then becomes the data file the description
// names). The header globals describe the block, LineCount3D and TracesPerLine3D its lines and
// longest line, Axes3D its axes and Reader3D the scaling, the shift of a second file and the
// thinning or subdivision of a block above the point limit, which is chosen when window 1 is
// read with checks and kept for the second file and for reloads with `noCheckScale`. The values
// go through the window's display processing (Display3DProcessing), are rounded and saturated
// at +-32767 and, with Reader3D.Overlay3DFile, combined with the block `data` holds. A second
// window's file must match the first's block. Progress lines go to Reader3D.MemoLines.
//
// `error` is set when the data were not loaded (and also, with the data loaded, when the
// envelope met a sample interval that is not positive). The result is true when the window is
// to show the block: it was read and no dimension is 0.
bool Read3DDataIntoRam(std::string& inputDataFile, bool& error, int32_t actWindow, processing::T3DSmallIntArray& data,
                       int32_t dataFormat, bool noCheckScale);

}  // namespace threed
