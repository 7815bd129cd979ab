#pragma once
// A conversion run of the seismic readers: fixture files of tests/data copied into the input
// folder, the profile the run wrote found and read back with its trace headers, and the
// reference samples kept beside a fixture.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "io/import/tests/ImportRunFixture.h"
#include "platform/RecordFile.h"
#include "shell/profile/TraceFile.h"

namespace io::importtest {

class SeismicImportFixture : public ImportRunFixture {
 protected:
  void SetUp() override {
    ImportRunFixture::SetUp();
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.InputScaling = 1;
  }

  void CopyFixture(const std::string& fixture, const std::string& name) const {
    std::filesystem::copy_file(std::string(SV_TEST_DATA_DIR) + "/" + fixture, inputDir_ + "/" + name,
                               std::filesystem::copy_options::overwrite_existing);
  }

  // The little-endian floats of a fixture's reference file.
  static std::vector<float> ExpectedSamples(const std::string& referenceFile) {
    const std::string bytes = FileContent(std::string(SV_TEST_DATA_DIR) + "/" + referenceFile);
    std::vector<float> values(bytes.size() / sizeof(float));
    std::memcpy(values.data(), bytes.data(), values.size() * sizeof(float));
    return values;
  }

  static std::vector<float> AllSamples(const WrittenProfile& profile) {
    std::vector<float> all;
    for (const std::vector<float>& trace : profile.traces) all.insert(all.end(), trace.begin(), trace.end());
    return all;
  }

  // The one data file the run wrote ("" when there is not exactly one).
  std::string OnlyOutput() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(rawDataDir_)) {
      if (entry.path().extension() == ".DAT") found.push_back(entry.path().string());
    }
    EXPECT_EQ(found.size(), 1U);
    return found.size() == 1 ? found[0] : "";
  }

  // The profile of OnlyOutput with the trace headers of its traces.
  struct ProfileWithHeaders {
    WrittenProfile profile;
    std::vector<shell::TTraceHeader> headers;
  };
  ProfileWithHeaders ReadOnlyOutput() const {
    const std::string dataFile = OnlyOutput();
    ProfileWithHeaders result{ReadProfile(dataFile), {}};
    platform::RecordFile file;
    if (!shell::OpenTraceFile(file, dataFile)) return result;
    for (int32_t t = 1; t <= result.profile.header.NumberOfTraces; ++t) {
      if (!shell::ReadTrace(file, shell::Traces.TraceBuffer, result.profile.header.NumberOfSamples)) break;
      result.headers.push_back(shell::Traces.TraceHeader);
    }
    return result;
  }

  // Converts the one input `name` of the input folder in `code`; the profile written.
  ProfileWithHeaders ConvertOne(int32_t code, const std::string& name) {
    ChooseFiles({name});
    EXPECT_FALSE(Convert(code)) << ::testing::PrintToString(prompter_.MessageTexts());
    return ReadOnlyOutput();
  }
};

}  // namespace io::importtest
