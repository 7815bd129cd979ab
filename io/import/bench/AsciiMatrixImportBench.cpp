// Conversion of a 200 MB ASCII-MATRIX file (one trace of 512 values a line) into a profile of
// 32-bit records, beside the plain pass over the same text measured in the same run: reading the
// file and converting every number with std::from_chars. The counters give both rates in MB of
// input per second and their ratio (plain time / conversion time; the goal is at least 0.4).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "headers/IoState.h"
#include "io/import/AsciiTraceImport.h"
#include "io/import/bench/ConversionBench.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace {

constexpr int32_t kSamples = 512;
constexpr int64_t kTargetBytes = 200'000'000;

// Writes lines of kSamples values until the file holds kTargetBytes; returns the line count.
int64_t WriteInput(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  int64_t bytes = 0;
  int64_t lines = 0;
  std::string line;
  char value[32];
  while (bytes < kTargetBytes) {
    line.clear();
    for (int32_t i = 0; i < kSamples; ++i) {
      std::snprintf(value, sizeof value, "%.6e ", static_cast<double>((lines * 7 + i * 13) % 20000 - 10000) * 0.37);
      line += value;
    }
    line += "\r\n";
    out << line;
    bytes += static_cast<int64_t>(line.size());
    ++lines;
  }
  return lines;
}

void BM_ConvertAsciiMatrix200MB(benchmark::State& state) {
  const io::bench::ConversionBenchFolders folders;
  const std::string& inputFolder = folders.Input;
  const std::string& projectFolder = folders.Project;
  const std::string input = inputFolder + "/matrix.txt";
  const int64_t lines = WriteInput(input);
  io::bench::SetUpOneFileConversion(inputFolder, "matrix.txt", projectFolder, 3);
  io::ImportSettings.FreeFileHeaderSize = 0;
  io::ImportSettings.FreeTraceHeaderSize = 0;
  shell::FileHeader.TimeIncrement = 0.1F;
  shell::FileHeader.InputScaling = 1;
  shell::FileHeader.NumberOfSamples = kSamples;
  const int64_t outputBytes = lines * (158 + 4 * kSamples);
  const auto inputBytes = static_cast<int64_t>(std::filesystem::file_size(input));
  const auto plain = [&] { benchmark::DoNotOptimize(io::bench::PlainNumberPass(input, inputBytes)); };
  io::bench::MeasureConversionBeside(state, io::bench::ConversionOf(io::AsciiMatrixFormat), plain, inputBytes,
                                     projectFolder + "/ROHDATA", outputBytes);
}

BENCHMARK(BM_ConvertAsciiMatrix200MB)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
