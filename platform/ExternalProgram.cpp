#include "platform/ExternalProgram.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {
namespace {

// The argument vector of a command: the program, its arguments, a closing null.
std::vector<char*> ArgumentVector(const ProgramCommand& command) {
  std::vector<char*> argv;
  argv.reserve(command.arguments.size() + 2);
  argv.push_back(const_cast<char*>(command.program.c_str()));
  for (const std::string& argument : command.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  return argv;
}

ProgramResult NotStartedResult(int error) {
  ProgramResult result;
  result.outcome = ProgramResult::Outcome::NotStarted;
  result.startError = error;
  return result;
}

// Waits for `pid` and describes how it ended.
ProgramResult WaitForChild(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return NotStartedResult(errno);
  }
  ProgramResult result;
  if (WIFEXITED(status)) {
    result.outcome = ProgramResult::Outcome::Exited;
    result.exitCode = WEXITSTATUS(status);
  } else {
    result.outcome = ProgramResult::Outcome::Signalled;
    result.signalNumber = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }
  return result;
}

// Reads the errno that a child wrote to `fd` before failing; 0 when the pipe closed without
// data (the exec succeeded).
int ReadChildError(int fd) {
  int error = 0;
  ssize_t got;
  do {
    got = ::read(fd, &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

void WriteErrorAndExit(int fd, int error) {
  (void)!::write(fd, &error, sizeof error);
  ::_exit(127);
}

}  // namespace

ProgramResult RunProgramAndWaitForExit(const ProgramCommand& command) {
  std::vector<char*> argv = ArgumentVector(command);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!command.workingFolder.empty()) {
    posix_spawn_file_actions_addchdir_np(&actions, command.workingFolder.c_str());
  }
  pid_t pid = 0;
  const int error = ::posix_spawn(&pid, command.program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return NotStartedResult(error);
  return WaitForChild(pid);
}

ProgramResult StartProgramInBackground(const ProgramCommand& command) {
  // The program is started by an intermediate child that exits at once, so that the program
  // is adopted by init and never waited for here. A pipe that closes on exec carries the
  // errno of a failed start back.
  std::vector<char*> argv = ArgumentVector(command);
  const char* folder = command.workingFolder.empty() ? nullptr : command.workingFolder.c_str();
  int errorPipe[2];
  if (::pipe2(errorPipe, O_CLOEXEC) != 0) return NotStartedResult(errno);
  const pid_t intermediate = ::fork();
  if (intermediate < 0) {
    const int error = errno;
    ::close(errorPipe[0]);
    ::close(errorPipe[1]);
    return NotStartedResult(error);
  }
  if (intermediate == 0) {
    // Only async-signal-safe calls from here on.
    ::close(errorPipe[0]);
    const pid_t program = ::fork();
    if (program < 0) WriteErrorAndExit(errorPipe[1], errno);
    if (program > 0) ::_exit(0);
    ::setsid();
    if (folder != nullptr && ::chdir(folder) != 0) WriteErrorAndExit(errorPipe[1], errno);
    ::execve(argv[0], argv.data(), environ);
    WriteErrorAndExit(errorPipe[1], errno);
  }
  ::close(errorPipe[1]);
  const int error = ReadChildError(errorPipe[0]);
  ::close(errorPipe[0]);
  int status = 0;
  while (::waitpid(intermediate, &status, 0) < 0 && errno == EINTR) {
  }
  if (error != 0) return NotStartedResult(error);
  ProgramResult result;
  result.outcome = ProgramResult::Outcome::Exited;
  result.exitCode = 0;
  return result;
}

}  // namespace platform
