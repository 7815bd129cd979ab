#pragma once
// Tests of the fixed-array window: a project with ROHDATA and PROCDATA and parallel lines at
// given y positions whose samples a function gives.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/ThreeDState.h"

namespace threed::testsupport {

// The geometry of a test line.
struct ArrayLineShape {
  int32_t traces = 20;
  uint16_t samples = 40;
  float traceIncrement = 1;
  float timeIncrement = 1;
  double profileStart = 0;
};

// Sample s (1-based) of trace t (1-based) of a line.
using ArraySample = std::function<float(int32_t t, int32_t s)>;

class FixedArrayTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
    platform::CreateFolder(PathOf("ROHDATA"));
    platform::CreateFolder(PathOf("PROCDATA"));
  }

  // ROHDATA/<name> at y position `y`; receivers at (distance, y).
  std::string Line(const std::string& name, double y, const ArrayLineShape& shape = {},
                   const ArraySample& sample = nullptr) {
    shell::FileHeader.YStart = shell::FileHeader.YEnd = y;
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    return WriteProfile("ROHDATA/" + name,
                        {shape.traces, shape.samples, 3, shape.traceIncrement, shape.timeIncrement, shape.profileStart},
                        [&](int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples) {
                          header.TraceNumber = t;
                          header.Distance = shape.profileStart + (t - 1) * double{shape.traceIncrement};
                          header.RecX = header.Distance;
                          header.RecY = y;
                          for (int32_t s = 1; s <= shape.samples; ++s) samples[static_cast<size_t>(s)] = sample ? sample(t, s) : 0;
                        });
  }

  // Samples of every trace of a written profile, trace by trace.
  static std::vector<float> Samples(const std::string& dataFile) { return shell::testprofile::ReadProfileSamples(dataFile); }
};

}  // namespace threed::testsupport
