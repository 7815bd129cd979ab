// Conversions of a 1 GB two-channel INFRASENSE file (768-byte records into two 16-bit profiles)
// and of a 1 GB IDS file of 32-bit traces (into a float profile), each beside the plain cost of
// its bytes measured in the same run: reading the input and writing as many bytes as the
// outputs hold, made durable as the conversion makes its outputs. The counters give both rates
// in MB of input per second and their ratio (conversion / plain).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/IdsImport.h"
#include "io/import/InfrasenseImport.h"
#include "io/import/bench/ConversionBench.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace {

constexpr int64_t kGigabyte = int64_t{1} << 30;

// --- INFRASENSE ---------------------------------------------------------------------------------

constexpr int64_t kInfrasenseRecordBytes = 768;
constexpr int64_t kInfrasenseRecords = kGigabyte / kInfrasenseRecordBytes - 1;
constexpr int64_t kInfrasenseInputBytes = (kInfrasenseRecords + 1) * kInfrasenseRecordBytes;

void WriteInfrasenseInput(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  std::vector<char> record(kInfrasenseRecordBytes, '\0');
  std::memcpy(record.data() + 126, "  25.0", 6);
  std::memcpy(record.data() + 168, "  30.0", 6);
  out.write(record.data(), kInfrasenseRecordBytes);
  for (int64_t r = 0; r < kInfrasenseRecords; ++r) {
    for (size_t i = 0; i < 762; ++i) record[i] = static_cast<char>((r * 7 + static_cast<int64_t>(i) * 13) % 251);
    const auto count = static_cast<int32_t>(r);
    std::memcpy(record.data() + 762, &count, sizeof count);
    out.write(record.data(), kInfrasenseRecordBytes);
  }
}

void BM_ConvertInfrasenseTwoChannels1GB(benchmark::State& state) {
  const io::bench::ConversionBenchFolders folders;
  const std::string& inputFolder = folders.Input;
  const std::string& projectFolder = folders.Project;
  const std::string& rawDataFolder = folders.RawData;
  WriteInfrasenseInput(inputFolder + "/bigline.dat");
  io::bench::SetUpOneFileConversion(inputFolder, "bigline.dat", projectFolder, 2);
  io::ImportSettings.InputFormatName = "INFRASENSE";
  io::ImportSettings.SwapBytes = true;  // "read 2.channel"
  shell::FileHeader.NumberOfSamples = 254;
  const int64_t outputBytes = kInfrasenseRecords * 2 * shell::TraceRecordLength();

  io::bench::MeasureConversion(state, io::InfrasenseFormat, inputFolder + "/bigline.dat", kInfrasenseInputBytes,
                               rawDataFolder, outputBytes, folders.Root / "plain.out");
  io::ImportSettings.SwapBytes = false;  // the benchmarks after this one read their files unswapped
}

BENCHMARK(BM_ConvertInfrasenseTwoChannels1GB)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

// --- IDS ----------------------------------------------------------------------------------------

constexpr int32_t kIdsSamples = 512;
constexpr int64_t kIdsTraceBytes = 4 + 4 * kIdsSamples;
constexpr int64_t kIdsHeaderBytes = 64 + 4 + 44 + 160;
constexpr int64_t kIdsTraces = (kGigabyte - kIdsHeaderBytes) / kIdsTraceBytes;
constexpr int64_t kIdsInputBytes = kIdsHeaderBytes + kIdsTraces * kIdsTraceBytes;

template <typename T>
void Append(std::string& bytes, T value) {
  char raw[sizeof(T)];
  std::memcpy(raw, &value, sizeof(T));
  bytes.append(raw, sizeof(T));
}

void WriteIdsInput(const std::string& path) {
  std::string header = "IDSF" + std::string(60, '\0');
  Append<uint32_t>(header, 267592);  // start of the data header
  const int32_t words[11] = {0, static_cast<int32_t>(kIdsTraces), kIdsSamples, 0, 0, 0, 0, 0, 1, 4, 0};
  for (const int32_t w : words) Append(header, w);
  std::string description = "IDS dt 5e-8 x y z 0.05 0.02 0.1";
  description.resize(160, ' ');
  std::ofstream out(path, std::ios::binary);
  out << header << description;
  std::vector<int32_t> trace(1 + kIdsSamples);
  for (int64_t t = 0; t < kIdsTraces; ++t) {
    trace[0] = t % 100 == 0 ? 1618 : 82;
    for (size_t i = 1; i < trace.size(); ++i) trace[i] = static_cast<int32_t>((t * 7 + static_cast<int64_t>(i) * 13) % 200000 - 100000);
    out.write(reinterpret_cast<const char*>(trace.data()), static_cast<std::streamsize>(trace.size() * sizeof(int32_t)));
  }
}

void BM_ConvertIds32Bit1GB(benchmark::State& state) {
  const io::bench::ConversionBenchFolders folders;
  const std::string& inputFolder = folders.Input;
  const std::string& projectFolder = folders.Project;
  const std::string& rawDataFolder = folders.RawData;
  WriteIdsInput(inputFolder + "/LINE0001.dt");
  io::bench::SetUpOneFileConversion(inputFolder, "LINE0001.dt", projectFolder, 3);
  io::ImportSettings.InputFormatName = "IDS";
  shell::FileHeader.NumberOfSamples = kIdsSamples;
  const int64_t outputBytes = kIdsTraces * shell::TraceRecordLength();

  io::bench::MeasureConversion(state, io::IdsFormat, inputFolder + "/LINE0001.dt", kIdsInputBytes, rawDataFolder,
                               outputBytes, folders.Root / "plain.out");
}

BENCHMARK(BM_ConvertIds32Bit1GB)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
