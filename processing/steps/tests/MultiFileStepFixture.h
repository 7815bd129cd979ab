#pragma once
// Fixture of the tests of the steps that read several profiles: lines written into the project
// folder with the header fields and samples a test gives, the chosen lines of the
// trace-processing window, and a run through the trace-processing runner.
#include <functional>
#include <string>
#include <vector>

#include "processing/steps/tests/StepTestFixture.h"
#include "shell/profile/ProcessingHistory.h"
#include "signal/ProcessingState.h"

namespace processing::steptest {

// Header fields of trace t beyond the trace number.
using LineHeaderFiller = std::function<void(int32_t t, shell::TTraceRecord& header)>;

struct LineShape {
  int32_t traces = 10;
  uint16_t samples = 4;
  int32_t format = 3;
  float traceIncrement = 1;
  double start = 0;
  float timeIncrement = 1;
};

class MultiFileStepTest : public StepTest {
 protected:
  // `name` in the project folder: sample s of trace t is `base` + t * 10 + s (16-bit formats keep
  // it whole); the header globals describe it afterwards.
  std::string Line(const std::string& name, const LineShape& shape, float base = 0, const LineHeaderFiller& fill = {}) {
    shell::ClearProcessingFlow(shell::FileHeader.ProcessingHistory);
    return WriteProfile(name, {shape.traces, shape.samples, shape.format, shape.traceIncrement, shape.timeIncrement, shape.start},
                        [&](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
                          header.TraceNumber = t;
                          if (fill) fill(t, header);
                          for (int32_t s = 1; s <= shape.samples; ++s) trace[s] = base + static_cast<float>(t * 10 + s);
                        });
  }

  // Runs `name` over `primary` with the chosen lines `second` (the item of "CMPCombine" and
  // IntParams[1] as given).
  RunResult RunLines(const std::string& primary, const std::vector<std::string>& second, const std::string& name,
                     int32_t choice, int32_t cmpItem = 0) {
    Prepare(primary, name);
    TraceProcessingDialog.SecondLineFiles = second;
    Step().IntParams[1] = choice;
    options_.CMPCombineItemIndex = cmpItem;
    return Run();
  }

  // The first sample of every output trace.
  static std::vector<float> Firsts() { return FirstSamples(ReadOutput()); }

  // Names lines LINE2.DAT, LINE3.DAT, ... each of one trace, as many as `count`, all alike.
  std::vector<std::string> ManyLines(size_t count, const LineShape& shape) {
    std::vector<std::string> names;
    for (size_t i = 0; i < count; ++i) names.push_back(Line("L" + std::to_string(i + 2) + ".DAT", shape));
    return names;
  }
};

}  // namespace processing::steptest
