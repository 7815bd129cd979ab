#pragma once
// A conversion run in a fresh folder: an input folder, a project with its ROHDATA folder, the
// scripted prompter, the import options of a small free-layout file, and the reading back of
// the profiles a run wrote.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/ConvertImportFiles.h"
#include "platform/RecordFile.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/ProjectState.h"
#include "shell/state/ShellState.h"

namespace io::importtest {

// A profile as written: its header values and its traces' samples (0-based lists).
struct WrittenProfile {
  shell::FileHeaderGlobals header;
  std::vector<std::vector<float>> traces;
};

// Little-endian bytes of `values`.
template <typename T>
std::string BytesOf(const std::vector<T>& values) {
  std::string bytes(values.size() * sizeof(T), '\0');
  std::memcpy(bytes.data(), values.data(), bytes.size());
  return bytes;
}

// A free-layout file of 16-bit samples: `header` bytes, then per trace `traceHeader` bytes and
// the trace's samples; trace t (1-based) holds 100 * t + i at sample i.
inline std::string Free16BitFile(int32_t traces, int32_t samples, int32_t header = 16, int32_t traceHeader = 8) {
  std::string bytes(static_cast<size_t>(header), 'F');
  for (int32_t t = 1; t <= traces; ++t) {
    bytes += std::string(static_cast<size_t>(traceHeader), 'T');
    std::vector<int16_t> values;
    for (int32_t i = 1; i <= samples; ++i) values.push_back(static_cast<int16_t>(100 * t + i));
    bytes += BytesOf(values);
  }
  return bytes;
}

class ImportRunFixture : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    std::filesystem::create_directories(inputDir_);
    std::filesystem::create_directories(rawDataDir_);
    shell::Globals.ProjectDir = projectDir_;
    shell::FileNaming.RawDataDir = rawDataDir_ + "/";
    shell::GlobalSettings.ImportDir = inputDir_;
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.DataFormat = 3;
    h.FileNameSpec = "original name";
    h.ProfileDirection = "X";
    h.ProfileConstant = "Y";
    h.XStart = 0;
    h.XEnd = 10;
    h.DistanceDimension = "METER";
    h.TimeIncrement = 0.5F;
    h.NumberOfSamples = 5;
    h.LineNumber = 1;
    ImportSettings.FreeFileHeaderSize = 16;
    ImportSettings.FreeTraceHeaderSize = 8;
    ImportRun.CheckExistingFiles = false;
    ImportResult.ImportCaller = -1;  // no window receives the result unless a test asks
  }

  std::string InputFile(const std::string& name, const std::string& bytes) const {
    const std::string path = inputDir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  static void ChooseFiles(std::initializer_list<std::string> names) {
    ImportConversion.ImportFileCount = 0;
    for (const std::string& name : names) ImportConversion.ImportFileList[++ImportConversion.ImportFileCount] = name;
  }

  // Runs the conversion; the result is `aborted`.
  static bool Convert(int32_t code, bool loadResult = true, int32_t maxTraces = 3000000) {
    bool aborted = false;
    ConvertImportFiles(loadResult, maxTraces, aborted, code);
    return aborted;
  }
  static bool Convert(int32_t code, const ImportReaderFactory& readers, int32_t maxTraces = 3000000) {
    bool aborted = false;
    ConvertImportFiles(true, maxTraces, aborted, code, readers);
    return aborted;
  }

  std::string Output(const std::string& name) const { return rawDataDir_ + "/" + name; }

  // Reads the header and the traces of a written data file (the header globals keep its header).
  static WrittenProfile ReadProfile(const std::string& dataFile) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.HeaderFileName2 = shell::HeaderFileNameFor(dataFile);
    shell::ReadFileHeader(1, shell::HeaderModeAll, 1);
    WrittenProfile profile{h, {}};
    platform::RecordFile file;
    if (!shell::OpenTraceFile(file, dataFile)) {
      ADD_FAILURE() << "cannot read " << dataFile;
      return profile;
    }
    for (int32_t t = 1; t <= h.NumberOfTraces; ++t) {
      if (!shell::ReadTrace(file, shell::Traces.TraceBuffer, h.NumberOfSamples)) break;
      const float* samples = &shell::Traces.TraceBuffer[1];
      profile.traces.emplace_back(samples, samples + h.NumberOfSamples);
    }
    return profile;
  }

  static std::string FileContent(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  platform::testsupport::TempFolder folder_;
  const std::string inputDir_ = folder_ / "input";
  const std::string projectDir_ = folder_ / "project";
  const std::string rawDataDir_ = projectDir_ + "/ROHDATA";
  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter prompterGuard_{prompter_};
};

}  // namespace io::importtest
