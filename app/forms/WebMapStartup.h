#pragma once
// The web map of the program: its tiles from the services' tile servers, what closing it does to
// the 2D window's controls, and what its slice options ask of the 3D window.

namespace shell {

// Installed once the start-up windows exist.
void InstallWebMap();

}  // namespace shell
