#pragma once
// Seismograph shot records: one file holds a file header and one trace per channel, without
// trace headers. NICOLET (a text header of fixed-width fields, 16-bit samples with offset and
// scale), CSP (32-bit samples), BISON-2 (a text header, 16- or 32-bit samples or blocks of four
// samples with their exponents), ABEM (a 2048-byte text header, 16-bit samples and 48 bytes per
// trace) and NWF (16-bit samples).
#include <cstdint>
#include <memory>
#include <string_view>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t CspFormat = 3;
inline constexpr int32_t Bison2Format = 4;
inline constexpr int32_t AbemFormat = 9;
inline constexpr int32_t NwfFormat = 11;
inline constexpr int32_t NicoletFormat = 13;

bool IsShotRecordFormat(int32_t code);
std::unique_ptr<ImportFormatReader> MakeShotRecordReader(int32_t code);

// The values of a NICOLET file header that the conversion uses.
struct NicoletHeader {
  int64_t dataOffset = 0;
  double sampleOffset = 0;  // o: sample value = a * (stored - o)
  double sampleScale = 0;   // a
  int32_t samplesPerTrace = 0;
  double sampleInterval = 0;  // seconds
};

// The fields of the 1084 header bytes (NUL characters count as blanks).
NicoletHeader DecodeNicoletHeader(std::string_view bytes);

// The four samples of a BISON-2 block of 10 bytes, 2^16 times what the exponent nibbles divide.
void DecodeBison2Block(const uint8_t* block, float (&samples)[4]);

}  // namespace io
