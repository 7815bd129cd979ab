#pragma once
// The axes of the 3D data held, from the dimensions of the block and the header globals.

namespace threed {

// Axes3D from the header globals, LineCount3D and TracesPerLine3D: the lines run along x when
// the profile direction starts with "X" and the profile constant with "Y" (either case), and x
// then follows the traces of a line (ProfileStart, TraceIncrement) and y the lines
// (ConstantStart, LineIncrement); otherwise the roles are exchanged. z follows the samples from
// StartTime by TimeIncrement.
void Set3DAxisRanges();

}  // namespace threed
