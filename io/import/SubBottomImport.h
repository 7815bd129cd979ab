#pragma once
// Seismic and sub-bottom recorder formats whose traces each start with a 240-byte trace header:
// KGS (16-bit header words, 32-bit integer or floating-point samples, either byte order), JSF
// (messages of a 16-byte message header and a body; the trace messages hold a trace header and
// 16-bit samples) and PS3-Sonne (16-bit samples of 12 bits with sign and gain code).
#include <cstdint>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t KgsFormat = 27;
inline constexpr int32_t JsfFormat = 28;
inline constexpr int32_t Ps3SonneFormat = 29;

inline constexpr int32_t SubBottomTraceHeaderBytes = 240;

std::unique_ptr<ImportFormatReader> MakeKgsReader();
std::unique_ptr<ImportFormatReader> MakeJsfReader();
std::unique_ptr<ImportFormatReader> MakePs3SonneReader();

// A PS3-Sonne sample of low byte `low` and high byte `high`.
float Ps3SonneSample(uint8_t low, uint8_t high);

}  // namespace io
