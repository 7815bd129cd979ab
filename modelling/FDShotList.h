#pragma once
// The shot list <project>/MODEL/fdshots.<n> of the finite-difference and ray runs: text without
// a header line, one shot a line: source x and z, receiver line x start and end, z start and
// end, then the output name of the shot.
#include <string>
#include <vector>

namespace modelling {

struct FDShot {
  float SourceX = 0, SourceZ = 0;
  float RecXStart = 0, RecXEnd = 0, RecZStart = 0, RecZEnd = 0;
  std::string OutputName;
};

struct FDShotList {
  std::vector<std::string> Lines;  // the rows as they stand in the file
  std::vector<FDShot> Shots;       // one per row
  bool EndsAtFileEnd = true;       // false when an empty line ended the reading
};

// Reads `path` up to its end or its first empty line. Each number runs up to the next character
// of a code of 32 or less (text that is no number gives 0); the rest of the row is the output
// name without its blanks, tabs and NULs. False when the file cannot be opened ("error during
// assing shotfile " + path) or an output name holds a folder separator or ".." (refused with the
// row named): then `list` holds nothing to run. Called by the modelling window's
// finite-difference run.
bool ReadFDShotList(const std::string& path, FDShotList& list);

// The row of `shot`: the six numbers in fixed-point notation with the width and decimals of
// the pick-save settings, one blank and the output name. The shot-line files of the modelling
// window's "create SeveralLines file" (ShotLineFile.h) are written with it.
std::string FDShotListLine(const FDShot& shot);

}  // namespace modelling
