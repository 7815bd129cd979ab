// Editing picks at the mouse position on a small profile: set strokes that fill skipped traces
// and only move right, double picks, remove and change strokes that honour pick codes, the
// nearest pick, the automatic correction of new picks and drawing the edits at once.
#include "picks/PickEditing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "pickfiles/PickState.h"
#include "pickfiles/tests/PickProfileFixture.h"
#include "picks/PickCorrection.h"
#include "platform/qt/QtPicture.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

using testsupport::TracePick;

class PickEditingTest : public testsupport::PickProfileTest {
 protected:
  void SetUp() override {
    PickProfileTest::SetUp();
    // 20 traces 1 m apart from 0, 60 samples 1 ns apart; trace t has a single peak at sample
    // 30 + t / 5 (time 29 + t div 5).
    line_ = WriteProfile("LINE1.DAT", {.traces = 20, .samples = 60},
                         [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples) {
                           header.ShotX = 10.0 * t;
                           const int32_t peak = 30 + t / 5;
                           for (int32_t k = 1; k <= 60; ++k) {
                             samples[static_cast<size_t>(k)] = static_cast<float>(1000 - 100 * std::abs(k - peak));
                           }
                         });
    target_.View.DistancePerPixel = 1;
    target_.View.TimePerPixel = 1;
  }

  // The mouse at trace t (distance t - 1) and `time`, the trace's header in memory.
  void Edit(int32_t t, double time, PickEditMode mode, bool strokeGoing, bool continuous = true,
            bool fullRedraw = false) {
    shell::Traces.TraceHeader.ShotX = 10.0 * t;
    PickEditPosition position{.Distance = t - 1.0, .Time = time, .Amplitude = 5, .Trace = t};
    EditPickAtPosition({.Mode = mode, .StrokeGoing = strokeGoing, .FullRedraw = fullRedraw, .Continuous = continuous},
                       line_, position, target_, count_, picks_);
  }
  void Set(int32_t t, double time, bool strokeGoing) { Edit(t, time, PickEditMode::Set, strokeGoing); }
  void Remove(int32_t t, double time, bool strokeGoing) { Edit(t, time, PickEditMode::Remove, strokeGoing); }
  void Change(int32_t t, double time, bool strokeGoing) { Edit(t, time, PickEditMode::Change, strokeGoing); }

  std::vector<int32_t> Traces() const {
    std::vector<int32_t> traces;
    for (const TracePick& p : Picks()) traces.push_back(p.trace);
    return traces;
  }

  std::string line_;
  PickEditWindow target_;
};

TEST_F(PickEditingTest, ASetStrokeFillsTheSkippedTracesAndOnlyMovesRight) {
  PickSets.ActPickCode = 4;
  Set(10, 20, false);
  Set(14, 28, true);
  EXPECT_EQ(Picks(), (std::vector<TracePick>{{10, 20, 4}, {11, 22, 4}, {12, 24, 4}, {13, 26, 4}, {14, 28, 4}}));
  EXPECT_EQ(Pick(14 - 9).Distance, 13);
  EXPECT_EQ(Pick(14 - 9).SourceX, 140);  // from the trace header in memory
  EXPECT_EQ(Pick(14 - 9).Amplitude, 5);

  Set(12, 30, true);  // leftwards, and back onto the last trace: nothing
  Set(14, 30, true);
  EXPECT_EQ(count_, 5);
  Set(12, 30, false);  // a new stroke may start anywhere
  EXPECT_EQ(Traces(), (std::vector<int32_t>{10, 11, 12, 13, 14, 12}));
}

TEST_F(PickEditingTest, SinglePicksOutsideTheProfileOrOnAPickedTraceWithIgnoreDoublesAreRefused) {
  for (const int32_t t : {0, 21}) Edit(t, 10, PickEditMode::Set, false, false);
  EXPECT_EQ(count_, 0);
  Edit(5, 10, PickEditMode::Set, false, false);
  Edit(5, 12, PickEditMode::Set, false, false);
  EXPECT_EQ(count_, 2);  // a second pick on a picked trace
  target_.RemoveDoublePicksAuto = true;
  Edit(5, 14, PickEditMode::Set, false, false);
  EXPECT_EQ(count_, 2);
}

TEST_F(PickEditingTest, RemovingHonoursTheCodesInClicksAndStrokes) {
  shell::GlobalSettings.PickUseCode = true;
  PickSets.ActPickCode = 1;
  SetPicks({{5, 10, 1}, {6, 10, 2}, {7, 10, 1}, {8, 10, 1}, {9, 10, 2}, {12, 10, 1}});
  Remove(6, 10, false);  // nearest of code 1 to trace 6: trace 5 (the first of equal ones)
  EXPECT_EQ(Traces(), (std::vector<int32_t>{6, 7, 8, 9, 12}));
  EXPECT_EQ(PickSets.LastEditedPickIndex, 0);

  // The stroke to trace 9 deletes the picks of code 1 up to the one under the mouse (trace 8).
  Remove(9, 10, true);
  EXPECT_EQ(Picks(), (std::vector<TracePick>{{6, 10, 2}, {9, 10, 2}, {12, 10, 1}}));
  Remove(10, 10, true);  // the next pick of code 1 lies beyond the mouse
  EXPECT_EQ(count_, 3);
  Remove(13, 10, true);
  EXPECT_EQ(Traces(), (std::vector<int32_t>{6, 9}));

  // Without codes a stroke removes every pick it passes.
  shell::GlobalSettings.PickUseCode = false;
  SetPicks({{5, 10, 1}, {6, 10, 2}, {7, 10, 1}, {8, 10, 3}});
  Remove(5, 10, false);
  Remove(7, 10, true);
  Remove(8, 10, true);
  EXPECT_EQ(count_, 0);
}

TEST_F(PickEditingTest, AChangeKeepsThePlaceUnlessAskedAndAStrokeRedrawsTheLine) {
  PickSets.ActPickCode = 3;
  SetPicks({{8, 10}, {9, 10}, {10, 10}});
  Edit(9, 17, PickEditMode::Change, false, false);
  EXPECT_EQ(Picks(), (std::vector<TracePick>{{8, 10}, {9, 17, 3}, {10, 10}}));
  EXPECT_EQ(Pick(2).Amplitude, 5);
  target_.ChangePickPosition = true;
  Edit(12, 21, PickEditMode::Change, false, false);  // the nearest trace's pick moves to trace 12
  EXPECT_EQ(Picks(), (std::vector<TracePick>{{8, 10}, {9, 17, 3}, {12, 21, 3}}));
  EXPECT_EQ(Pick(3).Distance, 11);

  // A change stroke from trace 2 to trace 6 replaces the picks between by a line to the mouse.
  target_.ChangePickPosition = false;
  SetPicks({{1, 5}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}});
  Change(2, 10, false);
  Change(6, 30, true);
  EXPECT_EQ(Picks(), (std::vector<TracePick>{{1, 5}, {2, 10, 3}, {3, 15, 3}, {4, 20, 3}, {5, 25, 3}, {6, 30, 3}, {7, 10}}));
  EXPECT_EQ(PickSets.LastEditedPickIndex, 6);
}

TEST_F(PickEditingTest, TheNearestPickIsFoundHoweverFarAndByTraceThenTime) {
  SetPicks({{3, 10}, {18, 50}, {18, 20}, {18, 57}});
  int32_t index = -1;
  FindNearestPick(0, 0, target_, count_, picks_, index, 1, NearestOnScreen, false);
  EXPECT_EQ(index, 1);
  FindNearestPick(1000, 1000, target_, count_, picks_, index, 1, NearestOnScreen, false);
  EXPECT_EQ(index, 4);
  FindNearestPick(16.8, 55, target_, count_, picks_, index, 1, NearestTraceThenTime, false);
  EXPECT_EQ(index, 4);  // trace 18 (distance 17), there the time nearest 55
  FindNearestPick(16.8, 55, target_, count_, picks_, index, 2, NearestTraceThenTime, false);
  EXPECT_EQ(index, 2);  // a nearer time counts only at an index nearer to the anchor
  target_.View.DistancePerPixel = 0;
  FindNearestPick(0, 0, target_, count_, picks_, index, 1, NearestOnScreen, false);
  EXPECT_EQ(index, 0);
}

TEST_F(PickEditingTest, NewPicksAreCorrectedAtOnceWhenTheWindowAsksForIt) {
  target_.PickAutoCorrect = true;
  target_.CorrectionType = CorrectToMaximum;
  Set(10, 27, false);  // the peak of trace 10 lies at time 31
  ASSERT_EQ(count_, 1);
  EXPECT_EQ(Pick(1).Time, 31);
  target_.CorrectionType = CorrectByCrossCorrelation;  // never at once
  Set(12, 27, false);
  EXPECT_EQ(Pick(2).Time, 27);
}

TEST_F(PickEditingTest, EditsAreDrawnAtOnceAndRemovingErasesThem) {
  platform::QtPicture image(40, 80);
  platform::QtPicture work(40, 80);
  target_.Image = &image;
  target_.ImageWork = &work;
  target_.Style.PickColor = platform::RgbColor(255, 0, 0);
  Edit(10, 30, PickEditMode::Set, false, false);
  EXPECT_EQ(image.GetCanvas().Pixel(9, 30), platform::RgbColor(255, 0, 0));
  Edit(10, 30, PickEditMode::Remove, false, false);
  EXPECT_EQ(count_, 0);
  EXPECT_EQ(image.Image(), work.Image());
}

TEST_F(PickEditingTest, CollectedMarksEndUpAsIfEachWereDrawnAtOnce) {
  constexpr platform::Color kRed = platform::RgbColor(255, 0, 0);
  target_.Style.PickColor = kRed;
  // Picks on traces 2..9 one after the other, then a change of trace 5 and a pick on trace 12.
  const auto edit = [&](PickEditWindow& target, TotalLineGraphRecord& picks, int32_t& count, bool collect) {
    target.CollectNewMarks = collect;
    for (int32_t t = 2; t <= 9; ++t) {
      PickEditPosition position{.Distance = t - 1.0, .Time = 20.0 + t, .Amplitude = 5, .Trace = t};
      EditPickAtPosition({}, line_, position, target, count, picks);
    }
    PickEditPosition change{.Distance = 4, .Time = 40, .Amplitude = 5, .Trace = 5};
    EditPickAtPosition({.Mode = PickEditMode::Change}, line_, change, target, count, picks);
    PickEditPosition set{.Distance = 11, .Time = 33, .Amplitude = 5, .Trace = 12};
    EditPickAtPosition({}, line_, set, target, count, picks);
  };
  for (const int32_t symbols : {0, 1, 2}) {
    shell::GlobalSettingsControls.PickSymbols.ItemIndex = symbols;
    platform::QtPicture atOnce(40, 80);
    platform::QtPicture atOnceWork(40, 80);
    PickEditWindow direct = target_;
    direct.Image = &atOnce;
    direct.ImageWork = &atOnceWork;
    TotalLineGraphRecord directPicks;
    int32_t directCount = 0;
    edit(direct, directPicks, directCount, false);

    platform::QtPicture collected(40, 80);
    platform::QtPicture collectedWork(40, 80);
    target_.Image = &collected;
    target_.ImageWork = &collectedWork;
    SetPicks({});
    edit(target_, picks_, count_, true);
    // The change drew the eight collected marks first; the last pick waits.
    EXPECT_EQ(target_.PendingFirst, 9);
    EXPECT_EQ(target_.PendingLast, 9);
    EXPECT_EQ(collected.GetCanvas().Pixel(11, 33), platform::clWhite) << symbols;
    DrawPendingPicks(target_, count_, picks_);
    EXPECT_EQ(target_.PendingFirst, 0);
    EXPECT_EQ(collected.Image(), atOnce.Image()) << "symbols " << symbols;
    EXPECT_EQ(count_, directCount);
  }
}

}  // namespace
}  // namespace picks
