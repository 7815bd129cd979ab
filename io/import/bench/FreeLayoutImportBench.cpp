// Conversion of a 1 GB free-layout file of 16-bit samples into a profile (16-bit records),
// beside the plain cost of its bytes measured in the same run: reading the input and writing as
// many bytes as the output holds, made durable as the conversion makes its output. The counters
// give both rates in MB of input per second and their ratio (conversion / plain).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/FreeLayoutImport.h"
#include "io/import/bench/ConversionBench.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace {

constexpr int32_t kSamples = 512;
constexpr int32_t kFileHeader = 1024;
constexpr int32_t kTraceHeader = 256;
constexpr int64_t kTraceBytes = kTraceHeader + 2 * kSamples;
constexpr int64_t kTraces = (int64_t{1} << 30) / kTraceBytes;
constexpr int64_t kInputBytes = kFileHeader + kTraces * kTraceBytes;

void WriteInput(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << std::string(kFileHeader, 'F');
  std::vector<char> trace(static_cast<size_t>(kTraceBytes));
  for (int64_t t = 0; t < kTraces; ++t) {
    for (int32_t i = 0; i < kSamples; ++i) {
      const auto value = static_cast<int16_t>((t * 7 + i * 13) % 20000 - 10000);
      std::memcpy(&trace[static_cast<size_t>(kTraceHeader + 2 * i)], &value, sizeof value);
    }
    out.write(trace.data(), static_cast<std::streamsize>(trace.size()));
  }
}

void BM_ConvertFreeLayout16Bit1GB(benchmark::State& state) {
  const io::bench::ConversionBenchFolders folders;
  const std::string& inputFolder = folders.Input;
  const std::string& projectFolder = folders.Project;
  WriteInput(inputFolder + "/bigline1.bin");
  io::bench::SetUpOneFileConversion(inputFolder, "bigline1.bin", projectFolder, 2);
  io::ImportSettings.FreeFileHeaderSize = kFileHeader;
  io::ImportSettings.FreeTraceHeaderSize = kTraceHeader;
  shell::FileHeader.TimeIncrement = 0.1F;
  shell::FileHeader.NumberOfSamples = kSamples;
  const int64_t outputBytes = kTraces * shell::TraceRecordLength();
  io::bench::MeasureConversion(state, io::FreeFormat16Bit, inputFolder + "/bigline1.bin", kInputBytes,
                               projectFolder + "/ROHDATA", outputBytes, folders.Root / "plain.out");
}

BENCHMARK(BM_ConvertFreeLayout16Bit1GB)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
