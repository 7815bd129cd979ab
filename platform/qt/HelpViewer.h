#pragma once
// Opening the program's help file in the desktop's viewer.
#include <string>

namespace platform {

// Opens `helpFile` from its start (the desktop's viewer takes no help context); nothing happens
// when the file does not exist.
void OpenHelpFile(const std::string& helpFile);

}  // namespace platform
