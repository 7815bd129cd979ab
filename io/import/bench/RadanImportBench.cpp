// Conversion of a 1 GB two-channel RADAN file of 16-bit samples into two profiles (16-bit
// records), beside the plain cost of its bytes measured in the same run: reading the input and
// writing as many bytes as the outputs hold, made durable as the conversion makes its outputs.
// The counters give both rates in MB of input per second and their ratio (conversion / plain).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/ConvertImportFiles.h"
#include "io/import/RadanImport.h"
#include "io/import/bench/ConversionBench.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/ProjectState.h"
#include "shell/state/ShellState.h"

namespace {

constexpr int32_t kDztSamples = 512;
constexpr int32_t kDztChannels = 2;
constexpr int32_t kDztHeaderBytes = 1024;
constexpr int64_t kDztScanBytes = int64_t{kDztChannels} * 2 * kDztSamples;
constexpr int64_t kDztScans = (int64_t{1} << 30) / kDztScanBytes;
constexpr int64_t kDztInputBytes = kDztChannels * kDztHeaderBytes + kDztScans * kDztScanBytes;

// One channel header: data offset, samples, 16 bits, 100 scans per metre, 50 ns, the channels.
std::string DztHeader() {
  std::string header(kDztHeaderBytes, '\0');
  const uint16_t words[] = {0x00FF, kDztHeaderBytes, kDztSamples, 16};
  std::memcpy(header.data(), words, sizeof words);
  const float scansPerMetre = 100;
  const float range = 50;
  std::memcpy(header.data() + 14, &scansPerMetre, sizeof scansPerMetre);
  std::memcpy(header.data() + 26, &range, sizeof range);
  const uint16_t channels = kDztChannels;
  std::memcpy(header.data() + 52, &channels, sizeof channels);
  return header;
}

void WriteDztInput(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << DztHeader() << DztHeader();
  std::vector<uint16_t> scan(static_cast<size_t>(kDztChannels * kDztSamples));
  for (int64_t s = 0; s < kDztScans; ++s) {
    for (size_t i = 0; i < scan.size(); ++i) scan[i] = static_cast<uint16_t>(32768 + (s * 7 + static_cast<int64_t>(i) * 13) % 20000 - 10000);
    out.write(reinterpret_cast<const char*>(scan.data()), static_cast<std::streamsize>(scan.size() * sizeof(uint16_t)));
  }
}

void SetUpDztConversion(const std::string& inputFolder, const std::string& projectFolder) {
  io::bench::SetUpOneFileConversion(inputFolder, "bigline1.DZT", projectFolder, 2);
  io::ImportSettings.InputFormatName = "RADAN";
  shell::FileHeader.InputScaling = 1;
}

void BM_ConvertRadan16BitTwoChannels1GB(benchmark::State& state) {
  const io::bench::ConversionBenchFolders folders;
  const std::string& inputFolder = folders.Input;
  const std::string& projectFolder = folders.Project;
  const std::string& rawDataFolder = folders.RawData;
  WriteDztInput(inputFolder + "/bigline1.DZT");
  SetUpDztConversion(inputFolder, projectFolder);
  shell::FileHeader.NumberOfSamples = kDztSamples;
  const int64_t outputBytes = kDztScans * kDztChannels * shell::TraceRecordLength();

  io::bench::MeasureConversion(state, io::RadanFormat, inputFolder + "/bigline1.DZT", kDztInputBytes, rawDataFolder,
                               outputBytes, folders.Root / "plain.out");
}

BENCHMARK(BM_ConvertRadan16BitTwoChannels1GB)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
