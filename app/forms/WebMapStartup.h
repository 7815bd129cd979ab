#pragma once
// The web map of the program: its tiles from the services' tile servers and what closing it
// does to the 2D window's controls.

namespace shell {

// Installed once the start-up windows exist.
void InstallWebMap();

}  // namespace shell
