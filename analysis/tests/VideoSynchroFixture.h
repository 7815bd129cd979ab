#pragma once
// Fixture of the video synchronisation tests: the 2D data analysis window showing 40 m of a
// 400-trace profile with 0.5 m trace spacing in window 1, and the video window beside it.
#include <QAction>
#include <QImage>
#include <QToolButton>
#include <cmath>
#include <string>

#include "analysis/forms/VideoSynchroForm.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "platform/qt/RadioGroup.h"

namespace analysis::testsupport {

class VideoSynchroTest : public DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    // 400 traces 0.5 m apart (0 .. 199.5 m); window 1 shows 40 m of them.
    shell::SetFileHeaderDefaults();
    shell::FileHeader.PlotMode = "Pointmode";
    shell::FileHeader.PlotScale = 1;
    const std::string profile = WriteProfile("proj/PROCDATA/LINE1.00T",
                                             {.traces = 400, .samples = 20, .traceIncrement = 0.5F},
                                             [](int32_t t, shell::TTraceRecord& record, shell::SampleArray& s) {
                                               record.TraceNumber = t;
                                               for (size_t i = 1; i <= 20; ++i) s[i] = 100.0F;
                                             });
    shell::SetFileHeaderDefaults();
    shell::GlobalSettings.ScrollSize = 10;
    Open(window_.procdata1, {profile});
    plot::PlotGlobals.XScale = 200.0F / 40 / 1.1F;
    window_.SpeedButton12Click(window_.SpeedButton12);  // one zoom step to 200 m / 40 m
    ASSERT_NEAR(Win().ShownXRange, 40, 1e-3);
    ASSERT_GT(Win().XScrollStep, 0);
    VideoSynchroForm = &video_;
    window_.ShowAmplitudes->setChecked(true);  // the read-out finds the trace under the cursor
  }
  void TearDown() override {
    VideoSynchroForm = nullptr;
    DataAnalysisTest::TearDown();
  }

  static plot::SectionWindowState& Win() { return AnalysisWindow.Win[1]; }

  // The 2D window's "video" button down, "synchronization" at `item`, "synchronize at" at `at`.
  void Follow(int item, int at) {
    window_.SpeedVideoSynchronization->setChecked(true);
    video_.AutoSynchronization->SetItemIndex(item);
    video_.ProfileDataStart->SetItemIndex(at);
  }

  // The column of trace t in window 1 and whether the highlighted trace mark stands over it.
  static int ColumnOf(int32_t trace) {
    return static_cast<int>(std::lround(((trace - 1) * 0.5 - Win().ShownXMin) / plot::PlotGlobals.XUnitsPerPixel[1]));
  }
  // A pixel of window 1 over trace t, halfway down.
  QPoint PixelOfTrace(int32_t trace) const { return {ColumnOf(trace), Picture(1).height() / 2}; }
  bool MarkedAt(int32_t trace) const {
    constexpr QRgb kMarkRgb = qRgb(0, 255, 255);
    const QRgb pixel = Picture(1).pixel(ColumnOf(trace), plot::PlotGlobals.PlotMarginTop + 10);
    return (pixel & 0xFFFFFF) == (kMarkRgb & 0xFFFFFF);
  }

  TVideoSynchroForm video_;
};

}  // namespace analysis::testsupport
