#pragma once
// The folder a finite-difference run of the modelling window starts gridpulse in: a new one
// below the project's MODEL folder for every run, so that runs waited for, background runs and
// other instances of the program never read one another's file list.
#include <string>

namespace modelling {

// Creates <MODEL folder>/FDRUN + six random characters. "" after the message
// "error during creating the FD-run folder in " + the MODEL folder.
std::string CreateFDRunFolder();

// Removes a run folder with what gridpulse left in it; errors are ignored.
void RemoveFDRunFolder(const std::string& folder);

}  // namespace modelling
