// Conversion of a 1 GB big-endian SEG-Y file of IBM floats into a profile (float records),
// beside the plain cost of its bytes measured in the same run: reading the input and writing as
// many bytes as the output holds, made durable as the conversion makes its output. The counters
// give both rates in MB of input per second and their ratio (conversion / plain).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/SegyHeaders.h"
#include "io/import/SegyImport.h"
#include "io/import/bench/ConversionBench.h"
#include "platform/testing/TempFolder.h"
#include "shell/numeric/IbmFloat.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace {

constexpr int32_t kSegySamples = 512;
constexpr int64_t kSegyTraceBytes = io::SegyTraceHeaderBytes + 4 * kSegySamples;
constexpr int64_t kSegyTraces = ((int64_t{1} << 30) - io::SegyFileHeaderBytes) / kSegyTraceBytes;
constexpr int64_t kSegyInputBytes = io::SegyFileHeaderBytes + kSegyTraces * kSegyTraceBytes;

void PutSegyWord(std::vector<char>& bytes, size_t position, int32_t value) {
  bytes[position - 1] = static_cast<char>((value >> 8) & 0xFF);
  bytes[position] = static_cast<char>(value & 0xFF);
}

void WriteSegyInput(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  std::vector<char> header(io::SegyFileHeaderBytes, '\0');
  std::fill(header.begin(), header.begin() + io::SegyTextualHeaderBytes, '\x40');  // EBCDIC blanks
  PutSegyWord(header, 3217, 100);       // sample interval, microseconds
  PutSegyWord(header, 3221, kSegySamples);
  PutSegyWord(header, 3225, 1);         // IBM floats
  out.write(header.data(), static_cast<std::streamsize>(header.size()));
  // The IBM words of the sample values -1250 .. 1248.875 in steps of 1/8.
  std::vector<std::array<uint8_t, 4>> words(20000);
  for (size_t v = 0; v < words.size(); ++v) words[v] = shell::IbmFloatBytes((static_cast<double>(v) - 10000) * 0.125);
  std::vector<char> trace(static_cast<size_t>(kSegyTraceBytes), '\0');
  PutSegyWord(trace, 115, kSegySamples);
  for (int64_t t = 0; t < kSegyTraces; ++t) {
    PutSegyWord(trace, 1 + 2, static_cast<int32_t>(t & 0xFFFF));  // trace sequence number, low word
    for (int32_t i = 0; i < kSegySamples; ++i) {
      const std::array<uint8_t, 4>& ibm = words[static_cast<size_t>((t * 7 + i * 13) % 20000)];
      std::memcpy(&trace[io::SegyTraceHeaderBytes + 4 * static_cast<size_t>(i)], ibm.data(), ibm.size());
    }
    out.write(trace.data(), static_cast<std::streamsize>(trace.size()));
  }
}

void BM_ConvertSegyIbmBigEndian1GB(benchmark::State& state) {
  const io::bench::ConversionBenchFolders folders;
  const std::string& inputFolder = folders.Input;
  const std::string& projectFolder = folders.Project;
  WriteSegyInput(inputFolder + "/bigsegy1.sgy");
  io::bench::SetUpOneFileConversion(inputFolder, "bigsegy1.sgy", projectFolder, 3);
  io::ImportSettings.ReadFileHeaderValues = true;
  io::ImportSettings.SwapBytes = true;
  io::SeismicImport.SwapHeaderBytes = true;
  shell::FileHeader.TimeDimension = "ns";
  shell::FileHeader.InputScaling = 1;
  shell::FileHeader.NumberOfSamples = kSegySamples;
  const int64_t outputBytes = kSegyTraces * shell::TraceRecordLength();
  io::bench::MeasureConversion(state, io::SegyFormatCode, inputFolder + "/bigsegy1.sgy", kSegyInputBytes,
                               projectFolder + "/ROHDATA", outputBytes, folders.Root / "plain.out");
  // The benchmarks after this one read their files unswapped.
  io::ImportSettings.SwapBytes = false;
  io::SeismicImport.SwapHeaderBytes = false;
}

BENCHMARK(BM_ConvertSegyIbmBigEndian1GB)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
