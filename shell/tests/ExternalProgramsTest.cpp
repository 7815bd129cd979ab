/*
 * Runs real system programs through RunProgramAndWait and checks what a caller can see afterwards:
 * the return value, platform::CancelProcessing and the messages shown. The fixture points
 * Globals.ProgramDir at a temporary folder, which is the working folder of a started program
 * unless the call names another. The timing tests at the end need no fixture, as they use only the
 * clock and their arguments.
 */
#include "shell/ExternalPrograms.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/state/ShellState.h"
#include "shell/text/Timing.h"

namespace shell {
namespace {

using platform::testsupport::TempFolder;

class ExternalProgramsTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    // Set after the base class has reset the shared state, which could otherwise overwrite it.
    Globals.ProgramDir = folder_.Path();
    platform::CancelProcessing = false;
  }
  void TearDown() override {
    // RunProgramAndWait raises this flag but does not lower it on success, so a failed run would
    // carry over into later tests.
    platform::CancelProcessing = false;
    SharedStateTest::TearDown();
  }

  TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  // Declared after prompter_, which it refers to: members are built in this order and destroyed in
  // reverse.
  platform::ScopedPrompter installed_{prompter_};
};

TEST_F(ExternalProgramsTest, AFailedRunSetsTheCancelFlagAndASuccessfulOneLeavesIt) {
  struct Case {
    const char* what;
    std::string program;
    std::vector<std::string> arguments;
    bool flagBefore;
    bool flagAfter;
  };
  const Case cases[] = {
      {"exit code 0", "/bin/true", {}, false, false},
      {"exit code 0 keeps a set flag", "/bin/true", {}, true, true},
      {"exit code 1", "/bin/false", {}, false, true},
      {"exit code 3", "/bin/sh", {"-c", "exit 3"}, false, true},
      {"killed by a signal", "/bin/sh", {"-c", "kill -9 $$"}, false, true},
  };
  for (const Case& c : cases) {
    platform::CancelProcessing = c.flagBefore;
    const bool succeeded = RunProgramAndWait(c.program, c.arguments);
    EXPECT_EQ(platform::CancelProcessing, c.flagAfter) << c.what;
    // An unchanged flag stands for success here. That works because the failing cases all start
    // with the flag down; one starting with it up would need its own expected result.
    EXPECT_EQ(succeeded, c.flagAfter == c.flagBefore) << c.what;
  }
  // A program that ran and failed shows no message; only one that could not start does.
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(ExternalProgramsTest, ArgumentsReachTheProgramAsTheyStandInTheProgramFolder) {
  // Texts a shell would split, expand or run as a second command.
  const std::vector<std::string> names = {"two words.dat", "x; touch injected", "$HOME", "*"};
  RunProgramAndWait("/usr/bin/touch", names);

  EXPECT_FALSE(platform::CancelProcessing);
  for (const std::string& name : names) EXPECT_TRUE(platform::FileExists(folder_ / name)) << name;
  EXPECT_FALSE(platform::FileExists(folder_ / "injected"));
  // One file for each argument: a split "two words.dat" or an expanded "*" would change the names
  // or the count.
  EXPECT_EQ(folder_.EntryCount(), 4);
}

TEST_F(ExternalProgramsTest, AChosenWorkingFolderTakesThePlaceOfTheProgramFolder) {
  const std::string run = folder_ / "MODEL";
  platform::CreateFolder(run);
  EXPECT_TRUE(RunProgramAndWait("/usr/bin/touch", {"REFLECT.DAT"}, run));

  EXPECT_TRUE(platform::FileExists(run + "/REFLECT.DAT"));
  EXPECT_FALSE(platform::FileExists(folder_ / "REFLECT.DAT"));
}

TEST_F(ExternalProgramsTest, AProgramThatCannotStartIsReportedAndLeavesTheFlag) {
  EXPECT_FALSE(RunProgramAndWait(folder_ / "gridpulse", {"FDEM.DAT"}));

  const std::vector<platform::ShownMessage> expected = {
      {platform::MessageKind::Plain, "ERROR exceuting " + (folder_ / "gridpulse") + " FDEM.DAT"}};
  EXPECT_EQ(prompter_.Messages(), expected);
  // A failed start shows only in the return value and the message, so a caller that looks at the
  // flag alone would miss it.
  EXPECT_FALSE(platform::CancelProcessing);
}

TEST(Timing, ElapsedTimeAddsADayWhenTheRunCrossesMidnight) {
  struct Case {
    int32_t start;
    int32_t now;
    int32_t elapsed;
  };
  // In the first case 1000 - 86399000 is negative, and adding the 86400000 ms of a day gives 2000.
  // Equal times give 0, not a whole day.
  const Case cases[] = {
      {(23 * 3600 + 59 * 60 + 59) * 1000, 1000, 2000},  // 23:59:59.000 to 00:00:01.000
      {1000, 1500, 500},
      {43200000, 43200000, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ElapsedMsBetween(c.start, c.now), c.elapsed) << c.start << " " << c.now;
}

TEST(Timing, DelayWaitsAtLeastTheGivenTimeOnTheClock) {
  const int32_t start = GetTimeOfDayMs();
  ASSERT_GE(start, 0);
  ASSERT_LT(start, 86400000);
  DelayMs(30);
  EXPECT_GE(GetElapsedMs(start), 30);
}

}  // namespace
}  // namespace shell
