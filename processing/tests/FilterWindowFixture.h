#pragma once
// The filter window's test fixture: the window beside the sequence and trace-processing
// windows, a project folder with PROCDATA and a primary profile, and helpers that act as the
// user does.
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <memory>
#include <utility>
#include <string>

#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/RecordingProgress.h"
#include "platform/qt/ImageControl.h"
#include "plot/PlotState.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"
#include "signal/ProcessingState.h"

namespace processing::testsupport {

// The filter window beside the sequence and trace-processing windows, a project folder and a
// primary profile of 12 traces of 64 samples that are 0 but for a spike of 1000 at sample 20
// (trace 5 has a second one of -1000 at sample 40).
class FilterWindowTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
    platform::CreateFolder(PathOf("PROCDATA"));
    SequenceProcessing = &sequence_;
    TraceInterpolationProcessing = &traceWindow_;
    OneDProcessing = window_.get();
    primary_ = WriteProfile("LINE1.DAT", {.traces = 12, .samples = 64},
                            [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& s) {
                              header.TraceNumber = t;
                              s[20] = 1000;
                              if (t == 5) s[40] = -1000;
                            });
    shell::SetFileHeaderDefaults();
    shell::FileHeader.DataFileNames[1] = primary_;
  }
  void TearDown() override {
    window_.reset();
    OneDProcessing = nullptr;
    SequenceProcessing = nullptr;
    TraceInterpolationProcessing = nullptr;
    AnalysisWindowHandOver = {};
    ScanTest::TearDown();
  }

  // Opens the window as the Processing menu does: one group flag, no current step.
  void Open(bool ProcessingWindowGroupFlags::*flag) {
    ProcessingWindowGroups = {};
    ProcessingWindowGroups.*flag = true;
    shell::StepGlobals.CurrentStep.StepName = "";
    window_->show();
  }

  // The user types `text` into parameter edit k and leaves it.
  void Type(int32_t k, const char* text) {
    QLineEdit* edit = window_->FilterEdits[static_cast<size_t>(k)];
    edit->setText(QString::fromLatin1(text));
    edit->setModified(true);
    window_->Filter1EditExit(k);
  }

  static shell::ProcessingStep& Step() { return shell::StepGlobals.CurrentStep; }
  QImage Preview(int32_t w) const { return window_->Images[static_cast<size_t>(w)]->Picture().Image().copy(); }

  TSequenceProcessing sequence_;
  TTraceInterpolationProcessing traceWindow_;
  std::unique_ptr<TOneDProcessing> window_ = std::make_unique<TOneDProcessing>();
  std::string primary_;
  platform::RecordingProgress progress_;
  platform::ScopedProgress scopedProgress_{progress_};
};

// Largest horizontal distance of a curve pixel from the middle of a time-down preview, within
// rows first..last, and the number of rows in which the curve leaves the middle by more than
// `off` pixels.
struct CurveExcursion {
  int widest = 0;
  int rowsOff = 0;
};
inline CurveExcursion ExcursionOf(const QImage& image, int off) {
  CurveExcursion e;
  const int middle = image.width() / 2;
  for (int y = 0; y < image.height(); ++y) {
    int row = 0;
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFF) == 0) row = std::max(row, std::abs(x - middle));
    }
    e.widest = std::max(e.widest, row);
    e.rowsOff += row > off ? 1 : 0;
  }
  return e;
}

// A second primary profile: 6 traces of 512 samples at 0.1 ns, nominal frequency 100 MHz, its
// samples between -812 and 640.
class FilterWindowLine2Test : public FilterWindowTest {
 protected:
  void SetUp() override {
    FilterWindowTest::SetUp();
    shell::FileHeader.NominalFrequency = 100;
    shell::FileHeader.TimeDimension = "ns";
    line2_ = WriteProfile("LINE2.DAT", {.traces = 6, .samples = 512, .timeIncrement = 0.1F},
                          [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& s) {
                            header.TraceNumber = t;
                            for (int32_t i = 1; i <= 512; ++i) s[static_cast<size_t>(i)] = 300 * std::sin(0.2F * i);
                            s[100] = 640;
                            if (t == 3) s[200] = -812;
                          });
    shell::SetFileHeaderDefaults();
    shell::FileHeader.DataFileNames[1] = line2_;
  }

  std::string line2_;

 public:
  // `text` with {T}, {F}, {D} and {V} replaced by the current time, frequency, distance and
  // velocity unit texts.
  static std::string WithUnits(std::string text) {
    const std::pair<const char*, std::string> units[] = {{"{T}", shell::FileHeader.TimeDimension.Str()},
                                                         {"{F}", plot::PlotGlobals.FrequencyDimension.Str()},
                                                         {"{D}", shell::FileHeader.DistanceDimension.Str()},
                                                         {"{V}", shell::FileHeader.VelocityDimension.Str()}};
    for (const auto& [token, unit] : units) {
      for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token)) {
        text.replace(at, 3, unit);
      }
    }
    return text;
  }

  // Start either runs the step or the runner refuses it by its name (a whole-file step whose
  // routine is not there yet).
  void ExpectStartRunsOrRefusesByName(const std::string& name) {
    prompter_.Clear();
    shell::Globals.OutputFileName.clear();
    window_->StartClick();
    const bool refused = prompter_.LastMessageText() == "processing step " + name + " is not available in this version";
    EXPECT_TRUE(refused || platform::FileExists(shell::Globals.OutputFileName)) << prompter_.LastMessageText();
  }
};

}  // namespace processing::testsupport
