#pragma once
// Recorder formats: YOKOGAWA waveform recordings (a text header .HDR with the vertical scale of
// each trace and a waveform file .WVF of 16-bit samples) and SES radar records (256-byte trace
// headers, each followed by one or two channels of 480 samples).
#include <array>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t YokogawaFormat = 22;
inline constexpr int32_t SesFormat = 36;

std::unique_ptr<ImportFormatReader> MakeYokogawaReader();
std::unique_ptr<ImportFormatReader> MakeSesReader();

// The values of a YOKOGAWA .HDR header that the conversion uses.
struct YokogawaHeader {
  int32_t traceTotal = 0;      // traces in the waveform file
  int32_t tracesPerGroup = 0;  // columns of the scale lines
  int64_t dataOffset = 0;      // byte of the first sample
  int32_t samplesPerTrace = 0;
  std::array<float, 17> vResolution{};  // 1..16; 1 where the header gives none
  std::array<float, 17> vOffset{};      // 1..16
};

// Reads the .HDR lines (key in columns 1-18, values in columns of 15 from column 19) up to the
// end or to "$Group21"; sets TimeIncrement and StartTime in the import's time unit, and the
// byte-order option by an "Endian" line.
YokogawaHeader ReadYokogawaHeader(std::istream& text);

}  // namespace io
