#pragma once
// Fixture of the display tests: the shared state of PlotStateTest with a cleared current trace
// header (gain 1), a scripted prompter, and helpers that set the current trace and read the
// display trace.
#include <cstddef>
#include <cstdint>

#include "platform/ScriptedPrompter.h"
#include "plot/PlotState.h"
#include "plot/tests/PlotStateFixture.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace plot::testsupport {

class DisplayStateTest : public PlotStateTest {
 protected:
  void SetUp() override {
    PlotStateTest::SetUp();
    shell::ClearTraceRecord();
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
};

}  // namespace plot::testsupport
