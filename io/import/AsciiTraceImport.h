#pragma once
// The text trace formats: a matrix of one trace a line (ASCII-MATRIX, and the 3D lines of
// ASCII-3D-QUORVEN after their 24-line header), one sample a line (ASCII-1COLUM, and
// ASCII-1COLUM-ALPS with three lines before and one after every trace), lines of position,
// time and value (ASCII-3COLUMS), and lines of time, position and amplitude after an 8-line
// header (ASCII-GEOTOMCG, exchanged and flipped after the conversion).
#include <cstdint>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t AsciiMatrixFormat = 30;
inline constexpr int32_t AsciiColumnFormat = 31;
inline constexpr int32_t AsciiAlpsFormat = 32;
inline constexpr int32_t QuorvenFormat = 34;
inline constexpr int32_t AsciiThreeColumnFormat = 37;
inline constexpr int32_t GeotomcgFormat = 39;

bool IsAsciiTraceFormat(int32_t code);
std::unique_ptr<ImportFormatReader> MakeAsciiTraceReader(int32_t code);

// The readers by layout.
std::unique_ptr<ImportFormatReader> MakeAsciiMatrixReader(bool quorven);
std::unique_ptr<ImportFormatReader> MakeAsciiColumnReader(bool alps);
std::unique_ptr<ImportFormatReader> MakeAsciiThreeColumnReader();
std::unique_ptr<ImportFormatReader> MakeGeotomcgReader();

}  // namespace io
