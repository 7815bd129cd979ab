// Import of a 1 GB 3D radar file of 16 channels of 32-bit samples with its navigation file
// into one profile per channel ("multichannel"), beside the plain cost of its bytes measured in
// the same run: reading the input and writing as many bytes as the outputs hold, made durable
// as the import makes its outputs. The counters give both rates in MB of input per second and
// their ratio (import / plain).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/ThreeDRadarImport.h"
#include "io/import/bench/ConversionBench.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace {

constexpr int32_t kRadarSamples = 512;
constexpr int32_t kRadarChannels = 16;
constexpr int32_t kRadarHeaderBytes = 128;
constexpr int64_t kRadarScanBytes = int64_t{4} * kRadarSamples;
constexpr int32_t kRadarScans = static_cast<int32_t>((int64_t{1} << 30) / (kRadarScanBytes * kRadarChannels));
constexpr int64_t kRadarInputBytes = kRadarHeaderBytes + kRadarScanBytes * kRadarChannels * kRadarScans;

void PutBigEndian(std::string& bytes, size_t at, int32_t value) {
  const auto u = static_cast<uint32_t>(value);
  for (size_t k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>(u >> (24 - 8 * k));
}

void WriteRadarInput(const std::string& folder) {
  std::string header(kRadarHeaderBytes, '\0');
  PutBigEndian(header, 4, kRadarHeaderBytes);
  PutBigEndian(header, 8, kRadarSamples);
  PutBigEndian(header, 12, kRadarChannels);
  PutBigEndian(header, 16, kRadarScans);
  PutBigEndian(header, 20, 32);
  header.replace(68, 21, "DeltaValueZ=\"1e-10\"\n\n");
  std::ofstream out(folder + "/swath1.vol", std::ios::binary);
  out << header;
  std::vector<float> scan(kRadarSamples);
  for (int64_t s = 0; s < int64_t{kRadarScans} * kRadarChannels; ++s) {
    for (size_t i = 0; i < scan.size(); ++i) scan[i] = static_cast<float>((s * 7 + static_cast<int64_t>(i) * 13) % 20000 - 10000);
    out.write(reinterpret_cast<const char*>(scan.data()), static_cast<std::streamsize>(scan.size() * sizeof(float)));
  }
  std::ofstream nav(folder + "/swath1.nav", std::ios::binary);
  nav << "SampleSpacingX=\"0.05\"\n";
  for (int32_t c = 0; c < kRadarChannels; ++c) {
    nav << "TransverseOffset=\"" << 0.075 * c - 0.5625 << "\" RelativeScanTime=\"" << 0.0001 * c << "\"\n";
  }
  for (int32_t s = 0; s < kRadarScans; ++s) {
    nav << "Lat=\"" << 52 + s * 1e-6 << "\" Lon=\"" << 9 + s * 1e-6 << "\" Velocity=\"1.5\" Heading=\"45\" DHeading=\"0\"\n";
  }
}

void BM_ImportThreeDRadar16Channels1GB(benchmark::State& state) {
  const io::bench::ConversionBenchFolders folders;
  const std::string& inputFolder = folders.Input;
  const std::string& projectFolder = folders.Project;
  const std::string& rawDataFolder = folders.RawData;
  std::filesystem::create_directories(projectFolder + "/ASCII");
  WriteRadarInput(inputFolder);
  io::bench::SetUpOneFileConversion(inputFolder, "swath1.vol", projectFolder, 3);
  io::ImportConversion.ConversionSequence = "multichannel";
  io::ImportSettings.InputFormatName = "3D-Radar";
  shell::FileHeader.InputScaling = 1;
  shell::FileHeader.NumberOfSamples = kRadarSamples;
  const int64_t outputBytes = int64_t{kRadarScans} * kRadarChannels * shell::TraceRecordLength();
  const auto convert = [] {
    bool error = false;
    io::Import3DRadarData(error);
    return !error;
  };
  io::bench::MeasureConversionRun(state, convert, inputFolder + "/swath1.vol", kRadarInputBytes, rawDataFolder,
                                  outputBytes, folders.Root / "plain.out");
}

BENCHMARK(BM_ImportThreeDRadar16Channels1GB)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
