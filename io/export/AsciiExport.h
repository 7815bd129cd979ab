#pragma once
// The ASCII exports: column lists, sample matrices, Geosoft XYZ, Surfer text grids, 3D point lists
// and the coded seismogram file. The export window sets ExportRun.OutputFileName and reads the
// data file's header into the header variables before each call.
#include <cstdint>
#include <string>

namespace io {

// ASCII export codes of the output formats.
inline constexpr int32_t Ascii3ColumnsCode = 1;
inline constexpr int32_t Ascii4ColumnsCode = 2;
inline constexpr int32_t AsciiMatrixRowsCode = 3;
inline constexpr int32_t AsciiMatrixColumnsCode = 4;
inline constexpr int32_t AsciiGeosoftXyzCode = 5;
inline constexpr int32_t AsciiSurferGridCode = 6;
inline constexpr int32_t Ascii3DDataCode = 7;
inline constexpr int32_t Ascii5ColumnsCode = 8;
inline constexpr int32_t AsciiSynthCode = 10;

// Writes the profile `dataFileName` as the text format of `asciiExportCode` into
// ExportRun.OutputFileName. Errors are reported to the user here; the result is true only when
// the whole output was written (any other code writes nothing and gives false).
bool ExportAsciiFormat(const std::string& dataFileName, int32_t asciiExportCode);

}  // namespace io
