#pragma once
// A table of the filter window's step handlers, each driven as a user's click and as a replay of
// the stored step: name, used rows, captions, hints, defaults and option slots.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "processing/control/FilterStepRunner.h"
#include "processing/control/TraceFilterDispatch.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/tests/FilterWindowFixture.h"
#include "shell/profile/ProfileState.h"

namespace processing::testsupport {

struct FilterStepCase {
  const char* name;
  std::array<bool, 4> uses;
  std::array<const char*, 4> captions;  // null: not checked; {T}, {F}, {D}, {V}: the unit texts
  std::array<const char*, 4> hints;     // null: not checked
  std::array<float, 4> defaults;        // after the user's click
  std::vector<std::pair<size_t, int32_t>> intParams;  // IntParams after the user's click
  bool wholeFile = false;                              // started once: run or refused by its name
  // Values a replay writes over the stored ones (FloatParams index, value).
  std::vector<std::pair<size_t, float>> replayFloats = {};
  // Open dialogs the handler shows on each call, answered as cancelled.
  int dialogs = 0;
};

// Clicks every step of `cases` in the shown group, then replays it with stored values.
inline void CheckStepCases(FilterWindowLine2Test& test, TOneDProcessing& window, QObject* sequence,
                           platform::ScriptedPrompter& prompter, const std::vector<FilterStepCase>& cases) {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  for (const FilterStepCase& c : cases) {
    SCOPED_TRACE(c.name);
    QRadioButton* button = window.StepButton(c.name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text().toStdString(), c.name) << "the caption is the step name";
    step.FloatParams = {0, 9, 9, 9, 9};
    step.IntParams = {0, 7, 7, 7, 7, 7, 7, 7, 7};
    for (int d = 0; d < c.dialogs; ++d) prompter.QueueOpenFiles({});
    button->click();
    EXPECT_EQ(step.StepName, c.name);
    EXPECT_TRUE(button->isChecked());
    for (size_t k = 1; k <= 4; ++k) {
      EXPECT_EQ(step.ParamUsed[k], c.uses[k - 1]) << "row " << k;
      EXPECT_EQ(window.FilterEdits[k]->isEnabled(), c.uses[k - 1]) << "row " << k;
      EXPECT_EQ(window.FilterLabels[k]->isEnabled(), c.uses[k - 1]) << "row " << k;
      if (c.captions[k - 1] != nullptr) {
        EXPECT_EQ(window.FilterLabels[k]->text().toStdString(), test.WithUnits(c.captions[k - 1])) << "row " << k;
      }
      if (c.hints[k - 1] != nullptr) {
        EXPECT_EQ(window.FilterEdits[k]->toolTip().toStdString(), test.WithUnits(c.hints[k - 1])) << "row " << k;
        EXPECT_EQ(window.FilterLabels[k]->toolTip(), window.FilterEdits[k]->toolTip()) << "row " << k;
      }
      EXPECT_NEAR(step.FloatParams[k], c.defaults[k - 1], 1e-3) << "row " << k;
    }
    for (const auto& [slot, value] : c.intParams) EXPECT_EQ(step.IntParams[slot], value) << "IntParams " << slot;
    EXPECT_TRUE(IsPerTraceStep(c.name) || IsFilterRoutineStep(c.name)) << "a name the runner knows";
    if (c.wholeFile) test.ExpectStartRunsOrRefusesByName(c.name);

    // A replay keeps the stored values (a step without parameters is set up afresh).
    const shell::ProcessingStep stored = [&] {
      shell::ProcessingStep s = step;
      s.FloatParams = {0, 1.5F, 2.5F, 3.5F, 4.5F};
      return s;
    }();
    step = stored;
    for (int d = 0; d < c.dialogs; ++d) prompter.QueueOpenFiles({});
    window.StepClick(button, sequence);
    const std::string_view name = c.name;
    const bool fresh = name == "square" || name == "root" || name == "natural log" || name == "absolute" ||
                       name == "reciprocal (1/value)";
    std::array<float, 5> expected = fresh ? std::array<float, 5>{} : stored.FloatParams;
    for (const auto& [k, value] : c.replayFloats) expected[k] = value;
    for (size_t k = 1; k <= 4; ++k) {
      EXPECT_EQ(step.ParamUsed[k], c.uses[k - 1]) << "replay, row " << k;
      EXPECT_FLOAT_EQ(step.FloatParams[k], expected[k]) << "replay, row " << k;
    }
    for (const auto& [slot, value] : c.intParams) EXPECT_EQ(step.IntParams[slot], value) << "replay, IntParams " << slot;
  }
}

}  // namespace processing::testsupport
