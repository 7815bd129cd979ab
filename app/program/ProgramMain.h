#pragma once
// The body of main of the windowed programs (Sonvexw and its two editions): the Qt application,
// the prompter, the platform services, the program's start routine and the message loop.
//
// Environment read here (for tests and scripted runs):
//   SV_PROMPTER=stderr   messages go to the standard error stream instead of message boxes
//   SV_REPORT_TITLE=1    once the message loop runs, "<program> started as <title>" is printed
//                        on the standard output
namespace platform {
class Application;
}

namespace shell {

// The start routine of a program: false ends the program before its message loop (a refused
// start).
using ProgramStart = bool (*)(platform::Application& application);

// Runs the program `programName` with its start routine; the exit code of main.
int RunWindowedProgram(int argc, char** argv, const char* programName, ProgramStart start);

}  // namespace shell
