#pragma once
// The shot, receiver, CMP and offset numbers of the traces of the CMP geometry arrays.
//
// Numbers run from 1 in the order of increasing position along the line. Numbering goes in
// passes: each pass takes, of every kind, the lowest position not yet numbered and gives the
// next number to every trace not yet numbered that belongs to it - shots and receivers of
// exactly that position, midpoints within CMPBinSize (Euclidean distance) of it, offsets within
// OffsetBinSize of it. Of several traces at the lowest position along the line, the last in
// trace order gives the other coordinate. Shots count along y when their y extent is larger
// than their x extent, receivers likewise, CMPs as the shots.
namespace velocity {

// Numbers all N traces of the table with the bin sizes of the header globals and sets the
// ranges (first numbers 1, a last number 0 when none was given). Progress "CMP-sorting numbers
// are created", updated every 500 passes up to 1000 traces, 200 up to 10000, 50 above; a
// cancel leaves the traces numbered so far. With `saveIndex` the index file CMPIndexFileName is
// written afterwards (SaveCMPIndexFile), not after a cancel. `error` after a cancel or when the
// index file could not be written.
void CreateCMPSortingNumbers(bool& error, bool saveIndex);

}  // namespace velocity
