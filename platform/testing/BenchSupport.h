#pragma once
// What the benchmarks that time passes themselves share: seconds since a start, rounds in
// alternate order, the median of the rounds, the median of the ratios of two kinds of pass measured in the same rounds, plain
// buffered stdio files (the reference of the throughput benchmarks) and the bytes read so far.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace platform::testsupport {

using BenchClock = std::chrono::steady_clock;

inline double SecondsSince(BenchClock::time_point start) {
  return std::chrono::duration<double>(BenchClock::now() - start).count();
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// The median of ours[i] / reference[i], each pair measured in the same round.
inline double MedianRatio(const std::vector<double>& ours, const std::vector<double>& reference) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < std::min(ours.size(), reference.size()); ++i) ratios.push_back(ours[i] / reference[i]);
  return Median(std::move(ratios));
}

// Runs first() and second() `rounds` times, the order swapped every round, so that neither
// always runs after the other has warmed the caches.
template <class First, class Second>
void InAlternateOrder(int rounds, First first, Second second) {
  for (int round = 0; round < rounds; ++round) {
    if (round % 2 == 0) {
      first();
      second();
    } else {
      second();
      first();
    }
  }
}

struct StdioFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using StdioFile = std::unique_ptr<std::FILE, StdioFileCloser>;

// `path` opened by fopen with `mode`, buffered in `buffer`; empty when it cannot be opened.
inline StdioFile OpenStdio(const std::string& path, const char* mode, std::vector<char>& buffer) {
  StdioFile file(std::fopen(path.c_str(), mode));
  if (file) std::setvbuf(file.get(), buffer.data(), _IOFBF, buffer.size());
  return file;
}

// Bytes the process has read through read calls so far (the page cache included).
inline std::int64_t BytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::int64_t value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return 0;
}

}  // namespace platform::testsupport
