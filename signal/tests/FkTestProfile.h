#pragma once
// A profile written by the f-k tests: the header globals describe it and
// FileHeader.DataFileNames[1] names its trace file.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/RecordFile.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace processing::fktest {

// Writes `traces` traces of `samples` samples in the new float format, sample i of trace t
// being value(t, i) and the trace's EnsembleNumber ensemble(t).
inline void WriteFkProfile(const platform::testsupport::TempFolder& folder, int32_t traces, int32_t samples,
                           const std::function<float(int32_t, int32_t)>& value,
                           const std::function<int32_t(int32_t)>& ensemble = [](int32_t) { return 1; }) {
  auto& header = shell::FileHeader;
  header.DataFormat = 3;
  header.NumberOfSamples = static_cast<uint16_t>(samples);
  header.NumberOfTraces = traces;
  const std::string name = folder / "LINE1.00T";
  platform::RecordFile file;
  ASSERT_TRUE(file.Open(name, platform::OpenMode::Create, shell::TraceRecordLength()));
  auto trace = std::make_unique<shell::SampleArray>();
  for (int32_t t = 1; t <= traces; ++t) {
    for (int32_t i = 1; i <= samples; ++i) (*trace)[i] = value(t, i);
    shell::ClearTraceRecord();
    shell::Traces.TraceHeader.EnsembleNumber = ensemble(t);
    bool failed = false;
    shell::WriteTrace(file, *trace, shell::Traces.TraceHeader, samples, name, 0, failed);
    ASSERT_FALSE(failed);
  }
  file.Close();
  header.DataFileNames[1] = name;
}

}  // namespace processing::fktest
