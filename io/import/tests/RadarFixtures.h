#pragma once
// The radar fixtures of tests/data (written by make_radar_fixtures.py): copying them into the
// input folder of a run and reading the samples they must give.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "io/import/tests/ImportRunFixture.h"

namespace io::importtest {

inline std::string RadarFixturePath(const std::string& name) { return std::string(SV_TEST_DATA_DIR) + "/" + name; }

// The data file the run writes for an input of base name `base` (upper case, 8 characters at
// least).
inline std::string RawDataName(std::string base) {
  for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (base.size() < 8) base.resize(8, '_');
  return base + ".DAT";
}

// Copies fixture files into `folder` under their own names.
inline void CopyRadarFixtures(const std::string& folder, std::initializer_list<std::string> names) {
  for (const std::string& name : names) {
    std::filesystem::copy_file(RadarFixturePath(name), folder + "/" + name,
                               std::filesystem::copy_options::overwrite_existing);
  }
}

// The samples fixture `name` must give, trace after trace.
inline std::vector<float> ExpectedRadarSamples(const std::string& name) {
  std::ifstream in(RadarFixturePath(name + ".expected"), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<float> values(bytes.size() / sizeof(float));
  std::memcpy(values.data(), bytes.data(), values.size() * sizeof(float));
  return values;
}

// All samples of a written profile, trace after trace.
inline std::vector<float> AllSamples(const WrittenProfile& profile) {
  std::vector<float> all;
  for (const std::vector<float>& trace : profile.traces) all.insert(all.end(), trace.begin(), trace.end());
  return all;
}

// The names of the data files (.DAT) in `folder`, sorted.
inline std::vector<std::string> DataFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".DAT") names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The trace headers of a written data file with `samples` samples per trace.
inline std::vector<shell::TTraceHeader> ReadTraceHeaders(const std::string& dataFile, int32_t samples) {
  std::vector<shell::TTraceHeader> headers;
  platform::RecordFile file;
  if (!shell::OpenTraceFile(file, dataFile)) return headers;
  while (shell::ReadTrace(file, shell::Traces.TraceBuffer, samples)) headers.push_back(shell::Traces.TraceHeader);
  return headers;
}

// Runs of radar fixtures: each run starts from an empty input folder and an empty ROHDATA.
class RadarImportFixture : public ImportRunFixture {
 protected:
  void SetUp() override {
    ImportRunFixture::SetUp();
    shell::FileHeader.InputScaling = 1;
  }
  void FreshRun(const char* format) {
    for (const std::string& folder : {rawDataDir_, inputDir_}) {
      std::filesystem::remove_all(folder);
      std::filesystem::create_directories(folder);
    }
    ImportSettings.InputFormatName = format;
    prompter_.Clear();
  }
  // Copies fixture `name` into the input folder as `as`.
  void CopyAs(const std::string& name, const std::string& as) const {
    std::filesystem::copy_file(RadarFixturePath(name), inputDir_ + "/" + as);
  }
  static std::string FixtureBytes(const std::string& name) { return FileContent(RadarFixturePath(name)); }
  static std::string WithoutLastByte(std::string bytes) {
    if (!bytes.empty()) bytes.pop_back();
    return bytes;
  }
  // The messages of trace `trace` of input file `name` cut off and of `name` without samples.
  std::string CutOffMessage(const std::string& name, int32_t trace) const {
    return "trace " + std::to_string(trace) + " of " + inputDir_ + "/" + name +
           " is cut off by the end of the file - the traces before it are converted";
  }
  std::string NoSamplesMessage(const std::string& name) const {
    return "no samples per trace in " + inputDir_ + "/" + name + " - the file is not converted";
  }
  // A run of `format` over the input files `files` (name and bytes, the first chosen) that must
  // end aborted with the one message `message` and leave `traces` traces in its one profile (no
  // profile for 0).
  struct DamagedRun {
    const char* format;
    int32_t code;
    std::vector<std::pair<std::string, std::string>> files;
    std::string message;
    size_t traces;
  };
  void ExpectDamagedRun(const DamagedRun& run) {
    SCOPED_TRACE(run.message);
    FreshRun(run.format);
    for (const auto& [name, bytes] : run.files) InputFile(name, bytes);
    ChooseFiles({run.files.front().first});
    EXPECT_TRUE(Convert(run.code));
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{run.message});
    const std::vector<std::string> outputs = DataFilesIn(rawDataDir_);
    if (run.traces == 0) {
      EXPECT_TRUE(outputs.empty());
      return;
    }
    ASSERT_EQ(outputs.size(), 1U);
    EXPECT_EQ(ReadProfile(Output(outputs[0])).traces.size(), run.traces);
  }
};

}  // namespace io::importtest
