#pragma once
// MALA and ImpulseRadar profiles: a text header, a sample file without trace headers and
// marker files beside it. RAMAC, MALA RD3 (16-bit samples) and MALA RD7 (32-bit) with a .RAD
// header, possibly of several interleaved channels; MALA RD6 lines of a 3D grid with .RAD and
// .RHD headers and a word before every trace; ImpulseRadar .iprb (.ipr) samples of 16 or 32
// bits with an .iprh (.iph) header.
#include <cstdint>
#include <memory>
#include <string>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t MalaFormat = 8;        // "RAMAC", "MALA RD3", "MALA RD7"
inline constexpr int32_t MalaRd6Format = 33;    // "MALA RD6"
inline constexpr int32_t ImpulseRadarFormat = 48;

bool IsMalaFamilyFormat(int32_t code);
std::unique_ptr<ImportFormatReader> MakeMalaReader(int32_t code);

// How the samples of a MALA or ImpulseRadar sample file are stored and converted.
struct MalaSampleLayout {
  std::string DataPath;
  int32_t SampleBytes = 2;        // 2 or 4
  bool DcCorrected = false;       // 16-bit MALA samples: the DC offset is subtracted, then clipped
  int32_t DcOffset = 0;
  bool TraceWords = false;        // RD6: a 4-byte word before every trace and one before the first
};

}  // namespace io
