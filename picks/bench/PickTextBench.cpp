// Pick text files at the largest set size. ColumnTextThroughput writes 1,048,576 picks in the
// column layout with SavePicksAsAscii and reads them back with LoadPickFile (format 6), and in
// the same rounds converts the same numbers with std::to_chars (same widths and decimals, into
// memory) and parses the written text with std::from_chars. It shows MB/s of the file's bytes
// for all four and the ratios ours / reference (medians over the rounds, which alternate).
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "pickfiles/PickFile.h"
#include "picks/PickAsciiExport.h"
#include "platform/FileSystem.h"
#include "platform/testing/BenchSupport.h"
#include "shell/state/ShellState.h"

namespace {

using platform::testsupport::Median;
using platform::testsupport::MedianRatio;
using platform::testsupport::SecondsSince;
using Clock = platform::testsupport::BenchClock;

// Being odd, the count gives each median a middle round of its own; rounds 0, 2 and 4 start with
// our code, 1 and 3 with the reference.
constexpr int kRounds = 5;
constexpr int32_t kPicks = 1 << 20;

// The seed is fixed, so each run converts the same numbers. Traces rise from 1 to 1,048,576 and
// distances from 0 to 52428.75, which still fits the 10 characters of its column.
picks::TotalLineGraphRecord MakeSet() {
  picks::TotalLineGraphRecord set;
  set.LineGraphValues.resize(kPicks);
  uint32_t random = 12345;
  for (int32_t i = 0; i < kPicks; ++i) {
    // The product is meant to overflow: unsigned arithmetic wraps modulo 2^32.
    random = random * 1664525U + 1013904223U;
    picks::LineGraphValueRecord& pick = set.LineGraphValues[static_cast<size_t>(i)];
    pick.TraceNumber = i + 1;
    pick.Distance = i * 0.05;
    // The remainder is taken before the scaling, so times run from 10 to 109.999 in steps of
    // 0.001. The shift drops the low bits, which repeat soonest in a generator of this kind.
    pick.Time = 10 + (random >> 8) % 100000 * 0.001;
    pick.Amplitude = static_cast<float>((random >> 4) % 30000) - 15000.0F;
  }
  return set;
}

// The five numbers of each column line by to_chars with the widths and decimals of the layout.
size_t ToCharsReference(const picks::TotalLineGraphRecord& set, std::string& text) {
  // The caller hands in the same string every round; clearing it normally keeps its memory, so
  // later rounds are not slowed by growth.
  text.clear();
  char digits[64];
  // Pads on the left and never cuts: 0.05 with width 10 and 3 decimals becomes "0.050" after five
  // spaces. The longest number here, -15000.000000, has 13 characters, far below the 64 of the
  // buffer.
  const auto put = [&](double value, int width, int decimals) {
    const auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals).ptr;
    const auto length = static_cast<int>(end - digits);
    if (width > length) text.append(static_cast<size_t>(width - length), ' ');
    text.append(digits, end);
  };
  for (const picks::LineGraphValueRecord& pick : set.LineGraphValues) {
    // A line takes 10 + 10 + 12 + 10 + 14 characters, four blanks and the line end, 62 bytes in
    // all, so the whole set makes about 65 MB.
    put(pick.Distance, 10, 3), text += ' ';
    put(0, 10, 3), text += ' ';
    put(pick.Time, 12, 6), text += ' ';
    put(0, 10, 4), text += ' ';
    put(static_cast<float>(pick.Amplitude), 14, 6);
    text += "\r\n";
  }
  return text.size();
}

// Every number of the text by from_chars; their sum.
double FromCharsReference(const std::string& text) {
  double sum = 0;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    while (p < end && (*p == ' ' || *p == '\r' || *p == '\n')) ++p;
    double value = 0;
    // from_chars does not skip leading blanks itself, hence the loop before it.
    const auto result = std::from_chars(p, end, value);
    // Nothing was consumed, so the text here is no number; without the break the loop would never
    // end.
    if (result.ptr == p) break;
    sum += value;
    p = result.ptr;
  }
  return sum;
}

// The four passes share `written`: save fills it with the file's bytes, parse reads it, and load
// takes its size for the rate.
void ColumnTextThroughput(benchmark::State& state) {
  // mkdtemp replaces the six X in place, so the pattern has to be a writable string and holds the
  // folder's name afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "sv_pick_text_bench_XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string folder = pattern;
  std::filesystem::create_directory(folder + "/ASCII");
  shell::Globals.ProjectDir = folder;
  const std::string file = folder + "/ASCII/BENCH.PCK";
  picks::TotalLineGraphRecord set = MakeSet();
  std::vector<double> ourWrite, toChars, ourRead, fromChars;
  std::string reference, written;
  bool ok = true;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      const auto save = [&] {
        int32_t count = kPicks;
        // Starts as true, so the round only counts as good if the call clears it.
        bool failed = true;
        picks::AsciiPickExportRequest request;
        request.FileName = "BENCH";
        const auto start = Clock::now();
        picks::SavePicksAsAscii(count, set, failed, request);
        // Taken before the file is read back, so that the reading does not count as writing time.
        const double seconds = SecondsSince(start);
        ok = ok && !failed && platform::ReadWholeFile(file, written) == 0;
        ourWrite.push_back(static_cast<double>(written.size()) / 1e6 / seconds);
      };
      const auto convert = [&] {
        const auto start = Clock::now();
        const size_t bytes = ToCharsReference(set, reference);
        toChars.push_back(static_cast<double>(bytes) / 1e6 / SecondsSince(start));
      };
      const auto load = [&] {
        picks::TotalLineGraphRecord loaded;
        int32_t count = 0;
        bool failed = false;
        std::string name = file;
        const auto start = Clock::now();
        picks::LoadPickFile(count, loaded, failed, name, {.Format = 6});
        ourRead.push_back(static_cast<double>(written.size()) / 1e6 / SecondsSince(start));
        ok = ok && count == kPicks;
      };
      const auto parse = [&] {
        const auto start = Clock::now();
        // The sum is used nowhere else; without this the compiler could drop the parsing.
        benchmark::DoNotOptimize(FromCharsReference(written));
        fromChars.push_back(static_cast<double>(written.size()) / 1e6 / SecondsSince(start));
      };
      // Both orders keep save ahead of load and parse, which need the file and its text; convert
      // depends on neither and may come first.
      if (round % 2 == 0) {
        save(), convert(), load(), parse();
      } else {
        convert(), save(), parse(), load();
      }
    }
  }
  // Done before the check, so that a failed run leaves no folder behind either.
  std::filesystem::remove_all(folder);
  if (!ok) {
    state.SkipWithError("the column file could not be written or read back");
    return;
  }
  state.counters["SavePicksAsAscii_MBps"] = Median(ourWrite);
  state.counters["to_chars_MBps"] = Median(toChars);
  state.counters["write_ratio"] = MedianRatio(ourWrite, toChars);
  state.counters["LoadPickFile_text_MBps"] = Median(ourRead);
  state.counters["from_chars_MBps"] = Median(fromChars);
  state.counters["read_ratio"] = MedianRatio(ourRead, fromChars);
}

// One iteration is enough because the rounds inside the function do the repeating.
BENCHMARK(ColumnTextThroughput)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
