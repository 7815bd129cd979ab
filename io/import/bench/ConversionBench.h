#pragma once
// What the conversion benchmarks share: the plain cost of a conversion's bytes (reading the
// input and writing as many bytes as the output holds, made durable as the conversion makes
// its output), the set-up of a one-file conversion into a fresh project, and the run that
// measures both and reports their rates in MB of input per second and their ratio.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/ConvertImportFiles.h"
#include "platform/ReadAheadFile.h"
#include "platform/testing/BenchSupport.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectState.h"
#include "shell/state/ShellState.h"

namespace io::bench {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

// Reads `inputBytes` of `input` and writes `outputBytes` bytes to `output` (fsync'ed), in 1 MB blocks.
inline void PlainReadAndWrite(const std::string& input, int64_t inputBytes, const std::string& output,
                              int64_t outputBytes) {
  platform::ReadAheadFile in;
  in.Open(input, 0, inputBytes);
  std::vector<char> block(std::size_t{1} << 20);
  while (in.Read(block.data(), block.size()) == block.size()) {
  }
  const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  for (int64_t left = outputBytes; left > 0; left -= static_cast<int64_t>(block.size())) {
    const auto count = static_cast<size_t>(std::min<int64_t>(left, static_cast<int64_t>(block.size())));
    if (::write(fd, block.data(), count) != static_cast<ssize_t>(count)) break;
  }
  ::fsync(fd);
  ::close(fd);
}

// A conversion of <inputFolder>/<inputName> into <projectFolder>/ROHDATA, no window, no questions.
inline void SetUpOneFileConversion(const std::string& inputFolder, const std::string& inputName,
                                   const std::string& projectFolder, int32_t dataFormat) {
  shell::Globals.ProjectDir = projectFolder;
  shell::FileNaming.RawDataDir = projectFolder + "/ROHDATA/";
  shell::GlobalSettings.ImportDir = inputFolder;
  ImportConversion.ImportFileList[1] = inputName;
  ImportConversion.ImportFileCount = 1;
  ImportConversion.ConversionSequence = "no";
  ImportRun.CheckExistingFiles = false;
  ImportResult.ImportCaller = -1;  // no window
  ImportResult.ImportTarget = 0;   // no data-file slot
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.DataFormat = dataFormat;
  h.FileNameSpec = "original name";
  h.ProfileDirection = "X";
  h.ProfileConstant = "Y";
  h.XEnd = 100;
  h.DistanceDimension = "METER";
}

// The folders of a one-file conversion benchmark, removed with it: the input folder and the
// project with its ROHDATA.
struct ConversionBenchFolders {
  ConversionBenchFolders() {
    std::filesystem::create_directories(Input);
    std::filesystem::create_directories(RawData);
  }
  platform::testsupport::TempFolder Root;
  std::string Input = Root / "input";
  std::string Project = Root / "project";
  std::string RawData = Project + "/ROHDATA";
};

// Bytes of the data files (.DAT) in `folder`; with `remove` they are deleted.
inline int64_t DataFileBytes(const std::string& folder, bool remove) {
  int64_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".DAT") continue;
    bytes += static_cast<int64_t>(entry.file_size());
    if (remove) std::filesystem::remove(entry.path());
  }
  return bytes;
}

// Runs `convert` (true when it completed) against `plainPass`, the plain cost of its input, each
// iteration both; the data files it writes into `rawDataFolder` must hold `outputBytes` together.
inline void MeasureConversionBeside(benchmark::State& state, const std::function<bool()>& convert,
                                    const std::function<void()>& plainPass, int64_t inputBytes,
                                    const std::string& rawDataFolder, int64_t outputBytes) {
  double convertSeconds = 0;
  double plainSeconds = 0;
  for (auto _ : state) {
    auto start = BenchClock::now();
    plainPass();
    plainSeconds += SecondsSince(start);

    start = BenchClock::now();
    const bool completed = convert();
    const double seconds = SecondsSince(start);
    convertSeconds += seconds;
    state.SetIterationTime(seconds);
    if (!completed || DataFileBytes(rawDataFolder, true) != outputBytes) {
      state.SkipWithError("the conversion did not complete");
      break;
    }
  }
  const double megabytes = static_cast<double>(state.iterations()) * static_cast<double>(inputBytes) / 1e6;
  state.counters["convert_MB/s"] = megabytes / convertSeconds;
  state.counters["plain_MB/s"] = megabytes / plainSeconds;
  state.counters["ratio"] = plainSeconds / convertSeconds;
}

// The conversion of `formatCode` as the import window starts it; true when it completed.
inline std::function<bool()> ConversionOf(int32_t formatCode) {
  return [formatCode] {
    bool aborted = false;
    ConvertImportFiles(true, 3000000, aborted, formatCode);
    return !aborted;
  };
}

// The plain cost of a binary input: its bytes read and `outputBytes` written to `scratch`.
inline std::function<void()> PlainReadAndWritePass(const std::string& input, int64_t inputBytes,
                                                   const std::string& scratch, int64_t outputBytes) {
  return [=] {
    PlainReadAndWrite(input, inputBytes, scratch, outputBytes);
    std::filesystem::remove(scratch);
  };
}

// Runs `convert` against the plain read and write of its bytes.
inline void MeasureConversionRun(benchmark::State& state, const std::function<bool()>& convert, const std::string& input,
                                 int64_t inputBytes, const std::string& rawDataFolder, int64_t outputBytes,
                                 const std::string& scratch) {
  MeasureConversionBeside(state, convert, PlainReadAndWritePass(input, inputBytes, scratch, outputBytes), inputBytes,
                          rawDataFolder, outputBytes);
}

// Runs the conversion of `formatCode` against the plain read and write of its bytes.
inline void MeasureConversion(benchmark::State& state, int32_t formatCode, const std::string& input, int64_t inputBytes,
                              const std::string& rawDataFolder, int64_t outputBytes, const std::string& scratch) {
  MeasureConversionRun(state, ConversionOf(formatCode), input, inputBytes, rawDataFolder, outputBytes, scratch);
}

}  // namespace io::bench

namespace io::bench {

// The plain cost of a text input: reads `inputBytes` of `input` in 1 MB blocks and converts
// every run of the characters + - . 0-9 E e with std::from_chars; returns the sum of the values.
inline double PlainNumberPass(const std::string& input, int64_t inputBytes) {
  platform::ReadAheadFile in;
  in.Open(input, 0, inputBytes);
  std::vector<char> block(std::size_t{1} << 20);
  std::string run;  // a number cut by the end of a block
  double sum = 0;
  const auto isNumberChar = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'E' || c == 'e'; };
  const auto convert = [&](const char* first, const char* last) {
    if (first != last && *first == '+') ++first;
    double value = 0;
    std::from_chars(first, last, value);
    sum += value;
  };
  for (std::size_t got = in.Read(block.data(), block.size()); got > 0; got = in.Read(block.data(), block.size())) {
    const char* p = block.data();
    const char* const end = p + got;
    while (p != end) {
      const char* start = p;
      while (p != end && isNumberChar(*p)) ++p;
      if (p == end) {
        run.append(start, p);
        break;
      }
      if (!run.empty() || p != start) {
        run.append(start, p);
        convert(run.data(), run.data() + run.size());
        run.clear();
      }
      ++p;
    }
  }
  if (!run.empty()) convert(run.data(), run.data() + run.size());
  return sum;
}

}  // namespace io::bench
