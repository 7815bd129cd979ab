// Trace file throughput: a 1 GB profile in format 3 ("new 32 bit floating point", 1000 samples
// per trace) read trace by trace with ReadTrace and written with WriteTrace, against plain
// buffered reads and writes (stdio, 1 MiB buffer) of the same records in the same run. The row
// shows MB/s of both and their ratio (ours / plain), and as a second reference the MB/s of
// platform::RecordFile reading and writing the same records without conversion (the record I/O
// that ReadTrace and WriteTrace build on). The source is read once before timing so that every
// read pass finds it in the page cache, and all read rounds run before the writes, whose copies
// would push it out. Within a round the kinds of pass take turns, in an order that rotates
// from round to round; every figure is the median over the rounds, and a ratio the median of
// the ratios of the same round. The plain passes move the same records through the same
// record buffer that ReadTrace and WriteTrace use. The files lie in the temporary folder and
// are removed afterwards.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/RecordFile.h"
#include "platform/testing/BenchSupport.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace {

using platform::testsupport::Median;
using platform::testsupport::MedianRatio;
using platform::testsupport::OpenStdio;
using platform::testsupport::SecondsSince;
using platform::testsupport::StdioFile;
using TraceIoClock = platform::testsupport::BenchClock;

constexpr int32_t kTraceIoSamples = 1000;
constexpr int kTraceIoRounds = 9;
constexpr std::size_t kStdioBufferBytes = 1 << 20;

// A folder of its own in the temporary folder, removed with everything in it.
class TraceIoScratch {
 public:
  TraceIoScratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sv_trace_io_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
  }
  ~TraceIoScratch() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  const std::string& Folder() const { return folder_; }
  std::string PathOf(const char* name) const { return folder_ + "/" + name; }

 private:
  std::string folder_;
};

// kTraceIoRounds rounds of all passes, each round starting one pass later than the one before,
// so that no kind of pass always runs first or right after the same other kind.
void RunRotatedRounds(const std::vector<std::function<void()>>& passes) {
  for (int round = 0; round < kTraceIoRounds; ++round) {
    for (std::size_t i = 0; i < passes.size(); ++i) passes[(static_cast<std::size_t>(round) + i) % passes.size()]();
  }
}

// Plain buffered write of `traces` copies of `record` (changing one header byte per trace).
bool PlainWrite(const std::string& path, std::span<unsigned char> record, int64_t traces,
                std::vector<char>& buffer) {
  StdioFile file = OpenStdio(path, "wb", buffer);
  if (!file) return false;
  for (int64_t t = 0; t < traces; ++t) {
    record[0] = static_cast<unsigned char>(t);
    if (std::fwrite(record.data(), record.size(), 1, file.get()) != 1) return false;
  }
  return std::fflush(file.get()) == 0;
}

// Plain buffered read of every record; returns a checksum so that nothing is optimised away.
float PlainRead(const std::string& path, std::span<unsigned char> record, int64_t traces,
                std::vector<char>& buffer) {
  StdioFile file = OpenStdio(path, "rb", buffer);
  float sum = 0;
  if (!file) return sum;
  for (int64_t t = 0; t < traces; ++t) {
    if (std::fread(record.data(), record.size(), 1, file.get()) != 1) break;
    sum += static_cast<float>(record[158]);
  }
  return sum;
}

float ReadWithReadTrace(const std::string& path, int64_t traces) {
  platform::RecordFile file;
  float sum = 0;
  if (!file.Open(path, platform::OpenMode::ReadOnly, shell::TraceRecordLength())) return sum;
  for (int64_t t = 0; t < traces; ++t) {
    shell::ReadTrace(file, shell::Traces.TraceBuffer, kTraceIoSamples);
    sum += shell::Traces.TraceBuffer[kTraceIoSamples];
  }
  return sum;
}

// The same records through platform::RecordFile, one call per record, without conversion.
float RecordFileRead(const std::string& path, std::span<unsigned char> record, int64_t traces) {
  platform::RecordFile file;
  float sum = 0;
  if (!file.Open(path, platform::OpenMode::ReadOnly, static_cast<int64_t>(record.size()))) return sum;
  for (int64_t t = 0; t < traces; ++t) {
    file.Read(record.data(), 1);
    sum += static_cast<float>(record[158]);
  }
  return sum;
}

bool RecordFileWrite(const std::string& path, std::span<unsigned char> record, int64_t traces) {
  platform::RecordFile file;
  if (!file.Open(path, platform::OpenMode::Create, static_cast<int64_t>(record.size()))) return false;
  for (int64_t t = 0; t < traces; ++t) {
    record[0] = static_cast<unsigned char>(t);
    file.Write(record.data(), 1);
  }
  return file.IoResult() == 0 && file.Close();
}

bool WriteWithWriteTrace(const std::string& path, int64_t traces) {
  platform::RecordFile file;
  if (!file.Open(path, platform::OpenMode::Create, shell::TraceRecordLength())) return false;
  bool failed = false;
  for (int64_t t = 0; t < traces && !failed; ++t) {
    shell::Traces.TraceHeader.TraceNumber = static_cast<int32_t>(t + 1);
    shell::WriteTrace(file, shell::Traces.TraceBuffer, shell::Traces.TraceHeader, kTraceIoSamples, path, 0, failed);
  }
  return !failed && file.Close();
}

void TraceFileThroughput(benchmark::State& state) {
  shell::FileHeader.DataFormat = shell::DataFormatNewFloat;
  shell::FileHeader.NumberOfSamples = kTraceIoSamples;
  shell::FileHeader.CheckDiskSpace = false;
  const int64_t recordLength = shell::TraceRecordLength();
  const int64_t traces = (int64_t{1} << 30) / recordLength;
  const double megabytes = static_cast<double>(traces * recordLength) / 1e6;

  TraceIoScratch scratch;
  if (scratch.Folder().empty() || platform::FreeSpace(scratch.Folder()) < 3 * (int64_t{1} << 30)) {
    state.SkipWithError("no temporary folder with 3 GB free");
    return;
  }
  const std::string source = scratch.PathOf("SOURCE.00T");
  const std::string copy = scratch.PathOf("COPY.00T");

  std::vector<char> stdioBuffer(kStdioBufferBytes);
  // The record buffer ReadTrace reads format-3 records into, for every pass.
  const std::span<unsigned char> record(reinterpret_cast<unsigned char*>(&shell::Traces.Format3Record),
                                        static_cast<std::size_t>(recordLength));
  shell::ClearTraceRecord();
  for (int32_t i = 1; i <= kTraceIoSamples; ++i) shell::Traces.TraceBuffer[i] = 0.001f * static_cast<float>(i) - 0.3f;
  // The source: the same format-3 record in every trace, written plainly.
  std::copy_n(reinterpret_cast<const unsigned char*>(&shell::Traces.TraceHeader), shell::TraceHeaderFieldBytes,
              record.begin());
  std::copy_n(reinterpret_cast<const unsigned char*>(&shell::Traces.TraceBuffer[1]), 4 * kTraceIoSamples,
              record.begin() + sizeof(shell::TTraceHeader3));
  if (!PlainWrite(source, record, traces, stdioBuffer)) {
    state.SkipWithError("cannot write the source file");
    return;
  }

  // MB/s of every round, per kind of pass.
  const auto timed = [megabytes](std::vector<double>& rates, auto&& pass) {
    const auto start = TraceIoClock::now();
    const auto result = pass();
    rates.push_back(megabytes / SecondsSince(start));
    return result;
  };
  std::vector<double> plainRead, recordRead, ourRead, plainWrite, recordWrite, ourWrite;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlainRead(source, record, traces, stdioBuffer));  // into the page cache
    const auto read = [&](std::vector<double>& rates, auto&& pass) { benchmark::DoNotOptimize(timed(rates, pass)); };
    RunRotatedRounds({[&] { read(plainRead, [&] { return PlainRead(source, record, traces, stdioBuffer); }); },
                      [&] { read(recordRead, [&] { return RecordFileRead(source, record, traces); }); },
                      [&] { read(ourRead, [&] { return ReadWithReadTrace(source, traces); }); }});
    bool written = true;
    const auto write = [&](std::vector<double>& rates, auto&& pass) {
      written = timed(rates, pass) && written;
      std::filesystem::remove(copy);
    };
    RunRotatedRounds({[&] { write(plainWrite, [&] { return PlainWrite(copy, record, traces, stdioBuffer); }); },
                      [&] { write(recordWrite, [&] { return RecordFileWrite(copy, record, traces); }); },
                      [&] { write(ourWrite, [&] { return WriteWithWriteTrace(copy, traces); }); }});
    if (!written) {
      state.SkipWithError("a copy could not be written");
      return;
    }
  }
  state.counters["ReadTrace_MBps"] = Median(ourRead);
  state.counters["plain_read_MBps"] = Median(plainRead);
  state.counters["read_ratio"] = MedianRatio(ourRead, plainRead);
  state.counters["RecordFile_read_MBps"] = Median(recordRead);
  state.counters["WriteTrace_MBps"] = Median(ourWrite);
  state.counters["plain_write_MBps"] = Median(plainWrite);
  state.counters["write_ratio"] = MedianRatio(ourWrite, plainWrite);
  state.counters["RecordFile_write_MBps"] = Median(recordWrite);
}

BENCHMARK(TraceFileThroughput)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
