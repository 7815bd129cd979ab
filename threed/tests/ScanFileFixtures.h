#pragma once
// Scan files for the tests of the 3D scan window: PulseEkko lines (.HD and .DT1) whose traces
// follow a given rule, and the MALA RD6 grid fixture of the import tests.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace threed::scantest {

// The samples of trace `trace` (from 1) of a line: one value per sample.
using Dt1TraceValues = std::function<float(int32_t trace, int32_t sample)>;

// Writes `folder`/`name`.HD and `name`.DT1: `traces` traces of `samples` single samples, 0.1
// apart from 0 along the line.
inline void WriteDt1Line(const std::string& folder, const std::string& name, int32_t traces, int32_t samples,
                         const Dt1TraceValues& values) {
  std::ofstream hd(folder + "/" + name + ".HD", std::ios::binary);
  hd << "1234\r\nscan fixture\r\n2026-12-29\r\n\r\n\r\n\r\n"
     << "NUMBER OF TRACES   = " << traces << "\r\n\r\n"
     << "NUMBER OF PTS/TRC  = " << samples << "\r\n\r\n"
     << "TIMEZERO AT POINT  = 1.0\r\n\r\n"
     << "TOTAL TIME WINDOW  = " << samples << ".0\r\n\r\n"
     << "STARTING POSITION  = 0.0\r\n\r\n"
     << "FINAL POSITION     = " << (traces - 1) * 0.1 << "\r\n\r\n"
     << "STEP SIZE USED     = 0.1\r\n\r\n"
     << "POSITION UNITS     = m\r\n\r\n"
     << "NOMINAL FREQUENCY  = 500.0\r\n\r\n"
     << "ANTENNA SEPARATION = 0.1\r\n\r\n"
     << "TRACE NUMBER       = 1\r\n";
  std::ofstream dt1(folder + "/" + name + ".DT1", std::ios::binary);
  for (int32_t t = 1; t <= traces; ++t) {
    std::vector<float> words(25, 0.0F);
    words[0] = static_cast<float>(t);
    words[1] = static_cast<float>((t - 1) * 0.1);
    words[2] = static_cast<float>(samples);
    dt1.write(reinterpret_cast<const char*>(words.data()), static_cast<std::streamsize>(words.size() * 4));
    const std::string comment(28, '\0');
    dt1.write(comment.data(), static_cast<std::streamsize>(comment.size()));
    for (int32_t s = 1; s <= samples; ++s) {
      const float value = values(t, s);
      dt1.write(reinterpret_cast<const char*>(&value), 4);
    }
  }
}

// The folder of the radar fixtures of the import tests (SV_TEST_DATA_DIR is threed/tests/data of
// the source tree).
inline std::string ImportFixtureFolder() {
  const std::filesystem::path sources = std::filesystem::path(SV_TEST_DATA_DIR).parent_path().parent_path().parent_path();
  return (sources / "io/import/tests/data").string();
}

// Copies the MALA RD6 grid fixture (AREA.RAD, AREA.RHD, AREA_1.RD6: two grid lines of 3 traces
// along y, 0.5 apart) into `folder`, with its files renamed from "AREA" to `base`.
inline void CopyRd6Grid(const std::string& folder, const std::string& base = "AREA") {
  for (const char* suffix : {".RAD", ".RHD", "_1.RD6"}) {
    std::filesystem::copy_file(ImportFixtureFolder() + "/AREA" + suffix, folder + "/" + base + suffix,
                               std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace threed::scantest
