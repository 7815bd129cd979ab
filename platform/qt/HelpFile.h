#pragma once
// The program's help: its help file shown in the desktop's viewer.
#include <string>

namespace platform {

// Opens `helpFile` in the desktop's viewer, from its start (the viewer takes no help context);
// nothing happens when the file does not exist.
void OpenHelpFile(const std::string& helpFile);

}  // namespace platform
