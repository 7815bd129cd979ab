#pragma once
// What the conversion benchmarks share: the plain cost of a conversion's bytes (reading the
// input and writing as many bytes as the output holds, made durable as the conversion makes
// its output), the set-up of a one-file conversion into a fresh project, and the run that
// measures both and reports their rates in MB of input per second and their ratio.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "io/IoState.h"
#include "io/import/ConvertImportFiles.h"
#include "platform/ReadAheadFile.h"
#include "platform/testing/BenchSupport.h"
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

// Runs `convert` (true when it completed) against the plain cost of its bytes, each iteration
// both; the data files it writes into `rawDataFolder` must hold `outputBytes` together.
inline void MeasureConversionRun(benchmark::State& state, const std::function<bool()>& convert, const std::string& input,
                                 int64_t inputBytes, const std::string& rawDataFolder, int64_t outputBytes,
                                 const std::string& scratch) {
  double convertSeconds = 0;
  double plainSeconds = 0;
  for (auto _ : state) {
    auto start = BenchClock::now();
    PlainReadAndWrite(input, inputBytes, scratch, outputBytes);
    plainSeconds += SecondsSince(start);
    std::filesystem::remove(scratch);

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

// Runs the conversion of `formatCode` against the plain cost of its bytes, as MeasureConversionRun.
inline void MeasureConversion(benchmark::State& state, int32_t formatCode, const std::string& input, int64_t inputBytes,
                              const std::string& rawDataFolder, int64_t outputBytes, const std::string& scratch) {
  const auto convert = [formatCode] {
    bool aborted = false;
    ConvertImportFiles(true, 3000000, aborted, formatCode);
    return !aborted;
  };
  MeasureConversionRun(state, convert, input, inputBytes, rawDataFolder, outputBytes, scratch);
}

}  // namespace io::bench
