#pragma once
// Recordings of the BGR electromagnetic-reflection instruments: a 1024-byte text header
// followed by the samples. BGREMR (7), BGREMRNEW (12), DMTKR (17) and BGRBHRU (18) hold one
// trace per file (BGREMR with "multitrace" a header before every trace); BGREMRHELI (15) holds
// one header, then traces each led by a 16-byte time code. The traces are aligned to the
// earliest start time of the run (7 and 12), corrected for gain and offset, and the headers of
// codes 7 and 12 are collected in a file beside the output with the extension "BGE".
#include <cstdint>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t BgrEmrFormat = 7;
inline constexpr int32_t BgrEmrNewFormat = 12;
inline constexpr int32_t BgrEmrHeliFormat = 15;
inline constexpr int32_t DmtkrFormat = 17;
inline constexpr int32_t BgrBhruFormat = 18;

bool IsBgrFormat(int32_t formatCode);
std::unique_ptr<ImportFormatReader> MakeBgrReader(int32_t formatCode);

}  // namespace io
