#pragma once
// Running other programs: an argument vector is passed to the program as it stands (no shell,
// no splitting of a command line), in a chosen working folder, with the caller's environment.
#include <string>
#include <vector>

namespace platform {

struct ProgramCommand {
  std::string program;                 // path of the executable (no search of PATH)
  std::vector<std::string> arguments;  // arguments after the program name
  std::string workingFolder;           // empty: the caller's current folder
};

struct ProgramResult {
  enum class Outcome {
    Exited,      // ended normally; exitCode holds its exit code
    Signalled,   // killed by a signal (signalNumber); counts as failed
    NotStarted,  // could not be started (missing program, bad working folder ...); startError
  };
  Outcome outcome = Outcome::NotStarted;
  int exitCode = -1;
  int signalNumber = 0;
  int startError = 0;  // errno of the failed start

  bool Started() const { return outcome != Outcome::NotStarted; }
  // Ended normally with exit code 0.
  bool Succeeded() const { return outcome == Outcome::Exited && exitCode == 0; }
};

// Starts the program and waits without time limit for its end. Called through
// shell::RunProgramAndWait; the tests reach it directly.
ProgramResult RunProgramAndWaitForExit(const ProgramCommand& command);

// Starts the program in the background and returns at once; the program runs on after this
// one ends and is never waited for. The result is Exited with exit code 0 when the program
// was started, NotStarted otherwise.
ProgramResult StartProgramInBackground(const ProgramCommand& command);

}  // namespace platform
