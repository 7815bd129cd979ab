#pragma once
// The trace-processing window over a profile of 120 traces x 120 samples in a fresh project,
// driven offscreen through its handlers.
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <string>

#include "platform/FileSystem.h"
#include "platform/RecordingProgress.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"
#include "signal/ProcessingState.h"

namespace processing::testsupport {

// Early samples +-10, late ones +-1000, alternating in sign: the AGC lifts the early part.
inline float QuietThenLoud(int32_t, int32_t s) { return (s % 2 == 0 ? 1.0F : -1.0F) * (s <= 60 ? 10.0F : 1000.0F); }

class TraceWindowTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
    platform::CreateFolder(PathOf("ROHDATA"));
    platform::CreateFolder(PathOf("PROCDATA"));
    platform::SetProgress(&progress_);
    shell::FileHeader.TimeDimension = "ns";
    input_ = WriteProfile("ROHDATA/LINE.00T", {.traces = 120, .samples = 120}, [](int32_t t, shell::TTraceRecord& h,
                                                                                  shell::SampleArray& samples) {
      h.TraceNumber = t;
      for (int32_t s = 1; s <= 120; ++s) samples[static_cast<size_t>(s)] = QuietThenLoud(t, s);
    });
    shell::FileHeader.DataFileNames[1] = input_;
    shell::ReadListedFileHeader(1);
    shell::FileHeader.PlotMode = "Pointmode";
    window_.show();
  }
  void TearDown() override {
    window_.hide();
    platform::SetProgress(nullptr);
    ScanTest::TearDown();
  }

  void OpenInMode(bool ProcessingWindowGroupFlags::*flag) {
    ProcessingWindowGroups = {};
    ProcessingWindowGroups.*flag = true;
    shell::StepGlobals.CurrentStep.StepName = "";
    window_.FormActivate(nullptr);
  }

  // The user types `text` into parameter edit `row` and leaves it.
  void TypeParameter(int row, const char* text) {
    QLineEdit* edit = window_.FilterEdits[static_cast<size_t>(row)];
    edit->setFocus();
    edit->selectAll();
    edit->insert(QString::fromLatin1(text));
    window_.Filter1EditExit(row);
  }

  // Checks `name` as a step handler will once the step has its panel, and lays the panel out.
  void CheckStep(const char* name) {
    window_.StepButton(name)->setChecked(true);
    shell::StepGlobals.CurrentStep.StepName = name;
    window_.ShowStepPanel(nullptr);
  }

  static const shell::ProcessingStep& Step() { return shell::StepGlobals.CurrentStep; }

  // Which of the four parameter edits are enabled ([0] unused).
  std::array<bool, 5> EnabledEdits() const {
    std::array<bool, 5> enabled{};
    for (size_t i = 1; i <= 4; ++i) enabled[i] = window_.FilterEdits[i]->isEnabled();
    return enabled;
  }

  // The stored step replayed by the sequence window: `handler` with that window as Sender.
  void Replay(void (TTraceInterpolationProcessing::*handler)(QObject*)) {
    TSequenceProcessing sequence;
    SequenceProcessing = &sequence;
    (window_.*handler)(&sequence);
    SequenceProcessing = nullptr;
  }

  platform::RecordingProgress progress_;
  std::string input_;
  TTraceInterpolationProcessing window_;
};


}  // namespace processing::testsupport
