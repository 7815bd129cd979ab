/*
 * Starts real programs, mostly small shell scripts, and checks what the ProgramResult says about
 * them. One function waits for the program to end and reports its exit code or signal, while the
 * other returns once it is started, so its test polls for a file the program leaves behind. Tests
 * that need files use their own TempFolder.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/ExternalProgram.h"
#include "platform/FileSystem.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

using testsupport::TempFolder;

TEST(ExternalProgramTest, ExitCodesAndSignals) {
  struct Case {
    ProgramCommand command;
    ProgramResult::Outcome outcome;
    int exitCode;
    bool succeeded;
  };
  const std::vector<Case> cases = {
      {{"/bin/true", {}, ""}, ProgramResult::Outcome::Exited, 0, true},
      {{"/bin/false", {}, ""}, ProgramResult::Outcome::Exited, 1, false},
      {{"/bin/sh", {"-c", "exit 3"}, ""}, ProgramResult::Outcome::Exited, 3, false},
      {{"/bin/sh", {"-c", "kill -9 $$"}, ""}, ProgramResult::Outcome::Signalled, -1, false},
  };
  for (const Case& c : cases) {
    const ProgramResult result = RunProgramAndWaitForExit(c.command);
    EXPECT_EQ(result.outcome, c.outcome) << c.command.program;
    EXPECT_EQ(result.exitCode, c.exitCode) << c.command.program;
    EXPECT_EQ(result.Succeeded(), c.succeeded) << c.command.program;
    // Started() holds for failing and killed programs too; only Succeeded() depends on how they
    // ended.
    EXPECT_TRUE(result.Started());
  }
  EXPECT_EQ(RunProgramAndWaitForExit({"/bin/sh", {"-c", "kill -9 $$"}, ""}).signalNumber, 9);
}

TEST(ExternalProgramTest, ProgramsThatCannotStart) {
  TempFolder folder;
  const ProgramResult missing = RunProgramAndWaitForExit({folder / "gridpulse", {}, ""});
  EXPECT_EQ(missing.outcome, ProgramResult::Outcome::NotStarted);
  EXPECT_EQ(missing.startError, ENOENT);
  EXPECT_FALSE(missing.Succeeded());

  const ProgramResult badFolder = RunProgramAndWaitForExit({"/bin/true", {}, folder / "missing"});
  EXPECT_EQ(badFolder.outcome, ProgramResult::Outcome::NotStarted);
  // A missing working folder gives the same ENOENT as a missing program, so startError alone
  // doesn't tell the two apart.
  EXPECT_EQ(badFolder.startError, ENOENT);

  // A background start reports these failures in its own result, with no need to wait.
  EXPECT_EQ(StartProgramInBackground({folder / "gridpulse", {}, ""}).outcome, ProgramResult::Outcome::NotStarted);
  EXPECT_EQ(StartProgramInBackground({"/bin/true", {}, folder / "missing"}).startError, ENOENT);
}

TEST(ExternalProgramTest, RunsInTheWorkingFolderWithArgumentsUnsplit) {
  TempFolder folder;
  // Splitting at the space, expanding $HOME or dropping quotes would each change the text in
  // arg.txt.
  const std::string argument = "two words; $HOME 'quoted' \"x\"";
  const ProgramResult result = RunProgramAndWaitForExit(
      {"/bin/sh", {"-c", "pwd > where.txt; printf %s \"$1\" > arg.txt", "sh", argument}, folder.Path()});
  ASSERT_TRUE(result.Succeeded());
  // The path is made canonical because the temporary folder may be reached through a symbolic
  // link.
  EXPECT_EQ(folder.Read("where.txt"), std::filesystem::canonical(folder.Path()).string() + "\n");
  EXPECT_EQ(folder.Read("arg.txt"), argument);
}

TEST(ExternalProgramTest, BackgroundProgramRunsOn) {
  TempFolder folder;
  // Renaming a finished tmp.txt means done.txt never exists half written, so its presence is a
  // sound signal to read it.
  const ProgramResult result =
      StartProgramInBackground({"/bin/sh", {"-c", "echo started > tmp.txt && mv tmp.txt done.txt"}, folder.Path()});
  ASSERT_TRUE(result.Succeeded());
  // Wait for the program to finish its work (not a timing requirement).
  for (int i = 0; i < 500 && !FileExists(folder / "done.txt"); ++i) {
    // 500 rounds of 10 ms give up after about 5 s, so a program that never finishes fails the
    // check below instead of hanging the test.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(folder.Read("done.txt"), "started\n");
}

}  // namespace
}  // namespace platform
