#pragma once
// Fixture of the whole-file scan tests: a fresh folder, the scripted prompter, the shared state
// reset with the header globals at their defaults, and a writer of small synthetic profiles
// (header and trace file).
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/RecordFile.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace shell::scantest {

// Fills the header and samples 1..n of trace t (1-based) of a synthetic profile.
using TraceFiller = std::function<void(int32_t t, TTraceRecord& header, SampleArray& samples)>;

struct ProfileShape {
  int32_t traces = 1;
  uint16_t samples = 1;
  int32_t format = 3;
  float traceIncrement = 1;
  float timeIncrement = 1;
  double profileStart = 0;
};

class ScanTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    SetFileHeaderDefaults();
  }
  void TearDown() override {
    SetScanServices(nullptr);
    SharedStateTest::TearDown();
  }

  std::string PathOf(const std::string& name) const { return folder_ / name; }

  static std::string Contents(const std::string& path) {
    std::string content;
    EXPECT_EQ(platform::ReadWholeFile(path, content), 0);
    return content;
  }

  // Names in the folder besides `expected` (scratch and temporary files left behind).
  std::vector<std::string> FilesOtherThan(std::initializer_list<std::string_view> expected) const {
    std::vector<std::string> names;
    for (const std::string& name : folder_.Entries()) {
      bool known = false;
      for (const std::string_view e : expected) known = known || name == e;
      if (!known) names.push_back(name);
    }
    return names;
  }

  // Writes `name` (a .DAT name) and its .PAR header; the header globals describe it afterwards.
  std::string WriteProfile(const std::string& name, const ProfileShape& shape, const TraceFiller& fill) {
    const std::string path = PathOf(name);
    FileHeader.NumberOfTraces = shape.traces;
    FileHeader.HeaderTraceCount = shape.traces;
    FileHeader.NumberOfSamples = shape.samples;
    FileHeader.DataFormat = shape.format;
    FileHeader.TraceIncrement = shape.traceIncrement;
    FileHeader.TimeIncrement = shape.timeIncrement;
    FileHeader.TimeRange = shape.samples * shape.timeIncrement;
    FileHeader.ProfileDirection = "X";
    FileHeader.ProfileConstant = "Y";
    FileHeader.XStart = shape.profileStart;
    FileHeader.XEnd = shape.profileStart + (shape.traces - 1) * static_cast<double>(shape.traceIncrement);
    FileHeader.ProfileStart = FileHeader.XStart;
    FileHeader.ProfileEnd = FileHeader.XEnd;
    FileHeader.OutputHeaderFileName = HeaderFileNameFor(path);
    EXPECT_TRUE(WriteFileHeader(false));
    platform::RecordFile file;
    EXPECT_TRUE(file.Open(path, platform::OpenMode::Create, TraceRecordLength()));
    SampleArray samples{};
    for (int32_t t = 1; t <= shape.traces; ++t) {
      ClearTraceRecord();
      samples.fill(0);
      fill(t, Traces.TraceHeader, samples);
      bool failed = false;
      WriteTrace(file, samples, Traces.TraceHeader, shape.samples, "", TraceRecordLength(), failed);
      EXPECT_FALSE(failed);
    }
    file.Close();
    return path;
  }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter scopedPrompter_{prompter_};
};

// Plot-engine settings for the scans: header distances on or off and fixed comment texts.
class FakeScanServices : public ScanServices {
 public:
  bool headerDistances = false;
  std::function<std::string(int32_t)> comments = [](int32_t) { return std::string(); };
  bool TraceHeaderDistances() const override { return headerDistances; }
  void SetTraceHeaderDistances(bool on) override { headerDistances = on; }
  std::string CommentMarkerText(int32_t marker, const std::string&) const override { return comments(marker); }
};

}  // namespace shell::scantest
