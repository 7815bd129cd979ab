// Conversions of a 1 GB two-channel GEOSCANNERS_GSF file (records of a 40-byte trace header and
// 16-bit samples, into one float profile per channel) and of a 1 GB HCD line of 32-bit samples
// with its marker list (into a float profile), each beside the plain cost of its bytes measured
// in the same run: reading the input and writing as many bytes as the outputs hold, made durable
// as the conversion makes its outputs. The counters give both rates in MB of input per second
// and their ratio (conversion / plain).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/GsfImport.h"
#include "io/import/HcdImport.h"
#include "io/import/bench/ConversionBench.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace {

constexpr int64_t kGigabyte = int64_t{1} << 30;
constexpr int32_t kSamples = 512;

template <typename T>
void Put(std::vector<char>& bytes, size_t at, T value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

// --- GEOSCANNERS_GSF -------------------------------------------------------------------------------

constexpr int64_t kGsfHeaderBytes = 512;
constexpr int64_t kGsfRecordBytes = 40 + 2 * kSamples;
// Record 0 is passed over without "flip channels"; an even number of traces follows it.
constexpr int64_t kGsfRecords = ((kGigabyte - kGsfHeaderBytes) / kGsfRecordBytes - 1) / 2 * 2 + 1;
constexpr int64_t kGsfInputBytes = kGsfHeaderBytes + kGsfRecords * kGsfRecordBytes;

void WriteGsfInput(const std::string& path) {
  std::vector<char> header(kGsfHeaderBytes, '\0');
  std::memcpy(header.data(), "gsfm", 4);
  Put<int16_t>(header, 24, 2);
  Put<int16_t>(header, 55, 20);
  header[83] = 1;
  Put<int16_t>(header, 84, kSamples);
  Put<int32_t>(header, 352, static_cast<int32_t>(kGsfHeaderBytes + 41));
  for (size_t k = 0; k < 2; ++k) {
    const size_t block = 363 + 57 * k;
    Put<float>(header, block, 51.2F);
    Put<float>(header, block + 43, 0.1F);
    Put<int16_t>(header, block + 51, kSamples);
  }
  std::ofstream out(path, std::ios::binary);
  out.write(header.data(), kGsfHeaderBytes);
  std::vector<char> record(kGsfRecordBytes, '\0');
  for (int64_t r = 0; r < kGsfRecords; ++r) {
    Put<uint16_t>(record, 0, r % 100 == 0 ? 1 : 0);
    Put<double>(record, 16, 1000.0 + static_cast<double>(r));
    Put<double>(record, 34, 2000.0);
    for (int32_t i = 1; i < kSamples; ++i) {
      Put<int16_t>(record, 40 + 2 * static_cast<size_t>(i), static_cast<int16_t>((r * 7 + i * 13) % 30000 - 15000));
    }
    out.write(record.data(), kGsfRecordBytes);
  }
}

void BM_ConvertGsfTwoChannels1GB(benchmark::State& state) {
  const io::bench::ConversionBenchFolders folders;
  WriteGsfInput(folders.Input + "/bigline.gsf");
  io::bench::SetUpOneFileConversion(folders.Input, "bigline.gsf", folders.Project, 3);
  io::ImportSettings.InputFormatName = "GEOSCANNERS_GSF";
  shell::FileHeader.InputScaling = 1;
  shell::FileHeader.NumberOfSamples = kSamples;
  const int64_t outputBytes = (kGsfRecords - 1) * shell::TraceRecordLength();

  io::bench::MeasureConversion(state, io::GsfFormat, folders.Input + "/bigline.gsf", kGsfInputBytes, folders.RawData,
                               outputBytes, folders.Root / "plain.out");
}

BENCHMARK(BM_ConvertGsfTwoChannels1GB)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

// --- HCD -----------------------------------------------------------------------------------------

constexpr int64_t kHcdTraceBytes = 4 * kSamples;
constexpr int64_t kHcdTraces = kGigabyte / kHcdTraceBytes;

void WriteHcdInput(const std::string& base) {
  std::ofstream(base + ".HAD", std::ios::binary)
      << "BITS: 32\r\nANTENNA: 1,6GHz\r\nSAMPLES: " << kSamples << "\r\nFREQUENCY: 10000\r\nTRACES: " << kHcdTraces
      << "\r\n";
  std::ofstream markers(base + ".HCM", std::ios::binary);
  markers << "trace\r\n";
  for (int64_t t = 100; t <= kHcdTraces; t += 100) markers << t << "\r\n";
  std::ofstream out(base + ".HCD", std::ios::binary);
  std::vector<int32_t> trace(kSamples);
  for (int64_t t = 0; t < kHcdTraces; ++t) {
    for (size_t i = 0; i < trace.size(); ++i) trace[i] = static_cast<int32_t>((t * 7 + static_cast<int64_t>(i) * 13) % 2000000 - 1000000);
    out.write(reinterpret_cast<const char*>(trace.data()), kHcdTraceBytes);
  }
}

void BM_ConvertHcd32Bit1GB(benchmark::State& state) {
  const io::bench::ConversionBenchFolders folders;
  WriteHcdInput(folders.Input + "/BIGLINE");
  io::bench::SetUpOneFileConversion(folders.Input, "BIGLINE.HCD", folders.Project, 3);
  io::ImportSettings.InputFormatName = "HCD";
  shell::FileHeader.InputScaling = 1;
  shell::FileHeader.NumberOfSamples = kSamples;
  const int64_t outputBytes = kHcdTraces * shell::TraceRecordLength();

  io::bench::MeasureConversion(state, io::HcdFormat, folders.Input + "/BIGLINE.HCD", kHcdTraces * kHcdTraceBytes,
                               folders.RawData, outputBytes, folders.Root / "plain.out");
}

BENCHMARK(BM_ConvertHcd32Bit1GB)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
