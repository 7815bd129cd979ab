// The finishing of a stack section in whole NMO runs: distances recalculated along a diagonal
// line, the smoothing questions of a line that zigzags, and the equidistant stack section with
// its questions, its failures and the 2D window disabled around it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "headers/imports/FileHeaderCoordinates.h"
#include "processing/control/StepRoutines.h"
#include "processing/steps/EquidistantTraces.h"
#include "processing/steps/StepRoutineInstall.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "signal/ProcessingState.h"
#include "velocity/stack/tests/NmoStackFixture.h"

namespace velocity {
namespace {

// Stacks small synthetic lines of one trace per shot and checks the output file, the header
// globals and the prompter's questions. WriteShots makes the line, Stack queues the file name and
// the typed increments and runs RunNMOStack, and PointsOf reads a result back from disk. Yes/no
// answers have to be queued by the test before it calls Stack. The steps share shell::FileHeader,
// which Stack and PointsOf both load from a file, so the order of header checks and reads matters.
// The derived fixture adds a line with uneven spacing for the equidistant section.
class StackSectionFinishingTest : public testsupport::NmoStackTest {
 protected:
  void SetUp() override {
    NmoStackTest::SetUp();
    processing::InstallStepRoutines();
    // Records each switch of the windows in order, so a test can check that disabling comes before
    // enabling.
    processing::AnalysisWindowHandOver.EnableWindows = [this](bool enabled) { enabledStates_.push_back(enabled); };
  }
  void TearDown() override {
    // The hook captured this fixture, so it has to go before the fixture is destroyed.
    processing::AnalysisWindowHandOver = {};
    // Puts the real routine back after a test that installed ThrowingStep under the same name.
    processing::InstallStepRoutine("make equidist.traces", processing::ProcessMakeEquidistantTraces);
    NmoStackTest::TearDown();
  }

  // One trace per shot, the shot of trace t at (x(t), y(t)), its receiver 0.1 m further along x.
  void WriteShots(int32_t shots, const std::function<double(int32_t)>& x, const std::function<double(int32_t)>& y) {
    // Shot and receiver get the same y, so the offset lies along x whatever the course of the
    // line. Index 3 of trace 2 gets the value 2 * 10 + 3 = 23.
    WriteNumberedLine(
        shots, 8, x, [x](int32_t t) { return x(t) + 0.1; },
        [](int32_t t, int32_t i) { return static_cast<float>(t * 10 + i); },
        [y](int32_t t, shell::TTraceRecord& h) { h.ShotY = h.RecY = y(t); });
  }
  // The constant-velocity stack of every shot into PROCDATA/<name>.00t, the increment question
  // answered with `typed`; the error flag.
  bool Stack(const std::string& name, const std::vector<std::optional<std::string>>& typed = {}) {
    // An earlier Stack or PointsOf leaves another file's header in shell::FileHeader, so the
    // line's own header and name are put back before each run.
    shell::ReadDataFileHeader(line_);
    shell::FileHeader.DataFileNames[1] = line_;
    // The queue order is the order of the prompts: the output name first, then the increment. An
    // empty optional stands for Cancel.
    prompter_.QueueText(name);
    for (const std::optional<std::string>& text : typed) prompter_.QueueText(text);
    bool error = false;
    outcome_ = RunNMOStack({.Mode = NMOStackMode::ConstantVelocityStack, .SlantMinimumVelocity = 0.1F,
                            .FirstEnsemble = 1, .LastEnsemble = CMPGeometryArrays.LastShot, .EnsembleIncrement = 1,
                            .Kind = EnsembleKind::Shot, .MinimumStackOffset = 1,
                            .MaximumStackOffset = CMPGeometryArrays.LastOffset},
                           error);
    return error;
  }
  struct Points {
    std::vector<double> x, y, distance;
  };
  // Overwrites shell::FileHeader and shell::Traces. Header checks made after this call see what is
  // stored in `dataFile`, not what the stack run left in memory.
  static Points PointsOf(const std::string& dataFile) {
    Points p;
    shell::ReadDataFileHeader(dataFile);
    shell::ForEachTrace(dataFile, shell::FileHeader.NumberOfTraces, [&](int32_t) {
      const shell::TTraceRecord& h = shell::Traces.TraceHeader;
      p.x.push_back(h.RecX);
      p.y.push_back(h.RecY);
      p.distance.push_back(h.Distance);
    });
    return p;
  }
  // `dataFile` as the smoothing over each of `traces` in turn and the distance calculation
  // leave it.
  static void SmoothAsTheTraceHeaderUpdatesDo(const std::string& dataFile, const std::vector<float>& traces) {
    bool failed = false;
    for (const float n : traces) {
      // The file is changed in place, so a second smoothing works on the result of the first: {2,
      // 10} is not the same as 10 alone.
      headerimport::UpdateTraceHeaders(dataFile, "smooth xy-receiver coordinates", failed, {.P1 = n});
      // A failed ASSERT leaves just this helper; the calling test goes on with its own checks.
      ASSERT_FALSE(failed);
    }
    headerimport::DistanceCalculation.DistanceCalcStart = 0;
    headerimport::UpdateTraceHeaders(dataFile, "calculate distancies", failed);
    ASSERT_FALSE(failed);
  }
  std::vector<bool> enabledStates_;
};

TEST_F(StackSectionFinishingTest, ADiagonalLineGetsTheDistancesAlongItsStackPoints) {
  // (c, s) has length 1, so steps of 2c in x and 2s in y place neighbouring points exactly 2
  // apart, and the 10 points span 18.
  const double c = std::cos(0.5), s = std::sin(0.5);
  WriteShots(10, [c](int32_t t) { return 3 + 2 * c * t; }, [s](int32_t t) { return 1 + 2 * s * t; });
  // Set to true on purpose: the check after the run shows that the finishing switches it off.
  io::TraceHeaderDialog.CalculateDistanciesUseZCoordinate = true;
  ASSERT_FALSE(Stack("DIAG")) << prompter_.LastMessageText();
  // On a straight line the path along the points equals the end-to-end distance, so neither
  // smoothing nor an equidistant section is offered.
  EXPECT_TRUE(prompter_.Questions().empty());
  EXPECT_FALSE(io::TraceHeaderDialog.CalculateDistanciesUseZCoordinate);
  const Points p = PointsOf(Output("DIAG"));
  ASSERT_EQ(p.distance.size(), 10U);
  for (size_t k = 0; k < p.distance.size(); ++k) EXPECT_NEAR(p.distance[k], 2.0 * k, 1e-6) << k;
  // PointsOf has just reloaded the header, so this is the increment stored in the output file.
  EXPECT_NEAR(shell::FileHeader.TraceIncrement, 2, 1e-6);
  EXPECT_DOUBLE_EQ(shell::FileHeader.XStart, 0);
  EXPECT_EQ(shell::Globals.OutputFileName, Output("DIAG"));
}

TEST_F(StackSectionFinishingTest, AZigzagLineIsSmoothedOverTwoThenTenTracesWhenTheUserAgrees) {
  // y = +-0.4 in pairs: the path along the points is far longer than the straight line.
  const auto zigzag = [](int32_t t) { return ((t - 1) / 2) % 2 == 0 ? 0.4 : -0.4; };
  // From trace 1 to 24 x grows by 23 and y by 4.6 - 0.8 = 3.8, a straight distance of about 23.3.
  // The steps add up to about 26.3: 12 of 1.02 within the pairs, 6 of 1.17 downwards and 5 of 1.41
  // upwards. That is some 13 % more, far above the 0.5 % limit.
  WriteShots(24, [](int32_t t) { return t; }, [zigzag](int32_t t) { return t * 0.2 + zigzag(t); });
  const std::string first = "resulting total distance (";
  struct Case {
    std::vector<bool> answers;
    std::vector<float> smoothings;
  };
  // The case without smoothing has to come first, because its output is the starting point for the
  // expected files of the other two. The second question appears after a Yes, as smoothing over 2
  // traces still leaves too long a path.
  const Case cases[] = {{{false}, {}}, {{true, false}, {2}}, {{true, true}, {2, 10}}};
  const std::string unsmoothed = folder_ / "UNSMOOTHED.00t";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.smoothings.size());
    // Drops the questions of the case before, so that Questions()[0] belongs to this run.
    prompter_.Clear();
    for (const bool answer : c.answers) prompter_.QueueYesNo(answer);
    const std::string name = "Z" + std::to_string(c.smoothings.size());
    ASSERT_FALSE(Stack(name)) << prompter_.LastMessageText();
    ASSERT_EQ(prompter_.Questions().size(), c.answers.size());
    // rfind with position 0 can match at the very start only, so this is a prefix test.
    EXPECT_EQ(prompter_.Questions()[0].rfind(first, 0), 0U);
    EXPECT_NE(prompter_.Questions()[0].find(") signifcantly (> 0.5%) deviates from the linear distance (23) - do "
                                            "you wish to make a smoothing"),
              std::string::npos)
        << prompter_.Questions()[0];
    if (c.answers.size() > 1) {
      EXPECT_NE(prompter_.Questions()[1].find(") still signifcantly (> 0.5%) deviates from the linear distance (23) - "
                                              "do you wish to make a stronger smoothing"),
                std::string::npos)
          << prompter_.Questions()[1];
    }
    if (c.smoothings.empty()) {
      std::filesystem::copy_file(Output(name), unsmoothed);
      // Data and header file form a pair; the copy can't be read back under its new name without
      // both.
      std::filesystem::copy_file(shell::HeaderFileNameFor(Output(name)), shell::HeaderFileNameFor(unsmoothed));
      continue;
    }
    const std::string expected = folder_ / ("EXPECTED" + name + ".00t");
    std::filesystem::copy_file(unsmoothed, expected);
    std::filesystem::copy_file(shell::HeaderFileNameFor(unsmoothed), shell::HeaderFileNameFor(expected));
    SmoothAsTheTraceHeaderUpdatesDo(expected, c.smoothings);
    const Points want = PointsOf(expected);
    const Points got = PointsOf(Output(name));
    // Exact equality is meant here and below: the expected file starts from the same unsmoothed
    // traces and goes through the same updates.
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.distance, want.distance);
    // 24 traces have 23 steps between them. `got` was read last, so the header here is that of the
    // stack and not of the expected file.
    EXPECT_NEAR(shell::FileHeader.TraceIncrement, want.distance.back() / 23, 1e-5);
  }
}

// Shots at irregular x along the axis: positions 0, 1, 2, 3.5, 4, 5, 6, 7.
class EquidistantSectionTest : public StackSectionFinishingTest {
 protected:
  void SetUp() override {
    StackSectionFinishingTest::SetUp();
    // Trace 4 sits at 3.5 instead of 3, which gives steps of 1.5 and 0.5 among steps of 1. The
    // mean step stays 7 / 7 = 1, and y = 0 keeps the line along x.
    WriteShots(8, [](int32_t t) { return t == 4 ? 3.5 : t - 1.0; }, [](int32_t) { return 0.0; });
  }
  static constexpr const char* kQuestion =
      "resulting stack traces are not equidistant - do you wish to make an equidistant stack section";
};

TEST_F(EquidistantSectionTest, CancelKeepsTheStackAndShowsThePlotOptionHint) {
  prompter_.QueueYesNo(false);
  ASSERT_FALSE(Stack("KEPT"));
  EXPECT_EQ(prompter_.Questions(), std::vector<std::string>{kQuestion});
  const std::vector<std::string> texts = prompter_.MessageTexts();
  // Guards the index size() - 2 below, which would wrap around with fewer than two messages.
  ASSERT_GE(texts.size(), 2U);
  EXPECT_EQ(texts[texts.size() - 2],
            "stack section not equidistant - you must activate the plotoption TraceHeaderDistancies or you must make "
            "the stack section equidistant");
  EXPECT_EQ(PointsOf(Output("KEPT")).distance, (std::vector<double>{0, 1, 2, 3.5, 4, 5, 6, 7}));
  // A refused section does not touch the windows at all.
  EXPECT_TRUE(enabledStates_.empty());
}

TEST_F(EquidistantSectionTest, TheTypedIncrementOrTheProposalGivesTracesThatFarApartOverTheRange) {
  struct Case {
    std::optional<std::string> typed;
    std::vector<double> distances;
  };
  // The stack runs from 0 to 7. An increment of 2.5 needs 7 / 2.5 = 2.8 steps and gets 3, so the
  // last trace lies at 7.5, past the old end; the proposal of 1 fits exactly with 8 traces.
  const Case cases[] = {
      {"2.5", {0, 2.5, 5, 7.5}},
      {std::nullopt, {0, 1, 2, 3, 4, 5, 6, 7}},  // Cancel keeps the proposal, the mean step
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.value_or("cancelled"));
    // Both cases run on one fixture, so the record of the first would otherwise count in the
    // second.
    enabledStates_.clear();
    prompter_.QueueYesNo(true);
    prompter_.QueueYesNoCancel(platform::YesNoCancel::Yes);
    ASSERT_FALSE(Stack("EQ", {c.typed})) << prompter_.LastMessageText();
    EXPECT_EQ(prompter_.LastMessageText(), "stack finished for file " + Output("EQ"));
    EXPECT_EQ(shell::FileHeader.DataFileNames[1], line_);
    EXPECT_EQ(shell::Globals.OutputFileName, Output("EQ"));
    // Has to stand before PointsOf, which reloads the header: here the global state left by the
    // run itself is checked.
    EXPECT_EQ(shell::FileHeader.NumberOfTraces, static_cast<int32_t>(c.distances.size())) << "the section's header";
    EXPECT_EQ(PointsOf(Output("EQ")).distance, c.distances);
    // The distances start at 0, so the second one is the increment.
    EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, static_cast<float>(c.distances[1]));
    EXPECT_EQ(enabledStates_, (std::vector<bool>{false, true}));
  }
}

TEST_F(EquidistantSectionTest, AFailedStepOrANumberThatIsNoneLeaveTheStackAsWritten) {
  prompter_.QueueYesNo(false);
  ASSERT_FALSE(Stack("KEPT"));
  // The plain stack of the same line, kept byte for byte as the reference for the failing runs
  // below.
  const std::string kept = Contents(Output("KEPT"));
  // An equidistant section in DUMMYDAT from a run before.
  prompter_.QueueYesNo(true);
  ASSERT_FALSE(Stack("EARLIER", {"1"}));
  // With this file in place, a run whose step fails could pick up the old section as its own
  // result; the comparison with `kept` would show it.
  ASSERT_TRUE(std::filesystem::exists(folder_ / "DUMMYDAT.DAT"));
  struct Case {
    std::string typed;
    std::string message;
  };
  // "abc" can't be converted to a number, while "-1" can and is turned down for its value.
  const Case cases[] = {{"abc", "'abc' is not a valid floating point value"}, {"-1", "traceincrement <= 0"}};
  for (const Case& c : cases) {
    prompter_.QueueYesNo(true);
    // The error flag stays false, since the stack itself was written. The text lengths 3 and 2
    // give the separate names T3 and T2.
    ASSERT_FALSE(Stack("T" + std::to_string(c.typed.size()), {c.typed}));
    const std::vector<std::string> texts = prompter_.MessageTexts();
    EXPECT_EQ(texts[texts.size() - 2], c.message);
    EXPECT_EQ(Contents(Output("T" + std::to_string(c.typed.size()))), kept) << c.typed;
  }
}

void ThrowingStep(processing::StepRoutineCall&) { throw std::runtime_error("step broke"); }

TEST_F(EquidistantSectionTest, TheTwoDWindowIsEnabledAgainAfterAnException) {
  // Replaces the routine that SetUp installed under this name; TearDown puts it back.
  processing::InstallStepRoutine("make equidist.traces", ThrowingStep);
  prompter_.QueueYesNo(true);
  EXPECT_THROW(Stack("THROWN", {"1"}), std::runtime_error);
  // The exception reaches the caller, yet the second switch is recorded, so enabling also happens
  // on the way out of a failed step.
  EXPECT_EQ(enabledStates_, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace velocity
