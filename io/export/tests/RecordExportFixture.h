#pragma once
// An export run of the record-format driver in a fresh project: small synthetic profiles
// written into ROHDATA, their export into the ASCII folder, the output read back byte by byte,
// by segyio in a python process, and through the import into ROHDATA again.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/export/RecordFormatExport.h"
#include "io/import/OrderedBytes.h"
#include "io/import/tests/SeismicImportFixture.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace io::exporttest {

// Fills the header and samples 1..n of trace t (1-based) of a synthetic profile.
using ExportTraceFiller = std::function<void(int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples)>;

class RecordExportFixture : public importtest::SeismicImportFixture {
 protected:
  void SetUp() override {
    SeismicImportFixture::SetUp();
    shell::SetFileHeaderDefaults();
    std::filesystem::create_directories(asciiDir_);
    std::filesystem::create_directories(procDataDir_);
  }

  // Writes the profile PROCDATA/<name> (a .00T name) and its header; the header globals
  // describe it afterwards, as after the export window has read its header. ROHDATA is left
  // to the import of the exported files.
  std::string WriteProfile(const std::string& name, int32_t traces, uint16_t samples, int32_t format,
                           const ExportTraceFiller& fill) const {
    const std::string path = procDataDir_ + "/" + name;
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.NumberOfTraces = traces;
    h.HeaderTraceCount = traces;
    h.NumberOfSamples = samples;
    h.DataFormat = format;
    h.TimeRange = samples * h.TimeIncrement;
    h.XEnd = h.XStart + (traces - 1) * double{h.TraceIncrement};
    h.OutputHeaderFileName = shell::HeaderFileNameFor(path);
    EXPECT_TRUE(shell::WriteFileHeader(false));
    platform::RecordFile file;
    EXPECT_TRUE(file.Open(path, platform::OpenMode::Create, shell::TraceRecordLength()));
    shell::SampleArray values{};
    for (int32_t t = 1; t <= traces; ++t) {
      shell::ClearTraceRecord();
      values.fill(0);
      fill(t, shell::Traces.TraceHeader, values);
      bool failed = false;
      shell::WriteTrace(file, values, shell::Traces.TraceHeader, samples, "", 0, failed);
      EXPECT_FALSE(failed);
    }
    file.Close();
    h.HeaderFileName = shell::HeaderFileNameFor(path);
    shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
    return path;
  }

  // Exports `dataFile` as `format` with `code` into ASCII/<outputName>.
  bool Export(const std::string& dataFile, const std::string& format, int32_t code, const std::string& outputName) {
    ExportSettings.ExportOutputFormat = format;
    ExportRun.SegyBigEndian = format == "SEGY";
    ExportRun.OutputFileName = asciiDir_ + "/" + outputName;
    return ExportRecordFormat(dataFile, code);
  }

  std::string AsciiFile(const std::string& name) const { return asciiDir_ + "/" + name; }

  // The number at 0-based `offset` of `bytes`.
  template <typename T>
  static T At(const std::string& bytes, size_t offset, bool bigEndian) {
    EXPECT_LE(offset + sizeof(T), bytes.size());
    if (offset + sizeof(T) > bytes.size()) return T{};
    return LoadOrdered<T>(reinterpret_cast<const uint8_t*>(bytes.data()) + offset, bigEndian);
  }

  // Runs `script` with the system's python 3 and returns what it prints; "" when it fails.
  static std::string RunPython(const std::string& script, const std::string& folder) {
    const std::string scriptFile = folder + "/read.py";
    std::ofstream(scriptFile) << script;
    FILE* pipe = ::popen(("/usr/bin/python3 " + scriptFile + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return "";
    std::string out;
    char buffer[4096];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, read);
    return ::pclose(pipe) == 0 ? out : "python failed: " + out;
  }

  static bool SegyioAvailable() {
    return std::system("/usr/bin/python3 -c 'import segyio' >/dev/null 2>&1") == 0;
  }

  // Imports ASCII/<name> as `formatCode` and reads the profile back with its trace headers; the
  // header globals then describe the imported profile.
  ProfileWithHeaders ImportBack(const std::string& name, int32_t formatCode) {
    shell::GlobalSettings.ImportDir = asciiDir_;
    ChooseFiles({name});
    EXPECT_FALSE(Convert(formatCode));
    return ReadOnlyOutput();
  }

  const std::string asciiDir_ = projectDir_ + "/ASCII";
  const std::string procDataDir_ = projectDir_ + "/PROCDATA";
};

}  // namespace io::exporttest
