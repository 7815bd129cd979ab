/*
 * Runs the offset correction on short lines along x and checks what it writes to the trace
 * headers. P2 and P3 give the offset along and across the line, unless a text file gives it by
 * channel or ensemble. A trace is either shifted by the offset or takes the position of another
 * trace; WriteLine puts the trace number into RecZ so that the two can be told apart.
 */
#include <cmath>

#include "headers/IoState.h"
#include "headers/imports/tests/HeaderUpdateTestProfile.h"
#include "shell/profile/ProcessingHistory.h"

namespace headerimport::geometrytest {
namespace {

// Name by which the step is run; the history records the shorter "correct for offset".
constexpr const char* Correction = "correct for offset in profile direction";

class OffsetDirectionCorrectionTest : public HeaderUpdateTest {
 protected:
  // Receivers at (distance, 0) with Distance := distance, shots 0.25 further in x, ensembles
  // from `ensembles` (1 when empty).
  void WriteLine(const std::vector<double>& distances, const std::vector<int32_t>& ensembles = {}) {
    path_ = WriteProfile("LINE.DAT", {.traces = static_cast<int32_t>(distances.size()), .samples = 2},
                         [&](int32_t t, TTraceRecord& h, shell::SampleArray& s) {
                           const auto i = static_cast<size_t>(t - 1);
                           h.RecX = distances[i], h.ShotX = distances[i] + 0.25, h.CMPX = distances[i] + 0.125;
                           h.Distance = distances[i];
                           h.RecZ = 100 + t;
                           h.EnsembleNumber = ensembles.empty() ? 1 : ensembles[i];
                           s[1] = static_cast<float>(t);
                         });
    ASSERT_TRUE(OpenTargetProfile(path_));
    before_ = Contents(path_);
  }

  std::string HistoryStep(int32_t entry) {
    // Opening reads the header file again, so the entry comes from disk and not from what Run left
    // in memory.
    EXPECT_TRUE(OpenTargetProfile(path_));
    return shell::FileHeader.ProcessingHistory[entry].StepName.Str();
  }
};

std::vector<double> Evenly(int32_t count) {
  std::vector<double> d;
  for (int32_t t = 1; t <= count; ++t) d.push_back(t);
  return d;
}

TEST_F(OffsetDirectionCorrectionTest, PositionsMoveBackAndAsideInEveryWindowMode) {
  for (const float mode : {0.0F, 1.0F, 2.0F}) {
    for (const float window : {1.0F, 4.0F}) {
      SCOPED_TRACE(std::to_string(mode) + " " + std::to_string(window));
      // The test framework calls SetUp once per test, so it is repeated here to begin each
      // combination afresh.
      SetUp();
      WriteLine(Evenly(10));
      ASSERT_TRUE(Run(Correction, {.P1 = window, .P2 = 1, .P3 = 0.5F, .P4 = mode}));
      ExpectOnlyFieldsChanged(FieldRecXY | FieldShotXY | FieldCmp);
      const std::vector<TTraceHeader> headers = HeadersNow();
      for (int32_t t = 1; t <= 10; ++t) {
        const TTraceHeader& h = headers[static_cast<size_t>(t - 1)];
        // The line runs in +x, so P2 = 1 takes 1 off x and P3 = 0.5 takes 0.5 off y. The shot at t
        // + 0.25 ends at t - 0.75.
        EXPECT_NEAR(h.RecX, t - 1.0, 1e-5) << t;
        EXPECT_NEAR(h.RecY, -0.5, 1e-5) << t;
        EXPECT_NEAR(h.ShotX, t - 0.75, 1e-5) << t;
        EXPECT_NEAR(h.CMPY, -0.5, 1e-5) << t;
      }
      EXPECT_EQ(HistoryStep(1), "correct for offset");
    }
  }
}

TEST_F(OffsetDirectionCorrectionTest, NoOffsetLeavesThePositions) {
  WriteLine(Evenly(6));
  ASSERT_TRUE(Run(Correction, {.P1 = 3, .P4 = 1}));
  // A zero offset leaves the data file as it was, yet the step is still entered in the history.
  EXPECT_TRUE(FileUnchanged());
  EXPECT_EQ(HistoryStep(1), "correct for offset");
}

// A pure in-line offset in the back mode takes the positions of the trace nearest the distance
// less the offset, the later of two equally near; traces whose target lies before the first
// distance are moved.
TEST_F(OffsetDirectionCorrectionTest, InLineOffsetsTakeTheNearestTrace) {
  WriteLine({1, 2, 2, 4, 5, 7});
  ASSERT_TRUE(Run(Correction, {.P1 = 2, .P2 = 2}));
  ExpectOnlyFieldsChanged(FieldRecXY | FieldShotXY | FieldCmp | FieldRecZ | FieldShotZ);
  const std::vector<TTraceHeader> headers = HeadersNow();
  const struct {
    int32_t trace;
    int32_t from;     // 0: moved by the offset
    double recX;
  } cases[] = {{1, 0, -1}, {2, 0, 0}, {3, 0, 0}, {4, 3, 2}, {5, 4, 4}, {6, 5, 5}};
  // With the offset of 2 the targets are -1, 0, 0, 2, 3 and 5. Target 2 fits traces 2 and 3 and
  // takes the later; target 3 lies halfway between distances 2 and 4 and takes trace 4. The first
  // three targets lie before distance 1, so those traces are shifted and keep their own RecZ.
  for (const auto& c : cases) {
    const TTraceHeader& h = headers[static_cast<size_t>(c.trace - 1)];
    EXPECT_NEAR(h.RecX, c.recX, 1e-5) << c.trace;
    EXPECT_EQ(h.RecZ, 100 + (c.from == 0 ? c.trace : c.from)) << c.trace;
    EXPECT_DOUBLE_EQ(h.Distance, headers[static_cast<size_t>(c.trace - 1)].Distance);
  }
}

TEST_F(OffsetDirectionCorrectionTest, OffsetsFromTheFileFollowTheChannelOrTheEnsemble) {
  io::TraceHeaderDialog.CorrectOffsetReadFromFile = true;
  io::TraceHeaderDialog.IsActiveWindow = true;
  WriteLine(Evenly(6));
  // With both switches on the file is required: without it the run fails and does not fall back on
  // P2.
  EXPECT_FALSE(Run(Correction, {.P1 = 2, .P2 = 1}));
  EXPECT_EQ(Messages().back(), "error during reading Correct offset file CorrectOffset.txt");
  EXPECT_TRUE(FileUnchanged());

  ASSERT_TRUE(platform::CreateFolder(PathOf("ASCII")));
  // Each row holds a number, the offset along and the offset across. Channel 3 is matched by that
  // number, not by row position, and its -2 raises y by 2.
  WriteText("ASCII/CorrectOffset.txt", "1 5 5\n3 0 -2\n4 9 9\n");
  shell::FileHeader.ChannelNumber = 3;
  SaveHeader();
  before_ = Contents(path_);
  ASSERT_TRUE(Run(Correction, {.P1 = 2, .P2 = 1}));  // channel 3: 2 to the right of travel
  std::vector<TTraceHeader> headers = HeadersNow();
  EXPECT_NEAR(headers[2].RecX, 3, 1e-5);
  EXPECT_NEAR(headers[2].RecY, 2, 1e-5);

  // 3D data: each ensemble its line, in the back mode whatever P4 says.
  WriteLine(Evenly(6), {1, 1, 1, 2, 2, 2});
  shell::FileHeader.DataType = 3;
  SaveHeader();
  before_ = Contents(path_);
  WriteText("ASCII/CorrectOffset.txt", "1 0 0\n2 1 0\n");
  ASSERT_TRUE(Run(Correction, {.P1 = 2, .P4 = 2}));
  headers = HeadersNow();
  for (int32_t t = 1; t <= 3; ++t) EXPECT_DOUBLE_EQ(headers[static_cast<size_t>(t - 1)].RecX, t);
  // The search crosses the ensemble boundary: trace 4 of ensemble 2 aims at 4 - 1 = 3 and finds a
  // trace of ensemble 1.
  EXPECT_EQ(headers[3].RecZ, 103);  // trace 4 takes trace 3 (distance 3)
  EXPECT_EQ(headers[5].RecZ, 105);

  io::TraceHeaderDialog.IsActiveWindow = false;  // parameters, not the file
  WriteLine(Evenly(6));
  ASSERT_TRUE(Run(Correction, {.P1 = 2}));
  EXPECT_TRUE(FileUnchanged());
}

}  // namespace
}  // namespace headerimport::geometrytest
