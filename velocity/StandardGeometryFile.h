#pragma once
// The standard geometry file <project>/ASCII/<name>.STD: the 14 values of a StandardGeometry
// one a line in the order of its members, the whole numbers in plain digits, the reals as the
// 23-character scientific text.
#include <string>

#include "velocity/StandardGeometry.h"

namespace velocity {

// Asks "enter filename of standard geometry without extension" and writes the values as
// <project>/ASCII/<name>.STD, replacing such a file only when the new one is complete. Nothing
// for Cancel or an empty name. `error` after "entered filename must not contain a folder -
// please change filename of standard geometry" (a name with a path separator or "..") or
// "error during opening outputfile " + file name.
void SaveStandardGeometryFile(const StandardGeometry& values, bool& error);

// Reads the values of `fileName` in order; a shorter file leaves the values after its last line
// as they are. `error`, with every value as it was, after "error during opening Inputfile " +
// fileName or "error during reading Inputfile " + fileName (a line that is no number, or a whole
// number out of range).
void LoadStandardGeometryFile(StandardGeometry& values, const std::string& fileName, bool& error);

}  // namespace velocity
