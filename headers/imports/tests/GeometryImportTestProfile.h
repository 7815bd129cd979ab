#pragma once
// Fixture of the geometry, borehole, topography, time-list and edit-point import tests: the scan
// fixture's folder and profile writer with the folder as project, input text files written into
// it, and the trace headers of a profile read back.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "headers/imports/TraceHeaderUpdate.h"
#include "platform/FileSystem.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace headerimport::geometrytest {

using shell::TTraceHeader;
using shell::TTraceRecord;

class GeometryImportTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
  }

  // LINE.DAT with `traces` traces of 2 samples from position `start` in steps of `increment`;
  // trace t holds ShotX t, RecX 2t, ShotZ -t, RecZ -2t, Distance 100 t, TimeCollect 50 t and
  // marker 7, every other field 0. The header globals describe it afterwards.
  std::string WriteLine(int32_t traces, double start = 0, float increment = 1) {
    const std::string path = WriteProfile(
        "LINE.DAT", {.traces = traces, .samples = 2, .traceIncrement = increment, .profileStart = start},
        [](int32_t t, TTraceRecord& h, shell::SampleArray& s) {
          h.ShotX = t;
          h.RecX = 2.0 * t;
          h.ShotZ = -t;
          h.RecZ = -2.0 * t;
          h.Distance = 100.0 * t;
          h.TimeCollect = 50.0 * t;
          h.Marker = 7;
          s[1] = static_cast<float>(t);
          s[2] = -static_cast<float>(t);
        });
    EXPECT_TRUE(OpenTargetProfile(path));
    return path;
  }

  // The trace headers of `path`, index 0 for trace 1; the samples are checked to be unchanged.
  std::vector<TTraceHeader> Headers(const std::string& path) {
    EXPECT_TRUE(OpenTargetProfile(path));
    std::vector<TTraceHeader> headers;
    shell::ForEachTrace(path, shell::FileHeader.NumberOfTraces, [&](int32_t t) {
      headers.push_back(shell::Traces.TraceHeader);
      EXPECT_EQ(shell::Traces.TraceBuffer[1], static_cast<float>(t));
      EXPECT_EQ(shell::Traces.TraceBuffer[2], -static_cast<float>(t));
    });
    return headers;
  }

  // Writes a text file into the folder and returns its path.
  std::string WriteText(const std::string& name, const std::string& content) {
    const std::string path = PathOf(name);
    std::ofstream out(path, std::ios::binary);
    out << content;
    EXPECT_TRUE(out.good());
    return path;
  }

  std::vector<std::string> Messages() const { return prompter_.MessageTexts(); }
};

}  // namespace headerimport::geometrytest
