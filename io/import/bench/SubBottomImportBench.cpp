// Conversion of a 1 GB JSF file (trace messages of 2048 samples stored as pairs of 16-bit
// words) and of a 1 GB big-endian KGS file of floating-point samples into profiles (float
// records), each beside the plain cost of its bytes measured in the same run. The counters give
// both rates in MB of input per second and their ratio (conversion / plain).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/SubBottomImport.h"
#include "io/import/bench/ConversionBench.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace {

constexpr int64_t kGigabyte = int64_t{1} << 30;

// The bytes of the value are copied and stored in reverse, which gives big-endian order on a
// little-endian host: the int16_t 512 (0x0200) lands as 02 00. The template argument fixes how
// many bytes are written, so callers name it; a plain literal would deduce int and overwrite four
// bytes.
template <typename T>
void PutBigEndian(std::vector<char>& bytes, size_t position, T value) {
  char ordered[sizeof(T)];
  std::memcpy(ordered, &value, sizeof(T));
  for (size_t k = 0; k < sizeof(T); ++k) bytes[position + k] = ordered[sizeof(T) - 1 - k];
}

template <typename T>
void PutLittleEndian(std::vector<char>& bytes, size_t position, T value) {
  std::memcpy(&bytes[position], &value, sizeof(T));
}

constexpr int32_t kJsfSamples = 2048;
// A 16-byte message header, the trace header, then 4 bytes per sample, because each sample is a
// pair of 16-bit words.
constexpr int64_t kJsfMessageBytes = 16 + io::SubBottomTraceHeaderBytes + 4 * kJsfSamples;
constexpr int64_t kJsfTraces = kGigabyte / kJsfMessageBytes;

void WriteJsfInput(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  std::vector<char> message(static_cast<size_t>(kJsfMessageBytes), '\0');
  PutLittleEndian<uint16_t>(message, 0, 0x1601);
  PutLittleEndian<uint16_t>(message, 4, 80);
  // The length field counts what follows the 16-byte message header, not the whole message.
  PutLittleEndian<int32_t>(message, 12, static_cast<int32_t>(kJsfMessageBytes - 16));
  // The field offsets added to this are relative to the trace header, which follows the message
  // header.
  const size_t header = 16;
  PutLittleEndian<int16_t>(message, header + 34, 1);  // pairs of words
  PutLittleEndian<int16_t>(message, header + 114, kJsfSamples);
  PutLittleEndian<int32_t>(message, header + 116, 20000);
  PutLittleEndian<int16_t>(message, header + 168, 2);
  for (int64_t t = 0; t < kJsfTraces; ++t) {
    for (int32_t i = 0; i < kJsfSamples; ++i) {
      // Only the first word of each pair is filled; the second stays zero from the vector's fill.
      // Values run from -10000 to 9999 and so fit 16 bits: t = 0, i = 1 gives 13 - 10000 = -9987.
      PutLittleEndian<int16_t>(message, header + 240 + 4 * static_cast<size_t>(i), static_cast<int16_t>((t * 7 + i * 13) % 20000 - 10000));
    }
    out.write(message.data(), static_cast<std::streamsize>(message.size()));
  }
}

constexpr int32_t kKgsSamples = 512;
constexpr int64_t kKgsTraceBytes = io::SubBottomTraceHeaderBytes + 4 * kKgsSamples;
constexpr int64_t kKgsTraces = kGigabyte / kKgsTraceBytes;

void WriteKgsInput(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  std::vector<char> trace(static_cast<size_t>(kKgsTraceBytes), '\0');
  PutBigEndian<int16_t>(trace, 114, kKgsSamples);
  PutBigEndian<int16_t>(trace, 116, 100);
  PutBigEndian<int16_t>(trace, 118, 21930);  // floating-point samples
  for (int64_t t = 0; t < kKgsTraces; ++t) {
    for (int32_t i = 0; i < kKgsSamples; ++i) {
      // The factor 1/8 keeps every value (-1250 to 1249.875) exact in a float.
      PutBigEndian<float>(trace, 240 + 4 * static_cast<size_t>(i), static_cast<float>((t * 7 + i * 13) % 20000 - 10000) * 0.125F);
    }
    out.write(trace.data(), static_cast<std::streamsize>(trace.size()));
  }
}

// Converts the written input `name` of format `code` against the plain cost of its bytes.
void MeasureSubBottom(benchmark::State& state, int32_t code, const std::string& name,
                      void (*writeInput)(const std::string&), int64_t traces, int32_t samples) {
  const io::bench::ConversionBenchFolders folders;
  const std::string& inputFolder = folders.Input;
  const std::string& projectFolder = folders.Project;
  writeInput(inputFolder + "/" + name);
  io::bench::SetUpOneFileConversion(inputFolder, name, projectFolder, 3);
  shell::FileHeader.TimeDimension = "ns";
  shell::FileHeader.InputScaling = 1;
  shell::FileHeader.NumberOfSamples = static_cast<uint16_t>(samples);
  // The size is taken from the written file, so this function needs no size constant of either
  // format.
  const int64_t inputBytes = static_cast<int64_t>(std::filesystem::file_size(inputFolder + "/" + name));
  // TraceRecordLength takes no arguments and works from shared state, so the header fields are set
  // before it is called.
  const int64_t outputBytes = traces * shell::TraceRecordLength();
  io::bench::MeasureConversion(state, code, inputFolder + "/" + name, inputBytes, projectFolder + "/ROHDATA",
                               outputBytes, folders.Root / "plain.out");
}

void BM_ConvertJsf1GB(benchmark::State& state) {
  MeasureSubBottom(state, io::JsfFormat, "sonar1gb.jsf", WriteJsfInput, kJsfTraces, kJsfSamples);
}

void BM_ConvertKgsBigEndianFloats1GB(benchmark::State& state) {
  // The flag is global and outlives this benchmark, so it is set only around the run; left on, it
  // would reach benchmarks run later in the process.
  io::ImportSettings.SwapBytes = true;
  MeasureSubBottom(state, io::KgsFormat, "kgs1gb.kgs", WriteKgsInput, kKgsTraces, kKgsSamples);
  io::ImportSettings.SwapBytes = false;
}

// Manual time makes the library use the times reported by the measuring code, which leaves the
// writing of the input out of the result.
BENCHMARK(BM_ConvertJsf1GB)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK(BM_ConvertKgsBigEndianFloats1GB)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
