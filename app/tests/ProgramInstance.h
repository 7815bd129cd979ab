#pragma once
// The windowed programs as real processes: started offscreen, each with the test's private lock
// folder, its messages on the standard error stream (kept in a file) and its title reported on
// the standard output.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace shell::testsupport {

using Clock = std::chrono::steady_clock;

// Generous, for a loaded machine; a normal start takes well under a second.
constexpr auto instanceTimeout = std::chrono::seconds(30);

// One started windowed program. The destructor kills and reaps it when it still runs, so no
// test leaves a process behind, whatever assertion failed.
class ProgramInstance {
 public:
  // withoutRuntimeFolder: started as from a plain console, without XDG_RUNTIME_DIR.
  ProgramInstance(const std::string& programPath, const std::string& lockFolder, const std::string& errorFile,
                  bool withoutRuntimeFolder = false) {
    std::map<std::string, std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string text = *entry;
      const size_t equals = text.find('=');
      if (equals != std::string::npos) environment[text.substr(0, equals)] = text.substr(equals + 1);
    }
    environment["QT_QPA_PLATFORM"] = "offscreen";
    environment["SV_INSTANCE_LOCK_DIR"] = lockFolder;
    environment["SV_PROMPTER"] = "stderr";
    environment["SV_REPORT_TITLE"] = "1";
    if (withoutRuntimeFolder) environment.erase("XDG_RUNTIME_DIR");
    std::vector<std::string> texts;
    for (const auto& [name, value] : environment) texts.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& text : texts) envp.push_back(text.data());
    envp.push_back(nullptr);

    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string program = programPath;
    char* argv[] = {program.data(), nullptr};
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    output_ = output[0];
  }

  ~ProgramInstance() {
    if (Running()) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) ::close(output_);
  }
  ProgramInstance(const ProgramInstance&) = delete;
  ProgramInstance& operator=(const ProgramInstance&) = delete;

  bool Started() const { return pid_ > 0; }

  // The next line of the standard output without its line end; "" at its end or on timeout.
  std::string ReadLine() {
    const Clock::time_point deadline = Clock::now() + instanceTimeout;
    for (;;) {
      const size_t end = buffered_.find('\n');
      if (end != std::string::npos) {
        std::string line = buffered_.substr(0, end);
        buffered_.erase(0, end + 1);
        return line;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return std::string();
      pollfd wait{output_, POLLIN, 0};
      const int ready = ::poll(&wait, 1, static_cast<int>(left));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) return std::string();
      char chunk[256];
      const ssize_t count = ::read(output_, chunk, sizeof chunk);
      if (count <= 0) return std::string();
      buffered_.append(chunk, static_cast<size_t>(count));
    }
  }

  // Sends a signal; true when the process then ended within the time limit.
  bool EndWith(int signal) {
    ::kill(pid_, signal);
    return WaitForEnd().has_value();
  }

  // The wait status once the process ended, nothing when it still runs at the time limit.
  std::optional<int> WaitForEnd() {
    const Clock::time_point deadline = Clock::now() + instanceTimeout;
    while (Running()) {
      if (Clock::now() > deadline) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status_;
  }

 private:
  bool Running() {
    if (pid_ <= 0 || status_) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
    return !status_.has_value();
  }

  pid_t pid_ = -1;
  int output_ = -1;
  std::string buffered_;
  std::optional<int> status_;
};

// The lines of a text file.
inline std::vector<std::string> FileLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace shell::testsupport
