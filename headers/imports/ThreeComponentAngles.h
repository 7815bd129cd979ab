#pragma once
// Three-component borehole data: the traces come in groups of three (components 1, 2, 3), each
// with its component's angle in CMPX. The group's three angles become one common angle.
#include <array>
#include <string>

namespace headerimport {

// The common angle of a group: the mean of the angles that do not lie near an axis direction.
// An angle a is near when a - 90 * Round(a / 90) <= 2 (a signed difference: from 45 degrees
// below a multiple of 90 up to 2 above it); when all three are near, all three count.
float GroupMeanAngle(const std::array<float, 3>& angles);

// Rewrites `dataFile` (the current profile) safely: every complete group of three traces gets
// CMPX := its mean angle and EnsembleNumber := the group number; traces after the last complete
// group keep their headers. Samples are unchanged. When a trace's FieldRecordNumber is not its
// position in its group (1, 2, 3), the file is rewritten all the same and then the warning
// "sorting not correct" is shown. Open and write failures: the messages of the safe rewrite,
// `failed` set and the file unchanged.
void SetThreeComponentGroupAngles(const std::string& dataFile, bool& failed);

}  // namespace headerimport
