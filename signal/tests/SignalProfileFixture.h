#pragma once
// Small profiles written trace by trace for the tests of the whole-file routines.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/RecordFile.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProcessingStepRecord.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScanState.h"
#include "signal/TraceFilters.h"

namespace processing::testing {

class SignalProfileTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::FileHeader.DataFormat = 3;
    shell::FileHeader.TimeIncrement = 1;
    shell::FileHeader.TraceIncrement = 1;
  }

  // Writes `traces` traces of `samples` samples as `fileName` in the test folder: sample i of
  // trace t is value(t, i); header(t, h) may set header fields of trace t.
  std::string WriteProfile(int traces, int samples, const std::function<float(int, int)>& value,
                           const std::function<void(int, shell::TTraceHeader&)>& header = {},
                           const std::string& fileName = "LINE1.00T") {
    shell::FileHeader.NumberOfSamples = static_cast<uint16_t>(samples);
    shell::FileHeader.NumberOfTraces = traces;
    const std::string name = folder_ / fileName;
    platform::RecordFile file;
    EXPECT_TRUE(file.Open(name, platform::OpenMode::Create, shell::TraceRecordLength()));
    auto trace = std::make_unique<FilterArray>();
    for (int t = 1; t <= traces; ++t) {
      for (int i = 1; i <= samples; ++i) (*trace)[i] = value(t, i);
      shell::ClearTraceRecord();
      shell::Traces.TraceHeader.TraceNumber = t;
      if (header) header(t, shell::Traces.TraceHeader);
      bool failed = false;
      shell::WriteTrace(file, *trace, shell::Traces.TraceHeader, samples, name, 0, failed);
      EXPECT_FALSE(failed);
    }
    file.Close();
    return name;
  }

  platform::testsupport::TempFolder folder_;
};

}  // namespace processing::testing
