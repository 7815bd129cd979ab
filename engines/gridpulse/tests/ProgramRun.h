#pragma once
// Runs of the real program in a temporary folder, and readers of the files it writes.
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"

namespace gridpulse::testing {

struct RunResult {
  int exitStatus = -1;  // -1 when the program did not end normally
  std::vector<std::string> console;
  std::vector<std::string> errors;
};

// Runs the program in `folder`; its console and error lines are kept outside the folder.
RunResult RunIn(const platform::testsupport::TempFolder& folder);

// The program started in a folder beside the test: its console comes through a pipe that the
// test reads (the program waits in its writes once the pipe is full), its errors go nowhere.
class StartedRun {
 public:
  explicit StartedRun(const platform::testsupport::TempFolder& folder);
  ~StartedRun();  // kills the program when it still runs
  StartedRun(const StartedRun&) = delete;
  StartedRun& operator=(const StartedRun&) = delete;

  // Reads the console up to a line that starts with `prefix`; false when it ends before.
  bool ReadUpTo(const std::string& prefix);
  // Sends `signal` and waits for the end: the signal that ended the program, 0 when it exited.
  int StopWith(int signal);
  // Waits for the end: the exit status, -1 when a signal ended the program.
  int Wait();

 private:
  pid_t pid_ = -1;
  int console_ = -1;
  std::string unread_;
  int status_ = 0;
};

// The console lines without the progress lines of the time loop, trailing blanks removed.
std::vector<std::string> WithoutProgressLines(const std::vector<std::string>& lines);

// The codes of the traces of a coded ASCII seismogram file, each less 50000 (so in
// -49999..49999 steps of the trace maximum / 49999).
std::vector<std::vector<int>> TraceCodes(const std::string& text, int traceCount);

// Tests that read profile pairs through the main program's reader and its header globals.
class ProfilePairTest : public platform::testsupport::SharedStateTest {
 protected:
  // Reads the pair `name` (.DAT and .PAR) into the header globals and `traces`.
  void LoadPair(const platform::testsupport::TempFolder& folder, const std::string& name,
                std::vector<std::vector<float>>& traces);
};

}  // namespace gridpulse::testing
