#pragma once
// The sequence window's replay tests: the filter window's fixture with flow lines stored, double
// clicked and compared, and the round trip of a flow through replay and "replace proc.".
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/RadioGroup.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/tests/FilterWindowFixture.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "signal/ProcessingState.h"

namespace processing::testsupport {

class SequenceReplayTest : public FilterWindowTest {
 protected:
  // Entry `line` of the window's flow: `name` with its menu code and parameters.
  static void Store(int32_t line, const char* name, int16_t menuCode, std::vector<int16_t> ints,
                    std::vector<float> floats) {
    shell::ProcessingStepRecord& entry = Sequence.SequenceList[static_cast<std::size_t>(line)];
    entry = {};
    entry.StepName = name;
    entry.MenuCode = menuCode;
    for (std::size_t k = 0; k < ints.size(); ++k) entry.IntParams[k + 1] = ints[k];
    for (std::size_t k = 0; k < floats.size(); ++k) entry.FloatParams[k + 1] = floats[k];
  }

  // The user double-clicks list line `line`.
  void DoubleClick(int32_t line) {
    sequence_.UpdateSequenceList(1);
    sequence_.SequenceListBox->clearSelection();
    sequence_.SequenceListBox->item(line)->setSelected(true);
    sequence_.SequenceListBoxDblClick();
  }

  std::vector<int32_t> TickedLines() const {
    std::vector<int32_t> lines;
    for (int32_t line = 0; line <= shell::MaxProcessingSteps; ++line) {
      if (sequence_.SequenceListBox->item(line)->checkState() == Qt::Checked) lines.push_back(line);
    }
    return lines;
  }

  // One step of each group of the filter window and the trace-window steps given, set up as a user
  // does, added to the flow and saved; the saved flow loaded, each line replayed and stored back
  // with "replace proc.", and saved again: the two files are equal byte for byte.
  void ExpectFlowReplayedAndStoredBackUnchanged(
      const std::vector<std::pair<bool ProcessingWindowGroupFlags::*, const char*>>& traceSteps) {
    using G = ProcessingWindowGroupFlags;
    const auto filterStep = [this](bool G::*flag, const char* name, const std::function<void()>& options) {
      traceWindow_.hide();
      window_->hide();
      Open(flag);
      window_->StepButton(name)->click();
      options();
      sequence_.AddFilterClick();
    };
    filterStep(&G::FilterGroup1D, "meanfilter", [this] {
      Type(1, "5");
      window_->DistanceRangeComplete->setChecked(false);
      window_->DistanceRangeLastTrace->setValue(9);
    });
    filterStep(&G::FilterGroupDeclip, "unwrapping", [this] { Type(2, "4096"); });
    filterStep(&G::FilterGroupHilbert, "texture attribute", [this] {
      window_->TextureAttributeVertical->click();
      Type(3, "3");
    });
    filterStep(&G::FilterGroup2D, "subtracting average", [this] {
      window_->RadioGroup1->SetItemIndex(2);
      Type(4, "3");
      window_->StartTaperWidthValue->setValue(4);
    });
    filterStep(&G::FilterGroupMigration, "prestack migration", [this] {
      window_->PrestackMigrationTraveltimes->SetItemIndex(1);
      window_->PrestackMigrationKirchhoff->click();
      window_->PrestackMigrationTopography->SetItemIndex(3);
      Type(2, "0.1");
    });
    filterStep(&G::FilterGroupDecon, "deconvolution/shap.", [this] {
      window_->DekoRadioGroup->SetItemIndex(5);
      window_->DekoRuns->setValue(3);
      Type(3, "2.5");
    });
    const auto traceStep = [this](bool G::*flag, const char* name) {
      window_->hide();
      ProcessingWindowGroups = {};
      ProcessingWindowGroups.*flag = true;
      Step().StepName = "";
      traceWindow_.show();
      traceWindow_.FormActivate(nullptr);
      QRadioButton* button = traceWindow_.StepButton(name);
      button->setChecked(true);
      traceWindow_.StepButtonClick(button);
      sequence_.AddFilterClick();
    };
    for (const auto& [flag, name] : traceSteps) traceStep(flag, name);
    const auto stepCount = static_cast<int32_t>(6 + traceSteps.size());
    ASSERT_EQ(shell::CountProcessingFlowSteps(Sequence.SequenceList), stepCount) << prompter_.LastMessageText();

    const std::string loaded = PathOf("ALLGROUPS.pfl");
    prompter_.QueueSaveFile(loaded);
    sequence_.SaveSequenceClick();
    shell::ClearProcessingFlow(Sequence.SequenceList);
    prompter_.QueueOpenFiles({loaded});
    sequence_.LoadSequenceClick();
    for (int32_t line = 1; line <= stepCount; ++line) {
      SCOPED_TRACE(line);
      DoubleClick(line);
      EXPECT_EQ(Step().StepName, Sequence.SequenceList[static_cast<std::size_t>(line)].StepName.Str());
      sequence_.ReplaceFilterClick();
    }
    const std::string stored = PathOf("STORED.pfl");
    prompter_.QueueSaveFile(stored);
    sequence_.SaveSequenceClick();
    EXPECT_EQ(Contents(stored), Contents(loaded));
    EXPECT_TRUE(prompter_.AllAnswersUsed());
  }
};

}  // namespace processing::testsupport
