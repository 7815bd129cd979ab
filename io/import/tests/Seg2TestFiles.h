#pragma once
// SEG-2 files made by the tests: little-endian, 1-byte string terminators, traces of 16-bit
// samples with the descriptor strings a test names.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace io::importtest {

struct Seg2TestTrace {
  std::vector<std::string> strings;
  std::vector<int16_t> samples;
};

template <typename T>
void AppendLittleEndian(std::string& bytes, T value) {
  char raw[sizeof(T)];
  std::memcpy(raw, &value, sizeof(T));
  bytes.append(raw, sizeof(T));
}

inline std::string Seg2String(const std::string& text) {
  std::string bytes;
  AppendLittleEndian<uint16_t>(bytes, static_cast<uint16_t>(text.size() + 3));
  return bytes + text + '\0';
}

inline void PadToFour(std::string& bytes) { bytes.resize((bytes.size() + 3) / 4 * 4, '\0'); }

// A trace descriptor block (with its identifier) and its data block.
inline std::string Seg2TraceBlocks(const Seg2TestTrace& trace) {
  std::string strings;
  for (const std::string& s : trace.strings) strings += Seg2String(s);
  std::string descriptor;
  AppendLittleEndian<uint16_t>(descriptor, 0x4422);
  AppendLittleEndian<uint16_t>(descriptor, static_cast<uint16_t>((32 + strings.size() + 3) / 4 * 4));
  AppendLittleEndian<uint32_t>(descriptor, static_cast<uint32_t>(2 * trace.samples.size()));
  AppendLittleEndian<uint32_t>(descriptor, static_cast<uint32_t>(trace.samples.size()));
  descriptor += '\1';
  descriptor += std::string(19, '\0') + strings;
  PadToFour(descriptor);
  for (int16_t s : trace.samples) AppendLittleEndian(descriptor, s);
  return descriptor;
}

// A file declaring `declaredTraces` traces with the file strings and traces given; the trace
// pointers are filled in with `pointers`, else left 0.
inline std::string Seg2File(int32_t declaredTraces, const std::vector<Seg2TestTrace>& traces,
                            const std::vector<std::string>& fileStrings = {}, bool pointers = false) {
  std::string bytes;
  AppendLittleEndian<uint16_t>(bytes, 0x3A55);
  AppendLittleEndian<uint16_t>(bytes, 1);
  AppendLittleEndian<uint16_t>(bytes, static_cast<uint16_t>(4 * declaredTraces));
  AppendLittleEndian<uint16_t>(bytes, static_cast<uint16_t>(declaredTraces));
  bytes += std::string("\1\0\0", 3) + std::string(21, '\0');
  bytes += std::string(static_cast<size_t>(4 * declaredTraces), '\0');
  for (const std::string& s : fileStrings) bytes += Seg2String(s);
  AppendLittleEndian<uint16_t>(bytes, 0);
  PadToFour(bytes);
  for (size_t t = 0; t < traces.size(); ++t) {
    if (pointers && t < static_cast<size_t>(declaredTraces)) {
      const auto offset = static_cast<uint32_t>(bytes.size());
      std::memcpy(bytes.data() + 32 + 4 * t, &offset, sizeof offset);
    }
    bytes += Seg2TraceBlocks(traces[t]);
  }
  return bytes;
}

}  // namespace io::importtest
