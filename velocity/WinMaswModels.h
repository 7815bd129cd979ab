#pragma once
// Layer models of the surface-wave program winMASW (*.mod): line 1 a title, then one layer a
// line, its thickness in metres in column 1 and its velocity in column 2 (S-wave layout, four
// columns) or 5 (P-wave layout, seven columns), columns separated by blanks, tabs, commas or
// semicolons. They are read as 1D velocity models, and a copy with the model's velocities in
// the P-velocity column can be written beside them.
#include <cstdint>
#include <string>

#include "velocity/VelocityModelFiles.h"

namespace velocity {

enum class WinMaswLayout { SVelocity, PVelocity };

// The model of one winMASW file in the pairs of points of a 1D velocity model: layer k is
// points 2k - 1 and 2k (at most 512 layers; further lines overwrite layer 512), the tops at the
// bottom of the layer above, each thickness times distanceUnitPerMeter, a velocity <= 0 taken as
// 0.001. Count = 2 x layers - 1. The list ends at the first empty line or the end of the file.
//
// Without `replace` the velocities are those of the layout's column. With `replace` (P layout
// only) each layer takes the velocity of its bottom point in `velocities` as it comes in, and
// the user is asked for the name of a copy ("winMASW-velocity model" / "enter new filename",
// the upper-cased file name offered): the copy <folder of the file>/<name>.MOD holds the title
// and, per layer line, a blank and the seven columns joined by single blanks, the P velocity
// replaced by the model's velocity without decimals. A cancelled name writes nothing and still
// reads the depths. A name holding a folder part or "..", or a copy that cannot be written, is
// refused with a message and leaves the model as it was; the copy is put in place only whole.
//
// A file that cannot be opened shows "1D-velocityfile <name> not found - velocities set to 0"
// and leaves the depths 0 and Count 0 (the velocities too, unless replacing). False on every
// failure.
bool ReadOrReplaceWinMASWModel(const std::string& fileName, std::string& title, VelocityPointArray& velocities,
                               VelocityPointArray& depths, int32_t& count, WinMaswLayout layout, bool replace,
                               float distanceUnitPerMeter);

}  // namespace velocity
