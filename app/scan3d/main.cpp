// Sonvex3DScan, the 3D scan edition: the 3D scan window as main window, no instance limit, and
// the message loop.
#include "app/forms/EditionStartup.h"
#include "app/program/ProgramMain.h"

int main(int argc, char** argv) {
  return shell::RunWindowedProgram(argc, argv, "Sonvex3DScan", shell::StartScan3DProgram);
}
