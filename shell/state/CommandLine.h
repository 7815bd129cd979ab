#pragma once
// The program's command line as it was given, argument 0 being the program itself. The main
// program stores it at start; the windows read the data file named on it.
#include <string>
#include <vector>

namespace shell {

// Stores the arguments; the data file (argument 1), when it is given relative to the folder the
// program was started in, is stored as the full path, since the windows take its folder as the
// project.
void SetCommandLineArguments(std::vector<std::string> arguments);
// Argument `index` (8-bit text, as the system passed it); "" when there is no such argument.
std::string CommandLineArgument(int index);

}  // namespace shell
