#pragma once
// Fixture of the CMP processing tests: the scan test's folder as the project, a line written as
// LINE.DAT with its header (the header globals describe it and it is the primary profile), and
// the CMP geometry arrays allocated for it.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"
#include "velocity/CmpGeometry.h"
#include "velocity/VelocityState.h"

namespace velocity::testsupport {

class CmpLineTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
  }

  // LINE.DAT of `traces` traces of `samples` samples in `format`, trace increment 0.5 from
  // profile start 2; `header` completes trace t's header, sample i of trace t is sample(t, i).
  std::string WriteLine(int32_t traces, const std::function<void(int32_t, shell::TTraceRecord&)>& header = {},
                        int32_t format = 3, uint16_t samples = 6,
                        const std::function<float(int32_t, int32_t)>& sample = DefaultSample) {
    line_ = WriteProfile("LINE.DAT",
                         {.traces = traces, .samples = samples, .format = format, .traceIncrement = 0.5F,
                          .profileStart = 2},
                         [&](int32_t t, shell::TTraceRecord& record, shell::SampleArray& s) {
                           record.TraceNumber = t;
                           if (header) header(t, record);
                           for (int32_t i = 1; i <= samples; ++i) s[static_cast<size_t>(i)] = sample(t, i);
                         });
    shell::FileHeader.DataFileNames[1] = line_;
    shell::FileHeader.HeaderFileName4 = shell::HeaderFileNameFor(line_);
    return line_;
  }

  // The arrays allocated for the line the header globals describe.
  static CMPGeometryArrayState& Allocated() {
    bool error = false;
    AllocCMPGeometry(error);
    EXPECT_FALSE(error);
    return CMPGeometryArrays;
  }

  static float DefaultSample(int32_t t, int32_t i) { return static_cast<float>(t * 100 + i) - 0.25F; }

  // The value of type T at byte `offset` of `bytes`.
  template <class T>
  static T At(const std::string& bytes, size_t offset) {
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
  }

  std::string line_;
};

}  // namespace velocity::testsupport
