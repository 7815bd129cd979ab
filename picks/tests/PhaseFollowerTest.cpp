// The phase follower on a synthetic reflector dipping one sample per trace: the traces it
// picks, where it starts, and each of its stop conditions.
#include "picks/PhaseFollower.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "pickfiles/PickState.h"
#include "pickfiles/tests/PickProfileFixture.h"
#include "platform/Progress.h"
#include "platform/qt/QtPicture.h"

namespace picks {
namespace {

class PhaseFollowerTest : public testsupport::PickProfileTest {
 protected:
  void SetUp() override {
    PickProfileTest::SetUp();
    shell::SetScanServices(&services_);
    services_.comments = [](int32_t marker) {
      return marker == 101 ? std::string("construction change 2") : std::string("pipe");
    };
    // 30 traces 1 m apart, 80 samples 1 ns apart; trace t peaks at sample 20 + t (time 19 + t),
    // in ensemble 1 up to trace 20 and 2 beyond; trace 16 carries a construction change and
    // trace 13 another comment.
    line_ = WriteProfile("LINE1.DAT", {.traces = 30, .samples = 80},
                         [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& x) {
                           header.EnsembleNumber = t <= 20 ? 1 : 2;
                           header.Marker = t == 16 ? 101 : t == 13 ? 102 : 0;
                           for (int32_t k = 1; k <= 80; ++k) {
                             x[static_cast<size_t>(k)] = static_cast<float>(100 - 10 * std::abs(k - (20 + t)));
                           }
                         });
    target_.View.DistancePerPixel = 1;
    target_.View.TimePerPixel = 1;
    target_.Image = &picture_;
  }

  struct Run {
    std::vector<int32_t> traces;  // of the picks made, in set order
    bool stopped;
    bool finished;
    int32_t lastTrace;
  };
  Run Follow(int32_t startTrace, int32_t startSample, int32_t nth, bool allowAutoStart = true) {
    PhasePoint point{.Trace = startTrace, .Sample = startSample};
    const PhaseFollowOutcome outcome = FollowPhase(line_, {.SampleRange = 3, .AllowAutoStart = allowAutoStart},
                                                   controls_, point, nth, target_, count_, picks_);
    Run run{{}, outcome.Stopped, outcome.Finished, point.Trace};
    for (int32_t i = 1; i <= count_; ++i) {
      run.traces.push_back(Pick(i).TraceNumber);
      if (Pick(i).Code != 9) {
        EXPECT_EQ(Pick(i).Time, 19 + Pick(i).TraceNumber) << "trace " << Pick(i).TraceNumber;
      }
    }
    if (run.lastTrace > 0) {
      EXPECT_EQ(point.Time, 19 + run.lastTrace);
    }
    return run;
  }

  std::string line_;
  PickEditWindow target_;
  PhaseFollowerControls controls_;
  shell::scantest::FakeScanServices services_;
  platform::QtPicture picture_{40, 100};
};

TEST_F(PhaseFollowerTest, PicksEveryNthTraceOnThePhaseToTheEnd) {
  platform::CancelProcessing = true;  // an earlier request does not stop a new run
  const Run run = Follow(7, 29, 3);   // starts at trace 6, 2 samples off the peak
  EXPECT_EQ(run.traces, (std::vector<int32_t>{6, 9, 12, 15, 18, 21, 24, 27, 30}));
  EXPECT_FALSE(run.stopped);
  EXPECT_TRUE(run.finished);
  EXPECT_EQ(run.lastTrace, 30);
}

TEST_F(PhaseFollowerTest, AStartBelowTheNthTraceIsKept) {
  EXPECT_EQ(Follow(2, 22, 5).traces, (std::vector<int32_t>{2, 5, 10, 15, 20, 25, 30}));
}

TEST_F(PhaseFollowerTest, StopsAtAConstructionChangeTheLastPickTheImageAndOnCancel) {
  controls_.AutoStop = true;
  Run run = Follow(4, 24, 2);  // the other comment on trace 13 does not stop it
  EXPECT_EQ(run.traces, (std::vector<int32_t>{4, 6, 8, 10, 12, 14}));
  EXPECT_TRUE(run.stopped);
  EXPECT_FALSE(run.finished);

  controls_.AutoStop = false;
  controls_.LastPickStop = true;
  SetPicks({{24, 10, 9}});
  run = Follow(17, 37, 1);
  // the hand-made pick on 24 follows the start pick in trace order; the others come behind
  EXPECT_EQ(run.traces, (std::vector<int32_t>{17, 24, 18, 19, 20, 21, 22, 23}));
  EXPECT_EQ(count_, 8);
  EXPECT_FALSE(run.finished);

  controls_.LastPickStop = false;
  SetPicks({});
  picture_.SetSize(40, 35);  // the phase leaves the picture below time 35, on trace 17
  run = Follow(10, 30, 1);
  EXPECT_EQ(run.traces, (std::vector<int32_t>{10, 11, 12, 13, 14, 15, 16}));
  EXPECT_TRUE(run.finished);
  EXPECT_FALSE(run.stopped);

  picture_.SetSize(40, 100);
  SetPicks({});
  int32_t paces = 0;
  controls_.LetEventsThrough = [&] {
    if (++paces == 3) platform::CancelProcessing = true;  // the stop button
  };
  run = Follow(10, 30, 2);
  EXPECT_EQ(run.traces, (std::vector<int32_t>{10, 12, 14, 16}));
  EXPECT_TRUE(run.stopped);
  EXPECT_TRUE(run.finished);
}

TEST_F(PhaseFollowerTest, StartsAutomaticallyAtTheBoundaryToTheLeft) {
  controls_.AutoStart = true;
  EXPECT_EQ(Follow(25, 45, 1).traces.front(), 21);  // the first trace of the second ensemble
  SetPicks({});
  EXPECT_EQ(Follow(19, 39, 1).traces.front(), 16);  // the construction change
  SetPicks({});
  EXPECT_EQ(Follow(19, 39, 1, false).traces.front(), 19);  // resumed: no automatic start
}

TEST_F(PhaseFollowerTest, MarksAreDrawnTogetherBeforeEventsGoThroughAndAtTheEnd) {
  constexpr platform::Color kRed = platform::RgbColor(255, 0, 0);
  platform::QtPicture work{40, 100};
  target_.ImageWork = &work;
  target_.Style.PickColor = kRed;
  // Trace t's pick lies at distance t - 1 and time 19 + t: one pixel per unit from (0, 0).
  const auto allMarked = [&] {
    for (int32_t i = 1; i <= count_; ++i) {
      const int32_t t = Pick(i).TraceNumber;
      if (picture_.GetCanvas().Pixel(t - 1, 19 + t) != kRed) return false;
    }
    return count_ > 0;
  };
  int32_t calls = 0;
  bool markedAtEvents = false;
  controls_.EventsInterval = std::chrono::hours(1);  // only the first pace lets events through
  controls_.LetEventsThrough = [&] {
    ++calls;
    markedAtEvents = allMarked();
  };
  const Run run = Follow(10, 30, 1);
  EXPECT_EQ(run.traces.size(), 21U);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(markedAtEvents);
  EXPECT_TRUE(allMarked());
  EXPECT_FALSE(target_.CollectNewMarks);
  EXPECT_EQ(target_.PendingFirst, 0);
}

}  // namespace
}  // namespace picks
