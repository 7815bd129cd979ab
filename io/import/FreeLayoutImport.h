#pragma once
// The free-layout formats: trace-sequential files of fixed records that the user describes in
// the import dialog. A file header of ImportSettings.FreeFileHeaderSize bytes, then traces to
// the end of the file, each ImportSettings.FreeTraceHeaderSize bytes of trace header and
// frame.InputSampleCount samples of one numeric type. Nothing is taken from the file but the
// samples: sample count, time increment and geometry are those entered.
#include <cstdint>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

// Format codes of the sample types.
inline constexpr int32_t FreeFormat8Bit = 2;        // unsigned byte b, read as (b - 128) * 16
inline constexpr int32_t FreeFormat16Bit = 23;      // signed 16-bit integer
inline constexpr int32_t FreeFormat32Bit = 25;      // signed 32-bit integer
inline constexpr int32_t FreeFormat32BitFloat = 42; // IEEE single (with swap and IBM: IBM float)
inline constexpr int32_t FreeFormat64BitFloat = 41; // IEEE double, kept as single

// Sample count the free formats convert at most per trace (the rest of a longer trace is read
// and dropped).
inline constexpr int32_t MaxFreeLayoutSamples = 65490;

bool IsFreeLayoutFormat(int32_t code);
// Bytes of one stored sample of a free-layout code.
int32_t FreeLayoutSampleSize(int32_t code);

// How the stored samples are read: `swapBytes` for samples stored most significant byte first;
// `ibmFloats` (with swapBytes) for 32-bit IBM floats in place of IEEE singles.
struct FreeLayoutSampleOrder {
  bool swapBytes = false;
  bool ibmFloats = false;
};

// Converts `count` stored samples of `code` from `bytes` into `samples`.
void ConvertFreeLayoutSamples(int32_t code, FreeLayoutSampleOrder order, const uint8_t* bytes, int32_t count,
                              float* samples);

// The reader of a free-layout code, with the byte order of ImportSettings.SwapBytes and
// ImportRun.IbmFloats.
std::unique_ptr<ImportFormatReader> MakeFreeLayoutReader(int32_t code);

}  // namespace io
