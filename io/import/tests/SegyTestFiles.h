#pragma once
// SEG-Y files made by the tests, big-endian as the standard stores them: a file header with the
// fields a test names, and traces of 16-bit samples with the trace-header fields it names.
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "io/import/SegyHeaders.h"

namespace io::importtest {

// A header number: 1-based byte position, size in bytes (1, 2, 4 or 8), value.
struct SegyValue {
  size_t position;
  int size;
  int64_t value;
};

inline void PutBigEndian(std::string& bytes, size_t offset, const SegyValue& v) {
  for (int i = 0; i < v.size; ++i) {
    bytes[offset + v.position - 1 + static_cast<size_t>(i)] =
        static_cast<char>((static_cast<uint64_t>(v.value) >> (8 * (v.size - 1 - i))) & 0xFF);
  }
}

// ASCII text as EBCDIC (the inverse of EbcdicToAscii).
inline std::string AsEbcdic(const std::string& text) {
  std::array<uint8_t, 256> toEbcdic{};
  for (int code = 255; code >= 0; --code) {
    auto c = static_cast<uint8_t>(code);
    EbcdicToAscii(&c, 1);
    toEbcdic[c] = static_cast<uint8_t>(code);
  }
  std::string out = text;
  for (char& c : out) c = static_cast<char>(toEbcdic[static_cast<uint8_t>(c)]);
  return out;
}

// A 3600-byte file header: textual lines (blank-padded to 80 characters, EBCDIC), sample
// interval 100 microseconds, `samples` samples of format `format`, and the further values.
inline std::string SegyFileHeader(int64_t samples, int64_t format, std::initializer_list<SegyValue> values = {},
                                  const std::vector<std::string>& lines = {}) {
  std::string text;
  for (size_t i = 0; i < 40; ++i) {
    std::string line = i < lines.size() ? lines[i] : "";
    line.resize(80, ' ');
    text += line;
  }
  std::string bytes = AsEbcdic(text) + std::string(SegyBinaryHeaderBytes, '\0');
  PutBigEndian(bytes, 0, {3217, 2, 100});
  PutBigEndian(bytes, 0, {3221, 2, samples});
  PutBigEndian(bytes, 0, {3225, 2, format});
  for (const SegyValue& v : values) PutBigEndian(bytes, 0, v);
  return bytes;
}

// A trace of 16-bit samples with the trace-header values given (sample count from the samples).
inline std::string SegyTrace(std::initializer_list<SegyValue> values, const std::vector<int16_t>& samples) {
  std::string bytes(SegyTraceHeaderBytes + 2 * samples.size(), '\0');
  PutBigEndian(bytes, 0, {115, 2, static_cast<int64_t>(samples.size())});
  for (const SegyValue& v : values) PutBigEndian(bytes, 0, v);
  for (size_t i = 0; i < samples.size(); ++i) PutBigEndian(bytes, SegyTraceHeaderBytes, {2 * i + 1, 2, samples[i]});
  return bytes;
}

// A trace of big-endian IEEE single samples with the trace-header values given.
inline std::string SegyFloatTrace(std::initializer_list<SegyValue> values, const std::vector<float>& samples) {
  std::string bytes(SegyTraceHeaderBytes + 4 * samples.size(), '\0');
  PutBigEndian(bytes, 0, {115, 2, static_cast<int64_t>(samples.size())});
  for (const SegyValue& v : values) PutBigEndian(bytes, 0, v);
  for (size_t i = 0; i < samples.size(); ++i) {
    uint32_t word = 0;
    std::memcpy(&word, &samples[i], sizeof word);
    PutBigEndian(bytes, SegyTraceHeaderBytes, {4 * i + 1, 4, word});
  }
  return bytes;
}

}  // namespace io::importtest
