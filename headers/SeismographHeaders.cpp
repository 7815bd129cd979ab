#include "headers/SeismographHeaders.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "headers/RadarHeaderText.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

// The first `count` bytes of `file` from its position; false when it ends before.
template <size_t N>
bool ReadHeaderBytes(std::istream& file, std::array<uint8_t, N>& bytes) {
  return static_cast<bool>(file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(N)));
}

// The header numbers are least significant byte first, as this machine keeps them.
template <typename T>
T LittleAt(const uint8_t* bytes, size_t offset) {
  T value;
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}

// The number at the start of a header line (0 when it has none).
double NumberAtStart(const std::string& line) {
  const size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos) return 0;
  size_t end = start;
  while (end < line.size() && std::strchr("+-.0123456789Ee", line[end]) != nullptr) ++end;
  return PointNumberOrZero(std::string_view(line).substr(start, end - start));
}

int32_t WholeAtStart(const std::string& line) {
  const double value = std::trunc(NumberAtStart(line));
  return std::fabs(value) < 2147483647.0 ? static_cast<int32_t>(value) : 0;
}

// The time window of an ABEM time-window code.
float AbemTimeWindow(double code) {
  constexpr std::array<float, 8> windows = {25, 50, 100, 200, 500, 1000, 2000, 5000};
  const double rounded = std::nearbyint(code);
  return rounded >= 0 && rounded < static_cast<double>(windows.size()) ? windows[static_cast<size_t>(rounded)] : 200;
}

}  // namespace

int32_t ReadNwfHeader(std::istream& file) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  std::array<uint8_t, NwfHeaderBytes> bytes{};
  if (!ReadHeaderBytes(file, bytes)) return 0;
  h.NumberOfTraces = LittleAt<int32_t>(bytes.data(), 0);
  const int32_t megahertz = LittleAt<int32_t>(bytes.data(), 8);
  if (megahertz != 0) h.TimeIncrement = 1000.0F / static_cast<float>(megahertz);
  h.StartTime = LittleAt<int32_t>(bytes.data(), 12);
  return LittleAt<uint16_t>(bytes.data(), 4);
}

int32_t ReadCspHeader(std::istream& file) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  std::array<uint8_t, CspHeaderBytes> bytes{};
  if (!ReadHeaderBytes(file, bytes)) return 0;
  h.TimeIncrement = LittleAt<float>(bytes.data(), 14) * 1000.0F;
  h.StartTime = LittleAt<int16_t>(bytes.data(), 28) * static_cast<double>(h.TimeIncrement);
  return LittleAt<uint16_t>(bytes.data(), 26);
}

// Characters of a BISON-2 header line that are kept.
constexpr size_t kKeptLineCharacters = 256;

Bison2Header ReadBison2Header(std::istream& file) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.StartTime = 0;
  h.ShotPosition = 0;
  h.SRDistance = 0;
  Bison2Header header;
  // Reads one line (without its end); false at the end of the file. Two bytes of value 3 in a
  // row end the header at once (`stopped`).
  bool stopped = false;
  const auto readLine = [&](std::string& line) {
    line.clear();
    int previous = -1;
    for (int c = file.get(); c != std::char_traits<char>::eof(); c = file.get()) {
      ++header.headerBytes;
      if (c == 3 && previous == 3) {
        stopped = true;
        return false;
      }
      previous = c;
      if (c == '\r' || c == '\n') {
        if (c == '\r' && file.peek() == '\n') {
          file.get();
          ++header.headerBytes;
        }
        return true;
      }
      // The values stand at the start of their lines; line 8 is short.
      if (line.size() < kKeptLineCharacters) line += static_cast<char>(c);
    }
    return !line.empty();
  };

  std::string line;
  for (int32_t n = 1; n <= 25 && readLine(line); ++n) {
    if (n == 8) {
      for (const char c : line) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (upper == 'W') header.layout = Bison2Layout::Words;
        if (upper == 'L') header.layout = Bison2Layout::Integers;
        if (upper == 'F') header.layout = Bison2Layout::Blocks;
      }
    }
    if (n == 15) header.traceCount = WholeAtStart(line);
    if (n == 17) header.samplesPerTrace = WholeAtStart(line);
    if (n == 18) h.TimeIncrement = static_cast<float>(NumberAtStart(line));
    if (n == 19) h.StartTime = NumberAtStart(line);
  }
  h.NumberOfTraces = header.traceCount;
  h.NumberOfSamples = LimitedRadarSampleCount(header.samplesPerTrace);
  // The trace headers: 8 lines per trace, as far as the file reaches.
  const int64_t traceLines = 8 * static_cast<int64_t>(std::max(header.traceCount, 0));
  bool more = !stopped && file;
  for (int64_t k = 0; k < traceLines && more; ++k) more = readLine(line);
  if (!stopped) {
    for (int k = 0; k < 2 && file.get() != std::char_traits<char>::eof(); ++k) ++header.headerBytes;
  }
  return header;
}

AbemGeometry ReadAbemHeader(std::istream& text) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  ClearRadarHeaderValues(false);
  h.NumberOfTraces = 24;
  h.NumberOfSamples = 1000;
  AbemGeometry geometry;
  std::string line;
  std::getline(text, line);  // the title
  for (int32_t n = 1; n <= 14 && std::getline(text, line); ++n) {
    if (n == 4) geometry.shot = NumberAtStart(line);
    if (n == 5) geometry.firstReceiver = NumberAtStart(line);
    if (n == 6) geometry.lastReceiver = NumberAtStart(line);
    if (n == 10) h.TimeIncrement = AbemTimeWindow(NumberAtStart(line)) / static_cast<float>(h.NumberOfSamples);
    if (n == 11) h.StartTime = NumberAtStart(line);
  }
  if (ImportSettings.ReadCoordinates) {
    const int32_t type = h.DataType;
    if (type == 1) {
      h.ZStart = geometry.shot;
      h.XStart = geometry.firstReceiver;
      h.XEnd = geometry.lastReceiver;
    } else if (type == 5 || type == 6) {
      h.ZStart = geometry.shot;
      h.YStart = geometry.firstReceiver;
      h.YEnd = geometry.lastReceiver;
    } else if (type == 7) {
      h.YStart = geometry.shot;
      h.ZStart = geometry.firstReceiver;
      h.ZEnd = geometry.lastReceiver;
    }
  }
  return geometry;
}

int64_t FindKeyInBinaryFile(std::istream& file, std::string_view key) {
  if (key.empty()) return 0;
  std::streamoff start = file.tellg();
  if (start < 0) start = 0;
  // Blocks read in turn, each after the last key.size() - 1 bytes of the one before, so that a
  // key across two blocks is found as well.
  constexpr size_t kBlock = size_t{1} << 16;
  std::string window;
  int64_t windowStart = start;
  std::vector<char> block(kBlock);
  while (file.read(block.data(), static_cast<std::streamsize>(kBlock)) || file.gcount() > 0) {
    window.append(block.data(), static_cast<size_t>(file.gcount()));
    const size_t found = window.find(key);
    if (found != std::string::npos) {
      const int64_t after = windowStart + static_cast<int64_t>(found + key.size());
      file.clear();
      file.seekg(after);
      return after;
    }
    const size_t keep = std::min(window.size(), key.size() - 1);
    windowStart += static_cast<int64_t>(window.size() - keep);
    window.erase(0, window.size() - keep);
  }
  return 0;
}

}  // namespace io
