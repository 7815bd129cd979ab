#pragma once
// The record-format export driver: one profile into SEG-Y, SEG-2, a radar instrument format or
// headerless 32-bit floats. The export window sets ExportRun (output names, byte order) and reads
// the data file's header into the header variables before each call.
#include <cstdint>
#include <string>

namespace io {

// Record export codes of the output formats.
inline constexpr int32_t RadanExportCode = 1;
inline constexpr int32_t GeotelExportCode = 2;
inline constexpr int32_t PulseEkkoExportCode = 5;
inline constexpr int32_t BgrEmrExportCode = 7;
inline constexpr int32_t MalaExportCode = 8;
inline constexpr int32_t SegyExportCode = 10;
inline constexpr int32_t NwfExportCode = 11;
inline constexpr int32_t Seg2ExportCode = 12;
inline constexpr int32_t Free32ExportCode = 13;

// Writes the profile `dataFileName` in the format of `recordExportCode` into
// ExportRun.OutputFileName (and the formats' header text into ExportRun.OutputFileName2), which
// appear only when complete (a failed export leaves earlier files of those names as they were).
// BGREMR writes one file per trace into ExportRun.ExportDirectory instead and removes them again
// when it fails. Samples of the 16-bit radar outputs are multiplied by ExportOptions.DataScaling.
// Errors are reported to the user here; the result is true only when the whole output was
// written. Codes without a writer refuse with a message.
bool ExportRecordFormat(const std::string& dataFileName, int32_t recordExportCode);

}  // namespace io
