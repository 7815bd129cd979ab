#pragma once
// A layer show mirrored along the profile: a copy of the .LAY file and its CODE file.
#include <string>

namespace picks {

// Writes `output` (.LAY) and its CODE file as `input` mirrored at the distance `flipX`: the
// records in reverse order with Position X - Position (old records stay old), the code ranges
// From and To with S = StartPosition at S + (X - (value - S)), swapped when From exceeds To.
// Nothing happens when either name is empty. A file that cannot be opened, created or read is
// reported, `failed` is set and neither output is put in place.
void XFlipLayerShow(const std::string& input, const std::string& output, bool& failed, float flipX);
}  // namespace picks
