#pragma once
// What the benchmarks that time passes themselves share: seconds since a start, the median of
// the rounds, the median of the ratios of two kinds of pass measured in the same rounds, and
// plain buffered stdio files, the reference of the throughput benchmarks.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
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

}  // namespace platform::testsupport
