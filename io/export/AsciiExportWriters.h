#pragma once
// The writers of the ASCII export formats. Each writes the profile `dataFileName`, described by
// the header globals, into the text file ExportRun.OutputFileName, with CR LF line ends; each
// shows its own messages and gives true only when the whole file was written and put in place.
// An output that fails leaves no file behind (an older file of that name stays as it was).
#include <cstddef>
#include <string>

namespace io {

// ASCII-3COLUMS (`fourColumns` false: position, time, value) and ASCII-4COLUMS (x, y, time,
// value), the first line optionally the header line of ExportControls.
bool ExportAsciiColumns(const std::string& dataFileName, bool fourColumns);
// ASCII-5COLUMS: receiver x, y, z, time, value.
bool ExportAscii5Columns(const std::string& dataFileName);
// ASCII-MATRIX(TRACE/ROW): one line per trace.
bool ExportAsciiMatrixRows(const std::string& dataFileName);
// ASCII-MATRIX(TRACE/COL): one line per sample with that sample of every trace.
bool ExportAsciiMatrixColumns(const std::string& dataFileName);
// ASCII-GEOSOFT_XYZ: a "line" record per trace, then x, time and value of its samples at or
// above the threshold.
bool ExportGeosoftXyz(const std::string& dataFileName);
// ASCII-GRD: a Surfer text grid ("DSAA") sorted by ExportControls.ASCIIGrdSorting.
bool ExportSurferGrid(const std::string& dataFileName);
// ASCII-3D_DATA: x, y, time (with depths or altitudes) and value of every sample, the lines
// counted by ensemble number.
bool ExportAscii3DData(const std::string& dataFileName);
// ASCIISYNTH: the coded seismogram file of the layered-medium modelling program.
bool ExportAsciiSynth(const std::string& dataFileName);

// Samples the formats sorted by sample (MATRIX(TRACE/COL) and the Surfer grid sorted by
// distance) keep in memory at most, in one block of rows.
inline constexpr std::size_t AsciiRowBlockValues = std::size_t{1} << 24;  // 64 MiB

}  // namespace io
