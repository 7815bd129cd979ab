#pragma once
// What the conversion benchmarks share: the clock and the plain cost of a conversion's bytes,
// reading the input and writing as many bytes as its outputs hold, made durable as the
// conversion makes its outputs.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ReadAheadFile.h"

namespace io::importbench {

inline double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reads the `inputBytes` of `input` and writes `outputBytes` bytes to `output` (fsync'ed), in
// 1 MB blocks.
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

}  // namespace io::importbench
