/*
 * Runs the program under test as a separate process and turns what it writes into values a test
 * can compare. One way runs it to its end through the shell with its output in files; the other
 * forks it with its console on a pipe, so that a test can follow it line by line and stop it
 * midway with a signal. The remaining helpers decode console lines, coded traces and profile
 * pairs.
 */
#include "engines/gridpulse/tests/ProgramRun.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "engines/gridpulse/FixedFields.h"
#include "engines/gridpulse/tests/TestModel.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace gridpulse::testing {
namespace {

// For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole text is
// erased.
std::string Trimmed(std::string text) { return text.erase(text.find_last_not_of(' ') + 1); }

}  // namespace

using platform::testsupport::TempFolder;

RunResult RunIn(const TempFolder& folder) {
  TempFolder streams;
  const std::string command = "cd '" + folder.Path() + "' && '" GRIDPULSE_BINARY "' >'" + (streams / "out") +
                              "' 2>'" + (streams / "err") + "'";
  const int status = std::system(command.c_str());
  RunResult result;
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  result.console = testing::SplitLines(streams.Read("out"));
  result.errors = testing::SplitLines(streams.Read("err"));
  return result;
}

StartedRun::StartedRun(const TempFolder& folder) {
  int pipeEnds[2];
  // Close-on-exec keeps the pipe's own descriptors out of the program; the copy that dup2 puts on
  // descriptor 1 does not inherit the flag and stays open.
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return;
  pid_ = ::fork();
  if (pid_ == 0) {
    const int nowhere = ::open("/dev/null", O_WRONLY);
    // _exit skips the exit handlers and the buffered output copied from the test process, which a
    // plain exit would run and flush a second time.
    if (::chdir(folder.Path().c_str()) != 0 || ::dup2(pipeEnds[1], 1) < 0 || ::dup2(nowhere, 2) < 0) ::_exit(127);
    ::execl(GRIDPULSE_BINARY, GRIDPULSE_BINARY, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  console_ = pipeEnds[0];
}

StartedRun::~StartedRun() {
  if (pid_ > 0) StopWith(SIGKILL);
  if (console_ >= 0) ::close(console_);
}

bool StartedRun::ReadUpTo(const std::string& prefix) {
  while (true) {
    // Only whole lines are compared. The matching line is removed too, and what follows it stays
    // in unread_ for the next call.
    for (std::size_t end; (end = unread_.find('\n')) != std::string::npos;) {
      const bool found = unread_.compare(0, prefix.size(), prefix) == 0;
      unread_.erase(0, end + 1);
      if (found) return true;
    }
    char buffer[4096];
    const ssize_t count = console_ < 0 ? 0 : ::read(console_, buffer, sizeof buffer);
    if (count <= 0) return false;
    unread_.append(buffer, static_cast<std::size_t>(count));
  }
}

int StartedRun::StopWith(int signal) {
  // The check matters, as kill with -1 would signal every process the test may reach. Wait sets
  // pid_ to -1 once the program has been collected, so a later call only reports the stored
  // status.
  if (pid_ > 0) ::kill(pid_, signal);
  Wait();
  return WIFSIGNALED(status_) ? WTERMSIG(status_) : 0;
}

int StartedRun::Wait() {
  if (pid_ > 0 && ::waitpid(pid_, &status_, 0) == pid_) pid_ = -1;
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

std::vector<std::string> WithoutProgressLines(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  for (const std::string& line : lines) {
    if (line.rfind("+time step ", 0) != 0) kept.push_back(Trimmed(line));
  }
  return kept;
}

std::vector<std::vector<int>> TraceCodes(const std::string& text, int traceCount) {
  const std::vector<std::string> lines = testing::SplitLines(text);
  // Skips the deck header: five lines, the distances seven to a line, and one closing line. For 8
  // traces that is 5 + 2 + 1 = 8.
  std::size_t line = 5 + (traceCount + 6) / 7 + 1;
  std::vector<std::vector<int>> traces;
  for (int n = 0; n < traceCount; ++n) {
    ++line;
    const int samples = *ParseIntegerField(FieldAt(lines[line], 0, 10));
    ++line;
    std::vector<int> trace;
    for (int s = 0; s < samples; ++s) {
      if (s > 0 && s % 16 == 0) ++line;
      trace.push_back(*ParseIntegerField(FieldAt(lines[line], (s % 16) * 5, 5)) - 50000);
    }
    // Steps over the last line of codes and the trace's closing line.
    line += 2;
    traces.push_back(trace);
  }
  return traces;
}

void ProfilePairTest::LoadPair(const TempFolder& folder, const std::string& name, std::vector<std::vector<float>>& traces) {
  shell::FileHeader.HeaderFileName = folder / (name + ".PAR");
  shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
  ASSERT_FALSE(shell::FileHeader.HeaderReadError);
  platform::RecordFile file;
  ASSERT_TRUE(shell::OpenTraceFile(file, folder / (name + ".DAT")));
  for (int t = 0; t < shell::FileHeader.HeaderTraceCount; ++t) {
    // Each read reuses the shared buffer, so the samples, which start at index 1, are copied out
    // before the next read.
    ASSERT_TRUE(shell::ReadTrace(file, shell::Traces.TraceBuffer, shell::FileHeader.NumberOfSamples));
    traces.emplace_back(shell::Traces.TraceBuffer.begin() + 1,
                        shell::Traces.TraceBuffer.begin() + 1 + shell::FileHeader.NumberOfSamples);
  }
}

}  // namespace gridpulse::testing
