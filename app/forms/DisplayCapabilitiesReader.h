#pragma once
// Reads the screen's capabilities into shell::Display.
namespace shell {

// Colour planes (1), bits per pixel, resolution in device pixels and the size of the colour
// table (2 ^ bits for screens of 8 bits or less, -1 for screens without one) of the primary
// screen. Without a screen the values stay as they were.
void ReadDisplayCapabilities();

}  // namespace shell
