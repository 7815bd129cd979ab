#pragma once
// Fixture of the tests of what follows the conversion of a profile: a project folder with
// ROHDATA, PROCDATA and ASCII, an input folder, and a converted profile in ROHDATA as the
// conversion leaves it (header written, header globals describing it, ConvertedDataFile set).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "processing/steps/StepRoutineInstall.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/project/ProjectState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace io::followuptest {

class ConvertedProfileTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    for (const char* sub : {"project/ROHDATA", "project/PROCDATA", "project/ASCII", "input"}) {
      std::filesystem::create_directories(folder_ / sub);
    }
    shell::Globals.ProjectDir = folder_ / "project";
    shell::GlobalSettings.ImportDir = folder_ / "input";
    shell::FileNaming.RawDataDir = folder_ / "project/ROHDATA/";
    processing::InstallStepRoutines();
  }

  // ROHDATA/<name> with `traces` traces of 3 samples (trace t holds t, 10 t, 100 t) along X from
  // `start` to `end`; trace t has Distance t and ShotX = RecX = t. The header globals describe
  // it, ConvertedDataFile and HeaderFileName2 name it and InputFilePath is input/<input>.
  std::string Converted(const std::string& name, int32_t traces, double start, double end,
                        const std::string& input = "LINE1.DT1") {
    const std::string path = WriteProfile("project/ROHDATA/" + name, {.traces = traces, .samples = 3},
                                          [](int32_t t, shell::TTraceRecord& h, shell::SampleArray& s) {
                                            h.TraceNumber = t;
                                            h.Distance = t;
                                            h.ShotX = h.RecX = t;
                                            s[1] = static_cast<float>(t);
                                            s[2] = 10.0F * static_cast<float>(t);
                                            s[3] = 100.0F * static_cast<float>(t);
                                          });
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.XStart = start;
    h.XEnd = end;
    h.HeaderFileName2 = shell::HeaderFileNameFor(path);
    h.OutputHeaderFileName = h.HeaderFileName2;
    EXPECT_TRUE(shell::WriteFileHeader(false));
    ImportConversion.ConvertedDataFile = path;
    ImportConversion.InputFilePath = folder_ / ("input/" + input);
    return path;
  }

  // The first sample of every trace and the trace headers of `path` (its header read first).
  struct Profile {
    std::vector<float> firstSamples;
    std::vector<shell::TTraceHeader> headers;
  };
  static Profile Read(const std::string& path) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.HeaderFileName4 = shell::HeaderFileNameFor(path);
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 3);
    Profile profile;
    shell::ForEachTrace(path, h.NumberOfTraces, [&](int32_t) {
      profile.firstSamples.push_back(shell::Traces.TraceBuffer[1]);
      profile.headers.push_back(shell::Traces.TraceHeader);
    });
    return profile;
  }

  // Every file below the test folder, relative to it, sorted.
  std::vector<std::string> AllFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.Path())) {
      if (entry.is_regular_file()) names.push_back(std::filesystem::relative(entry.path(), folder_.Path()).string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Step names of the processing history in the header globals.
  static std::vector<std::string> History() {
    std::vector<std::string> names;
    const shell::ProcessingFlow& flow = shell::FileHeader.ProcessingHistory;
    for (int32_t i = 1; i <= shell::CountProcessingFlowSteps(flow); ++i) names.push_back(flow[i].StepName.Str());
    return names;
  }
};

}  // namespace io::followuptest
