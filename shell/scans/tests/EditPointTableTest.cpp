/*
 * Checks the collectors and the muting repeat that fill the global EditValues table. A case
 * typically writes a small profile to disk, calls a collector and compares the table's slots,
 * which are counted from 1 up to EditValues.Count. Marker comments and the choice of header
 * distances come from a fake service installed in SetUp, and warnings are read back from
 * prompter_. Table, settings and file header are globals, so a case has to set the ones it depends
 * on before the call.
 */
#include "shell/scans/EditPointTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace shell {
namespace {

using scantest::FakeScanServices;
using scantest::ProfileShape;

class EditPointTableTest : public scantest::ScanTest {
 protected:
  // The fake is installed by address, so a case can still change services_ after SetUp, as is done
  // with headerDistances.
  void SetUp() override {
    ScanTest::SetUp();
    SetScanServices(&services_);
    GlobalSettings.ConstructionChangeMarker = "change";
  }
  // Slot 0 is skipped, as the table counts from 1.
  std::vector<float> Values() const {
    return {EditValues.Values.begin() + 1, EditValues.Values.begin() + 1 + EditValues.Count};
  }
  FakeScanServices services_;
};

// Comment markers 101..105 on traces 2, 3, 5, 6 and 7 (trace 4 has a plain marker).
class CommentMarkerTest : public EditPointTableTest {
 protected:
  std::string WriteMarkerProfile() {
    services_.comments = [](int32_t marker) -> std::string {
      switch (marker) {
        case 101: return "change";
        case 102: return "change of road";
        case 103: return "";
        case 104: return "chan";
        default: return "other";
      }
    };
    // Indexed by trace, so slot 0 is a filler. With increment 0.5 from 10, trace t lies at 10 + (t
    // - 1) * 0.5, which puts trace 2 at 10.5 and trace 7 at 13.
    const uint16_t markers[] = {0, 0, 101, 102, 7, 103, 104, 105};
    return WriteProfile("LINE.DAT", {.traces = 7, .samples = 2, .traceIncrement = 0.5f, .profileStart = 10},
                        [&](int32_t t, TTraceRecord& h, SampleArray&) {
                          h.Marker = markers[t];
                          h.Distance = 100 + t;
                        });
  }
};

TEST_F(CommentMarkerTest, FiltersByCommentAndUsesTheChosenPositions) {
  const std::string data = WriteMarkerProfile();
  CollectCommentMarkers(data, false);  // every non-empty comment, the setting ignored
  EXPECT_EQ(Values(), (std::vector<float>{10.5f, 11.0f, 12.5f, 13.0f}));
  CollectCommentMarkers(data, true);  // equal to the setting only
  EXPECT_EQ(Values(), (std::vector<float>{10.5f}));
  CollectCommentMarkersByText(data);  // starting with the setting; "chan" is too short
  EXPECT_EQ(Values(), (std::vector<float>{10.5f, 11.0f}));
  // The emptied setting no longer narrows the prefix search, so traces 2, 3, 6 and 7 come back;
  // with headerDistances on, their values are the header's 100 + t and not the computed positions.
  GlobalSettings.ConstructionChangeMarker.clear();
  services_.headerDistances = true;
  CollectCommentMarkersByText(data);
  EXPECT_EQ(Values(), (std::vector<float>{102, 103, 106, 107}));
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(CommentMarkerTest, MissingFileOrEmptyNameLeavesTheTable) {
  // A count left from earlier work, which neither call may reset.
  EditValues.Count = 3;
  CollectCommentMarkers("", false);
  CollectTimeDelayPoints(PathOf("MISSING.DAT"));
  EXPECT_EQ(EditValues.Count, 3);
}

TEST_F(EditPointTableTest, OverflowKeepsWhatFitsAndIsReported) {
  services_.comments = [](int32_t) { return std::string("x"); };
  // Exactly 32000 points fill the table without a warning.
  const std::string full = WriteProfile("FULL.DAT", {.traces = 32000, .samples = 1, .format = 2},
                                        [](int32_t t, TTraceRecord& h, SampleArray&) { h.Marker = 101; });
  CollectCommentMarkers(full, false);
  EXPECT_EQ(EditValues.Count, 32000);
  EXPECT_EQ(EditValues.Values[32000], 31999);
  EXPECT_TRUE(prompter_.Messages().empty());

  const std::string data = WriteProfile("MANY.DAT", {.traces = EditPointCapacity + 5, .samples = 1, .format = 2},
                                        [](int32_t t, TTraceRecord& h, SampleArray&) { h.Marker = 101; });
  CollectCommentMarkers(data, false);
  EXPECT_EQ(EditValues.Count, EditPointCapacity);
  // The points kept are the first in trace order: slot k holds position k - 1, so the last slot is
  // trace 32000 and the five traces after it are dropped.
  EXPECT_EQ(EditValues.Values[EditPointCapacity], EditPointCapacity - 1);
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"too many edit points - only the first 32000 are kept (5 dropped)"});
}

// One delay curve and the points expected from it; empty delays mean that each trace is a point,
// so slot k is compared with delay(k).
struct DelayCase {
  int32_t traces;
  std::function<float(int32_t)> delay;
  std::vector<float> positions;  // expected Values2
  std::vector<float> delays;     // expected Values
};

TEST_F(EditPointTableTest, TimeDelayPointsAreTheCornersOfTheStepCurve) {
  auto range = [](int a, int b) {
    std::vector<float> v;
    for (int i = a; i <= b; ++i) v.push_back(static_cast<float>(i - 1));
    return v;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A point is expected at both ends and on either side of a step. With 150 traces stepping after
  // trace 40, that gives traces 1, 40, 41 and 150, so positions 0, 39, 40 and 149. NaN differs
  // from both neighbours, so trace 60 makes points of 59, 60 and 61.
  const std::vector<DelayCase> cases = {
      {100, [](int32_t t) { return static_cast<float>(t); }, range(1, 100), {}},
      {101, [](int32_t) { return 3.0f; }, {0, 100}, {3, 3}},
      {150, [](int32_t t) { return t <= 40 ? 1.0f : 2.0f; }, {0, 39, 40, 149}, {1, 1, 2, 2}},
      {120, [nan](int32_t t) { return t == 60 ? nan : 0.0f; }, {0, 58, 59, 60, 119}, {0, 0, nan, 0, 0}},
  };
  for (const DelayCase& c : cases) {
    SCOPED_TRACE(c.traces);
    const std::string data = WriteProfile("DELAY.DAT", {.traces = c.traces},
                                          [&](int32_t t, TTraceRecord& h, SampleArray&) { h.TimeDelay = c.delay(t); });
    CollectTimeDelayPoints(data);
    ASSERT_EQ(EditValues.Count, static_cast<int32_t>(c.positions.size()));
    for (int32_t k = 1; k <= EditValues.Count; ++k) {
      EXPECT_EQ(EditValues.Values2[k], c.positions[k - 1]);
      const float expected = c.delays.empty() ? c.delay(k) : c.delays[k - 1];
      // NaN is unequal to itself, so EXPECT_EQ could not confirm it.
      if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(EditValues.Values[k]));
      } else {
        EXPECT_EQ(EditValues.Values[k], expected);
      }
    }
  }
}

TEST_F(EditPointTableTest, MutingPointsRepeatByTheLastPointsTraceNumber) {
  FileHeader.NumberOfTraces = 50;
  const int32_t traces[] = {1, 10, 20};
  const float values[] = {5, 7, 9};
  for (int k = 1; k <= 3; ++k) {
    EditValues.TraceNumbers[k] = traces[k - 1];
    EditValues.Values[k] = values[k - 1];
  }
  EditValues.Count = 3;
  RepeatMutingPoints();
  ASSERT_EQ(EditValues.Count, 9);
  // The last point's trace number, 20, is the period: each round adds 20 to the three traces. The
  // third round starts at 41, within the 50 traces, and is written out whole up to 60; a fourth
  // would start at 61.
  const std::vector<int32_t> expectedTraces = {1, 10, 20, 21, 30, 40, 41, 50, 60};
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(EditValues.TraceNumbers[k], expectedTraces[k - 1]);
    EXPECT_EQ(EditValues.Values[k], values[(k - 1) % 3]);
  }
}

TEST_F(EditPointTableTest, MutingPointsNeedAFirstPointAtTraceOneAndTwoPoints) {
  FileHeader.NumberOfTraces = 50;
  // The two calls fail one check each: first the start at trace 2, then, with the start moved to
  // trace 1, the single point. Neither changes the count.
  EditValues.TraceNumbers[1] = 2;
  EditValues.Count = 1;
  RepeatMutingPoints();
  EditValues.TraceNumbers[1] = 1;
  RepeatMutingPoints();
  EXPECT_EQ(EditValues.Count, 1);
  EXPECT_EQ(prompter_.MessageTexts(), (std::vector<std::string>{"first muting point must be set for trace number 1",
                                                                "at least 2 muting points must be entered"}));
  EXPECT_EQ(prompter_.Messages()[0].kind, platform::MessageKind::Error);
}

TEST_F(EditPointTableTest, MutingPointsOutOfOrderAppendNothing) {
  FileHeader.NumberOfTraces = 50;
  EditValues.TraceNumbers[1] = 1;
  EditValues.TraceNumbers[2] = -4;  // no period: would repeat forever
  EditValues.Count = 2;
  RepeatMutingPoints();
  EXPECT_EQ(EditValues.Count, 2);
}

}  // namespace
}  // namespace shell
