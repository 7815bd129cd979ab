#pragma once
// Fixture of the display tests: the plot state of PlotStateTest plus the display trace, the
// current trace buffer and header, the layer-show colours and the trace-processing dialog's
// state, all cleared before and after each test (the layer-show colours restored afterwards).
// The large arrays are cleared in place.
#include <algorithm>

#include "platform/ScriptedPrompter.h"
#include "plot/DisplayProcessing.h"
#include "plot/tests/PlotStateFixture.h"
#include "processing/TraceProcessingDialogState.h"
#include "shell/state/LayerShowSettings.h"
#include "shell/profile/TraceFile.h"

namespace plot::testsupport {

class DisplayStateTest : public PlotStateTest {
 protected:
  void SetUp() override {
    PlotStateTest::SetUp();
    savedLayerColors_ = shell::LayerShow.LayerShowColors;
    ClearDisplayState();
  }
  void TearDown() override {
    ClearDisplayState();
    shell::LayerShow.LayerShowColors = savedLayerColors_;
    PlotStateTest::TearDown();
  }

  static void ClearDisplayState() {
    DisplayProcessingState& d = DisplayProcessing;
    std::fill(d.DisplayTrace.begin(), d.DisplayTrace.end(), 0.0F);
    for (shell::SampleArray& curve : d.EnergyDecayCurves) std::fill(curve.begin(), curve.end(), 0.0F);
    d.TraceNormalizationMax = 0;
    d.TraceGainTable.clear();
    d.ProfileMeanAmplitudes = {};
    std::fill(shell::Traces.TraceBuffer.begin(), shell::Traces.TraceBuffer.end(), 0.0F);
    shell::ClearTraceRecord();
    shell::LayerShow.LayerShowColors = {};
    processing::TraceProcessingDialog = {};
  }

  // Samples 1..n of the current trace.
  template <class F>
  static void SetTrace(int n, F value) {
    shell::FileHeader.NumberOfSamples = static_cast<uint16_t>(n);
    for (int i = 1; i <= n; ++i) shell::Traces.TraceBuffer[static_cast<size_t>(i)] = value(i);
  }
  static float Shown(int i) { return DisplayProcessing.DisplayTrace[static_cast<size_t>(i)]; }

  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter scopedPrompter_{prompter_};

 private:
  decltype(shell::LayerShow.LayerShowColors) savedLayerColors_{};
};

}  // namespace plot::testsupport
