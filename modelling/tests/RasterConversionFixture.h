#pragma once
// Fixture of the raster conversion tests: a project with its MODEL, ROHDATA and ASCII folders,
// rasters and their .FDR written as the rasteriser writes them, and small profiles.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "modelling/FDParameters.h"
#include "modelling/ModellingState.h"
#include "modelling/RasterFileText.h"
#include "modelling/tests/ModelProjectFixture.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/TraceFile.h"
#include "shell/testing/SyntheticProfile.h"

namespace modelling::testing {

class RasterConversionTest : public ModelProjectTest {
 protected:
  void SetUp() override {
    ModelProjectTest::SetUp();
    platform::CreateFolder(project_ / "ROHDATA");
    platform::CreateFolder(project_ / "ASCII");
  }

  // <MODEL>/<name>.FDR with the raster bounds of `fd`.
  void WriteParameters(const std::string& name, TFDParameterRecord fd) { ASSERT_TRUE(WriteFDRFile(fd, name)); }

  // A raster file of `columns` in fields of 12 characters with `decimals`.
  std::string WriteRaster(const std::string& fileName, const std::vector<std::vector<float>>& columns,
                          int32_t decimals = 4) const {
    std::string text;
    for (const std::vector<float>& column : columns) AppendRasterColumnText(text, column, 12, decimals);
    return WriteModelFolderFile(fileName, text);
  }

  // A profile pair in data format 3 whose sample s of trace t is value(t, s), with RecX
  // recXPerTrace * t; the header globals describe it afterwards.
  template <typename Value>
  std::string WriteProfile(const std::string& name, int32_t traces, int32_t samples, Value value,
                           float traceIncrement = 1, float timeIncrement = 1, double start = 0,
                           double recXPerTrace = 100) {
    const std::string path = project_ / name;
    shell::testprofile::ProfileShape shape{traces, static_cast<uint16_t>(samples), 3, traceIncrement, timeIncrement,
                                           start};
    EXPECT_TRUE(shell::testprofile::WriteSyntheticProfile(
        path, shape, [&](int32_t t, shell::TTraceRecord& header, shell::SampleArray& s) {
          header.RecX = recXPerTrace * t;
          for (int32_t i = 1; i <= samples; ++i) s[static_cast<std::size_t>(i)] = value(t, i);
        }));
    return path;
  }

  // The header of `dataFile` read into the header globals.
  static void ReadHeaderOf(const std::string& dataFile) {
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(dataFile);
    shell::ReadFileHeader(0, shell::HeaderModeAll, 0);
    ASSERT_FALSE(shell::FileHeader.HeaderReadError);
  }

  // The samples of every trace of `dataFile`, through its header.
  static std::vector<std::vector<float>> TracesOf(const std::string& dataFile,
                                                  std::vector<shell::TTraceRecord>* headers = nullptr) {
    ReadHeaderOf(dataFile);
    std::vector<std::vector<float>> traces;
    platform::RecordFile file;
    if (!shell::OpenTraceFile(file, dataFile)) return traces;
    const int32_t samples = shell::FileHeader.NumberOfSamples;
    for (int32_t t = 1; t <= shell::FileHeader.NumberOfTraces; ++t) {
      if (!shell::ReadTrace(file, shell::Traces.TraceBuffer, samples)) break;
      traces.emplace_back(&shell::Traces.TraceBuffer[1], &shell::Traces.TraceBuffer[1] + samples);
      if (headers != nullptr) headers->push_back(shell::Traces.TraceHeader);
    }
    return traces;
  }

  // The lines of a text file without their CR LF.
  static std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find("\r\n", at);
      lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
      at = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
  }

  // The files of the project folder that match `mask`.
  std::vector<std::string> ProjectFiles(const std::string& mask) const {
    return platform::FindEntries(project_.Path(), mask);
  }
};

}  // namespace modelling::testing
