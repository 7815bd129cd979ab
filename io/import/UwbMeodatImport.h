#pragma once
// UWB-MEODAT files: records of a 36-byte header (sample count, channel byte) and float samples,
// the records of the two channels following each other in any order.
#include <cstdint>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t UwbMeodatFormat = 38;  // "UWB-MEODAT"

std::unique_ptr<ImportFormatReader> MakeUwbMeodatReader();

}  // namespace io
