#pragma once
// Fixture of the NMO run tests: a line in the project folder with its shot and receiver
// coordinates in the trace headers, numbered into the CMP geometry arrays, a 1D velocity model
// in ROHDATA as the 2D model, and the progress recorded.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/RecordingProgress.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "velocity/CmpGeometry.h"
#include "velocity/CmpSortingNumbers.h"
#include "velocity/VelocityState.h"
#include "velocity/stack/NmoStack.h"
#include "velocity/tests/CmpLineFixture.h"

namespace velocity::testsupport {

class NmoStackTest : public CmpLineTest {
 protected:
  void SetUp() override {
    CmpLineTest::SetUp();
    std::filesystem::create_directory(folder_ / "PROCDATA");
    std::filesystem::create_directory(folder_ / "ROHDATA");
  }

  // A line of `traces` traces of `samples` samples (1 ns) whose trace t has its shot at
  // shot(t) and its receiver at receiver(t) on the x axis, sample i = sample(t, i); numbered
  // with bins of 0.25 m. `place`, when given, moves the shot and receiver of trace t off the
  // axis afterwards (the midpoint follows them).
  void WriteNumberedLine(int32_t traces, uint16_t samples, const std::function<double(int32_t)>& shot,
                         const std::function<double(int32_t)>& receiver,
                         const std::function<float(int32_t, int32_t)>& sample,
                         const std::function<void(int32_t, shell::TTraceRecord&)>& place = {}) {
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    shell::FileHeader.ProfileDirection = "X";
    shell::FileHeader.CMPBinSize = 0.25F;
    shell::FileHeader.OffsetBinSize = 0.25F;
    WriteLine(
        traces,
        [&](int32_t t, shell::TTraceRecord& h) {
          h.ShotX = shot(t);
          h.RecX = receiver(t);
          if (place) place(t, h);
          h.CMPX = (h.ShotX + h.RecX) / 2;
          h.CMPY = (h.ShotY + h.RecY) / 2;
        },
        3, samples, sample);
    Allocated();
    bool error = true;
    ReadGeometryFromTraceHeaders(line_, error);
    ASSERT_FALSE(error);
    CreateCMPSortingNumbers(error, false);
    ASSERT_FALSE(error);
    CMPGeometryArrays.CMPIndexTraceCount = traces;
  }

  // A 1D model of one velocity (m/ns) as the 2D model.
  void UseModelOf(float velocity) {
    folder_.Write("ROHDATA/V.VEL", "m\r\nMETER\r\n0 0\r\n0 " + std::to_string(velocity) + "\r\n1000 " +
                                       std::to_string(velocity) + "\r\n");
    TwoDModelNames = {"V.VEL"};
  }

  // Runs `request` with the output named `name`; the error flag.
  bool Run(const NMOStackRequest& request, const std::string& name = "STACK") {
    prompter_.QueueText(name);
    bool error = false;
    outcome_ = RunNMOStack(request, error);
    return error;
  }

  // The traces of a written profile: samples and distances.
  struct Profile {
    std::vector<std::vector<float>> Samples;
    std::vector<double> Distances;
  };
  static Profile Read(const std::string& dataFile) {
    Profile p;
    EXPECT_TRUE(shell::ReadDataFileHeader(dataFile));
    shell::ForEachTrace(dataFile, shell::FileHeader.NumberOfTraces, [&](int32_t) {
      const shell::TraceGlobals& t = shell::Traces;
      p.Samples.emplace_back(t.TraceBuffer.begin(), t.TraceBuffer.begin() + shell::FileHeader.NumberOfSamples + 1);
      p.Distances.push_back(t.TraceHeader.Distance);
    });
    return p;
  }

  static int32_t PeakOf(const std::vector<float>& s) {
    int32_t best = 1;
    for (int32_t i = 1; i < static_cast<int32_t>(s.size()); ++i) {
      if (std::fabs(s[static_cast<size_t>(i)]) > std::fabs(s[static_cast<size_t>(best)])) best = i;
    }
    return best;
  }

  std::string Output(const std::string& name = "STACK") const { return folder_ / ("PROCDATA/" + name + ".00t"); }

  platform::RecordingProgress progress_;
  platform::ScopedProgress scopedProgress_{progress_};
  NMOStackOutcome outcome_;
};

}  // namespace velocity::testsupport
