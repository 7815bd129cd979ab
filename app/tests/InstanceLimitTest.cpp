// The instance limits with real processes: the built Sonvexw and its two editions started
// offscreen, each with the same private lock folder, its messages on the standard error stream
// and its title reported.
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "app/tests/ProgramInstance.h"
#include "platform/testing/TempFolder.h"

namespace shell {
namespace {

using platform::testsupport::TempFolder;
using testsupport::FileLines;
using testsupport::ProgramInstance;

struct BuiltProgram {
  const char* path;
  const char* name;  // as it reports its start
};
const BuiltProgram kSonvexw{SV_SONVEXW_PATH, "Sonvexw"};
const BuiltProgram kSonvex2DQuick{SV_SONVEX2DQUICK_PATH, "Sonvex2DQuick"};
const BuiltProgram kSonvex3DScan{SV_SONVEX3DSCAN_PATH, "Sonvex3DScan"};

class InstanceLimit : public ::testing::Test {
 protected:
  // Starts one more instance of `program` sharing the lock folder of this test.
  ProgramInstance& Start(const BuiltProgram& program = kSonvexw, bool withoutRuntimeFolder = false) {
    const std::string errorFile = temp_ / ("stderr" + std::to_string(instances_.size() + 1));
    instances_.push_back(std::make_unique<ProgramInstance>(program.path, locks_, errorFile, withoutRuntimeFolder));
    errorFiles_.push_back(errorFile);
    EXPECT_TRUE(instances_.back()->Started());
    return *instances_.back();
  }
  // Starts one and waits until it runs; the title it reports.
  std::string StartAndReadTitle(const BuiltProgram& program = kSonvexw) {
    const std::string line = Start(program).ReadLine();
    const std::string prefix = std::string(program.name) + " started as ";
    return line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : "(no start: " + line + ")";
  }
  // The instance ended by itself, without reaching its message loop, and showed `message`.
  void ExpectRefusedWith(ProgramInstance& instance, size_t index, const std::string& message) {
    const std::optional<int> status = instance.WaitForEnd();
    ASSERT_TRUE(status.has_value()) << "the refused instance did not end";
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_EQ(instance.ReadLine(), "");  // it never reached its message loop
    const std::vector<std::string> errors = FileLines(ErrorFile(index));
    EXPECT_NE(std::find(errors.begin(), errors.end(), "[message] " + message), errors.end())
        << ::testing::PrintToString(errors);
  }
  const std::string& ErrorFile(size_t index) const { return errorFiles_.at(index); }

  TempFolder temp_;
  std::string locks_ = temp_ / "locks";
  std::vector<std::unique_ptr<ProgramInstance>> instances_;
  std::vector<std::string> errorFiles_;
};

TEST_F(InstanceLimit, FourInstancesTakeTheFourTitlesInOrderAndAFifthIsRefused) {
  EXPECT_EQ(StartAndReadTitle(), "Sonvexw");
  EXPECT_EQ(StartAndReadTitle(), "Sonvexw_ 10.0");
  EXPECT_EQ(StartAndReadTitle(), "Sonvexw__ 10.0");
  EXPECT_EQ(StartAndReadTitle(), "Sonvexw___ 10.0");

  ExpectRefusedWith(Start(), 4, "sorry - it is only allowed to start the program four times");
}

TEST_F(InstanceLimit, Sonvex2DQuickRunsTwiceAndStartsAgainOnceTheFirstEnded) {
  EXPECT_EQ(StartAndReadTitle(kSonvex2DQuick), "Sonvex2DQuick");
  EXPECT_EQ(StartAndReadTitle(kSonvex2DQuick), "Sonvex2DQuick_");
  ExpectRefusedWith(Start(kSonvex2DQuick), 2, "sorry - it is only allowed to start the program a second time");

  ASSERT_TRUE(instances_[0]->EndWith(SIGTERM));
  EXPECT_EQ(StartAndReadTitle(kSonvex2DQuick), "Sonvex2DQuick");
  // The editions keep their own slots: Sonvexw still starts as the first instance.
  EXPECT_EQ(StartAndReadTitle(), "Sonvexw");
}

TEST_F(InstanceLimit, Sonvex3DScanStartsSideBySideWithoutALimit) {
  for (int copy = 1; copy <= 3; ++copy) EXPECT_EQ(StartAndReadTitle(kSonvex3DScan), "Sonvex3DScan") << copy;
  for (size_t copy = 0; copy < 3; ++copy) EXPECT_EQ(FileLines(ErrorFile(copy)), std::vector<std::string>{});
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
  ProgramInstance& instance = Start(kSonvexw, true);
  EXPECT_EQ(instance.ReadLine(), "Sonvexw started as Sonvexw");
  ASSERT_TRUE(instance.EndWith(SIGTERM));
  EXPECT_EQ(instance.ReadLine(), "");
  EXPECT_EQ(FileLines(ErrorFile(0)), std::vector<std::string>{});
}

}  // namespace
}  // namespace shell
