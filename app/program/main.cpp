// Sonvexw, the main program: instance slot, start-up windows and the message loop.
#include "app/forms/ProgramStartup.h"
#include "app/program/ProgramMain.h"

int main(int argc, char** argv) { return shell::RunWindowedProgram(argc, argv, "Sonvexw", shell::StartProgram); }
