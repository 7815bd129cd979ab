#pragma once
// Showing the help file.

namespace shell {

// Opens the program's help file in the desktop's viewer, from its start (the viewer takes no
// help context); nothing happens when the file does not exist.
void ShowHelpFile();

}  // namespace shell
