// The instance limit with real processes: the built Sonvexw started offscreen, each with the
// same private lock folder, its messages on the standard error stream and its title reported.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/testing/TempFolder.h"

extern char** environ;

namespace shell {
namespace {

using platform::testsupport::TempFolder;
using Clock = std::chrono::steady_clock;

// Generous, for a loaded machine; a normal start takes well under a second.
constexpr auto instanceTimeout = std::chrono::seconds(30);

// One started Sonvexw. The destructor kills and reaps it when it still runs, so no test leaves
// a process behind, whatever assertion failed.
class SonvexwInstance {
 public:
  // withoutRuntimeFolder: started as from a plain console, without XDG_RUNTIME_DIR.
  SonvexwInstance(const std::string& lockFolder, const std::string& errorFile, bool withoutRuntimeFolder = false) {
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
    std::string program = SV_SONVEXW_PATH;
    char* argv[] = {program.data(), nullptr};
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    output_ = output[0];
  }

  ~SonvexwInstance() {
    if (Running()) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) ::close(output_);
  }
  SonvexwInstance(const SonvexwInstance&) = delete;
  SonvexwInstance& operator=(const SonvexwInstance&) = delete;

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

std::vector<std::string> FileLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class InstanceLimit : public ::testing::Test {
 protected:
  // Starts one more Sonvexw sharing the lock folder of this test.
  SonvexwInstance& Start(bool withoutRuntimeFolder = false) {
    const std::string errorFile = temp_ / ("stderr" + std::to_string(instances_.size() + 1));
    instances_.push_back(std::make_unique<SonvexwInstance>(locks_, errorFile, withoutRuntimeFolder));
    errorFiles_.push_back(errorFile);
    EXPECT_TRUE(instances_.back()->Started());
    return *instances_.back();
  }
  // Starts one and waits until it runs; the title it reports.
  std::string StartAndReadTitle() {
    const std::string line = Start().ReadLine();
    const std::string prefix = "Sonvexw started as ";
    return line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : "(no start: " + line + ")";
  }
  const std::string& ErrorFile(size_t index) const { return errorFiles_.at(index); }

  TempFolder temp_;
  std::string locks_ = temp_ / "locks";
  std::vector<std::unique_ptr<SonvexwInstance>> instances_;
  std::vector<std::string> errorFiles_;
};

TEST_F(InstanceLimit, FourInstancesTakeTheFourTitlesInOrderAndAFifthIsRefused) {
  EXPECT_EQ(StartAndReadTitle(), "Sonvexw");
  EXPECT_EQ(StartAndReadTitle(), "Sonvexw_ 10.0");
  EXPECT_EQ(StartAndReadTitle(), "Sonvexw__ 10.0");
  EXPECT_EQ(StartAndReadTitle(), "Sonvexw___ 10.0");

  SonvexwInstance& fifth = Start();
  const std::optional<int> status = fifth.WaitForEnd();
  ASSERT_TRUE(status.has_value()) << "the fifth instance did not end";
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  EXPECT_EQ(fifth.ReadLine(), "");  // it never reached its message loop
  const std::vector<std::string> errors = FileLines(ErrorFile(4));
  const std::string message = "[message] sorry - it is only allowed to start the program four times";
  EXPECT_NE(std::find(errors.begin(), errors.end(), message), errors.end()) << ::testing::PrintToString(errors);
}

TEST_F(InstanceLimit, EndedAndKilledInstancesFreeTheirSlotsForTheNextStart) {
  EXPECT_EQ(StartAndReadTitle(), "Sonvexw");
  EXPECT_EQ(StartAndReadTitle(), "Sonvexw_ 10.0");
  EXPECT_EQ(StartAndReadTitle(), "Sonvexw__ 10.0");

  ASSERT_TRUE(instances_[1]->EndWith(SIGTERM));
  EXPECT_EQ(StartAndReadTitle(), "Sonvexw_ 10.0");

  ASSERT_TRUE(instances_[0]->EndWith(SIGKILL));
  EXPECT_EQ(StartAndReadTitle(), "Sonvexw");
  EXPECT_EQ(StartAndReadTitle(), "Sonvexw___ 10.0");
}

// Started from a plain console (as root here, without a runtime folder), the program says
// nothing on the console.
TEST_F(InstanceLimit, AStartWithoutRuntimeFolderPrintsNothing) {
  SonvexwInstance& instance = Start(true);
  EXPECT_EQ(instance.ReadLine(), "Sonvexw started as Sonvexw");
  ASSERT_TRUE(instance.EndWith(SIGTERM));
  EXPECT_EQ(instance.ReadLine(), "");
  EXPECT_EQ(FileLines(ErrorFile(0)), std::vector<std::string>{});
}

}  // namespace
}  // namespace shell
