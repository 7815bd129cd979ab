#pragma once
// What the line map reaches above it in the program: the time-slice window opened from its
// "timeslices" and the 2D window's reset after it.

namespace shell {

// Installed once the start-up windows exist.
void InstallLineMapHooks();

}  // namespace shell
