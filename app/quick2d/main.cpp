// Sonvex2DQuick, the quick 2D edition: at most two instances, the main window in its quick-2D
// mode beside the 2D data analysis window, and the message loop.
#include "app/forms/EditionStartup.h"
#include "app/program/ProgramMain.h"

int main(int argc, char** argv) {
  return shell::RunWindowedProgram(argc, argv, "Sonvex2DQuick", shell::StartQuick2DProgram);
}
