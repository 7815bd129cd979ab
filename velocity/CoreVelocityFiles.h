#pragma once
// Velocity files made from the core table: the VLA velocity table of the layer codes and the 2D
// velocity model with one 1D velocity file per core.
#include <string>

namespace velocity {

// Writes <project>/ASCII/<name>.VLA (an extension of the name removed first): the title line
// "velocity file generated from core data", a blank line, then per core in use its x and the
// interval velocity of its first layer of each code 1..100 (0 when it has none). A file that
// cannot be written shows "error during assignment of file <name>"; false then.
bool WriteVelocityFileFromCoreData(const std::string& name);

// Writes <project>/ROHDATA/<name>_NNN.VEL for each core NNN in use (its layers as constant
// layers, the last one continued by a tenth of its base depth) and <project>/ROHDATA/<name>.2DM
// listing them, and makes them the current 2D velocity model (TwoDModelNames). A file that
// cannot be written shows "error during assignment of file <name>" and stops (false); the files
// written before it stay, the failed one is left as it was.
bool Write2DModelFromCoreData(const std::string& name);

}  // namespace velocity
