// Every step that the filter and the trace-processing window offer, stored in a flow line and
// double clicked, opens in its window with the step chosen.
#include <QGroupBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "processing/forms/TraceProcessingStepNames.h"
#include "processing/tests/SequenceReplayFixture.h"

namespace processing {
namespace {

using testsupport::SequenceReplayTest;

TEST_F(SequenceReplayTest, EveryStepOfBothWindowsIsChosenInItsWindowByItsFlowLine) {
  struct OfferedStep {
    std::string name;
    bool filterWindow;
  };
  std::vector<OfferedStep> steps;
  for (QGroupBox* group : {window_->FilterSettings, window_->DeclippingSettings, window_->HilbertSettings,
                           window_->TwoDFilterSettings, window_->MigrationSettings, window_->SignalShapingSettings}) {
    for (const QRadioButton* button : group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
      steps.push_back({button->text().toStdString(), true});
    }
  }
  for (const TraceStepGroup group : {TraceStepGroup::Interpolation, TraceStepGroup::EditTraces, TraceStepGroup::Gain,
                                     TraceStepGroup::StaticCorrection, TraceStepGroup::FKAnalysis}) {
    for (const char* name : TraceStepNamesOfGroup(group)) steps.push_back({name, false});
  }
  ASSERT_EQ(steps.size(), 74U + 70U);
  for (const OfferedStep& step : steps) {
    SCOPED_TRACE(step.name);
    prompter_.Clear();
    // "shaping" loads its two wavelets, as chosen and as replayed: the first trace of the primary
    // profile each time.
    if (step.name == "shaping") {
      for (int i = 0; i < 4; ++i) prompter_.QueueOpenFiles({primary_});
    }
    Store(1, step.name.c_str(), step.filterWindow ? shell::FilterWindowMenuCode : shell::TraceProcessingMenuCode, {},
          {});
    DoubleClick(1);
    QRadioButton* button = step.filterWindow ? window_->StepButton(step.name) : traceWindow_.StepButton(step.name);
    EXPECT_TRUE(step.filterWindow ? window_->isVisible() : traceWindow_.isVisible());
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(Step().StepName, step.name);
  }
}

}  // namespace
}  // namespace processing
