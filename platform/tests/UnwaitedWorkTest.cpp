/*
 * Checks that WaitForUnwaitedWork returns only after the pieces given to RunUnwaited have ended,
 * whichever thread began them, and that a normal program exit waits for them too.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/UnwaitedWork.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(UnwaitedWorkTest, WaitingReturnsOnlyOnceEveryPieceBegunFromAnyThreadHasEnded) {
  std::atomic<int> ended{0};
  std::vector<std::thread> starters;
  for (int s = 0; s < 4; ++s) {
    starters.emplace_back([&ended] {
      for (int i = 0; i < 25; ++i) {
        // Pieces that end at once and pieces that outlast their starter.
        RunUnwaited([&ended, i] {
          if (i % 5 == 0) std::this_thread::sleep_for(20ms);
          ++ended;
        });
      }
    });
  }
  // Joining first makes sure that all 4 * 25 = 100 pieces have been begun. A wait before that
  // could return while a starter still adds more.
  for (std::thread& starter : starters) starter.join();
  WaitForUnwaitedWork();
  EXPECT_EQ(ended.load(), 100);
  WaitForUnwaitedWork();  // nothing left: returns at once
}

TEST(UnwaitedWorkTest, TheEndOfTheProgramWaitsForThePiecesStillRunning) {
  testsupport::TempFolder folder;
  const std::string written = folder.Path() + "/written";
  const auto endWhileAPieceRuns = [&written] {
    RunUnwaited([written] {
      std::this_thread::sleep_for(100ms);
      std::ofstream(written) << "done";
    });
    std::exit(0);
  };
  // The statement runs in a child process, so std::exit does not end the tests, and the file is
  // how the result gets back.
  EXPECT_EXIT(endWhileAPieceRuns(), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(folder.Read("written"), "done");
}

}  // namespace
}  // namespace platform
